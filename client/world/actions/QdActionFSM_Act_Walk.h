#pragma once
// Walking at walking speed in the actor's direction, with the animation
// speed following the movement speed.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Act_Walk : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Act_Walk"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool cancel) override;
  bool OnEvent(IActionActor* actor, std::string keyText, int32_t sequenceID) override;
};
