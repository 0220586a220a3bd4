/*
 * Forwards each state callback to an optional function in the shared SkillFuncSeams table, holding
 * no data of its own. A function that is not set counts as consent: the bool callbacks return
 * true, the target search returns 0 and the rest do nothing. OnEnter is the one callback with
 * logic of its own, as it may go straight on to OnCastingCompleted.
 */
#include "client/world/actions/QdCommonSkillAction.h"

#include "client/world/actions/QdAction.h"
#include "client/world/actions/SkillFuncSeams.h"

namespace {

const SkillFuncSeams& SkillFuncs() { return SkillFuncSeams::Get(); }

}  // namespace

bool QdCommonSkillAction::OnEnter(IActionActor* actor, QdAction* action) {
  // A refusal returns before the casting step, so a skill that did not enter never completes its
  // cast here.
  if (SkillFuncs().onEnter && !SkillFuncs().onEnter(actor, action)) return false;
  // A null action enters without completing the cast. With param 1 this method leaves the
  // completion to a separate OnCastingCompleted call.
  if (action != nullptr && action->GetActionParam() != 1) OnCastingCompleted(actor, action);
  return true;
}

bool QdCommonSkillAction::OnCheckCanEnter(IActionActor* actor, QdAction* action) {
  return !SkillFuncs().onCheckCanEnter || SkillFuncs().onCheckCanEnter(actor, action);
}

bool QdCommonSkillAction::OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) {
  return !SkillFuncs().onUpdate || SkillFuncs().onUpdate(actor, action, accumTime, frameTime);
}

bool QdCommonSkillAction::OnCleanUp(IActionActor* actor, QdAction* action) {
  return !SkillFuncs().onCleanUp || SkillFuncs().onCleanUp(actor, action);
}

bool QdCommonSkillAction::OnLeave(IActionActor* actor, QdAction* next, bool cancel) {
  return !SkillFuncs().onLeave || SkillFuncs().onLeave(actor, next, cancel);
}

bool QdCommonSkillAction::OnTimer(IActionActor* actor, QdAction* action, float tickTime, int32_t timerID) {
  return !SkillFuncs().onTimer || SkillFuncs().onTimer(actor, action, tickTime, timerID);
}

int32_t QdCommonSkillAction::OnFindTarget(IActionActor* actor, QdAction* action, QdActionTargetList* list) {
  // 0 reads as no target found, so CheckTargetExist answers false for a skill without a search
  // function.
  return SkillFuncs().onFindTarget ? SkillFuncs().onFindTarget(actor, action, list) : 0;
}

void QdCommonSkillAction::OnTargetListModified(IActionActor* actor, QdAction* action, bool flag) {
  if (SkillFuncs().onTargetListModified) SkillFuncs().onTargetListModified(actor, action, flag);
}

bool QdCommonSkillAction::OnEvent(IActionActor* actor, std::string keyText, int32_t sequenceID) {
  // The pointer refers to this call's own copy of the text, so a handler that keeps the key must
  // copy it.
  return !SkillFuncs().onEvent || SkillFuncs().onEvent(actor, keyText.c_str(), sequenceID);
}

void QdCommonSkillAction::OnCastingCompleted(IActionActor* actor, QdAction* action) {
  if (SkillFuncs().onCastingCompleted) SkillFuncs().onCastingCompleted(actor, action);
}

void QdCommonSkillAction::OnOverridePacket(IActionActor* actor, QdAction* action, Kt::Stream& packet) {
  if (SkillFuncs().onOverridePacket) SkillFuncs().onOverridePacket(actor, action, packet);
}
