#pragma once
// The steps the rushing skill states share: a damage divided into the
// action's hit count, the hit particle on a target, the hit phases after
// the flight, the ground explosions, and the removal of the skill's actor.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class IActionActor;
class QdAction;
class QdActionResult;
struct QdActionTargetInfo;

namespace rushingskill {

// Parameters of the rushing skills.
enum EParam : int32_t {
  FLIGHT_TIME = 0,
  FLIGHT_X = 1,
  FLIGHT_Y = 2,
  FLIGHT_Z = 3,
  HIT_PHASE = 4,
  HITS_DEALT = 5,
  HIT_TIME = 6,
  EXPLOSION_TIME = 7,
  EXPLOSIONS = 8,
  EXTRA_DISTANCE = 10,
  DIRECTION_X = 11,
  DIRECTION_Y = 12,
  DIRECTION_Z = 13,
  HIT_DAMAGE = 15,
};
enum EHitPhase : int32_t { PHASE_FLYING = 0, PHASE_HITTING = 1, PHASE_HITS_DONE = 2, PHASE_FADING = 3 };

constexpr const char* TRAIL_TEXTURE = "../Data/5_Effect/9_Tex/swift_01.tga";

// One hit of the damage divided into the hit count; the last hit carries
// the remainder and applies the whole list. A hit count below 1 counts as 1.
bool FSM_DoDividedDamageHit(IActionActor* actor, QdAction* action);
void FSM_ShowHitEffect(IActionActor* actor, IActionActor* target, const QdActionResult* result,
                       const QdActionTargetInfo* info);
// The hits, the wait, the fade; false once the fade is over.
bool UpdateHitPhases(IActionActor* actor, QdAction* action, float accumTime, float fadeDuration);
// Up to count explosions, 0.05 s apart, on ground within 100 units below.
void UpdateGroundExplosions(IActionActor* actor, QdAction* action, float accumTime, int32_t count);
// The counters of a rush as it begins; the first explosion may come after
// the delay.
void BeginRush(QdAction* action, float now, float explosionDelay);
// The actor stops where it is and moves freely.
void StopForSkill(IActionActor* actor);
void SetFlightStart(QdAction* action, const NiPoint3& position);
NiPoint3 GetFlightStart(const QdAction* action);
NiPoint3 GetParamPoint(const QdAction* action, int32_t firstKey);
void SetParamPoint(QdAction* action, int32_t firstKey, const NiPoint3& point);
// The skill's actor leaves the world at its next update.
void RemoveSkillActor(IActionActor* actor);
// The clean-up of a rushing skill: the trail ends and the actor leaves.
void CleanUpRush(IActionActor* actor);
// Slot 0 of a flight: the trail starts where the actor stands.
void BeginFlight(IActionActor* actor, QdAction* action, float accumTime);
// The flight is over: the strike slot plays and the first hit lands.
void EndFlight(IActionActor* actor, QdAction* action);
// After the flight step: the hit phases, then the ground explosions; false
// once the skill is over.
bool UpdateAfterFlight(IActionActor* actor, QdAction* action, float accumTime, int32_t explosions);

}  // namespace rushingskill
