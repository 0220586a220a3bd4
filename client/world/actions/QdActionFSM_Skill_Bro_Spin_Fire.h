#pragma once
// The skill actor that spins in place, searches and hits the targets around
// it on a timer, and fades out.
#include "client/world/actions/QdActionFSM_Base.h"

class QdActionFSM_Skill_Bro_Spin_Fire : public QdActionFSM_Base {
 public:
  static const char* GetName() { return "Skill_Bro_Spin_Fire"; }

  bool OnEnter(IActionActor* actor, QdAction* action) override;
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override;
  bool OnCleanUp(IActionActor* actor, QdAction* action) override;
  bool OnLeave(IActionActor* actor, QdAction* next, bool cancel) override;
  bool OnTimer(IActionActor* actor, QdAction* action, float tickTime, int32_t timerID) override;
  int32_t OnFindTarget(IActionActor* actor, QdAction* action, QdActionTargetList* list) override;
  void OnTargetListModified(IActionActor* actor, QdAction* action, bool flag) override;
};
