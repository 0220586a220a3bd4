/*
 * Carries a rushing skill from its flight through divided hits and ground explosions to the
 * removal of its actor, keeping progress in the action's numbered parameters. A caller sets the
 * counters with BeginRush, starts the movement with BeginFlight, closes it with EndFlight and then
 * calls UpdateAfterFlight until it answers false. HIT_PHASE decides what an update does, and
 * HIT_TIME, written by the hits, is the timer the phases read. The accumTime passed in must run on
 * the same clock as nativestate::WorldTime, since the two are subtracted.
 */
#include "client/world/actions/RushingSkillSteps.h"

#include <algorithm>

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"

namespace rushingskill {

bool FSM_DoDividedDamageHit(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr || IActionWorld::GetCurrent() == nullptr) return false;
  action->SetParamFloat(HIT_TIME, nativestate::WorldTime());
  const int32_t dealt = action->GetParamInt(HITS_DEALT);
  // The count divides the damage.
  const int32_t hits = std::max(nativestate::SkillHelpFunc_GetDividedHitCount(action), 1);
  const bool last = dealt + 1 >= hits;
  QdActionTargetList& targets = action->GetTargetList();
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  if (last) {
    for (QdActionTargetInfo& info : targets.GetTargets()) {
      const int32_t total = info.kResult.GetValue();
      const int32_t part = total / hits;
      action->SetParamInt(HIT_DAMAGE, part);
      // With a total of 100 and 3 hits, part is 33 and the last hit carries 100 - 2 * 33 = 34, so
      // the rounding loss is made up.
      info.kResult.SetValue(total - (hits - 1) * part);
    }
  } else {
    targets.ApplyOnlyDamage(hits, false, 0.0f);
  }
  for (const QdActionTargetInfo& info : targets.GetTargets()) {
    const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(info.kTarget) : nullptr;
    if (pilot != nullptr) FSM_ShowHitEffect(actor, pilot->GetActor(), &info.kResult, &info);
  }
  if (last) {
    targets.ApplyActionEffects(false, false, 0.0f, false);
    action->SetParamInt(HIT_PHASE, PHASE_HITS_DONE);
  } else {
    action->SetParamInt(HITS_DEALT, dealt + 1);
  }
  return true;
}

void FSM_ShowHitEffect(IActionActor*, IActionActor* target, const QdActionResult* result,
                       const QdActionTargetInfo* info) {
  if (target == nullptr || result == nullptr || info == nullptr) return;
  target->AttachParticleToPoint(12, target->GetABVShapeWorldPos(info->byABVIndex),
                                result->GetCritical() ? "e_dmg_cri" : "e_dmg");
}

bool UpdateHitPhases(IActionActor* actor, QdAction* action, float accumTime, float fadeDuration) {
  const float since = accumTime - action->GetParamFloat(HIT_TIME);
  switch (action->GetParamInt(HIT_PHASE)) {
    case PHASE_HITTING:
      // Each hit rewrites HIT_TIME, so the hits come at least 0.15 s apart, and the last one moves
      // the phase on.
      if (since >= 0.15f) FSM_DoDividedDamageHit(actor, action);
      break;
    case PHASE_HITS_DONE:
      if (actor->IsAnimationDone() && since > 0.5f) {
        // Restarting the timer here lets the fading phase measure its 1.2 s from the start of the
        // fade.
        action->SetParamFloat(HIT_TIME, nativestate::WorldTime());
        action->SetParamInt(HIT_PHASE, PHASE_FADING);
        actor->SetTargetAlpha(actor->GetAlpha(), 0.0f, fadeDuration, false);
      }
      break;
    case PHASE_FADING:
      if (since > 1.2f) return false;
      break;
    // PHASE_FLYING lands here: no hit falls until EndFlight changes the phase.
    default:
      break;
  }
  return true;
}

void UpdateGroundExplosions(IActionActor* actor, QdAction* action, float accumTime, int32_t count) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  const int32_t shown = action->GetParamInt(EXPLOSIONS);
  if (world == nullptr || accumTime - action->GetParamFloat(EXPLOSION_TIME) < 0.05f || shown >= count) return;
  const NiPoint3 position = actor->GetPos();
  const NiPoint3 ground = world->ThrowRay(position, NiPoint3(0.0f, 0.0f, -1.0f), 100.0f, 1, -1);
  // The point (-1, -1, -1) means the ray met no ground; time and count stay as they are, so the
  // next update tries again.
  if (ground == NiPoint3(-1.0f, -1.0f, -1.0f)) return;
  actor->AttachParticleToPoint(100 + shown, ground + NiPoint3(0.0f, 0.0f, 5.0f), "ef_boom_01");
  action->SetParamFloat(EXPLOSION_TIME, nativestate::WorldTime());
  action->SetParamInt(EXPLOSIONS, shown + 1);
  world->PlaySoundAt("Missile", position, 0.0f, 1000.0f, 30000.0f);
}

void BeginRush(QdAction* action, float now, float explosionDelay) {
  action->SetParamFloat(FLIGHT_TIME, now);
  action->SetParamInt(HIT_PHASE, PHASE_FLYING);
  action->SetParamInt(HITS_DEALT, 0);
  action->SetParamFloat(HIT_TIME, 0.0f);
  // A time in the future keeps the difference negative: with now 10 and a delay of 0.5 the first
  // explosion waits until 10.55.
  action->SetParamFloat(EXPLOSION_TIME, now + explosionDelay);
  action->SetParamInt(EXPLOSIONS, 0);
}

void StopForSkill(IActionActor* actor) {
  actor->SetMovingDelta(NiPoint3(0.0f, 0.0f, 0.0f));
  actor->StopJump();
  actor->FreeMove(true);
}

// Reads three consecutive keys as x, y and z, so firstKey must be followed by two keys of the same
// point, as FLIGHT_X and DIRECTION_X are.
NiPoint3 GetParamPoint(const QdAction* action, int32_t firstKey) {
  return NiPoint3(action->GetParamFloat(firstKey), action->GetParamFloat(firstKey + 1),
                  action->GetParamFloat(firstKey + 2));
}

void SetParamPoint(QdAction* action, int32_t firstKey, const NiPoint3& point) {
  action->SetParamFloat(firstKey, point.x);
  action->SetParamFloat(firstKey + 1, point.y);
  action->SetParamFloat(firstKey + 2, point.z);
}

void SetFlightStart(QdAction* action, const NiPoint3& position) { SetParamPoint(action, FLIGHT_X, position); }

NiPoint3 GetFlightStart(const QdAction* action) { return GetParamPoint(action, FLIGHT_X); }

void RemoveSkillActor(IActionActor* actor) {
  if (IActionWorld* world = IActionWorld::GetCurrentActionWorld()) world->RemoveObjectOnNextUpdate(actor->GetPilotGuid());
}

void CleanUpRush(IActionActor* actor) {
  actor->EndBodyTrail();
  RemoveSkillActor(actor);
}

void BeginFlight(IActionActor* actor, QdAction* action, float accumTime) {
  actor->StartBodyTrail(TRAIL_TEXTURE, 500, 0);
  action->SetParamFloat(FLIGHT_TIME, accumTime);
  SetFlightStart(action, actor->GetPos());
  actor->PlayNext();
}

void EndFlight(IActionActor* actor, QdAction* action) {
  actor->EndBodyTrail();
  actor->PlayNext();
  // The phase must be set before the hit: with a hit count of 1 that hit already moves it to
  // PHASE_HITS_DONE, which a later write would undo.
  action->SetParamInt(HIT_PHASE, PHASE_HITTING);
  FSM_DoDividedDamageHit(actor, action);
}

bool UpdateAfterFlight(IActionActor* actor, QdAction* action, float accumTime, int32_t explosions) {
  if (!UpdateHitPhases(actor, action, accumTime, 0.7f)) return false;
  UpdateGroundExplosions(actor, action, accumTime, explosions);
  return true;
}

}  // namespace rushingskill
