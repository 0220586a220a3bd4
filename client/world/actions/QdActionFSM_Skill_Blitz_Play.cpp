/*
 * Lifts the skill actor, flies it along a straight line for a fixed time and then hands over to
 * the shared rush steps. The current slot drives OnUpdate: slot 0 begins the flight, slot 1 moves
 * the actor, and later slots go straight to the steps after the flight. The raised start point is
 * kept in the action's parameters because every flight position is computed from it.
 */
#include "client/world/actions/QdActionFSM_Skill_Blitz_Play.h"

#include <algorithm>

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/RushingSkillSteps.h"
#include "client/world/objects/IWorld.h"

namespace {

constexpr int32_t kBlitzTarget = 30;
constexpr int32_t kBlitzStart = 33;
constexpr float kBlitzRise = 150.0f;
constexpr float kBlitzSpeed = 600.0f;
constexpr float kBlitzFlightTime = 0.4f;

}  // namespace

bool QdActionFSM_Skill_Blitz_Play::OnEnter(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  using namespace rushingskill;
  BeginRush(action, nativestate::WorldTime(), 0.3f);
  StopForSkill(actor);
  const NiPoint3 raised = actor->GetPos() + NiPoint3(0.0f, 0.0f, kBlitzRise);
  actor->AttachParticleToPoint(1, raised, "ef_bang");
  actor->SetTranslate(raised, false);
  // The flight starts from the raised point, not from where the actor stood, so this must store
  // the same point the actor was moved to.
  SetParamPoint(action, kBlitzStart, raised);
  actor->SetTargetScale(0.9f, 10.0f);
  nativestate::SkillHelpFunc_SetDividedHitCount(action, 3);
  return true;
}

bool QdActionFSM_Skill_Blitz_Play::OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  using namespace rushingskill;
  if (action->GetCurrentSlot() == 0) {
    BeginFlight(actor, action, accumTime);
  } else if (action->GetCurrentSlot() == 1) {
    // Time is counted from the start of the flight, not from the entry into the action.
    const float elapsed = accumTime - action->GetParamFloat(FLIGHT_TIME);
    const NiPoint3 start = GetParamPoint(action, kBlitzStart);
    // The target only gives the direction; a target on the start leaves the
    // actor where it is.
    const NiPoint3 direction = nativestate::UnitOf(GetParamPoint(action, kBlitzTarget) - start);
    // The position comes from the start and the elapsed time, so frame lengths do not add up
    // errors: 0.2 into the flight the actor is 120 from the start, at 0.4 it is 240.
    actor->SetTranslate(start + direction * (kBlitzSpeed * elapsed), false);
    if (std::min(elapsed / kBlitzFlightTime, 1.0f) >= 1.0f) {
      EndFlight(actor, action);
      // The steps after the flight wait for the next update.
      return true;
    }
  }
  return UpdateAfterFlight(actor, action, accumTime, 3);
}

bool QdActionFSM_Skill_Blitz_Play::OnCleanUp(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return true;
  rushingskill::CleanUpRush(actor);
  return true;
}
