#include "rules/skills/CombatChecks.h"

#include <algorithm>

#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

int32_t AbilOf(const CUnit* unit, uint16_t abil) { return unit == nullptr ? 0 : unit->GetAbil(abil); }

}  // namespace

bool CS_IsBlockableEffect(int32_t effectNo) {
  switch (effectNo) {
    case 100002001: case 100002011: case 100005432: case 100005433: return false;
    default: return true;
  }
}

bool IsSubPlayerClass(int32_t classNo) { return classNo == 52 || classNo == 54 || classNo == 56 || classNo == 58; }

int32_t CS_GetFixedSkillDamage(const CSkillDef* skill) {
  if (skill == nullptr) return 0;
  return skill->GetAbil(7691) * std::max(skill->GetAbil(2091), 1);
}

bool CS_RollChance(uint16_t chanceAbil, CUnit* unit) {
  const int32_t chance = AbilOf(unit, chanceAbil);
  return chance >= 1 && unit->Random() % 10000 <= chance;
}

int64_t CS_CalcAbilRate(int32_t /*unused*/, uint16_t abil, const CUnit* unit, int32_t base) {
  return int64_t{base} * AbilOf(unit, abil) / 10000;
}

int64_t CS_GetUnitAbil(int32_t /*unused*/, uint16_t abil, const CUnit* unit, int32_t /*unusedLast*/) {
  return AbilOf(unit, abil);
}

uint32_t CS_RollAbilRate(uint16_t chanceAbil, CUnit* unit, int32_t base) {
  if (!CS_RollChance(chanceAbil, unit)) return 0;
  return static_cast<uint32_t>(CS_CalcAbilRate(0, static_cast<uint16_t>(chanceAbil + 1), unit, base));
}

uint32_t CS_RollAbilValue(uint16_t chanceAbil, CUnit* unit, int32_t /*base*/) {
  if (!CS_RollChance(chanceAbil, unit)) return 0;
  return static_cast<uint32_t>(AbilOf(unit, static_cast<uint16_t>(chanceAbil + 1)));
}

int32_t CS_GetAbilRateValue(uint16_t abil, const CUnit* unit, int32_t base) {
  return static_cast<int32_t>(CS_CalcAbilRate(0, abil, unit, base));
}

void CS_GetEffectiveTypeAndLevel(const CUnit* unit, int32_t& level, int32_t& type) {
  if (unit == nullptr) return;
  level = unit->GetAbil(1);
  type = static_cast<int32_t>(unit->UnitType());
  const bool actsForPlayer = type == UT_PET || type == UT_SUMMONED || type == UT_ENTITY || type == UT_SUB_PLAYER;
  if (!actsForPlayer || unit->GetAbil(503) != 1) return;
  type = UT_PLAYER;
  if (unit->GetAbil(3030) != 2) level = unit->GetAbil(501);
}

bool CS_IsFlagWordBelowLimit(const CUnit* target) {
  return target != nullptr && static_cast<uint32_t>(target->GetAbil(3039)) < 0x40000000u;
}
