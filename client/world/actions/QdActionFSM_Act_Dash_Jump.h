#pragma once
// A jump with its own speed that carries the dash's direction and drags
// the character's sub-player along.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Act_Dash_Jump : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Act_Dash_Jump"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool cancel) override;
};
