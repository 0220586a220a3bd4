#pragma once
// The native state of skills driven by the generic skill behaviour: every
// callback goes to the skill function of the same role.
#include "client/world/actions/QdActionFSM_Base.h"

class QdCommonSkillAction : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "CommonSkillAction"; }

  // Casting completes at once unless the action param is 1.
  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool cancel) override;
  bool OnTimer(IActionActor* actor, QdAction* action, float tickTime, int32_t timerID) override;
  int32_t OnFindTarget(IActionActor* actor, QdAction* action, QdActionTargetList* list) override;
  void OnTargetListModified(IActionActor* actor, QdAction* action, bool flag) override;
  bool OnEvent(IActionActor* actor, std::string keyText, int32_t sequenceID) override;
  void OnCastingCompleted(IActionActor* actor, QdAction* action) override;
  void OnOverridePacket(IActionActor* actor, QdAction* action, Kt::Stream& packet) override;
};
