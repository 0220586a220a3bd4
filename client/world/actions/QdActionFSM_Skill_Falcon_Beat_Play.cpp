/*
 * Carries the actor along a cubic curve and then hands over to the shared rushing-skill steps.
 * OnEnter works out four control points from the actor's position, DIRECTION_X and EXTRA_DISTANCE,
 * and stores them in the action's parameters. OnUpdate starts the flight in slot 0 and reads the
 * points back in slot 1 to place the actor. State between calls lives in the action and the actor,
 * since the class has no fields of its own.
 */
#include "client/world/actions/QdActionFSM_Skill_Falcon_Beat_Play.h"

#include <algorithm>

#include "client/world/actions/CurveFunctions.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/RushingSkillSteps.h"
#include "client/world/objects/IWorld.h"

namespace {

// First parameter key of the curve. A point takes three keys, so the four points fill keys 14 to
// 25, and other parameters of this action must stay out of that range.
constexpr int32_t kFalconControlPoints = 14;
constexpr float kFalconRise = 150.0f;
constexpr float kFalconFlightTime = 0.8f;

}  // namespace

bool QdActionFSM_Skill_Falcon_Beat_Play::OnEnter(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  using namespace rushingskill;
  BeginRush(action, nativestate::WorldTime(), 0.48f);
  nativestate::SkillHelpFunc_SetDividedHitCount(action, 3);
  const NiPoint3 position = actor->GetPos();
  actor->AttachParticleToPoint(1, position + NiPoint3(0.0f, 0.0f, kFalconRise), "ef_bang");
  StopForSkill(actor);
  const NiPoint3 direction = GetParamPoint(action, DIRECTION_X);
  // The fixed 180 is added to the given distance, so an EXTRA_DISTANCE of 120 makes a flight of
  // 300.
  const float length = static_cast<float>(action->GetParamInt(EXTRA_DISTANCE) + 180);
  const NiPoint3 p0 = position + NiPoint3(0.0f, 0.0f, kFalconRise);
  const NiPoint3 p3 = position + direction * length + NiPoint3(0.0f, 0.0f, 5.0f);
  NiPoint3 p1 = p0 + NiPoint3(0.0f, 0.0f, 20.0f);
  // Drops the second point 90% of the way to the end height. With the actor at height 0 and a
  // level direction, p1 starts at 170 and the end is at 5, so p1.z becomes 170 - 148.5 = 21.5. The
  // curve therefore falls steeply first and then sweeps forward.
  p1.z += (p3.z - p1.z) * 0.9f;
  const NiPoint3 p2 = p1 + direction * (0.2f * length);
  int32_t key = kFalconControlPoints;
  for (const NiPoint3& point : {p0, p1, p2, p3}) {
    SetParamPoint(action, key, point);
    key += 3;
  }
  actor->SetTargetScale(0.9f, 10.0f);
  return true;
}

bool QdActionFSM_Skill_Falcon_Beat_Play::OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  using namespace rushingskill;
  if (action->GetCurrentSlot() == 0) {
    BeginFlight(actor, action, accumTime);
  } else if (action->GetCurrentSlot() == 1) {
    // Capped at 1 so that a late frame lands on the end point and not beyond it. An elapsed time
    // of 0.4 gives a ratio of 0.5.
    const float ratio = std::min((accumTime - action->GetParamFloat(FLIGHT_TIME)) / kFalconFlightTime, 1.0f);
    const NiPoint3 point = BezierPoint(GetParamPoint(action, kFalconControlPoints),
                                       GetParamPoint(action, kFalconControlPoints + 3),
                                       GetParamPoint(action, kFalconControlPoints + 6),
                                       GetParamPoint(action, kFalconControlPoints + 9), ratio);
    actor->SetTranslate(point, false);
    actor->LookAt(point, true, false, false);
    if (ratio >= 1.0f) {
      EndFlight(actor, action);
      // Returns here so that UpdateAfterFlight first sees the ended flight on the next update.
      return true;
    }
  }
  return UpdateAfterFlight(actor, action, accumTime, 5);
}

bool QdActionFSM_Skill_Falcon_Beat_Play::OnCleanUp(IActionActor* actor, QdAction* action) {
  // Without an actor, action or world there is nothing to undo, so clean-up still reports success,
  // while OnEnter and OnUpdate report failure.
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return true;
  rushingskill::CleanUpRush(actor);
  return true;
}
