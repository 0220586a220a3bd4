/*
 * Supplies the neutral answers that a state inherits for callbacks it does not override: true, no
 * targets found, or nothing done. It also holds the argument checks with which the states begin
 * their callbacks.
 */
#include "client/world/actions/QdActionFSM_Base.h"

#include "client/world/objects/ClientServices.h"

bool QdActionFSM_Base::OnEnter(IActionActor*, QdAction*) { return true; }

bool QdActionFSM_Base::OnCheckCanEnter(IActionActor*, QdAction*) { return true; }

bool QdActionFSM_Base::OnUpdate(IActionActor*, QdAction*, float, float) { return true; }

bool QdActionFSM_Base::OnCleanUp(IActionActor*, QdAction*) { return true; }

bool QdActionFSM_Base::OnLeave(IActionActor*, QdAction*, bool) { return true; }

bool QdActionFSM_Base::OnTimer(IActionActor*, QdAction*, float, int32_t) { return true; }

int32_t QdActionFSM_Base::OnFindTarget(IActionActor*, QdAction*, QdActionTargetList*) { return 0; }

void QdActionFSM_Base::OnTargetListModified(IActionActor*, QdAction*, bool) {}

bool QdActionFSM_Base::OnEvent(IActionActor*, std::string, int32_t) { return true; }

void QdActionFSM_Base::OnCastingCompleted(IActionActor*, QdAction*) {}

void QdActionFSM_Base::OnOverridePacket(IActionActor*, QdAction*, Kt::Stream&) {}

// Hands its argument back, so the caller can log and branch in one condition; it does not stop the
// program.
bool QdActionFSM_Base::CheckNil(bool isNil, int line) {
  if (isNil) client::AssertLine("lwCheckNil", line, "!bIsNil");
  return isNil;
}

// The action is not tested once the actor is null, so one call logs at most one assert.
bool QdActionFSM_Base::HasBoth(const IActionActor* actor, const QdAction* action, int line) {
  return !CheckNil(actor == nullptr, line) && !CheckNil(action == nullptr, line);
}
