/*
 * Combat rule helpers that read abilities from units and skills: chance rolls, shares of a base
 * value, target checks and putting a unit down. Chances and rates count in 1/10000. The roll
 * helpers take the chance from one ability number and the amount from the next, so such pairs must
 * stay adjacent. The target flag check relies on the target state check when bit 0x200 is set.
 */
#include "rules/skills/CombatChecks.h"

#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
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

// The multiplier counts as at least 1: ability 7691 at 50 gives 50 when ability 2091 is 0, and 150
// when it is 3.
int32_t CS_GetFixedSkillDamage(const CSkillDef* skill) {
  if (skill == nullptr) return 0;
  return skill->GetAbil(7691) * std::max(skill->GetAbil(2091), 1);
}

bool CS_RollChance(uint16_t chanceAbil, CUnit* unit) {
  const int32_t chance = AbilOf(unit, chanceAbil);
  // A null unit has chance 0, so the short circuit keeps it from being dereferenced. A chance
  // below 1 also draws no random number.
  return chance >= 1 && static_cast<int32_t>(unit->GetRandom() % 10000) <= chance;
}

int64_t CS_CalcAbilRate(int32_t /*unused*/, uint16_t abil, const CUnit* unit, int32_t base) {
  // The product is formed in 64 bits: base 2000000000 at rate 15000 gives 3000000000, where a
  // 32-bit product would overflow.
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
  // Both outputs stay untouched for a null unit, so callers must set them beforehand.
  if (unit == nullptr) return;
  level = unit->GetLevel();
  type = static_cast<int32_t>(unit->UnitType());
  const bool actsForPlayer = type == UT_PET || type == UT_SUMMONED || type == UT_ENTITY || type == UT_SUB_PLAYER;
  if (!actsForPlayer || unit->GetAbil(503) != 1) return;
  type = UT_PLAYER;
  // A unit acting for a player takes its level from ability 501, unless ability 3030 is 2, which
  // keeps its own level.
  if (unit->GetAbil(3030) != 2) level = unit->GetAbil(501);
}

bool CS_IsFlagWordBelowLimit(const CUnit* target) {
  // The unsigned cast makes a word with the top bit set count as large, so either of the two top
  // bits fails the test.
  return target != nullptr && static_cast<uint32_t>(target->GetAbil(3039)) < 0x40000000u;
}

bool CS_CheckTargetFlags(const CUnit* target, const CSkillDef* skill) {
  if (target == nullptr || skill == nullptr) return false;
  // A non-zero ability 3076 on the skill overrides the target flags, so it has to be tested first.
  if (skill->GetAbil(3076) != 0) return true;
  const uint32_t flags = static_cast<uint32_t>(target->GetAbil(3039));
  if ((flags & 0xF00000FFu) != 0 || skill->GetAbil(3039) != 0) return false;
  return (flags & 0x200u) == 0 || (CS_CheckTargetState(target) && target->GetAbil(3092) == 0);
}

bool CS_CheckTargetState(const CUnit* target) {
  if (target == nullptr) return false;
  if ((target->GetAbil(3039) & 0x200) == 0) return true;
  if (target->GetStateRecord().iMode == 0 &&
      (target->GetAbil(3072) != 0 || (target->IsState(0x4) && target->GetLinkValue() != 0))) {
    return false;
  }
  return !target->IsState(0x13) && !target->IsState(0x19) && !target->IsState(0x1C);
}

bool CS_GetTableRow(int32_t number, int32_t (&out)[4]) {
  // The only table of 32-bit keys to rows of four 32-bit values.
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<165>();
  const auto found = rows.find(number);
  if (found == rows.end()) return false;
  static_assert(sizeof(found->second.bytes) == sizeof(out));
  std::memcpy(out, found->second.bytes, sizeof(out));
  return true;
}

bool CS_SetUnitDown(CUnit* unit, int32_t value, bool flag) {
  if (unit == nullptr) return false;
  bool down = false;
  // Unit types are single bits tested against a mask. A failed test skips the block, yet ability
  // 101 is still written below, as 0.
  if (value > 0 && (unit->UnitType() & 0x162u) != 0) {
    unit->ClearEffect(true, false, false);
    unit->SetAbil(3090, value, false, false);
    unit->SetAbil(3039, 101, false, false);
    unit->AddCountAbil(4204, 1, true, 3);
    SUnitStateRecord& state = unit->GetStateRecord();
    // A record already of kind 6 keeps its guid and value, so repeated calls do not wipe them.
    if (state.iKind != 6) {
      state.kGuid.Clear();
      state.iKind = 6;
      state.iValue = 0;
    }
    unit->SetLinkValue(0);
    unit->SetLinkValue2(0);
    down = true;
  }
  unit->SetAbil(101, down ? 1 : 0, false, false);
  // Without flag the result is false even when the unit went down; ability 101 holds that outcome.
  return flag ? unit->SetAbil(516, 1, true, true) : flag;
}
