#pragma once
// The idle of the transformed ("bear") characters: input may be banned on
// enter, and a remote actor does not start running for its direction alone.
#include "client/world/actions/QdActionFSM_Act_Idle.h"

class QdActionFSM_Act_IdleBear : public QdActionFSM_Act_Idle {
 public:
  static const char* GetName() { return "Act_Idle_Bear"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, true); }
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float) override {
    return Update(actor, action, accumTime, true);
  }
};
