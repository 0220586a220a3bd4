#pragma once
// The skill actor that waits, rushes forward a given distance, strikes
// five times from its animation's key and fades out.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Skill_Wolf_Rush_Play : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Skill_Wolf_Rush_Play"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
  bool OnEvent(IActionActor* actor, std::string keyText, int32_t sequenceID) override;
};
