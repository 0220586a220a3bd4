/*
 * Runs the inherited dash with the bear flag set to true in each of the five overridden callbacks,
 * so the shared code of the base class takes its bear branches; beyond that it supplies just its
 * own state name.
 */
#pragma once
// The dash of the transformed ("bear") characters.
#include "client/world/actions/QdActionFSM_Act_Dash.h"

class QdActionFSM_Act_DashBear : public QdActionFSM_Act_Dash {
 public:
  static const char* GetName() { return "Act_Dash_Bear"; }

  bool OnCheckCanEnter(IActionActor* actor, QdAction* action) override { return CheckCanEnter(actor, action, true); }
  bool OnEnter(IActionActor* actor, QdAction* action) override { return Enter(actor, action, true); }
  bool OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime) override {
    return Update(actor, action, accumTime, frameTime, true);
  }
  bool OnCleanUp(IActionActor* actor, QdAction* action) override { return CleanUp(actor, action, true); }
  bool OnLeave(IActionActor* actor, QdAction* next, bool) override { return Leave(actor, next, true); }
};
