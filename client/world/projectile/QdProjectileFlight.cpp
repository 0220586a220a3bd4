// Loading, firing and the frame of a projectile: five curves, the range
// limit, ground following, walls and the end of the flight.
#include <cmath>
#include <initializer_list>

#include "client/script/ScriptCall.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/CurveFunctions.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/RushingSkillSteps.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/projectile/IProjectileWorld.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/projectile/ProjectileSkillRange.h"
#include "client/world/projectile/QdProjectile.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiMatrix3.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint32_t kProjectileRayGroups = 0x25303;
constexpr int32_t kStaticShapes = 1;
constexpr int32_t kAllShapes = 3;
constexpr uint32_t kUnitMonster = 0x2;
constexpr uint32_t kUnitEntity = 0x100;
// A distance this short counts as arrived: no curve divides by it.
constexpr float kArrivedDistance = 1e-6f;
// ThrowRay results are compared with this whole point to tell a miss from a hit, so the value must
// stay equal to what the world returns for a miss.
const NiPoint3 kNoRayHit(-1.0f, -1.0f, -1.0f);

// Falls back to 0 without a world. Fire and DelayFire return early in that case, so their start
// times come from a real clock.
float ProjectileWorldTime() {
  const IWorld* world = IWorld::GetCurrent();
  return world != nullptr ? world->GetAccumTime() : 0.0f;
}

bool IsFinitePoint(const NiPoint3& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

NiPoint3 UnitOf(NiPoint3 vector) {
  vector.Unitize();
  return vector;
}

// The projectile keeps GUIDs and looks the actor up at each use, so an actor that has left the
// registry shows up as null here instead of as a stale pointer.
IActionActor* ActorOfGuid(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr ? registry->FindActor(guid) : nullptr;
}

// The named node of an actor's scene; null for an empty name or none.
NiAVObject* ActorNode(const IActionActor* actor, const std::string& name) {
  NiAVObject* root = actor != nullptr ? actor->GetNIFRoot() : nullptr;
  return root != nullptr && !name.empty() ? root->FindByName(name.c_str()) : nullptr;
}

// The sine curve's offset r turned by the angle about the unit axis.
NiPoint3 TurnAboutAxis(const NiPoint3& r, const NiPoint3& axis, float angle) {
  NiMatrix3 turn;
  turn.SetAxisRotation(angle, axis.x, axis.y, axis.z);
  return turn * r;
}

}  // namespace

// Under a parent the scene keeps its local translation and the parent is updated to give it a
// world position. Without one it stands at the actor's position. A missing scene is accepted, so
// the callers can still go through their states.
void QdProjectile::LoadScene(IActionActor& actor, NiNode* parent) {
  if (m_spNif == nullptr) return;
  if (parent != nullptr) {
    parent->AttachChild(m_spNif);
    parent->Update(0.0f);
  } else {
    m_spNif->SetTranslate(actor.GetPos());
    m_spNif->Update(0.0f);
  }
}

// The loading event runs before the scene is attached, so a handler does not yet find it on the
// actor. An empty node name keeps the m_kFireNode already set, and a name that finds no NiNode
// puts the scene at the actor's position.
void QdProjectile::LoadToHelper(IActionActor* actor, const char* nodeName) {
  if (actor == nullptr) return;
  m_iState = STATE_LOADING;
  m_iTargetType = TARGET_NONE;
  RaiseEvent(EVENT_LOADING_START, "_OnLoadingStart");
  if (nodeName != nullptr && nodeName[0] != '\0') m_kFireNode = nodeName;
  LoadScene(*actor, NiDynamicCast<NiNode>(ActorNode(actor, m_kFireNode)));
  if (m_spNif != nullptr) NiTimeController::StartAnimations(m_spNif, 0.0f);
}

// The weapon's effect node: in its model, else in the part of it hung into
// the actor's scene, which a part moved there no longer shares.
NiNode* QdProjectile::WeaponEffectNode(const IActionActor& actor) {
  for (NiAVObject* root : {actor.GetItemModelRoot(64), static_cast<NiAVObject*>(actor.GetItemAttachedNode(64))}) {
    NiNode* node = root != nullptr ? NiDynamicCast<NiNode>(root->FindByName("p_ef_01")) : nullptr;
    if (node != nullptr) return node;
  }
  return nullptr;
}

// Takes the same steps as LoadToHelper, but hangs the scene on the weapon's effect node. When
// neither weapon root has that node, LoadScene gets null and uses the actor's position.
void QdProjectile::LoadToWeapon(IActionActor* actor) {
  if (actor == nullptr) return;
  m_iState = STATE_LOADING;
  m_iTargetType = TARGET_NONE;
  RaiseEvent(EVENT_LOADING_START, "_OnLoadingStart");
  LoadScene(*actor, WeaponEffectNode(*actor));
  if (m_spNif != nullptr) NiTimeController::StartAnimations(m_spNif, 0.0f);
}

// Without a projectile world even the state stays as it was. With one, the state and the loading
// event come first, and a projectile without a scene still gets both.
void QdProjectile::LoadToPosition(const NiPoint3& position) {
  IProjectileWorld* world = IProjectileWorld::GetCurrent();
  if (world == nullptr) return;
  m_iState = STATE_LOADING;
  m_iTargetType = TARGET_NONE;
  RaiseEvent(EVENT_LOADING_START, "_OnLoadingStart");
  if (m_spNif == nullptr) return;
  world->AttachToRoot(12, m_spNif, false);
  m_spNif->SetTranslate(position);
  m_spNif->Update(0.0f);
  NiTimeController::StartAnimations(m_spNif, 0.0f);
}

// Only notes the start and the length of the wait; Update calls Fire later with the stored
// noAutoAim. A delay of 0.5 begun at time 10.0 fires in the first update at or after 10.5. The
// scene is turned to the target now because nothing turns it while it waits.
void QdProjectile::DelayFire(float delay, bool noAutoAim) {
  if (IWorld::GetCurrent() == nullptr) return;
  m_bNoAutoAim = noAutoAim;
  m_fDelayStartTime = ProjectileWorldTime();
  m_fDelayTime = delay;
  m_iState = STATE_DELAYED;
  if (m_spNif == nullptr) return;
  UpdateDirection(m_spNif->GetWorldTranslate(), m_kTargetLoc);
  m_spNif->Update(m_fDelayStartTime);
}

// Returns a plain multiplier, 1 when the skill or the pilot is missing. A rate of 12000 gives 1.2,
// and for a monster a script result of 1.5 raises that to 1.8.
float QdProjectile::SpeedFactor(const CSkillDef* skill) const {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(m_kParentPilotGuid) : nullptr;
  if (skill == nullptr || pilot == nullptr) return 1.0f;
  float factor = 1.0f;
  // Ability 254 is in ten-thousandths, 0 meaning none; the -1 of a pilot
  // without unit is no rate.
  const int32_t rate = pilot->GetAbil(254);
  if (pilot->GetUnit() != nullptr && rate != 0) factor = static_cast<float>(rate) / 10000.0f;
  const CUnit* unit = pilot->GetUnit();
  if (unit != nullptr && unit->IsUnitType(kUnitMonster)) {
    const IProjectileWorld* world = IProjectileWorld::GetCurrent();
    const int32_t level = world != nullptr ? world->GetMissionLevel() : 0;
    // The lock has to last through the script call, because the state it hands out is used there.
    QdScriptState::Lock guard(QdScriptState::Instance());
    if (guard.GetState() != nullptr) {
      factor *= lua_tinker::call<float>(guard.GetState(), "GetProjectileSpeedByMissionLevel", level);
    }
  }
  return factor;
}

// Turns a loaded or delayed projectile into a flying one. Start position and fire time are taken
// first, since the curves measure distance and elapsed time from them and the auto aim below
// starts from that position.
void QdProjectile::Fire(bool noAutoAim) {
  if (IWorld::GetCurrent() == nullptr) return;
  m_bNoAutoAim = noAutoAim;
  m_iState = STATE_FLYING;
  // On the caster the local translation is in the parent's frame.
  if (m_spNif != nullptr) {
    m_kFireStartPos = m_spNif->GetParent() != nullptr ? m_spNif->GetWorldTranslate() : m_spNif->GetTranslate();
  }
  m_fFireTime = ProjectileWorldTime();
  const CSkillDef* skill = ActionSkillDef(m_iParentActionNo);
  // The factor is multiplied into the stored speed itself, so each call of Fire scales it once
  // more.
  m_fSpeed *= SpeedFactor(skill);
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->FindPilot(m_kParentPilotGuid) : nullptr;
  if (skill != nullptr && skill->IsSkillAtt(2)) {
    // Without the caster's pilot there is no unit and no range to work with. The projectile is
    // removed here, before the trail and the flying event start.
    if (pilot == nullptr) {
      OnRemove();
      return;
    }
    const CUnit* unit = pilot->GetUnit();
    if (unit != nullptr) {
      const IActionActor* caster = pilot->GetActor();
      // This client tests collisions for monsters, for a caster under its own control and for its
      // own summons. The registry needs no null test here, because the pilot was found through it.
      m_bCheckCollision = unit->IsUnitType(kUnitMonster) || (caster != nullptr && caster->IsUnderMyControl()) ||
                          registry->IsMySummon(unit);
      if ((unit->GetAbil(503) & 0x2) != 0 && unit->IsUnitType(kUnitEntity)) m_bCheckCollision = true;
    }
    // Has to be read before the list is cleared, since the aim below depends on whether there were
    // targets.
    const bool hadTargets = !m_kTargetList.empty();
    if (m_bClearTargetOnFire) m_kTargetList.clear();
    if (!m_bNoAutoAim) {
      NiPoint3 aim = m_kTargetLoc;
      // With targets the shot is levelled to the start height: from z 50 at a target on z 20 it
      // flies horizontally instead of down.
      if (hadTargets) aim.z = m_kFireStartPos.z;
      const NiPoint3 direction = UnitOf(aim - m_kFireStartPos);
      const float range = static_cast<float>(GetSkillRangeForActor(skill, pilot->GetActor()));
      // The new target point lies a tenth beyond the range: a range of 400 puts it 440 units from
      // the start along the aim direction.
      SetTargetLoc(m_kFireStartPos + direction * range * 1.1f);
    }
  }
  StartTrail();
  RaiseEvent(EVENT_FLYING_START, "_OnFlyingStart");
  const ProjectileSeams& seams = ProjectileSeams::Get();
  IActionActor* caster = ActorOfGuid(m_kParentPilotGuid);
  if (skill != nullptr && skill->GetAbil(6016) > 0 && caster != nullptr && m_spNif != nullptr &&
      seams.attachEquipParticle) {
    seams.attachEquipParticle(caster, 2, m_spNif);
  }
}

// Runs the scene first, then the step of the current state, then the general update event, the
// collision check and the time limit. A delayed projectile that fires here makes its first move in
// the next update.
bool QdProjectile::Update(float time, float frameTime) {
  if (m_spNif != nullptr) m_spNif->Update(time);
  switch (m_iState) {
    case STATE_LOADING:
      RaiseEvent(EVENT_LOADING, "_OnLoading");
      break;
    case STATE_DELAYED:
      if (time - m_fDelayStartTime >= m_fDelayTime) {
        if (m_bHide) m_bHide = false;
        Fire(m_bNoAutoAim);
      }
      break;
    case STATE_FLYING:
      RaiseEvent(EVENT_FLYING, "_OnFlying");
      UpdateFlying(time, frameTime);
      break;
    case STATE_REMOVING:
      // Returning early keeps a projectile on its way out from raising update events, colliding or
      // running into the time limit again. It can be deleted once its last particle is gone.
      if (!HasLiveParticles()) m_bCanDelete = true;
      return true;
    default:
      break;
  }
  RaiseEvent(EVENT_UPDATE, "_OnUpdate");
  if (m_bCheckCollision) CheckCollision();
  // The limit counts from m_fFireTime, which TrackTarget sets anew when a straight flight turns
  // into homing. With a fire time of 20 and a limit of 0.1, the first update after 20.1 applies
  // the effects of the target list and removes the projectile. A limit of 0 means none.
  if (m_fHomingTime > 0.0f && m_fFireTime > 0.0f && time - m_fFireTime > m_fHomingTime) {
    m_kTargetList.ApplyActionEffects(false, false, 0.0f, false);
    OnRemove();
  }
  return true;
}

// Moves the target point along with the target before the curve is computed. Staying projectiles
// are left out because MoveStay reads its own end points, and without a target GUID the point
// stays fixed.
void QdProjectile::TrackTarget(float frameTime) {
  if (m_iMovingType == MOVING_STAY || m_kTargetGuid.IsNull()) return;
  // While the delay runs down, the projectile keeps its present curve and its old target point.
  if (m_fHomingDelayTime > 0.0f) {
    m_fHomingDelayTime -= frameTime;
    return;
  }
  // If the target can no longer be found, the last known point remains and the flight goes on
  // towards it.
  if (const IActionActor* target = ActorOfGuid(m_kTargetGuid)) {
    const NiAVObject* endNode = ActorNode(target, m_kTargetEndNode);
    m_kTargetLoc = endNode != nullptr ? endNode->GetWorldTranslate() : target->GetPos();
  }
  if (m_iMovingType == MOVING_STRAIGHT) {
    // The homing curve starts from where the projectile is.
    m_iMovingType = MOVING_HOMING;
    if (IWorld::GetCurrent() != nullptr && m_spNif != nullptr) {
      m_kFireStartPos = m_spNif->GetTranslate();
      m_fFireTime = ProjectileWorldTime();
    }
  }
}

// The order matters: the target is followed first, then the curve moves the scene, then range,
// ground and walls are tested against the step just made.
void QdProjectile::UpdateFlying(float time, float frameTime) {
  if (m_spNif == nullptr) return;
  const NiPoint3 before = m_spNif->GetWorldTranslate();
  TrackTarget(frameTime);
  // Taken after TrackTarget, which may have restarted the clock for homing.
  const float elapsed = time - m_fFireTime;
  switch (m_iMovingType) {
    case MOVING_STRAIGHT:
      MoveStraight(time, elapsed);
      break;
    case MOVING_SIN_CURVE:
      MoveSinCurve(time, elapsed);
      break;
    case MOVING_BEZIER:
      MoveAlongCurve(time, elapsed, m_kBezierPoint);
      break;
    case MOVING_HOMING:
      MoveHoming(time, elapsed);
      break;
    case MOVING_STAY:
      MoveStay(time, elapsed);
      break;
    default:
      break;
  }
  // Saved before the ground and wall steps, because the curve may have ended the flight through
  // Arrive or OnArrivedAtTarget.
  const bool stillFlying = m_iState == STATE_FLYING;
  const NiPoint3 after = m_spNif->GetWorldTranslate();
  // With a target GUID the path itself is limited, since a moving target can stretch the flight.
  // Steps are summed without height: with a range of 500, the frame that takes the sum above 500
  // removes the projectile without an arrival event.
  if (m_kTargetGuid.IsNotNull()) {
    const NiPoint3 step(after.x - before.x, after.y - before.y, 0.0f);
    m_fMovedDistance += step.Length();
    const CSkillDef* skill = ActionSkillDef(m_iParentActionNo);
    if (skill != nullptr && m_fMovedDistance > static_cast<float>(skill->SkillRange)) {
      OnRemove();
      return;
    }
  }
  NiPoint3 position = after;
  FollowGround(before, time, position);
  // With this flag walls count only within 10 units of the target point, so obstacles on the way
  // there are flown through.
  if (m_bCollIsOnlyTargetLoc && (position - m_kTargetLoc).Length() > 10.0f) return;
  // A projectile that arrived or went this frame meets no wall: it would
  // arrive a second time.
  if (stillFlying) CheckWalls(before, position);
}

// Puts the scene exactly on the target before the arrival event, so a handler sees the final
// position and not that of the last frame. The scene must exist; UpdateFlying returns early
// without one.
void QdProjectile::Arrive(float time) {
  m_spNif->SetTranslate(m_kTargetLoc);
  m_spNif->Update(time);
  OnArrivedAtTarget();
}

// The second point lies a moment later on the same curve and only gives the direction. If the
// first is not finite the scene stays where it was; if only the second is not, it moves but keeps
// its rotation.
void QdProjectile::PlaceAlong(const NiPoint3& point, const NiPoint3& next, float time) {
  if (!IsFinitePoint(point)) return;
  m_spNif->SetTranslate(point);
  if (IsFinitePoint(next)) UpdateDirection(point, next);
  m_spNif->Update(time);
}

// The flight length is the skill's range, or the distance to the target when there is no positive
// range or the projectile ignores it. With speed 100, acceleration 20 and 2 seconds elapsed, it
// has flown 0.5 * 20 * 4 + 200 = 240 units.
void QdProjectile::MoveStraight(float time, float elapsed) {
  const CSkillDef* skill = ActionSkillDef(m_iParentActionNo);
  const float distance = skill != nullptr && skill->SkillRange > 0 && !m_bIgnoreDefRange
                             ? static_cast<float>(skill->SkillRange)
                             : (m_kTargetLoc - m_kFireStartPos).Length();
  const float flown = 0.5f * m_fAccel * elapsed * elapsed + m_fSpeed * elapsed;
  if (flown >= distance) {
    Arrive(time);
    return;
  }
  m_spNif->SetTranslate(m_kFireStartPos + UnitOf(m_kTargetLoc - m_kFireStartPos) * flown);
  UpdateDirection(m_kFireStartPos, m_kTargetLoc);
  m_spNif->Update(time);
}

// The fraction along the curve is the distance flown divided by the straight distance between the
// end points, not by the curve's length. With 400 units between them, speed 200 and no
// acceleration, one second gives 0.5. A strongly bent curve is therefore flown faster than
// m_fSpeed.
void QdProjectile::MoveAlongCurve(float time, float elapsed, const NiPoint3 (&points)[4]) {
  const float distance = (points[3] - points[0]).Length();
  float flown = m_fAccel * elapsed * elapsed + m_fSpeed * elapsed;
  if (distance <= kArrivedDistance || flown >= distance) {
    Arrive(time);
    return;
  }
  // A thousandth of a second ahead is enough to find the direction of the curve at this point.
  const float later = elapsed + 0.001f;
  const float ahead = m_fAccel * later * later + m_fSpeed * later;
  PlaceAlong(BezierPoint(points[0], points[1], points[2], points[3], flown / distance),
             BezierPoint(points[0], points[1], points[2], points[3], ahead / distance), time);
}

// Builds a new curve each frame from the fixed start to the present target point, so it bends with
// a moving target. Only the direction of m_kVelocity matters; its length is dropped.
void QdProjectile::MoveHoming(float time, float elapsed) {
  const NiPoint3 span = m_kTargetLoc - m_kFireStartPos;
  const float distance = span.Length();
  if (distance <= kArrivedDistance) {
    Arrive(time);
    return;
  }
  const NiPoint3 along = UnitOf(span);
  const NiPoint3 velocity = UnitOf(m_kVelocity);
  // Reverses the part of the velocity that runs along the line to the target and keeps the
  // sideways part, so the curve comes in from the side it left on. With the line (1, 0, 0) and
  // velocity (0.6, 0.8, 0) this gives (-0.6, 0.8, 0). At distance 100 the inner points are the
  // start plus (24, 32, 0) and the target plus (-15, 20, 0).
  const NiPoint3 mirrored = UnitOf(velocity - along * (2.0f * velocity.Dot(along)));
  const NiPoint3 points[4] = {m_kFireStartPos, m_kFireStartPos + velocity * (0.4f * distance),
                              m_kTargetLoc + mirrored * (0.25f * distance), m_kTargetLoc};
  MoveAlongCurve(time, elapsed, points);
}

// Flies the straight line with half a sine wave added to its height, then turns the wave about
// that line. The wave is zero at both ends, so the turn moves neither the start nor the target.
void QdProjectile::MoveSinCurve(float time, float elapsed) {
  const NiPoint3 span = m_kTargetLoc - m_kFireStartPos;
  const float distance = span.Length();
  const float flown = m_fAccel * elapsed * elapsed + m_fSpeed * elapsed;
  if (distance <= kArrivedDistance || flown >= distance) {
    Arrive(time);
    return;
  }
  const NiPoint3 axis = UnitOf(span);
  const auto pointAt = [&](float travelled) {
    const float u = travelled / distance;
    NiPoint3 offset = span * u;
    // Over a span of (100, 0, 0) with height 20, the halfway offset is (50, 0, 20). A quarter turn
    // about the axis then lays those 20 units out sideways.
    offset.z = static_cast<float>(static_cast<double>(span.z) * u +
                                  static_cast<double>(m_fSinCurveHeight) * std::sin(3.14159265358979 * u));
    return m_kFireStartPos + TurnAboutAxis(offset, axis, m_fSinCurveAngle);
  };
  const float later = elapsed + 0.001f;
  PlaceAlong(pointAt(flown), pointAt(m_fAccel * later * later + m_fSpeed * later), time);
}

// Does not travel: it stays at the caster's fire node and points at the end node until its time is
// up. Nodes that are not found leave the last points in place, as does a caster that is gone.
void QdProjectile::MoveStay(float time, float elapsed) {
  if (const IActionActor* caster = ActorOfGuid(m_kParentPilotGuid)) {
    const IActionActor* holder = caster;
    if (const NiAVObject* fireNode = ActorNode(holder, m_kFireNode)) m_kFireStartPos = fireNode->GetWorldTranslate();
    // Without a target actor the end node is looked up on the caster.
    if (const IActionActor* target = ActorOfGuid(m_kTargetGuid)) holder = target;
    if (const NiAVObject* endNode = ActorNode(holder, m_kTargetEndNode)) m_kTargetLoc = endNode->GetWorldTranslate();
  }
  if (elapsed > m_fStayTime) {
    OnArrivedAtTarget();
    return;
  }
  m_spNif->SetTranslate(m_kFireStartPos);
  UpdateDirection(m_kFireStartPos, m_kTargetLoc);
  m_spNif->Update(time);
}

// Builds a rotation whose first axis is the flight direction. Flying along +x gives back (-1, 0,
// 0), side (0, -1, 0) and up (0, 0, 1).
void QdProjectile::UpdateDirection(const NiPoint3& from, const NiPoint3& to) {
  if (!m_bAutoDirection || m_spNif == nullptr) return;
  NiPoint3 back = from - to;
  if (back.SqrLength() < 1e-10f) return;
  back.Unitize();
  const NiPoint3 side = NiPoint3::UnitCross(NiPoint3(0.0f, 0.0f, 1.0f), back);
  // In a vertical flight the cross product with the z axis has no direction. A unit vector has
  // squared length 1 and a failed one 0, so 0.5 separates them, and the last rotation is kept.
  if (side.SqrLength() < 0.5f) return;
  const NiPoint3 up = NiPoint3::UnitCross(back, side);
  if (up.SqrLength() < 0.5f) return;
  m_spNif->SetRotate(NiMatrix3(-back, up, side));
}

// m_fAutoGroundZ only switches this on; the height above ground is fixed at 2. At z 100 the ray
// runs from 140 down to -60, and ground at 90 puts the projectile at 92.
void QdProjectile::FollowGround(const NiPoint3& previous, float time, NiPoint3& position) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (m_fAutoGroundZ == 0.0f || world == nullptr) return;
  const NiPoint3 hit = world->ThrowRay(position + NiPoint3(0.0f, 0.0f, 40.0f), NiPoint3(0.0f, 0.0f, -1.0f), 200.0f,
                                       kAllShapes, static_cast<int32_t>(kProjectileRayGroups));
  if (hit == kNoRayHit) return;
  NiPoint3 translate = m_spNif->GetTranslate();
  translate.z = hit.z + 2.0f;
  m_spNif->SetTranslate(translate);
  // The caller's position gets the new height as well, so the wall test and the direction follow
  // the step really made over the ground.
  position.z = translate.z;
  UpdateDirection(previous, position);
  m_spNif->Update(time);
}

void QdProjectile::CheckWalls(const NiPoint3& from, const NiPoint3& to) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  NiPoint3 direction = to - from;
  const float length = direction.Unitize();
  // Written as a negation so that a length that is not a number also stops here, along with a step
  // of zero.
  if (world == nullptr || !(length > 0.0f)) return;
  const auto groups = static_cast<int32_t>(kProjectileRayGroups);
  // The reverse ray finds a wall the segment started inside.
  if (world->ThrowRay(from, direction, length, kStaticShapes, groups) != kNoRayHit ||
      world->ThrowRay(to, -direction, length, kStaticShapes, groups) != kNoRayHit) {
    OnArrivedAtTarget();
  }
}

void QdProjectile::OnArrivedAtTarget() {
  // Set before the event, so a handler that removes the projectile has the last word on the state.
  m_iState = STATE_ARRIVED;
  if ((m_dwEventFlag & EVENT_ARRIVED_AT_TARGET) != 0) RaiseEvent(EVENT_ARRIVED_AT_TARGET, "_OnArrivedAtTarget");
}

bool QdProjectile::HasParticleSystem() const {
  bool found = false;
  ForEachSceneObject(m_spNif, [&found](NiAVObject& object) {
    found = found || NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, &object);
  });
  return found;
}

// Counts particles, not systems: a system whose particles have all died no longer holds back
// deletion.
bool QdProjectile::HasLiveParticles() const {
  bool live = false;
  ForEachSceneObject(m_spNif, [&live](NiAVObject& object) {
    const auto* system = NiDynamicCast<NiParticleSystem>(&object);
    const NiGeometryData* data = system != nullptr ? system->GetModelData() : nullptr;
    live = live || (data != nullptr && data->GetActiveVertexCount() > 0);
  });
  return live;
}

// Deletes nothing itself, so it can be called from within the projectile's own update or events.
// Without particle systems the projectile is ready for deletion at once; otherwise Update waits
// for the particles.
void QdProjectile::OnRemove() {
  m_iState = STATE_REMOVING;
  if (!HasParticleSystem()) {
    m_bCanDelete = true;
    return;
  }
  // Live particles fade out; the rest of the scene goes at once.
  const ProjectileSeams& seams = ProjectileSeams::Get();
  // The emitters have to stop, or new particles would keep HasLiveParticles true.
  if (seams.setParticleEmitters) seams.setParticleEmitters(m_spNif, false);
  ForEachGeometry(m_spNif, [](NiGeometry& geometry) {
    if (!NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, &geometry)) geometry.SetAppCulled(true);
  });
}

// Makes at most one trail, and none for a total time of 0 or less. The times are stored in
// thousandths: 500 is passed on as 0.5.
void QdProjectile::StartTrail() {
  const ProjectileSeams& seams = ProjectileSeams::Get();
  if (m_pkTrailNode != nullptr || m_iTrailTotalTime <= 0 || m_spNif == nullptr || !seams.makeTrail) return;
  m_pkTrailNode = seams.makeTrail(m_spNif, m_kTrailAttach, m_kTrailTexture, m_iTrailTotalTime / 1000.0f,
                                  m_iTrailBrightTime / 1000.0f, m_fTrailWidth);
}

void QdProjectile::DrawSecondPass(NiCullingProcess&, const NiCamera*) {}

// A projectile hidden during its delay is skipped here until Update clears m_bHide just before
// firing.
void QdProjectile::Draw(NiCullingProcess& culling, const NiCamera* camera) {
  if (m_bHide || m_spNif == nullptr || culling.GetVisibleSet() == nullptr) return;
  NiCullIntoVisibleSet(camera, m_spNif, culling, *culling.GetVisibleSet(), true);
  NiDrawVisibleSet(camera, *culling.GetVisibleSet());
}
