// Whether the local player's character (or pet, or sub-player) may use a
// skill now, and whether its unit can pay for it.
#include <cstdint>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/SSkillCheckResult.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

namespace {

// Every rate is in ten-thousandths; products go through 64 bits so that a
// rate below 100 % does not round the whole cost away.
int32_t RateOf(int64_t iValue, int64_t iRate) { return static_cast<int32_t>(iValue * iRate / 10000); }

// Null covers a missing registry, a missing pilot and a pilot without a unit alike, so callers
// need a single test.
const CUnit* FindSummon(const CUnit& kUnit, size_t uiIndex) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kUnit.GetSummonUnit(uiIndex)) : nullptr;
  return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
}

// Ability 101 is the current HP in the cost check below; a summon at 0 no longer counts.
bool IsLiveSummon(const CUnit* pkSummon) {
  return pkSummon != nullptr && pkSummon->UnitType() == UT_SUMMONED && pkSummon->GetAbil(101) != 0;
}

// A null unit, or one that is not a QdControlUnit, has learned nothing and gives 0.
int32_t LearnedInFamily(const CUnit* pkUnit, int32_t iSkillNo, bool bWithBonus) {
  const auto* pkControl = dynamic_cast<const QdControlUnit*>(pkUnit);
  return pkControl != nullptr ? pkControl->GetMySkill().GetLearnedSkillInFamily(iSkillNo, bWithBonus) : 0;
}

// Without the hook the number is used unchanged.
int32_t KeySkillNo(int32_t iSkillNo) {
  const ActionSeams& kSeams = ActionSeams::Get();
  return kSeams.keySkillNo ? kSeams.keySkillNo(iSkillNo) : iSkillNo;
}

// The tree is asked by key number, not by the number passed in. Read kNode only after a true
// result.
bool SkillTreeNode(int32_t iSkillNo, SActionSkillTreeNode& kNode) {
  const ActionSeams& kSeams = ActionSeams::Get();
  return kSeams.skillTreeNode && kSeams.skillTreeNode(KeySkillNo(iSkillNo), kNode);
}

// Replaces the first "%s" of a text from data by the name; nothing in the
// text is taken as a format.
std::wstring ReplaceNamePlaceholder(const std::wstring& kText, const std::wstring& kName) {
  const size_t uiAt = kText.find(L"%s");
  if (uiAt == std::wstring::npos) return kText;
  // The name is cut to 260 characters, and the 2 skips the placeholder itself: "No %s now" with
  // "Fire" gives "No Fire now".
  return kText.substr(0, uiAt) + kName.substr(0, 260) + kText.substr(uiAt + 2);
}

void WarnIf(bool bShow, int32_t iTextNo) {
  if (bShow) ActorServices::Warn(iTextNo, 2, true);
}

}  // namespace

// Only tests whether the cost can be paid; nothing is deducted. The order is summons, MP, HP,
// energy, and the first failure decides which warning is shown.
bool QdActor::CheckNextActionCost(const CSkillDef* pkSkill, const CUnit* pkUnit, bool bShowMessage,
                                  bool bLog) const {
  if (pkSkill == nullptr || pkUnit == nullptr) return false;
  // What the live summons use plus what this skill adds must fit the unit's ability 7723. With a
  // capacity of 5 and two summons of 2 each, another 2 makes 6 and is refused, while 1 still fits.
  if (pkSkill->GetAbil(6410) != 0) {
    int32_t iInUse = 0;
    for (size_t i = 0; i < pkUnit->GetSummonUnitCount(); ++i) {
      const CUnit* pkSummon = FindSummon(*pkUnit, i);
      if (IsLiveSummon(pkSummon)) iInUse += pkSummon->GetAbil(6410);
    }
    if (pkUnit->GetAbil(7723) < iInUse + pkSkill->GetAbil(6410)) {
      WarnIf(bShowMessage, 169);
      return false;
    }
  }
  // A skill with this mark is refused while the unit already has a summon of the same class.
  if (pkSkill->GetAbil(6411) > 0 && pkUnit->HasSummonClass(pkSkill->GetAbil(2))) {
    WarnIf(bShowMessage, 792102);
    return false;
  }
  // The flat costs hold unless the skill also has a rate, which replaces them with a share of the
  // unit's 7003 or 7023: a rate of 500 on 2000 costs 100.
  int32_t iHP = pkSkill->GetAbil(7271);
  int32_t iMP = pkSkill->GetAbil(7261);
  if (pkSkill->GetAbil(2103) > 0) iHP = RateOf(pkUnit->GetAbil(7003), pkSkill->GetAbil(2103));
  if (pkSkill->GetAbil(2104) > 0) iMP = RateOf(pkUnit->GetAbil(7023), pkSkill->GetAbil(2104));
  // Ability 3073 is the share of the cost that remains, and 3078 takes more off. With 8000 and 0
  // the rate is 2000, so a cost of 100 drops to 80; with 8000 and 1000 it drops to 70. A 3073 of 0
  // means no change, not a free skill.
  if (pkUnit->GetAbil(3073) > 0) iHP -= RateOf(iHP, 10000 - pkUnit->GetAbil(3073) + pkUnit->GetAbil(3078));
  if (pkUnit->GetAbil(3074) > 0) iMP -= RateOf(iMP, 10000 - pkUnit->GetAbil(3074) + pkUnit->GetAbil(3079));

  const int32_t iCurMP = pkUnit->GetAbil(105);
  // Below the skill's own floor the warning always shows; below the cost
  // only for a unit that does not hide it.
  const bool bBelowFloor = pkSkill->GetAbil(2107) > 0 && iCurMP < pkSkill->GetAbil(2107);
  if (bBelowFloor || iCurMP < iMP) {
    if (bBelowFloor || pkUnit->GetAbil(810) == 0) WarnIf(bShowMessage, 35);
    if (bLog) NiLogger(12, "[QdActor] NextAction, ManaCheck failed(%d,%d)\n", iCurMP, iMP);
    return false;
  }
  const int32_t iCurHP = pkUnit->GetAbil(101);
  // Having exactly the cost or exactly the floor is enough, as with MP above.
  if ((pkSkill->GetAbil(2106) > 0 && iCurHP < pkSkill->GetAbil(2106)) || iCurHP < iHP) {
    WarnIf(bShowMessage, 62);
    if (bLog) NiLogger(12, "[QdActor] NextAction, HPCheck failed(%d,%d)\n", iCurHP, iHP);
    return false;
  }
  // The flat energy cost gives way to a rate of 5000 (a rate of 2000 costs 1000), and the unit's
  // 3506 then takes its own share off (1000 turns 1000 into 900). Ability 3507 overrides both and
  // asks for all the unit has.
  int32_t iEnergy = pkSkill->GetAbil(3504);
  if (pkSkill->GetAbil(3505) > 0) iEnergy = RateOf(5000, pkSkill->GetAbil(3505));
  if (pkUnit->GetAbil(3506) != 0) iEnergy -= RateOf(iEnergy, pkUnit->GetAbil(3506));
  if (pkSkill->GetAbil(3507) > 0) iEnergy = pkUnit->GetAbil(3502);
  if (iEnergy > 0) {
    if (pkUnit->GetAbil(3502) < iEnergy) {
      WarnIf(bShowMessage, 41003);
      return false;
    }
    if (pkUnit->GetAbil(3500) == 0) return false;
  }
  // A skill that takes all the energy computes a cost of 0 for an empty unit and so skips the
  // block above; this test refuses that case.
  if (pkSkill->GetAbil(3507) > 0 && pkUnit->GetAbil(3502) == 0) {
    WarnIf(bShowMessage, 41003);
    return false;
  }
  return true;
}

// Runs the rules from cheap and general to specific and stops at the first refusal: stun, who
// controls the actor, the player's own rules, cost, action limits, cool time and skill filter. It
// can change state, since one refusal below clears the action state.
bool QdActor::CheckRequirementForAction(QdAction* pkAction, bool bShowMessage) {
  if (pkAction == nullptr) {
    client::AssertLine("QdActor::CheckRequirementForAction", __LINE__, "pkNextAction");
    return false;
  }
  const CSkillDef* pkSkill = pkAction->GetSkillDef();
  if (pkSkill == nullptr) {
    client::AssertLine("QdActor::CheckRequirementForAction", __LINE__, "pNextSkillDef");
    return false;
  }
  // Single mode skips every rule below, but a null action or a missing definition has already been
  // refused.
  if (ActionSeams::SingleMode()) return true;
  // Idle and effect actions stay allowed during a stun.
  const bool bIdleOrEffect = pkAction->GetActionType() == "IDLE" || pkAction->GetActionType() == "EFFECT";
  if (!bIdleOrEffect && IsStun()) {
    WarnIf(bShowMessage, 242);
    return false;
  }
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return false;
  const bool bMyActor = IsMyActor();
  const bool bMySubPlayer = IsMySubPlayer();
  QdActor* pkOwner = pkUnit->UnitType() == UT_SUB_PLAYER ? FindOwnerActor() : nullptr;
  // An actor that is neither the player's character nor the sub-player must be the player's pet.
  // The pet may use skills marked by 2022, skills it has learned, and "a_run_pet".
  if (!bMyActor && !bMySubPlayer) {
    if (!IsMyPet()) return false;
    if (pkSkill->GetAbil(2022) != 1 && LearnedInFamily(pkUnit, pkAction->GetActionNo(), false) == 0 &&
        pkAction->GetID() != "a_run_pet") {
      return false;
    }
  }
  // For a sub-player whose owner is found, the owner's unit is the one whose class, level and
  // costs are tested. An owner without a unit refuses the action.
  CUnit* pkControl = pkUnit;
  if (pkOwner != nullptr) {
    pkControl = pkOwner->GetUnit();
    if (pkControl == nullptr) return false;
  }
  // Must come before the cost check: pkSkill is passed by reference and may be replaced by the
  // skill tree's definition, whose costs are then the ones tested.
  if ((bMyActor || bMySubPlayer) && !CheckOwnRequirements(pkAction, pkSkill, pkControl, bMySubPlayer, bShowMessage)) {
    return false;
  }
  if (!CheckNextActionCost(pkSkill, pkControl, bShowMessage, true)) return false;
  const std::string& kType = pkAction->GetActionType();
  // While only movement is allowed, idle, move and trigger-like actions still pass.
  if (IsOnlyMoveAction() && kType != "IDLE" && kType != "MOVE" &&
      !pkAction->HasFlag(QdAction::FLAG_KIND_OF_TRIGGER_ACTION)) {
    NiLogger(12, "OnlyMoveAction  Actor : %s Action : %s,%d,%d,%d,%d\n", GetID().c_str(), pkAction->GetID().c_str(),
             pkAction->GetActionNo(),
           pkAction->GetActionInstanceID(),
           static_cast<int32_t>(pkAction->GetActionParam()), pkAction->GetEnable() ? 1 : 0);
    return false;
  }
  // Skills with a nonzero 2079 are refused here, and unlike the other refusals this one also
  // clears the action state.
  if (IsOnlyDefaultAttack() && pkSkill->GetAbil(2079) != 0) {
    NiLogger(12, "OnlyDefaultAttack  Actor : %s Action : %s,%d,%d,%d,%d\n", GetID().c_str(), pkAction->GetID().c_str(),
             pkAction->GetActionNo(),
           pkAction->GetActionInstanceID(),
           static_cast<int32_t>(pkAction->GetActionParam()), pkAction->GetEnable() ? 1 : 0);
    ClearActionState();
    return false;
  }
  if (!CheckCoolTimeRequirement(pkAction, pkSkill, pkControl, bShowMessage)) return false;
  return CheckSkillFilter(pkAction, pkControl, bShowMessage);
}

// The rules for the player's character and sub-player only; pets do not come through here. The
// actor's unit must not be null, which the caller has checked.
bool QdActor::CheckOwnRequirements(const QdAction* pkAction, const CSkillDef*& pkSkill, const CUnit* pkControl,
                                   bool bMySubPlayer, bool bShowMessage) const {
  if (bMySubPlayer && m_bHide) return false;
  SActionSkillTreeNode kNode;
  // A skill outside the tree skips these tests. One inside it needs the isActivitySkill hook to be
  // set and to agree, and a level above 0; the node's definition then replaces the action's for
  // the rest of the checks.
  if (SkillTreeNode(pkAction->GetActionNo(), kNode)) {
    ActorServices& kServices = ActorServices::Get();
    if (!kServices.isActivitySkill || !kServices.isActivitySkill()) return false;
    if (kNode.iLevel <= 0) {
      if (bShowMessage) ActorServices::ChatLog(pkSkill->GetAbil(3420) != 0 ? 450080 : 300);
      return false;
    }
    if (kNode.pkDef != nullptr) pkSkill = kNode.pkDef;
  }
  const IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  const int32_t iGround = pkAction->GetSkillAbil(3600);
  // One shared bit is enough to refuse: 0x6 against world attributes of 0x4 blocks the skill.
  if (iGround > 0 && pkWorld != nullptr && (pkWorld->GetAttr() & iGround) != 0) {
    WarnIf(bShowMessage, 244);
    return false;
  }
  if (m_iEquippedWeaponType == 10 && pkSkill->GetAbil(2023) > 0) {
    WarnIf(bShowMessage, 63);
    return false;
  }
  // Such a skill needs at least one live summon; the search stops at the first.
  if (pkSkill->GetType() == 2 && (pkSkill->TargetType & 0x800) != 0) {
    bool bLive = false;
    for (size_t i = 0; i < pkControl->GetSummonUnitCount() && !bLive; ++i) bLive = IsLiveSummon(FindSummon(*pkControl, i));
    if (!bLive) {
      WarnIf(bShowMessage, 792099);
      return false;
    }
  }
  if (pkSkill->GetAbil(2079) != 0 || pkSkill->GetAbil(53000) != 0) {
    // The mask lists where the skill works: 0x1 on the floor, 0x2 off it, 0x4 while dead. An unset
    // mask counts as 0x1. The dead bit is needed on top of a floor bit, so a dead actor lying on
    // the floor needs 0x5.
    int32_t iFloor = pkSkill->GetAbil(560);
    if (iFloor == 0) iFloor = 1;
    if (IsMeetFloor() && (iFloor & 0x1) == 0) return WarnIf(bShowMessage, 239), false;
    if (!IsMeetFloor() && (iFloor & 0x2) == 0) return WarnIf(bShowMessage, 240), false;
    if (GetUnit()->IsDead() && (iFloor & 0x4) == 0) return WarnIf(bShowMessage, 241), false;
  }
  if (IsRidingPet() && pkSkill->GetAbil(2011) != 0) return false;
  if (GetUnit()->UnitType() != UT_SUB_PLAYER) {
    const int32_t iClass = pkControl->GetAbil(2);
    const int64_t iMask = pkSkill->GetAbil64(2024);
    // Only classes 1 to 63 own a bit of the mask.
    const uint64_t uiBit = (iClass >= 1 && iClass <= 63) ? (uint64_t{1} << iClass) : 0;
    // Class 3 needs bit 0x8. A class outside the range has no bit, so a positive mask refuses it,
    // while a mask of 0 or less admits every class.
    if (iMask > 0 && (uiBit & static_cast<uint64_t>(iMask)) == 0) return WarnIf(bShowMessage, 238), false;
  }
  const int32_t iLevel = pkSkill->GetAbil(2025);
  if (iLevel > 0 && pkControl->GetAbil(1) < iLevel) return WarnIf(bShowMessage, 237), false;
  // A sub-player is judged by its owner's weapon when the owner is found, otherwise by its own.
  const QdActor* pkOwner = bMySubPlayer ? FindOwnerActor() : nullptr;
  const int32_t iWeapon = pkOwner != nullptr ? pkOwner->m_iEquippedWeaponType : m_iEquippedWeaponType;
  const int32_t iWeaponMask = pkSkill->GetAbil(2023);
  if (iWeaponMask > 0) {
    // The weapon's bit is W-1 taken modulo 32: no weapon (0) asks for bit 31,
    // which no positive mask has.
    const uint32_t uiShift = static_cast<uint32_t>(static_cast<int64_t>(iWeapon) - 1) & 31u;
    // Weapon 3 shifts by 2 and needs bit 0x4 in the mask.
    const bool bMatch = (static_cast<uint32_t>(iWeaponMask) & (1u << uiShift)) != 0;
    if (!bMatch) return WarnIf(bShowMessage, 63), false;
  }
  return CheckPrerequisiteSkills(pkSkill, pkControl);
}

// Abilities 231 to 233 name up to three required skills; 0 or less is an empty entry. Each one
// named must be met, and no warning is shown on refusal.
bool QdActor::CheckPrerequisiteSkills(const CSkillDef* pkSkill, const CUnit* pkControl) const {
  for (uint16_t i = 0; i < 3; ++i) {
    const int32_t iRequired = pkSkill->GetAbil(static_cast<uint16_t>(231 + i));
    if (iRequired <= 0) continue;
    SActionSkillTreeNode kNode;
    if (!SkillTreeNode(iRequired, kNode) || kNode.iLevel <= 0) return false;
    // Levels of a skill have consecutive numbers. A node starting at 1000 with level 3 reaches
    // 1002, so it meets a requirement of 1002 but not of 1003.
    if (kNode.iSkillNo + kNode.iLevel - 1 < iRequired) return false;
    // When the node's definition is for another level than the node states, the learned skill,
    // bonus included, must reach the required number as well.
    if (kNode.pkDef != nullptr && kNode.pkDef->GetAbil(1) != kNode.iLevel &&
        LearnedInFamily(pkControl, iRequired, true) < iRequired) {
      return false;
    }
  }
  return true;
}

// True means the action may go ahead, either because it is not cooling down or because of the
// exception for 2022 below.
bool QdActor::CheckCoolTimeRequirement(const QdAction* pkAction, const CSkillDef* pkSkill, const CUnit* pkControl,
                                       bool bShowMessage) const {
  bool bExtra = false;
  if (!IsInCoolTime(pkAction->GetActionNo(), bExtra)) return true;
  const bool bNotify =
      pkSkill->GetAbil(2079) != 0 || pkControl->UnitType() == UT_PET || pkSkill->GetAbil(53001) != 0;
  if (bNotify && bShowMessage && pkControl->GetAbil(810) == 0) ActorServices::ChatLog(235);
  const IActionPilot* pkPilot = GetPilot();
  // The combo is looked up under both the action's number and its key number, as the two can
  // differ.
  if (bShowMessage && pkPilot != nullptr &&
      (pkPilot->IsHaveComboAction(pkAction->GetActionNo()) ||
       pkPilot->IsHaveComboAction(KeySkillNo(pkAction->GetActionNo())))) {
    ActorServices::ChatLog(235);
  }
  // A skill marked by 2022 may still be used in its cool time when bExtra was set by the query
  // above.
  if (pkSkill->GetAbil(2022) == 1 && bExtra) return true;
  NiLogger(12, "CoolTime  Actor : %s Action : %s,%d,%d,%d,%d\n", GetID().c_str(), pkAction->GetID().c_str(),
           pkAction->GetActionNo(),
           pkAction->GetActionInstanceID(),
           static_cast<int32_t>(pkAction->GetActionParam()), pkAction->GetEnable() ? 1 : 0);
  return false;
}

// The refusal stands whether or not a message can be shown. A message needs a named effect, a
// reason of 1 or 2, and both the text and warning hooks.
bool QdActor::CheckSkillFilter(const QdAction* pkAction, const CUnit* pkControl, bool bShowMessage) const {
  SSkillCheckResult kResult;
  if (const_cast<CUnit*>(pkControl)->CheckSkillFilter(pkAction->GetActionNo(), &kResult, 0)) return true;
  ActorServices& kServices = ActorServices::Get();
  const std::wstring kName = kServices.effectName ? kServices.effectName(kResult.iNo) : std::wstring();
  if (!kName.empty() && bShowMessage && (kResult.iReason == 1 || kResult.iReason == 2) && kServices.text &&
      kServices.warnLine) {
    kServices.warnLine(ReplaceNamePlaceholder(kServices.text(kResult.iReason == 1 ? 93 : 94), kName), 2, true);
  }
  return false;
}
