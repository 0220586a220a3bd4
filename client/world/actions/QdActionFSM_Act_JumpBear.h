/*
 * Only the two entry callbacks differ from the plain jump: they pass the bear flag as true, and
 * the remaining callbacks are inherited.
 */
#pragma once
// The jump of the transformed ("bear") characters.
#include "client/world/actions/QdActionFSM_Act_Jump.h"

class QdActionFSM_Act_JumpBear : public QdActionFSM_Act_Jump {
 public:
  static const char* GetName() { return "Act_Jump_Bear"; }

  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override { return CheckCanEnter(actor, action, true); }
  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, true); }
};
