#include "rules/skills/DamageRules.h"

#include <algorithm>

#include "rules/skills/CombatChecks.h"
#include "rules/units/CUnit.h"

float GetTotalElementalResistRate(const CUnit* caster, const CUnit* target, int32_t element) {
  if (caster == nullptr || target == nullptr || element < 30056 || element > 30060) return 0.0f;
  const float resist = static_cast<float>(target->GetAbil(static_cast<uint16_t>(element)));
  const float level = static_cast<float>(caster->GetLevel());
  const float base = resist / (resist * 0.3f + (level * 2.0f + 30.0f) * level + 30.0f);
  int32_t extra = target->GetAbil(static_cast<uint16_t>(element + 245)) + target->GetAbil(30312);
  if (element != 30060) extra += target->GetAbil(30311);
  return static_cast<float>(extra) * 0.0001f + base;
}

int32_t CS_ApplyReflectRate(const CUnit* unit, int32_t value, bool physical) {
  if (value <= 0) return 0;
  const int32_t rate = unit == nullptr ? 0 : unit->GetAbil(physical ? 2080 : 2081);
  if (rate >= 0) return value;
  return std::max(1, static_cast<int32_t>(static_cast<float>(value) * static_cast<float>(rate) / 10000.0f));
}

int32_t CS_GetRemainHP(const CUnit* unit, int32_t damage) {
  if (unit == nullptr) return 0;
  return static_cast<int32_t>(std::max<int64_t>(0, int64_t{unit->GetAbil(101)} - damage));
}

int32_t CS_GetEvasionHitRate(const CUnit* caster, const CUnit* target, int32_t base, int32_t t, int32_t x) {
  if (caster == nullptr || target == nullptr) return base;
  int32_t evasion = target->GetAbil(7133);
  evasion -= static_cast<int32_t>(static_cast<float>(t) + static_cast<float>(evasion) / 10000.0f * static_cast<float>(x));
  int32_t rate = std::max(base - evasion, 3000);
  int32_t level = 0, kind = 0;
  CS_GetEffectiveTypeAndLevel(caster, level, kind);
  if (kind != UT_PLAYER) return rate;
  const int32_t diff = level - target->GetLevel();
  if (target->UnitType() == UT_MONSTER && diff < 0) {
    rate -= static_cast<int32_t>((static_cast<float>(diff * diff) * 0.6f - 2.4f) * 100.0f);
  } else {
    rate += static_cast<int32_t>(static_cast<float>(diff) / 2.0f * 100.0f);
  }
  return rate;
}
