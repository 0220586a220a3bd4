/*
 * Moves a follower one frame towards the trace target, which has to be set beforehand. TraceGround
 * either places it at the target, when it is too far away or at too different a height, or works
 * out a walking step that FollowGround fits to the floor or cancels. A step cancelled at a drop
 * makes the follower's own position the new target, so it stands there until another target is
 * set. The distance returned is the one measured before the step.
 */
#include "client/actor/QdActorFollower.h"

#include <cmath>

#include "client/world/actions/IActionWorld.h"

namespace {

constexpr float kGroundRayLength = 1000.0f;
constexpr float kGroundRayAbove = 10.0f;
constexpr float kWallRayLength = 40.0f;
constexpr float kStandHeight = 25.0f;
constexpr int32_t kStaticShapes = 1;
constexpr int32_t kEveryGroup = -1;

}  // namespace

float QdActorFollower::TraceGround(float fSpeed, float fFrameTime, float fKeepDistance, float fCatchUp, bool bTurn) {
  const NiPoint3 kPos = GetPos();
  const NiPoint3 kTarget = m_kTraceTarget;
  NiPoint3 kDir = kTarget - kPos;
  kDir.z = 0.0f;
  float fDistance = kDir.Length();
  if (fDistance > 0.0f) kDir = kDir * (1.0f / fDistance);
  NiPoint3 kNext = NiAVObject::GetTranslate();
  // Ends the free movement that an earlier floating step may have switched on; FollowGround
  // switches it on again if this step floats too.
  FreeMove(false);
  const bool bTooHigh = std::fabs(kPos.z - kTarget.z) > kPlaceHigherThan;

  const auto* pkOwner = dynamic_cast<const QdActor*>(GetCallerActor());
  const bool bOwnerOnFloor = pkOwner == nullptr || pkOwner->IsMeetFloor();
  // An owner carried by a moving object is not followed by a jump to it.
  const bool bOwnerOnObject = pkOwner != nullptr && pkOwner->IsOnRidingObject();
  bool bPlaced = false;
  // When placing is not possible, a follower that is merely far away still walks below, while one
  // at too different a height stays where it is.
  if (fDistance > kPlaceFartherThan || bTooHigh) {
    if (!bOwnerOnFloor) return 0.0f;
    if (!bOwnerOnObject && CanPlaceAtTarget()) {
      kNext = kTarget;
      bPlaced = true;
      AttachParticle(kHeartSlot, "p_ef_heart", "ef_show_01_p_ef_heart");
    }
  }
  if (!bPlaced && !bTooHigh && fDistance > fKeepDistance) {
    // The second part grows with the gap beyond the kept distance. At distance 100, keeping 50,
    // with speed 60, catch-up 2 and a frame of 0.05, the step is 3 + 5 = 8.
    kNext = kPos + kDir * (fSpeed * fFrameTime) + kDir * ((fDistance - fKeepDistance) * fCatchUp * fFrameTime);
    if (!FollowGround(kPos, kDir, pkOwner, bOwnerOnFloor, kNext)) fDistance = 0.0f;
  }
  if (kNext != NiAVObject::GetTranslate()) {
    ActorPhysics& kPhysics = GetPhysics();
    kPhysics.PlaceController(kNext);
    NiAVObject::SetTranslate(kNext);
    // The world translation follows at once: the next step starts there.
    NiAVObject::Update(0.0f, false);
    if (bTurn) {
      SetMovingDir(kDir);
      SetLookingDirection(GetDirFromMovingVector(kDir), true);
    }
    kPhysics.bPosChanged = true;
  }
  return fDistance;
}

// Fits kNext to the floor. Without a world the step is dropped but still counts as following, so
// the caller keeps its distance.
bool QdActorFollower::FollowGround(const NiPoint3& kPos, const NiPoint3& kDir, const QdActor* pkOwner,
                                   bool bOwnerOnFloor, NiPoint3& kNext) {
  IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld == nullptr) {
    kNext = NiAVObject::GetTranslate();
    return true;
  }
  // The ray starts just above the target's height rather than the follower's, so floors higher up
  // than the target are not hit.
  const NiPoint3 kGround = pkWorld->ThrowRay(NiPoint3(kNext.x, kNext.y, m_kTraceTarget.z + kGroundRayAbove),
                                             NiPoint3(0.0f, 0.0f, -1.0f), kGroundRayLength, kStaticShapes, kEveryGroup);
  const bool bGround = IsRayHit(kGround);
  // The drop is measured from the actor's position, which is 25 above its floor, so the floor
  // itself may fall by 70 before the 95 is passed. A deeper or missing floor needs a wall ahead to
  // go on.
  if (!bGround || kPos.z - kGround.z > kHighestDrop) {
    const bool bWall = IsRayHit(pkWorld->ThrowRay(GetLastFloorPos(), kDir, kWallRayLength, kStaticShapes, kEveryGroup));
    if (!bWall) {
      // A drop ahead and no wall to lean on: wait here.
      m_kTraceTarget = kPos;
      kNext = NiAVObject::GetTranslate();
      return false;
    }
  }
  if (bGround) {
    kNext.z = kGround.z + kStandHeight;
    return true;
  }
  // No floor, but a wall ahead: with the owner on the floor the step is taken at its present
  // height. Otherwise only the owner's float action carries the follower on, at the target's
  // height.
  if (bOwnerOnFloor) return true;
  if (pkOwner != nullptr && pkOwner->GetActionNo() == kOwnerFloatAction) {
    FreeMove(true);
    kNext.z = m_kTraceTarget.z;
    return true;
  }
  m_kTraceTarget = kPos;
  kNext = NiAVObject::GetTranslate();
  return false;
}
