#pragma once
// The skill actor that rises, rushes in a straight line towards its target
// point, strikes three times, sets off up to three ground explosions and
// fades out.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Skill_Blitz_Play : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Skill_Blitz_Play"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
};
