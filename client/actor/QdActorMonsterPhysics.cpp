/*
 * Moves the monster's controller once per step and keeps fliers over the ground and walkers off
 * ledges. UpdatePhysX skips resting monsters, takes the lock if needed and lets MoveController do
 * the move, then works out from the positions before and after what changed. MoveController turns
 * the pending delta, the fall or the hover correction into one displacement, which the ledge,
 * freeze and edge rules may cut before the controller gets it. The state in ActorPhysics carries
 * over from step to step, above all the jump and floor flags.
 */
#include <algorithm>
#include <cmath>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxScene.h"

namespace {

constexpr float kHoverRayLength = 1000.0f;
constexpr float kHoverStandHeight = 25.0f;
constexpr float kHoverTolerance = 0.01f;
constexpr float kLedgeRayAbove = 10.0f;
constexpr float kLedgeReachBelow = 50.0f;
constexpr float kMonsterMinMoveDistance = 0.001f;
constexpr float kTurnRate = 10.0f;
constexpr uint32_t kNoCollision = 0;
constexpr uint32_t kHoverRayGroups = 1;
constexpr uint32_t kLedgeRayGroups = 0xFFFFFFFF;

NiPoint3 ExtendedToNi(const NxExtendedVec3& kPos) {
  return NiPoint3(static_cast<float>(kPos.x), static_cast<float>(kPos.y), static_cast<float>(kPos.z));
}

// The closest static shape a ray down from the point meets within the
// length; false without one.
bool StaticBelow(NxScene* pkScene, const NiPoint3& kFrom, float fLength, uint32_t uiGroups, uint32_t uiHints,
                 NiPoint3& kHit) {
  if (pkScene == nullptr) return false;
  NxRay kRay;
  kRay.orig = NxVec3(kFrom.x, kFrom.y, kFrom.z);
  kRay.dir = NxVec3(0, 0, -1);
  NxRaycastHit kRayHit;
  if (pkScene->raycastClosestShape(kRay, NX_STATIC_SHAPES, kRayHit, uiGroups, fLength, uiHints) == nullptr) {
    return false;
  }
  // The ray goes straight down, so the hit lies under the start: from a height of 101 with a
  // distance of 41 it is at 60.
  kHit = NiPoint3(kFrom.x, kFrom.y, kFrom.z - kRayHit.distance);
  return true;
}

}  // namespace

// With the monster at 100, ground at 60 and a hover ability of 30, the target is 60 + 30 + 25 =
// 115 and the offset 15. The ray starts one unit higher, so ground exactly at the position is
// still met. With no ground in reach the target stays the present height and the offset is 0.
float QdActorMonster::GetHoverOffset(const NiPoint3& kPos) const {
  float fTargetZ = kPos.z;
  NiPoint3 kGround;
  if (StaticBelow(GetPhysics().GetScene(), NiPoint3(kPos.x, kPos.y, kPos.z + 1.0f), kHoverRayLength, kHoverRayGroups,
                  NX_RAYCAST_IMPACT, kGround)) {
    fTargetZ = kGround.z + static_cast<float>(GetAbil(kAbilHoverHeight)) + kHoverStandHeight;
  }
  const float fOffset = fTargetZ - kPos.z;
  return std::fabs(fOffset) > kHoverTolerance ? fOffset : 0.0f;
}

void QdActorMonster::AdjustSyncStep(NiPoint3& kStep) {
  if (m_iFlightKind != 1) return;
  ActorPhysics& kPhysics = GetPhysics();
  if (NxController* pkController = kPhysics.GetController()) {
    // The full offset goes into this one step; it is not scaled by the frame time.
    kStep.z += GetHoverOffset(ExtendedToNi(pkController->getPosition()));
  }
  kPhysics.bJump = false;
}

// Tests the end of the move, not the present position. The ray starts 10 above that end, so for a
// walker its length of 50 reaches 40 below it, and a hover of 30 makes that 70.
void QdActorMonster::StopAtLedge(NiPoint3& kDisplacement, float fHover) {
  NxController* pkController = GetPhysics().GetController();
  const NiPoint3 kEnd = ExtendedToNi(pkController->getPosition()) + kDisplacement;
  NiPoint3 kGround;
  if (StaticBelow(GetPhysics().GetScene(), NiPoint3(kEnd.x, kEnd.y, kEnd.z + kLedgeRayAbove),
                  std::max(fHover + kLedgeReachBelow, 0.1f), kLedgeRayGroups, NX_RAYCAST_SHAPE, kGround)) {
    return;
  }
  // The height part stays, so gravity or the hover correction still works on a stopped monster.
  kDisplacement.x = 0.0f;
  kDisplacement.y = 0.0f;
  DropWalkingTargetPull();
  if (!GetWalkingTargetAction().empty()) TransitAction(GetWalkingTargetAction(), true, nullptr, 0, false);
}

void QdActorMonster::UpdatePhysX(float, float fFrameTime) {
  ActorPhysics& kPhysics = GetPhysics();
  NxController* pkController = kPhysics.GetController();
  if (pkController == nullptr || pkController->getActor() == nullptr) {
    client::AssertLine("QdActorMonster::UpdatePhysX", __LINE__, "m_pkPhysXActor");
    if (pkController == nullptr) client::AssertLine("QdActorMonster::UpdatePhysX", __LINE__, "m_pkController");
    return;
  }
  QdAction* pkAction = GetAction();
  const bool bMovingAction = pkAction != nullptr && pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
  // A monster at rest costs nothing.
  if (pkAction != nullptr && GetRotationBlend() >= 1.0f && !GetNowPush() && kPhysics.bMeetFloor && !bMovingAction) {
    return;
  }
  // With the add-unit workers the physics step may run meanwhile.
  IWorld* pkWorld = IWorld::GetCurrent();
  // Kept in a local so that the unlock below matches the lock, even if the setting changes in
  // between.
  const bool bLock = pkWorld != nullptr && ActorPhysics::LockWhileAddingUnits();
  if (bLock) pkWorld->LockPhysX(true);
  const bool bWasOnFloor = kPhysics.bMeetFloor;
  const NiPoint3 kBefore = ExtendedToNi(pkController->getDebugPosition());
  MoveController(pkAction, fFrameTime);
  if (bLock) pkWorld->LockPhysX(false);

  const NiPoint3 kAfter = ExtendedToNi(pkController->getDebugPosition());
  kPhysics.bPosChanged = kAfter != kBefore;
  if (kPhysics.bJump) kPhysics.fJumpAccumHeight += kAfter.z - kBefore.z;
  // The pending move has been used up; left in place, it would be made again in the next step.
  kPhysics.kMovingDelta = NiPoint3::ZERO;
  if (bMovingAction) FindPathNormal(false);
  if (kPhysics.bMeetFloor) kPhysics.kLastFloorPos = kAfter;
  const ActorServices& kServices = ActorServices::Get();
  // The script hears of the change alone, on landing and on leaving the floor, not of each step
  // spent in either state.
  if (bWasOnFloor != kPhysics.bMeetFloor && kServices.actorEventScript)
    kServices.actorEventScript("Actor_OnMeetFloor", this, pkAction, kPhysics.bMeetFloor);

  if (GetRotationBlend() < 1.0f) {
    // At a rate of 10 a full turn of the blend takes 0.1 s: a blend of 0.2 and a frame of 0.05
    // give 0.7. The cap at 1 ends the turn, which also lets the rest test above succeed.
    const float fBlend = std::min(GetRotationBlend() + fFrameTime * kTurnRate, 1.0f);
    SetRotationBlend(fBlend);
    const NxQuat kPose = pkController->getActor()->getGlobalOrientationQuat();
    const NiQuaternion kFrom(kPose.w, kPose.x, kPose.y, kPose.z);
    SetRotate(NiQuaternion::FastSlerp(fBlend, kFrom, GetRotation()), false);
  }
  kPhysics.kLastControllerPos = ExtendedToNi(pkController->getPosition());
}

void QdActorMonster::MoveController(QdAction* pkAction, float fFrameTime) {
  ActorPhysics& kPhysics = GetPhysics();
  NxController* pkController = kPhysics.GetController();
  const bool bFlying = GetFlightKind() == 1;
  float fHover = 0.0f;
  if (bFlying) {
    fHover = static_cast<float>(GetAbil(kAbilHoverHeight));
    if (fHover <= 0.0f) client::AssertLine("QdActorMonster::UpdatePhysX", __LINE__, "fTargetZPos > 0.0f");
    // Cleared in each step, so a flier with any action but "a_die" does not build up a fall.
    if (pkAction != nullptr && pkAction->GetID() != "a_die") {
      kPhysics.bJump = false;
    } else if (!kPhysics.bJump) {
      // Only a dying flier falls.
      kPhysics.bStartFall = true;
      kPhysics.bJump = true;
      kPhysics.fJumpSpeed = 0.0f;
      kPhysics.fJumpTime = 0.0f;
    }
  }

  NiPoint3 kVelocity = kPhysics.kMovingDelta;
  float fCorrection = 0.0f;
  if (kPhysics.bJump) {
    // Takes the speed at the middle of the frame, which gives the exact path under constant
    // acceleration. With an acceleration of -10 from rest, a frame of 0.1 gives a speed of -0.5
    // and a move of -0.05, the same as half of -10 times 0.1 squared.
    kVelocity.z += kPhysics.fJumpSpeed + ActorPhysics::FallAcceleration() * (kPhysics.fJumpTime + fFrameTime / 2.0f);
    kPhysics.fJumpTime += fFrameTime;
  } else {
    kPhysics.fJumpAccumHeight = 0.0f;
    if (!kPhysics.bFreeMove) {
      if (!bFlying) {
        kVelocity.z = ActorPhysics::kDownwardPull;
      } else if (pkAction != nullptr && pkAction->GetActionType() != "EFFECT") {
        // This is a distance, not a speed, so it is kept apart and added after the multiplication
        // by the frame time.
        fCorrection = GetHoverOffset(ExtendedToNi(pkController->getDebugPosition()));
      }
    }
  }
  NiPoint3 kDisplacement = kVelocity * fFrameTime;
  // A walker's fall never outruns half its capsule in one frame.
  const float fLowest = -pkController->getHeight() / 2.0f;
  // With a controller height of 40 a step goes down by 20 at most.
  if (!kPhysics.bFreeMove && !bFlying && kDisplacement.z < fLowest) kDisplacement.z = fLowest;
  kDisplacement.z += fCorrection;
  if (IsWalkingTargetLedgeStop()) StopAtLedge(kDisplacement, fHover);
  if ((GetFreezeState() & 0x1) != 0) kDisplacement.x = kDisplacement.y = 0.0f;
  if (kPhysics.bCheckFloorEdge) {
    // The edge guard gets the move without its downward part unless the monster is in a jump. The
    // height set aside here is put back afterwards, so the pull to the floor is not lost.
    const float fZ = kDisplacement.z;
    if (!kPhysics.bJump) kDisplacement.z = 0.0f;
    kDisplacement = kPhysics.GetAdjustedMoveDelta(kDisplacement);
    if (!kPhysics.bJump) kDisplacement.z = fZ;
  }
  kPhysics.kLastMovingDelta = kDisplacement;

  // Without an action the controller is not moved, and the floor and side flags keep their last
  // values.
  if (pkAction == nullptr) return;
  const uint32_t uiGroups = pkAction->HasFlag(QdAction::FLAG_IGNORE_PHYSX) ? kNoCollision : kPhysics.uiActiveGroup;
  uint32_t uiFlags = 0;
  pkController->move(NxVec3(kDisplacement.x, kDisplacement.y, kDisplacement.z), uiGroups, kMonsterMinMoveDistance, uiFlags,
                     1.0f);
  kPhysics.kMovingObjectDelta = NiPoint3::ZERO;
  kPhysics.UpdateBottomHit(ExtendedToNi(pkController->getDebugPosition()));
  SetMeetFloor((uiFlags & NXCC_COLLISION_DOWN) != 0);
  kPhysics.bMeetSide = (uiFlags & NXCC_COLLISION_SIDES) != 0;
  // In free move the contact flags are updated, but the jump state is left as it is.
  if (kPhysics.bFreeMove) return;
  if (kPhysics.bMeetFloor) {
    kPhysics.bJump = false;
    kPhysics.fJumpSpeed = 0.0f;
    kPhysics.fJumpTime = 0.0f;
  } else if ((uiFlags & NXCC_COLLISION_UP) != 0 && kPhysics.fJumpSpeed != 0.0f) {
    kPhysics.fJumpSpeed = 0.0f;
    kPhysics.fJumpTime = 0.0f;
  }
}
