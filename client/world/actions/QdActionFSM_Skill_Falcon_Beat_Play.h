#pragma once
// The skill actor that rises, flies along a cubic Bezier curve, strikes
// three times, sets off up to five ground explosions and fades out.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Skill_Falcon_Beat_Play : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Skill_Falcon_Beat_Play"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
};
