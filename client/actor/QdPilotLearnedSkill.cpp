/*
 * Swaps the action's skill number for the learned one; no hook or a result of 0 or less keeps it.
 */
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/QdAction.h"

void QdPilot::TakeLearnedSkillNo(QdAction& action) {
  const int32_t type = action.GetSkillType();
  if (type != 2 && type != 4) return;
  const auto& learned = ActorServices::Get().learnedSkillOfAction;
  const int32_t skillNo = learned ? learned(action) : 0;
  if (skillNo > 0) action.SetActionNo(skillNo);
}
