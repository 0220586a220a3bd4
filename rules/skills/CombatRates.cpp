/*
 * Turns the hit, evasion, block and critical ratings of two units into chances out of 10000.
 * CS_GetRate gathers a rating and a flat rate, and CS_CalcRate caps the rating, bends it through
 * CS_ConvertRate against a level, adds the flat part and caps the sum. CS_GetHitRate sets hit
 * against evasion and adds a level term. The class caps come through one function pointer shared
 * by all units, so SetClassAbilFunc must have run before these rates are used.
 */
#include "rules/skills/CombatRates.h"

#include <algorithm>
#include <cmath>

#include "base/util/NeutralRegistry.h"
#include "base/util/Saturate.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

ClassAbilFunc g_classAbil = nullptr;

// The level is narrowed to 16 bits for the table. With no function installed the 0 acts as a cap
// of 0, which lets no positive evasion, block or critical rating through CS_LimitValue.
int32_t ClassAbil(int32_t classNo, int32_t level, uint16_t type) {
  return g_classAbil == nullptr ? 0 : g_classAbil(classNo, static_cast<int16_t>(level), type);
}

bool IsClassTableUnit(const CUnit& unit) {
  const uint32_t type = unit.UnitType();
  return type == UT_PLAYER || type == UT_ENTITY || type == UT_SUB_PLAYER;
}

// The cap of an ability; a class-table cap names the table ability.
struct SCap {
  float value;
  int32_t classAbil;  // 0: the value is the cap
};

// An ability without an entry gets a cap of 0, not an absent cap, so a number newly passed to
// CS_LimitValue needs a case here or an exemption there.
SCap CapOf(int32_t abil) {
  switch (abil) {
    case 7121: case 7123: return {0, 141};
    case 7131: case 7133: return {0, 140};
    case 7141: case 7143: return {0, 142};
    case 7151: case 7153: return {0, 143};
    case 7821: case 7823: return {9900, 0};
    case 9011: case 9013: case 9061: case 9063: return {7000, 0};
    case 9021: case 9023: case 9091: case 9093: return {8000, 0};
    case 9031: case 9033: case 9071: case 9073: case 9111: case 9113: return {10000, 0};
    case 9081: case 9083: case 9101: case 9103: case 9121: case 9123: case 9131: case 9133: return {5000, 0};
    default: return {0, 0};
  }
}

// The skill is read at rating and the unit at rating + 2; reduce is the opposing unit's ability
// that lowers the flat rate.
struct SRateKind {
  int32_t rating;
  int32_t rate;
  int32_t reduce;  // 0: none
};

// Indexed by kind - 1, so the order must follow the kinds 1 to 4.
const SRateKind kKinds[] = {{7311, 9003, 0}, {7131, 9013, 0}, {7121, 9023, 9083}, {7141, 9033, 9073}};

// The diminishing formula: h * 10000 / (h + level term + 300).
float Diminish(float numerator, float h, int32_t level, float perLevel) {
  // Rating 1000 gives h 500; at level 10 with 25 per level the level term is 260, and 500 * 10000
  // / 1060 is about 4717.
  const float lv = static_cast<float>(level);
  return numerator * 10000.0f / (h + lv * (lv * 0.1f + perLevel) + 300.0f);
}

}  // namespace

void SetClassAbilFunc(ClassAbilFunc func) { g_classAbil = func; }

// Only an upper bound: a negative value passes a cap unchanged. A class cap starts from 0, so a
// null unit or one outside the class table holds the value to at most 0.
float CS_LimitValue(int32_t abil, float value, int32_t /*levelA*/, int32_t /*levelB*/, CUnit* unit) {
  if (abil == 9001 || abil == 9003 || abil == 7311 || abil == 7313) return value;
  const SCap cap = CapOf(abil);
  float limit = cap.value;
  if (cap.classAbil != 0) CS_GetClassLimit(&limit, &cap.classAbil, unit);
  return std::min(value, limit);
}

// Overwrites *value and returns it; a number outside the switch leaves it as passed in. The caps
// are used as they stand, the factors are scaled, so a table value of 8500 for 144 becomes 0.85.
float CS_GetClassLimit(float* value, const int32_t* number, CUnit* unit) {
  if (unit == nullptr || value == nullptr || number == nullptr || !IsClassTableUnit(*unit)) {
    return value != nullptr ? *value : 0.0f;
  }
  int32_t classNo = unit->GetAbil(2);
  int32_t level = unit->GetAbil(1);
  switch (*number) {
    case 140: case 7133: *value = static_cast<float>(ClassAbil(classNo, level, 140)); break;
    case 141: case 7123: *value = static_cast<float>(ClassAbil(classNo, level, 141)); break;
    case 142: case 7143: case 143:
      // A unit that stands for its owner takes the owner's class and level.
      if (unit->IsUnitType(UT_ENTITY) && unit->GetAbil(503) == 1) {
        classNo = unit->GetClass();
        level = unit->GetAbil(501);
      } else if (const CUnit* owner = unit->IsUnitType(UT_SUB_PLAYER) ? unit->GetCallerUnit() : nullptr;
                 owner != nullptr && owner->IsUnitType(UT_PLAYER)) {
        classNo = owner->GetAbil(2);
        level = owner->GetAbil(1);
      }
      *value = static_cast<float>(ClassAbil(classNo, level, *number == 143 ? 143 : 142));
      break;
    case 144: case 7313: *value = static_cast<float>(ClassAbil(classNo, level, 144)) * 0.0001f; break;
    case 145: *value = static_cast<float>(ClassAbil(classNo, level, 145)) * 0.0001f; break;
    case 146: *value = static_cast<float>(ClassAbil(classNo, level, 146)) * 0.0001f; break;
    default: break;
  }
  return *value;
}

float CS_ConvertRate(int32_t abil, float rating, int32_t levelA, int32_t levelB, CUnit* unit) {
  if (unit == nullptr) return rating;
  const float h = rating * 0.5f;
  switch (abil) {
    case 7311: return Diminish(h, h, levelB, 25.0f);
    case 7121: case 7131: return Diminish(h, h, levelA, 25.0f);
    // The numerator is a fifth of the rating while h is half of it, so this curve levels off
    // towards 4000 instead of 10000: rating 1000 at level 10 gives 2000000 / 990, about 2020.
    case 7141: return Diminish(rating * 0.2f, h, levelB, 18.0f);
    default: return rating;
  }
}

int32_t CS_CalcRate(int32_t ratingAbil, int32_t rating, int32_t rateAbil, int32_t flat, int32_t levelA, int32_t levelB,
                    CUnit* unit) {
  const float capped = CS_LimitValue(ratingAbil, static_cast<float>(rating), levelA, levelB, unit);
  const float rate = static_cast<float>(flat) + CS_ConvertRate(ratingAbil, capped, levelA, levelB, unit);
  // A sum beyond the 32-bit range (a script's numbers) is held to it.
  return Kt::SaturateToInt32(CS_LimitValue(rateAbil, rate, levelA, levelB, unit));
}

int32_t CS_GetRate(int32_t kind, CUnit* acting, CUnit* other, const CSkillDef* skill, int32_t extra) {
  if (acting == nullptr || kind < 1 || kind > 4) return 0;
  const SRateKind& k = kKinds[kind - 1];
  // Hit and critical are read from the acting unit, evasion and block from the other; the skill
  // adds only to the first two.
  const bool own = kind == 1 || kind == 4;
  const int32_t levelB = other != nullptr ? other->GetAbil(1) : 0;
  const CUnit* owner = own ? acting : other;
  if (owner == nullptr) return 0;
  // Sums of abilities from packets are held to the 32-bit range.
  int64_t rating = owner->GetAbil(static_cast<uint16_t>(k.rating + 2));
  int64_t flat = owner->GetAbil(static_cast<uint16_t>(k.rate));
  if (skill != nullptr && own) {
    rating += skill->GetAbil(static_cast<uint16_t>(k.rating));
    flat += skill->GetAbil(static_cast<uint16_t>(k.rate));
  }
  const int32_t levelA = acting->GetAbil(1);
  if (other != nullptr && k.reduce != 0) {
    // Block is lowered by the acting unit's 9083, critical by the other unit's 9073. Both have
    // fixed caps, so the limit needs no unit.
    const CUnit* reducer = kind == 3 ? acting : other;
    flat -= Kt::SaturateToInt32(CS_LimitValue(
        k.reduce, static_cast<float>(reducer->GetAbil(static_cast<uint16_t>(k.reduce))), levelA, levelB, nullptr));
  }
  flat += extra;
  return CS_CalcRate(k.rating, Kt::SaturateToInt32(rating), k.rate, Kt::SaturateToInt32(flat), levelA, levelB, acting);
}

int32_t CS_GetHitRate(CUnit* acting, CUnit* other, const CSkillDef* skill, int32_t a, int32_t b) {
  // Levels and extra rates from packets may lie anywhere in the 32-bit range:
  // the sums are formed wide and the level terms held to it.
  const int32_t evasionExtra = Kt::SaturateToInt32(-(int64_t{a} + b));
  int64_t hit = int64_t{CS_GetRate(1, acting, other, skill, 0)} - CS_GetRate(2, acting, other, nullptr, evasionExtra) +
                10000;
  if (acting != nullptr && other != nullptr) {
    const int64_t d = int64_t{acting->GetAbil(1)} - other->GetAbil(1);
    const uint32_t type = acting->UnitType();
    if (type == UT_PLAYER || type == UT_SUB_PLAYER) {
      // Against a higher monster the loss grows with the square of the gap: 4 levels below costs
      // (16 * 0.6 - 2.4) * 100 = 720. Otherwise each level is worth 50 either way.
      if (other->UnitType() == UT_MONSTER && d < 0) {
        hit -= Kt::SaturateToInt32((std::pow(static_cast<float>(d), 2.0f) * 0.6f - 2.4f) * 100.0f);
      } else {
        hit += Kt::SaturateToInt32(static_cast<float>(d) / 2.0f * 100.0f);
      }
    }
  }
  return static_cast<int32_t>(std::clamp<int64_t>(hit, 0, 10000));
}

// The results lie two below the flat rates in kKinds: 7131 is paired with 9013 there and gives
// 9011 here.
int32_t CS_GetRateAbil(int32_t ratingAbil) {
  switch (ratingAbil) {
    case 7121: case 7123: return 9021;
    case 7131: case 7133: return 9011;
    case 7141: case 7143: return 9031;
    case 7311: case 7313: return 9001;
    default: return 0;
  }
}

NEUTRAL_HOOK(CombatRates, SetClassAbilFunc, [] { return g_classAbil != nullptr; });
