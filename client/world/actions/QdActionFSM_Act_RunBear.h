/*
 * Sends entry check, entry and leaving to the shared run code with the bear flag true; update,
 * clean-up and events are the plain run's own.
 */
#pragma once
// The run of the transformed ("bear") characters.
#include "client/world/actions/QdActionFSM_Act_Run.h"

class QdActionFSM_Act_RunBear : public QdActionFSM_Act_Run {
 public:
  static const char* GetName() { return "Act_Run_Bear"; }

  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override { return CheckCanEnter(actor, action, true); }
  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, true); }
  bool OnLeave(IActionActor* actor, QdAction* next, bool) override { return Leave(actor, next, true); }
};
