/*
 * Works out the amounts a hit or heal ends with from ability values read off units, skills, items
 * and effects. The functions keep no state between calls; what they change is handed in: a result
 * that collects reflected damage, an effect's arguments for kind 6, and the attacker's own-random
 * switch while a reflection is worked out. For effects, CS_ApplyEffectMod walks the unit's list,
 * CS_IsEffectForSkill picks those that apply and CS_GetEffectModValue turns each one into a change
 * that is summed.
 */
#include "rules/skills/EffectDamageRules.h"

#include <algorithm>
#include <set>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CombatRates.h"
#include "rules/skills/DamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdMySkill.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

namespace {

// Typed int64_t so that std::min against a 64-bit amount compiles and compares before anything is
// narrowed.
constexpr int64_t kInt32Max = 2147483647;

// trunc(v x rate / 10000) in single precision.
int64_t ScaleByRate(int64_t value, int32_t rate) {
  // A float holds whole numbers exactly only up to 16777216, so larger amounts may differ from
  // what MultiplyRate64 gives; the two are not interchangeable.
  return static_cast<int64_t>(static_cast<float>(value) * static_cast<float>(rate) / 10000.0f);
}

// value x factor / 10000, kept within 64 bits.
int64_t MultiplyRate64(int64_t value, int64_t factor) {
  // The product can pass 64 bits before the division brings it back, hence the 128-bit step.
  // Division truncates toward zero: 999 at 1500 gives 149.
  const __int128 product = static_cast<__int128>(value) * factor / 10000;
  return static_cast<int64_t>(std::clamp<__int128>(product, INT64_MIN, INT64_MAX));
}

// The effect-modifier abilities of each kind: rate, flat.
struct SEffectModAbils {
  uint16_t rate;
  uint16_t flat;
};
// Row kind - 1 belongs to a kind, so the order matters: kind 2 reads rate 41112 and flat 41111.
constexpr SEffectModAbils kEffectModAbils[] = {{41102, 41101}, {41112, 41111}, {41122, 41121},
                                               {43102, 43101}, {43112, 43111}, {43122, 43121}};

constexpr int32_t kArgUpdateTime = 15000;
constexpr int32_t kArgUpdated = 10000;
constexpr int32_t kArgAmount = 15001;

// Kind 6: each remembered effect carries the running amount in its
// arguments; the result takes the amount read from the last one.
int64_t CarryAmount(const std::set<CEffect*>& effects, int64_t value, int64_t sum) {
  int64_t carried = 0;
  for (CEffect* effect : effects) {
    SActArg& args = effect->GetCustomData();
    args.Set(kArgUpdateTime, static_cast<uint32_t>(Kt::TimeGetTime()));
    args.Set(kArgUpdated, true);
    // The amount is read before the new one is stored, so this call returns the earlier total.
    // With value 100, sum -30 and one effect holding -20, the effect now stores -50 and the result
    // is 80. The stored total never drops below -value.
    args.Get(kArgAmount, carried);
    sum = Kt::SaturatingAdd(sum, carried);
    sum = std::max(sum, Kt::SaturatingSub(0, value));
    args.Set(kArgAmount, sum);
  }
  return Kt::SaturatingAdd(value, carried);
}

// Switches the unit's own random sequence off for a scope, when asked.
class SuspendOwnRandom {
 public:
  // active_ is set only if the sequence was on, so the destructor never switches on one that was
  // already off.
  SuspendOwnRandom(CUnit& unit, bool suspend) : unit_(unit), active_(suspend && unit.IsUseOwnRandom()) {
    if (active_) unit_.SetUseOwnRandom(false);
  }
  ~SuspendOwnRandom() {
    if (active_) unit_.SetUseOwnRandom(true);
  }
  SuspendOwnRandom(const SuspendOwnRandom&) = delete;
  SuspendOwnRandom& operator=(const SuspendOwnRandom&) = delete;

 private:
  CUnit& unit_;
  bool active_;
};

void RecordReflection(QdActionResult& result, const CUnit& attacker, int32_t reflected) {
  result.AddAbil(526, reflected);
  // A 552 of 0 counts as not yet recorded and starts from the attacker's ability 101. From 500,
  // reflections of 120 and 100 leave 380 and then 280.
  const int32_t left = result.GetAbil(552) == 0 ? attacker.GetAbil(101) : result.GetAbil(552);
  result.SetAbil(552, static_cast<int32_t>(std::max<int64_t>(int64_t{left} - reflected, 0)));
}

}  // namespace

int64_t CS_ApplyDamageRate(const CUnit* unit, int64_t damage, bool physical) {
  if (damage <= 0) return 0;
  const int32_t rate = unit == nullptr ? 0 : unit->GetAbil(physical ? 2080 : 2081);
  if (rate >= 0) return damage;
  return std::max<int64_t>(1, ScaleByRate(damage, rate));
}

int32_t CS_GetReflectDamage(CUnit* attacker, CUnit* target, int64_t damage, QdActionResult* result,
                            const CSkillDef* skill, bool physical, bool suspendOwnRandom, bool withoutSkill) {
  if (attacker == nullptr || target == nullptr || damage == 0 || attacker->UnitType() == UT_SUB_PLAYER ||
      attacker->GetAbil(4204) != 0) {
    return 0;
  }
  const int64_t v = damage > kInt32Max ? kInt32Max : static_cast<int32_t>(damage);
  // withoutSkill skips this whole test, but a skill passed along with it still decides the flagged
  // branch and the recording below.
  if (!withoutSkill && (skill == nullptr || skill->GetAbil(3128) != 0)) return 0;
  SuspendOwnRandom suspended(*attacker, suspendOwnRandom);
  const int32_t whole = target->GetAbil(physical ? 3914 : 3915);
  // All three rolls are drawn before any is compared, so the number drawn does not depend on which
  // branch wins. Moving a roll into its branch would shift the random sequence for later rolls.
  const int32_t roll1 = DamageRollOf(*attacker);
  const int32_t part = target->GetAbil(physical ? 7583 : 7603);
  const int32_t roll2 = DamageRollOf(*attacker);
  const int32_t item = target->GetAbil(7563);
  const int32_t roll3 = DamageRollOf(*attacker);
  const bool recorded = result != nullptr && skill != nullptr;
  const bool flagged = skill != nullptr && skill->IsSkillAtt(2);
  int64_t reflected = 0;
  bool record = recorded;
  // The first branch that matches wins: the whole damage, then a share of it, then the item
  // reflection of a skill with attribute 2, then the general formula. The first two are recorded
  // even at 0, the others only above 0.
  if (roll1 < whole) {
    reflected = CS_ApplyDamageRate(target, v, physical);
  } else if (roll2 < part) {
    reflected = CS_ApplyDamageRate(target, ScaleByRate(v, target->GetAbil(physical ? 7573 : 7593)), physical);
  } else if (flagged) {
    const int64_t extra = roll3 < item ? ScaleByRate(v, target->GetAbil(7553)) : 0;
    reflected = CS_ApplyDamageRate(target, CS_CalcItemReflectDamage(attacker, target, v, physical) + extra, physical);
    record = recorded && reflected > 0;
  } else {
    reflected = CS_CalcReflectDamage(attacker, target, static_cast<int32_t>(v), physical);
    record = recorded && reflected > 0;
  }
  // Float rounding can lift 2147483647 to 2147483648 at a rate of 10000, so the limit is applied
  // again before narrowing.
  const int32_t r = static_cast<int32_t>(std::min(reflected, kInt32Max));
  if (record) RecordReflection(*result, *attacker, r);
  return r;
}

int64_t CS_GetCriticalDamage(int64_t damage, CUnit* attacker, CUnit* target) {
  if (damage == 0 || attacker == nullptr || target == nullptr) return 0;
  const float resisted =
      CS_LimitValue(9061, static_cast<float>(target->GetAbil(9063)), attacker->GetLevel(), target->GetLevel(), target);
  // The floor of 10000 keeps resistance from pushing a critical below the plain damage. With 15000
  // against 2000 resisted the factor is 13000, and 200 damage becomes 260.
  const int64_t factor = std::max<int64_t>(int64_t{attacker->GetAbil(7153)} - static_cast<int64_t>(resisted), 10000);
  return MultiplyRate64(damage, factor);
}

int64_t CS_ReduceByRate(int64_t value, int32_t rate) {
  // Rate 0 returns early, so a value of 0 stays 0 here, while other rates give at least 1. 500 at
  // 2500 becomes 375.
  if (rate == 0) return value;
  const int64_t capped = static_cast<int64_t>(CS_LimitValue(7821, static_cast<float>(rate), 0, 0, nullptr));
  return std::max<int64_t>(value - MultiplyRate64(value, capped), 1);
}

int64_t CS_ApplyEffectMod(int32_t kind, int32_t skillNo, CUnit* unit, int64_t value) {
  if (unit == nullptr || kind < 1 || kind > 6) return value;
  QdUnitEffectMgr& effects = unit->GetEffectMgr();
  if (effects.EffectCount() == 0) return value;
  const SEffectModAbils& abils = kEffectModAbils[kind - 1];
  int64_t sum = 0;
  std::set<CEffect*> remembered;
  QdUnitEffectMgr::SIterator it;
  effects.FirstEffect(it);
  while (CEffect* effect = effects.NextEffect(it)) {
    if (!CS_IsEffectForSkill(skillNo, effect)) continue;
    if (kind == 6) remembered.insert(effect);
    // Each change is taken from the original value, so effects add up instead of compounding: two
    // effects of rate 1000 and flat 50 turn 1000 into 1300.
    sum = Kt::SaturatingAdd(sum, CS_GetEffectModValue(unit, abils.rate, effect, value));
    sum = Kt::SaturatingAdd(sum, CS_GetEffectModValue(unit, abils.flat, effect, value));
  }
  const int64_t result = kind == 6 ? CarryAmount(remembered, value, sum) : Kt::SaturatingAdd(value, sum);
  // Only a negative result is replaced; one of exactly 0 is returned as 0 for kinds 3 and 6 too.
  if (result >= 0) return result;
  return kind == 3 || kind == 6 ? 1 : 0;
}

int64_t CS_GetEffectModValue(const CUnit* /*unit*/, uint16_t abil, CEffect* effect, int64_t value) {
  if (effect == nullptr) return 0;
  for (const SEffectModAbils& abils : kEffectModAbils) {
    if (abil == abils.flat) return effect->GetAbil(abil);
    if (abil == abils.rate) return MultiplyRate64(value, effect->GetAbil(abil));
  }
  return 0;
}

bool CS_IsEffectForSkill(int32_t skillNo, CEffect* effect) {
  const CSkillDef* def = DamageSkillDefOf(skillNo);
  if (effect == nullptr || def == nullptr) return false;
  const int32_t family = def->ParentSkill != 0 ? def->ParentSkill : skillNo;
  const CSkillDef* familyDef = DamageSkillDefOf(family);
  // The list is searched with the parent skill's number, or with that parent's ability 251 when it
  // is set, not with the number of the level used. A skill without a parent stands for itself.
  const int32_t listed = familyDef != nullptr && familyDef->GetAbil(251) != 0 ? familyDef->GetAbil(251) : family;
  switch (effect->GetAbil(41000)) {
    case 1: return true;
    case 2: return CS_IsSkillInEffectList(listed, effect);
    // Mode 3 is an exclusion list, so with an empty list the effect applies to every skill that
    // has a definition.
    case 3: return !CS_IsSkillInEffectList(listed, effect);
    default: return false;
  }
}

bool CS_IsSkillInEffectList(int32_t skillNo, CEffect* effect) {
  if (effect == nullptr) return false;
  int32_t abil = 42001;
  while (abil <= 42100) {
    const int32_t listed = effect->GetAbil(static_cast<uint16_t>(abil));
    if (listed == 0) {
      // An empty slot ends the current run and the scan goes on at the next one: a 0 at 42003
      // leads to 42011. A number stored behind the gap, at 42005 say, is not found.
      abil = abil / 10 * 10 + 11;
      continue;
    }
    if (listed == skillNo) return true;
    ++abil;
  }
  return false;
}

int32_t CS_GetHealValue(CUnit* unit, const CSkillDef* skill) {
  if (unit == nullptr || skill == nullptr) return 0;
  const int32_t kind = skill->GetAbil(2082);
  int32_t value = skill->GetAbil(7181);
  if (kind == 2 || kind == 3) {
    // Kind 2 counts the item's heal alone, kind 3 adds it to the skill's own, and kind 4 takes the
    // unit's ability instead. Other kinds use the skill's value. If no item is found, kind 2 heals
    // 0.
    if (kind == 2) value = 0;
    QdBase_Item weapon;
    if (unit->GetInven()->GetItem(7, 6, weapon) == 0) {
      const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(weapon.ItemNo());
      if (def != nullptr) value += def->GetAbil(7181);
    }
  } else if (kind == 4) {
    value = unit->GetAbil(7181);
  }
  return value > 0 ? CS_ApplyHealBonus(unit, value) : 0;
}

int32_t CS_ApplyHealBonus(CUnit* unit, int32_t value) {
  if (unit == nullptr) return value;
  const int32_t bonus = unit->GetAbil(3188) + unit->GetInven()->GetAbil(7182);
  if (bonus == 0) return value;
  // The unit and inventory bonuses are summed before scaling, so 300 with a total of 2500 becomes
  // 375.
  return static_cast<int32_t>(static_cast<float>(value) * ((static_cast<float>(bonus) + 10000.0f) / 10000.0f));
}

void CS_AddLinkedSkillBonus(bool physical, CUnit* unit, const CSkillDef* skill, int32_t& power, int32_t& rate,
                            int32_t& randomRate) {
  if (unit == nullptr || skill == nullptr) return;
  auto* controlled = dynamic_cast<QdControlUnit*>(unit);
  const QdMySkill* learned = controlled != nullptr ? &controlled->GetMySkill() : nullptr;
  for (int i = 0; i < 10; ++i) {
    const int32_t family = skill->GetAbil(static_cast<uint16_t>(580 + i));
    // The families must be filled from 580 without gaps, because the first empty one ends the
    // loop.
    if (family <= 0) break;
    // Only a QdControlUnit has learned skills to look up, so other units add nothing. Passing
    // false leaves bonus levels out. The sums go on top of what the caller already has in the
    // three references, which must be initialised.
    const int32_t skillNo = learned != nullptr ? learned->GetLearnedSkillInFamily(family, false) : 0;
    const CSkillDef* def = skillNo > 0 ? DamageSkillDefOf(skillNo) : nullptr;
    if (def == nullptr) continue;
    power += def->GetAbil(physical ? 7291 : 7281);
    rate += def->GetAbil(physical ? 2080 : 2081);
    randomRate += def->GetAbil(physical ? 255 : 256);
  }
}

bool CS_CanBlock(const CUnit* target, const CSkillDef* skill) {
  if (target == nullptr) return false;
  const int32_t kind = target->GetAbil(4009);
  return (kind == 1 || kind == 4) && target->GetAbil(3681) <= 0 && target->GetAbil(3680) <= 0 &&
         (skill == nullptr || skill->GetAbil(3681) == 0);
}
