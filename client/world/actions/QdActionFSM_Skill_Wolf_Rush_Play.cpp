/*
 * Rushes the actor along a straight line after a short wait and lets animation keys start the
 * damage. OnUpdate waits in slot 0, moves the actor in slot 1 and runs UpdateHitPhases in either
 * case. OnEvent moves HIT_PHASE from flying to hitting, so the two methods meet only through the
 * action's parameters.
 */
#include "client/world/actions/QdActionFSM_Skill_Wolf_Rush_Play.h"

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/RushingSkillSteps.h"
#include "client/world/objects/IWorld.h"

namespace {

constexpr float kWolfSpeed = 700.0f;
constexpr float kWolfWait = 0.3f;

}  // namespace

bool QdActionFSM_Skill_Wolf_Rush_Play::OnEnter(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  using namespace rushingskill;
  BeginRush(action, nativestate::WorldTime(), 0.0f);
  actor->AttachParticleToPoint(1, actor->GetPos() - NiPoint3(0.0f, 0.0f, 30.0f), "ef_bang");
  StopForSkill(actor);
  actor->SetTargetScale(1.3f, 180.0f);
  nativestate::SkillHelpFunc_SetDividedHitCount(action, 5);
  return true;
}

bool QdActionFSM_Skill_Wolf_Rush_Play::OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  using namespace rushingskill;
  if (action->GetCurrentSlot() == 0) {
    // The wait is measured from FLIGHT_TIME, the same parameter that slot 1 uses as the start of
    // the movement.
    if (accumTime - action->GetParamFloat(FLIGHT_TIME) >= kWolfWait) BeginFlight(actor, action, accumTime);
  } else if (action->GetCurrentSlot() == 1) {
    // Distance comes from the total elapsed time and not from frame steps, so the frame rate does
    // not change the speed. After 0.2 the actor has travelled 140.
    const float travelled = (accumTime - action->GetParamFloat(FLIGHT_TIME)) * kWolfSpeed;
    // Tested before the move, so the actor is not placed at or past the limit. With an
    // EXTRA_DISTANCE of 200 the rush ends once 210 is reached, after 0.3.
    if (travelled >= static_cast<float>(action->GetParamInt(EXTRA_DISTANCE) + 10)) {
      actor->EndBodyTrail();
      actor->PlayNext();
    } else {
      actor->SetTranslate(GetFlightStart(action) + GetParamPoint(action, DIRECTION_X) * travelled, false);
    }
  }
  // Runs in the waiting and rushing slots too, because the hit phase follows the keys and not the
  // slot number.
  return UpdateHitPhases(actor, action, accumTime, 0.8f);
}

bool QdActionFSM_Skill_Wolf_Rush_Play::OnCleanUp(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return true;
  rushingskill::CleanUpRush(actor);
  return true;
}

bool QdActionFSM_Skill_Wolf_Rush_Play::OnEvent(IActionActor* actor, std::string keyText, int32_t) {
  if (CheckNil(actor == nullptr, __LINE__)) return false;
  using namespace rushingskill;
  // The event brings no action with it, so the actor's current one is used, and having none is not
  // an error.
  QdAction* action = actor->GetAction();
  if (action == nullptr || action->GetActionParam() == 1) return true;
  if (action->GetParamInt(HIT_PHASE) == PHASE_FLYING && (keyText == "hit" || keyText == "end")) {
    // The phase changes before the damage call. An "end" key that follows "hit" while the phase is
    // still PHASE_HITTING then fails the test above and does not start the damage again.
    action->SetParamInt(HIT_PHASE, PHASE_HITTING);
    FSM_DoDividedDamageHit(actor, action);
  }
  return true;
}
