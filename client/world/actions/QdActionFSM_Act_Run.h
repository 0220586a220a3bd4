#pragma once
// Running at the movement speed in the actor's direction, or straight to a
// target point for a synchronised run; falls and ladders end it.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Act_Run : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Act_Run"; }

  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override { return CheckCanEnter(actor, action, false); }
  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, false); }
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool) override { return Leave(actor, next, false); }
  bool OnEvent(IActionActor* actor, std::string keyText, int32_t sequenceID) override;

 protected:
  // The bear variant compares name prefixes, skips the replacement action,
  // the monster slot, the key refresh and the pet ride, and may ban input.
  bool CheckCanEnter(IActionActor* actor, QdAction* action, bool bear);
  bool Enter(IActionActor* actor, QdAction* action, bool bear);
  bool Leave(IActionActor* actor, QdAction* next, bool bear);
};
