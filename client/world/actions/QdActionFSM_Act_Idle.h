#pragma once
// The standing state: idle or battle-idle animation, a random number of
// plain loops before one variant, the idle particle, and leaving for
// running, jumping, falling, a stun or a special idle when the situation
// calls for it.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Act_Idle : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Act_Idle"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool cancel) override;

 protected:
  // The bear variant bans user input on enter and stays idle for a remote
  // actor's direction.
  bool Enter(IActionActor* actor, QdAction* action, bool bear);
  bool Update(IActionActor* actor, QdAction* action, float accumTime, bool bear);
};
