#pragma once
// A short burst of speed that decelerates and stops at most 130 units from
// where it began; an attack request during it becomes the class's dash
// attack, a jump request a dash jump.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Act_Dash : public QdActionFSM_Base {
 public:
  static constexpr float MAX_DISTANCE = 130.0f;
  static constexpr float DECELERATION = 1000.0f;
  static constexpr const char* TRAIL_TEXTURE = "../Data/5_Effect/9_Tex/swift_01.tga";

  static const char* GetName() { return "Act_Dash"; }

  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override { return CheckCanEnter(actor, action, false); }
  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, false); }
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override {
    return Update(actor, action, accumTime, frameTime, false);
  }
  bool OnCleanUp(IActionActor* actor, QdAction* action) override { return CleanUp(actor, action, false); }
  bool OnLeave(IActionActor* actor, QdAction* next, bool) override { return Leave(actor, next, false); }

  // The dash attack of the actor's class for an attack request; empty for
  // none.
  static std::string ChooseDashAttack(IActionActor* actor, QdAction* request);

 protected:
  // The bear variant converts no attacks, hints no combo, skips the
  // replacement action and the log line, and may ban input.
  bool CheckCanEnter(IActionActor* actor, QdAction* action, bool bear);
  bool Enter(IActionActor* actor, QdAction* action, bool bear);
  bool Update(IActionActor* actor, QdAction* action, float accumTime, float frameTime, bool bear);
  bool CleanUp(IActionActor* actor, QdAction* action, bool bear);
  bool Leave(IActionActor* actor, QdAction* next, bool bear);
};
