/*
 * Settles which skill number, and so which skill level, a newly created action carries. The entry
 * point copies the unit's cool time and cast time modifiers into the action, then picks one of
 * three ways: the player's own skills, units the player controls, and actors of others, which take
 * the number they are given. The first two look up the skill tree through hooks that may be unset
 * and combine the node found with what the player's unit has learned. A false result makes
 * CreateAction hand the action back to the pool.
 */
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkill.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

namespace {

constexpr uint16_t kAbilKeySkill = 251;
constexpr uint16_t kAbilSkillLevel = 1;

const CSkillDef* NumberingSkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

// False both when the hook is unset and when it finds no node; the callers use kNode only after
// true.
bool NumberingTreeNode(int32_t iSkillNo, SActionSkillTreeNode& kNode) {
  const ActionSeams& kSeams = ActionSeams::Get();
  return kSeams.skillTreeNode && kSeams.skillTreeNode(iSkillNo, kNode);
}

// Without the hook a skill counts as its own key skill.
int32_t NumberingKeySkill(int32_t iSkillNo) {
  const ActionSeams& kSeams = ActionSeams::Get();
  return kSeams.keySkillNo ? kSeams.keySkillNo(iSkillNo) : iSkillNo;
}

// The local player's unit with its learned skills; null without one.
const QdControlUnit* LocalPlayerControlUnit() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr ? dynamic_cast<const QdControlUnit*>(pkPilot->GetUnit()) : nullptr;
}

// Gives 0 for a null controller or one that is no QdControlUnit, which the callers treat as
// nothing learned.
int32_t LearnedInControllerFamily(const CUnit* pkController, int32_t iSkillNo) {
  const auto* pkUnit = dynamic_cast<const QdControlUnit*>(pkController);
  return pkUnit != nullptr ? pkUnit->GetMySkill().GetLearnedSkillInFamily(iSkillNo, true) : 0;
}

}  // namespace

bool QdActor::NumberNewAction(QdAction& kAction, int32_t iActionNo) {
  CUnit* pkUnit = GetUnit();
  const uint32_t uiUnitType = pkUnit != nullptr ? static_cast<uint32_t>(pkUnit->UnitType()) : 0;
  if (pkUnit != nullptr) {
    const CSkill& kSkill = pkUnit->GetSkill();
    kAction.SetCoolTimeAdd(kSkill.GetCoolTimeAdd());
    kAction.SetCoolTimeRate(kSkill.GetCoolTimeRate());
    kAction.SetAbil2019Add(kSkill.GetCastTimeAdd());
  }
  const bool bControlled = IsUnderMyControl();
  bool bOwn = IsMyActor();
  if (bControlled) {
    // Only a locally controlled actor draws a new instance id here; for others the action keeps
    // the id it has.
    kAction.SetActionInstanceID();
    // A sub player under local control is numbered like the player's own actor, but from the
    // player's learned skills, since the controller chosen below is then the local player's unit.
    bOwn = bOwn || (uiUnitType & UT_SUB_PLAYER) != 0;
  }
  if (bOwn) {
    const int32_t iSkillType = kAction.GetSkillType();
    // Own actions of other skill types keep the number they were created with, and iActionNo is
    // not applied to them.
    if (iSkillType == 2 || iSkillType == 4) {
      const CUnit* pkController = IsMyActor() ? pkUnit : LocalPlayerControlUnit();
      NumberOwnSkillAction(kAction, iActionNo, pkController);
    }
  } else if (bControlled) {
    if (!NumberControlledAction(kAction, iActionNo, uiUnitType)) return false;
  } else if (iActionNo != 0) {
    kAction.SetActionNo(iActionNo);
  }
  kAction.SetActionInfo(GetPilotGuid());
  return true;
}

// The tree's node of the skill gives the number, raised to the learned one
// of its family; without a node the level of the learned skill of the key
// skill's family is added to the action's own number.
void QdActor::NumberOwnSkillAction(QdAction& kAction, int32_t iActionNo, const CUnit* pkController) const {
  SActionSkillTreeNode kNode;
  if (NumberingTreeNode(NumberingKeySkill(kAction.GetActionNo()), kNode)) {
    const int32_t iLearned = LearnedInControllerFamily(pkController, kNode.iSkillNo);
    // The higher number wins. With node skill 1000 and learned skill 1003 the action becomes 1003;
    // with nothing learned, 0 loses and it stays 1000.
    kAction.SetActionNo(iLearned > kNode.iSkillNo ? iLearned : kNode.iSkillNo);
    return;
  }
  // The given number replaces the base first, so the level below is added on top of it.
  if (iActionNo > 0 && iActionNo != kAction.GetActionNo()) kAction.SetActionNo(iActionNo);
  SActionSkillTreeNode kKeyNode;
  if (!NumberingTreeNode(kAction.GetSkillAbil(kAbilKeySkill), kKeyNode) || kKeyNode.pkDef == nullptr) return;
  int32_t iLevel = 1;
  if (GetUnit() != nullptr) {
    const CSkillDef* pkLearned = NumberingSkillDef(LearnedInControllerFamily(pkController, kKeyNode.iSkillNo));
    iLevel = (pkLearned != nullptr ? pkLearned : kKeyNode.pkDef)->GetAbil(kAbilSkillLevel);
  }
  // Level 1 is the base number itself, hence the minus one: base 1000 at level 3 gives 1002.
  kAction.SetActionNo(kAction.GetActionNo() + iLevel - 1);
}

// A pet or summon of the local player numbers its skills by the player's
// bonus levels; false when the player's learned skills are missing.
bool QdActor::NumberControlledAction(QdAction& kAction, int32_t iActionNo, uint32_t uiUnitType) const {
  const int32_t iKeySkill = kAction.GetSkillAbil(kAbilKeySkill);
  SActionSkillTreeNode kNode;
  if (!NumberingTreeNode(iKeySkill, kNode)) {
    // Without a tree node only entities and pets take the given number; other controlled units
    // keep the action's own.
    if ((uiUnitType & (UT_ENTITY | UT_PET)) != 0 && iActionNo != 0) kAction.SetActionNo(iActionNo);
    return true;
  }
  if (kNode.pkDef == nullptr) return true;
  const QdControlUnit* pkPlayer = LocalPlayerControlUnit();
  if (pkPlayer == nullptr) return false;
  const int32_t iBonus = pkPlayer->GetMySkill().GetOverSkillLevel(iKeySkill);
  // Base 1000, a node of level 1 and two bonus levels give 1000 + 1 + 2 - 1 = 1002.
  kAction.SetActionNo(kAction.GetActionNo() + kNode.pkDef->GetAbil(kAbilSkillLevel) + iBonus - 1);
  return true;
}
