// Whether a unit may take another as the target of an action.
#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/units/CUnit.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr int kOwnerTypeCount = 9;
// player, monster, box, pet, NPC, boss, entity, summoned, object
constexpr int32_t kOwnerTypes[kOwnerTypeCount] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x22, 0x100, 0x40, 0x200};

// Rows are casters and columns are targets, both in the order of kOwnerTypes, so a new owner type
// needs a row and a column in both tables. Row 1, column 0 lets monsters take players; row 1,
// column 1 keeps them off each other.
constexpr uint8_t kHostile[kOwnerTypeCount][kOwnerTypeCount] = {
    {1, 1, 0, 0, 0, 1, 0, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 1, 0, 0, 0, 1, 0, 1, 1}, {1, 1, 0, 0, 0, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Not the inverse of kHostile: player to summoned is 1 in both tables, while an object as caster
// has 0 in both and can take nothing by type.
constexpr uint8_t kFriendly[kOwnerTypeCount][kOwnerTypeCount] = {
    {1, 0, 1, 1, 1, 0, 1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 1, 1, 1, 0, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 1, 1, 1, 0, 1, 0, 0}, {1, 0, 1, 1, 1, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Owner types outside the list are looked up as players.
int OwnerTypeIndex(int32_t ownerType) {
  for (int i = 0; i < kOwnerTypeCount; ++i) {
    if (kOwnerTypes[i] == ownerType) return i;
  }
  return 0;
}

// Only for these target types does PassesTeamRule compare teams; boxes, NPCs and entities pass it
// for a caster with a team.
bool IsTeamOwnerType(int32_t ownerType) {
  switch (ownerType) {
    case 0x1: case 0x2: case 0x8: case 0x22: case 0x40: case 0x200: case 0x1000: return true;
    default: return false;
  }
}

// A unit's caller relation to another: summoned by it, its summoner, or
// summoned by the same unit.
bool AreLinkedBySummoning(const CUnit& caster, const CUnit& target) {
  const bool casterCalled = caster.HasCaller();
  const bool targetCalled = target.HasCaller();
  if (casterCalled && caster.GetCaller() == target.GetID()) return true;
  if (targetCalled && target.GetCaller() == caster.GetID()) return true;
  // Both must have a caller, or two units without one could count as linked.
  return casterCalled && targetCalled && caster.GetCaller() == target.GetCaller();
}

}  // namespace

bool CUnit::IsTargetUnitType(int32_t casterOwnerType, int32_t targetOwnerType, int32_t targetKinds) {
  const int caster = OwnerTypeIndex(casterOwnerType);
  const int target = OwnerTypeIndex(targetOwnerType);
  // Either table may grant the target: a player (0x1) facing a monster (0x2) passes with kind 0x2,
  // but with 0x40 alone it finds 0 in kFriendly and fails.
  if ((targetKinds & (0x2 | 0x400)) && kHostile[caster][target]) return true;
  if ((targetKinds & (0x1 | 0x40 | 0x800)) && kFriendly[caster][target]) return true;
  return false;
}

// Runs from cheap refusals to the rules on type, team, state and repeated hits. With checkState
// false the last two are skipped.
bool CUnit::IsTarget(CUnit* target, bool checkState, int32_t targetKinds, const CAbilObject* skillDef,
                     int32_t rehitInterval) {
  if (rehitInterval < 0) rehitInterval = 500;
  if (target == nullptr || target->GetAbil(101) < 1) return false;
  if (skillDef != nullptr && (skillDef->GetAbil(2011) & 0x2) && target->GetAbil(4204) != 0) return false;
  const bool self = target == this;
  if (self && !(targetKinds & 0x1)) return false;
  // Kind 0x400 admits only the unit that summoned this one, and 0x800 only units this one has
  // summoned.
  if ((targetKinds & 0x400) && GetCaller() != target->GetID()) return false;
  if ((targetKinds & 0x800) && (!target->IsUnitType(UT_SUMMONED) || target->GetCaller() != GetID())) return false;
  if (IsUnitType(UT_ENTITY) && GetAbil(3030) == 2 && target->GetAbil(4199) != 0) return false;
  const int32_t casterOwner = GetAbil(813);
  const int32_t targetOwner = target->GetAbil(813);
  // Only logged: the check goes on, and OwnerTypeIndex then looks up the 0 as a player.
  if (casterOwner == 0 || targetOwner == 0) {
    rulelog::VerifyInfo(4, "CUnit::IsTarget", 2016,
                        L" AT_OWNER_TYPE NULL MyUnitType[" + std::to_wstring(casterOwner) + L"] TargetUnitType[" +
                            std::to_wstring(targetOwner) + L"]");
  }
  const int32_t contest = GetAbil(1103);
  // An equal positive 1103 on both sides accepts at once, ahead of the type, team, state and rehit
  // rules. Units linked by summoning are left to those rules.
  if (contest > 0 && !self && target->GetAbil(1103) == contest && !AreLinkedBySummoning(*this, *target)) return true;
  if (!IsTargetUnitType(casterOwner, targetOwner, targetKinds)) return false;
  if (!PassesTeamRule(*target, casterOwner, targetOwner, targetKinds, skillDef)) return false;
  if (!checkState) return true;
  if (!target->CheckTargetState(static_cast<uint32_t>(targetKinds))) return false;
  return PassesRehitRule(*target, skillDef, rehitInterval);
}

bool CUnit::PassesTeamRule(const CUnit& target, int32_t casterOwner, int32_t targetOwner, int32_t kinds,
                           const CAbilObject* skillDef) const {
  const int32_t team = GetAbil(505);
  const bool self = &target == this;
  // With a team, 0x2 is tested before 0x40, so kinds holding both are judged as 0x2: another team,
  // and 4201 must be 0.
  if (team != 0) {
    if (!IsTeamOwnerType(targetOwner)) return true;
    if (kinds & 0x2) return target.GetAbil(505) != team && target.GetAbil(4201) == 0;
    if (kinds & 0x40) return target.GetAbil(505) == team;
    return true;
  }
  if (IsUnitType(UT_ENTITY) && GetAbil(3030) == 2 && targetOwner == 0x1 && skillDef == nullptr) return true;
  if (targetOwner == casterOwner && (kinds & 0x400) && IsUnitType(UT_SUMMONED)) return true;
  if (self && (kinds & 0x1)) return true;
  // Past the line above, kind 0x1 means the unit itself and nobody else.
  if (!self && (kinds & 0x1)) return false;
  // Without a team, equal owner types need 0x40: player against player with only 0x2 is refused,
  // although kHostile allows the pair.
  if (targetOwner == casterOwner && !(kinds & 0x40)) return false;
  if (casterOwner == 0x2 && targetOwner == 0x200 && !(kinds & 0x40)) return false;
  if (skillDef != nullptr && skillDef->GetAbil(4007) != 0 && target.GetAbil(4007) != skillDef->GetAbil(4007)) {
    return false;
  }
  return true;
}

// Limits repeated hits on targets already in m_kTargetList; one not listed there passes at once.
// Without a skillDef the unit's current skill supplies both the rules and the definition.
bool CUnit::PassesRehitRule(const CUnit& target, const CAbilObject* skillDef, int32_t rehitInterval) {
  int32_t rules = 0;
  if (skillDef == nullptr) {
    rules = m_kSkill.GetSkillAbil(2090);
    skillDef = m_kSkill.GetSkillDef();
  } else {
    rules = skillDef->GetAbil(2090);
  }
  const SUnitTarget* entry = nullptr;
  for (const SUnitTarget& candidate : m_kTargetList) {
    if (candidate.kGuid == target.GetID()) {
      entry = &candidate;
      break;
    }
  }
  if (entry == nullptr) return true;
  if (skillDef != nullptr && skillDef->GetAbil(3340) == 1) return true;
  // With an interval of 500, a hit 499 after the last is refused and one at 500 goes on to the
  // rules below.
  if (Kt::TimeGetTime() - entry->iTime < static_cast<uint32_t>(rehitInterval)) return false;
  if (skillDef != nullptr && UnitType() == UT_PLAYER && target.UnitType() == UT_MONSTER) {
    // The target's 3034 selects one of the skill's effects, counted from 2071: a value of 2 reads
    // 2073. If that effect has a nonzero 2040, the hit state no longer matters.
    const uint16_t effectAbil = static_cast<uint16_t>(target.GetAbil(3034) + 2071);
    const CEffectDef* effect =
        Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(skillDef->GetAbil(effectAbil));
    if (effect != nullptr && effect->GetAbil(2040) != 0) return true;
  }
  const int32_t hitState = target.GetAbil(3072);
  // No rules count as 0x1, which allows hit states 0 and 1. 0x4 allows any state; 0x2 allows any
  // state on non-players but only state 1 on players, so in state 3 a monster passes and a player
  // does not.
  if (rules == 0) rules = 1;
  if ((hitState == 0 || hitState == 1) && (rules & 0x1)) return true;
  if (rules & 0x4) return true;
  if (rules & 0x2) return !target.IsUnitType(UT_PLAYER) || hitState == 1;
  return false;
}
