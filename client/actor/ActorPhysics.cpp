/*
 * Drives an actor's capsule controller through a physics scene and keeps the attack volumes on its
 * bones. Init builds the controller, the source and destination that tie its body to the actor's
 * node, and then the volumes; Release undoes this. Step consumes the velocity gathered in
 * kMovingDelta, turns it into a distance, guards it against ledges, moves the controller and then
 * derives floor, slide and fall state from the collision flags. StartJump and UpdateFloor hand
 * over through bJump and bMeetFloor, which the next Step reads. The hit callback shares
 * kLastShapeHit with UpdateFloor.
 */
#include "client/actor/ActorPhysics.h"

#include <algorithm>
#include <cmath>

#include "base/util/Clock.h"
#include "client/actor/MovePackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/WorldPhysicsLock.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/PickingVolume.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/system/NiQuaternion.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"

namespace {

constexpr float kMinMoveDistance = 0.000001f;
constexpr float kFloorRayLength = 10000.0f;
// Ledge rays only ask whether there is static ground at all, so they reach far down: a high drop
// onto ground still counts as floor.
constexpr float kLedgeRayLength = 100000.0f;
constexpr float kLedgeAngle = 50.0f;
// With the initial fall acceleration of -800 a slide reaches this cap after 0.125 seconds.
constexpr float kSlideSpeedCap = 100.0f;
constexpr uint32_t kPlatformGroupMask = 0x1000;
// A drop deeper than the skin of 5 and a half below the capsule's bottom
// starts a fall.
constexpr float kFallDepth = ActorPhysics::kCentreHeight + 5.0f + 0.5f;
constexpr uint32_t kUnstuckDelayMs = 500;
constexpr float kPi = 3.14159265358979f;

NxVec3 ToNx(const NiPoint3& kP) { return NxVec3(kP.x, kP.y, kP.z); }
NiPoint3 ToNi(const NxVec3& kV) { return NiPoint3(kV.x, kV.y, kV.z); }
NiPoint3 ToNi(const NxExtendedVec3& kV) {
  return NiPoint3(static_cast<float>(kV.x), static_cast<float>(kV.y), static_cast<float>(kV.z));
}

// Positive angles turn from +x towards +y: (1, 0, 0) by 90 degrees gives (0, 1, 0). The height is
// left alone.
NiPoint3 RotatedAboutZ(const NiPoint3& kV, float fDegrees) {
  const float fRad = fDegrees * kPi / 180.0f;
  const float fCos = std::cos(fRad);
  const float fSin = std::sin(fRad);
  return NiPoint3(kV.x * fCos - kV.y * fSin, kV.x * fSin + kV.y * fCos, kV.z);
}

// A zero vector stays zero instead of being divided by its length.
NiPoint3 Normalised(const NiPoint3& kV) {
  const float fLength = kV.Length();
  return fLength > 0.0f ? kV * (1.0f / fLength) : NiPoint3::ZERO;
}

NiPoint3 Cross(const NiPoint3& kA, const NiPoint3& kB) {
  return NiPoint3(kA.y * kB.z - kA.z * kB.y, kA.z * kB.x - kA.x * kB.z, kA.x * kB.y - kA.y * kB.x);
}

float Horizontal2(const NiPoint3& kV) { return kV.x * kV.x + kV.y * kV.y; }

}  // namespace

// The callback is given the address of kLastShapeHit, which stays valid because the class cannot
// be copied.
ActorPhysics::ActorPhysics(QdActor& kOwner) : m_kOwner(kOwner), m_kHitCallBack(&kLastShapeHit) {}

ActorPhysics::~ActorPhysics() { Release(); }

NxScene* ActorPhysics::GetNxScene() const { return m_pkScene != nullptr ? m_pkScene->GetPhysXScene() : nullptr; }

void ActorPhysics::Init(NiPhysXScene* pkScene, int32_t iGroup) {
  if (pkScene == nullptr) client::AssertLine("QdActor::InitPhysX", __LINE__, "pkPhysXScene");
  NxScene* pkNxScene = pkScene != nullptr ? pkScene->GetPhysXScene() : nullptr;
  // A second call finds the controller and changes nothing. Without a physics scene m_pkScene also
  // stays null, which turns the later scene queries and releases into no-ops.
  if (pkNxScene == nullptr || m_pkController != nullptr) return;
  const WorldPhysicsLock kLock(LockWhileAddingUnits());
  const NiPoint3& kStart = m_kOwner.NiAVObject::GetTranslate();
  NxCapsuleControllerDesc kDesc;
  kDesc.position = {kStart.x, kStart.y, kStart.z};
  kDesc.callback = &m_kHitCallBack;
  kDesc.userData = &m_kOwner;
  kLastFloorPos = kStart;
  m_pkController = NxControllerManager::Shared().createController(pkNxScene, kDesc);
  if (m_pkController == nullptr) return;
  m_pkController->setInteraction(false);
  m_pkController->setPosition(kDesc.position);
  m_pkControllerActor = m_pkController->getActor();
  // The trigger volumes find who entered them by the actor's user data.
  if (m_pkControllerActor != nullptr) m_pkControllerActor->userData = static_cast<QdIWorldObject*>(&m_kOwner);
  // The capsule stands upright whatever the actor's facing, so the node starts without rotation.
  m_kOwner.SetRotate(NiQuaternion::IDENTITY, false);
  if (m_pkControllerActor != nullptr && m_pkControllerActor->getNbShapes() > 0) {
    NxShape* pkShape = m_pkControllerActor->getShapes()[0];
    NxMat34 kPose;
    kPose.M = NxUprightCapsuleRotation();
    pkShape->setLocalPose(kPose);
    // The controller does its own sweeps, so the body's shape takes no part in contacts. Without
    // the raycast flag the floor rays, which start inside the capsule, could hit the actor itself.
    pkShape->setFlag(NX_SF_DISABLE_COLLISION, true);
    pkShape->setFlag(NX_SF_DISABLE_RAYCASTING, true);
  }
  NiAVObject* pkRoot = m_kOwner.GetNIFRoot();
  // The actor's node sits at the capsule's centre; the model is lowered by 25 so that its feet
  // meet the capsule's lowest point.
  if (pkRoot != nullptr) pkRoot->SetTranslate(NiPoint3(0.0f, 0.0f, -kCentreHeight));
  m_pkScene = pkScene;
  m_pkSrc = new NiPhysXKinematicSrc(&m_kOwner, m_pkControllerActor);
  // Source and destination start in opposite states: at first the controller's body drives the
  // node. InitPhysical swaps them.
  m_pkSrc->SetActive(false);
  m_pkSrc->SetInterpolate(false);
  pkScene->AddSource(m_pkSrc);
  m_pkDest = new NiPhysXTransformDest(&m_kOwner, m_pkControllerActor, nullptr);
  m_pkDest->SetActive(true);
  m_pkDest->SetInterpolate(false);
  pkScene->AddDestination(m_pkDest);
  CreateABVShapes(iGroup);
}

// Fills the slots by record index, so slot i belongs to the definition's shape i even when earlier
// ones were skipped. The first missing or ABV_NONE record ends the list. Init calls this under its
// lock and after setting m_pkScene, which the volumes need.
void ActorPhysics::CreateABVShapes(int32_t iGroup) {
  for (int32_t i = 0; i < kMaxABVShapes; ++i) {
    const QdIWorldObjectBase::stABVShape* pkRecord = m_kOwner.QdIWorldObject::GetABVShape(i);
    if (pkRecord == nullptr || pkRecord->iType == QdIWorldObjectBase::ABV_NONE) break;
    // A volume given up through ReleaseABVShapes stays off when the actor is set up again.
    if ((m_uiReleasedABV & (1u << i)) != 0) continue;
    const NxShapeDesc* pkTemplate = pkRecord->GetShapeDesc();
    NiAVObject* pkBone = m_kOwner.FindByName(pkRecord->kTo);
    if (pkTemplate == nullptr || pkBone == nullptr) {
      client::Error("QdActor::InitPhysX", "Actor [%s] ABV TargetNode [%s] Not Found.", m_kOwner.GetID().c_str(),
                          static_cast<const char*>(pkRecord->kTo));
      continue;
    }
    const NxCollisionGroup usGroup = static_cast<NxCollisionGroup>(iGroup + 1);
    const SPickingVolume kVolume = SPickingVolume::Create(*m_pkScene, *pkTemplate, pkRecord->kLocalPose, usGroup,
                                                          &m_kOwner, pkRecord->kTo, *pkBone);
    if (kVolume.pkActor == nullptr) continue;
    m_apkABVActor[i] = kVolume.pkActor;
    m_apkABVSrc[i] = kVolume.pkSrc;
  }
}

// Needs m_pkScene while the slot is filled, and the caller holds the lock. Clearing both pointers
// makes a repeated release of the slot do nothing.
void ActorPhysics::ReleaseABV(int32_t iIndex) {
  if (m_apkABVActor[iIndex] == nullptr) return;
  SPickingVolume::Release(*m_pkScene, *m_apkABVActor[iIndex], m_apkABVSrc[iIndex]);
  m_apkABVSrc[iIndex] = nullptr;
  m_apkABVActor[iIndex] = nullptr;
}

bool ActorPhysics::LockWhileAddingUnits() { return g_iUseAddUnitThread == 1; }

void ActorPhysics::ReleaseABVShapes() {
  if (GetNxScene() == nullptr || m_pkControllerActor == nullptr) return;
  const WorldPhysicsLock kLock(true);
  for (int32_t i = 0; i < kMaxABVShapes; ++i) {
    if (m_apkABVActor[i] == nullptr) continue;
    // Only volumes that exist are marked, one bit for each index: slot 3 sets 0x8. Release leaves
    // these bits alone, since it ends one set-up and not the choice to do without the volume.
    m_uiReleasedABV |= 1u << i;
    ReleaseABV(i);
  }
}

void ActorPhysics::ResetABVShapes() {
  if (GetNxScene() == nullptr) return;
  const WorldPhysicsLock kLock(LockWhileAddingUnits());
  for (int32_t i = 0; i < kMaxABVShapes; ++i) {
    const QdIWorldObjectBase::stABVShape* pkRecord = m_kOwner.QdIWorldObject::GetABVShape(i);
    if (pkRecord == nullptr || pkRecord->iType == QdIWorldObjectBase::ABV_NONE) break;
    NiAVObject* pkBone = m_kOwner.FindByName(pkRecord->kTo);
    // Checked before the old source is deleted, so a volume without its node keeps following what
    // it followed before.
    if (pkBone == nullptr || m_apkABVActor[i] == nullptr) continue;
    if (m_apkABVSrc[i] != nullptr) m_pkScene->DeleteSource(m_apkABVSrc[i]);
    auto* pkSrc = new NiPhysXKinematicSrc(pkBone, m_apkABVActor[i]);
    pkSrc->SetActive(true);
    m_pkScene->AddSource(pkSrc);
    m_apkABVSrc[i] = pkSrc;
  }
}

void ActorPhysics::Release() {
  // The platform is looked up by m_kMovingObject, so the rider has to be taken off before that
  // GUID is cleared.
  if (QdObject* pkPlatform = GetMovingObject()) pkPlatform->RemoveRider(&m_kOwner);
  m_kMovingObject = Kt::GUID();
  if (GetNxScene() != nullptr && m_pkControllerActor != nullptr) {
    const WorldPhysicsLock kLock(true);
    // The links to the controller's body go before the controller that owns the body. The volumes
    // and the riding bodies also need m_pkScene, so the pointers are cleared last.
    m_pkScene->DeleteDestination(m_pkDest);
    m_pkScene->DeleteSource(m_pkSrc);
    for (int32_t i = 0; i < kMaxABVShapes; ++i) ReleaseABV(i);
    NxControllerManager::Shared().releaseController(*m_pkController);
  }
  // The riding bodies hang in the scene whether or not the controller did.
  if (!m_kRidingProps.empty()) {
    const WorldPhysicsLock kLock(true);
    ReleaseRiding();
  }
  m_kRidingProps.clear();
  m_kRidingSrcs.clear();
  m_pkScene = nullptr;
  m_pkController = nullptr;
  m_pkControllerActor = nullptr;
  m_pkSrc = nullptr;
  m_pkDest = nullptr;
}

NxActor* ActorPhysics::GetABVActor(int32_t iIndex) const {
  return iIndex >= 0 && iIndex < kMaxABVShapes ? m_apkABVActor[iIndex] : nullptr;
}

// Compares with the first shape of each volume's actor only; empty slots are passed over.
int32_t ActorPhysics::ABVIndexOf(const NxShape* pkShape) const {
  for (int32_t i = 0; i < kMaxABVShapes; ++i) {
    const NxActor* pkABV = m_apkABVActor[i];
    if (pkABV != nullptr && pkABV->getNbShapes() > 0 && pkABV->getShapes()[0] == pkShape) return i;
  }
  return -1;
}

bool ActorPhysics::GetControllerPos(bool bDebug, NiPoint3& kPos) const {
  if (m_pkController == nullptr) return false;
  kPos = ToNi(bDebug ? m_pkController->getDebugPosition() : m_pkController->getPosition());
  return true;
}

void ActorPhysics::PlaceController(const NiPoint3& kPos) {
  if (m_pkController != nullptr) m_pkController->setPosition({kPos.x, kPos.y, kPos.z});
}

// Exactly one direction is active afterwards. With both on, the node and the body would each be
// written from the other.
void ActorPhysics::InitPhysical(bool bControllerDrives) {
  if (m_pkSrc == nullptr || m_pkDest == nullptr) return;
  m_pkSrc->SetActive(!bControllerDrives);
  m_pkDest->SetActive(bControllerDrives);
}

// Reached through SetDestActive, which has already ruled out a null m_pkDest. The header only
// forward-declares the destination's type, so the call itself has to stand here.
void ActorPhysics::ActivateDest(bool bActive) { m_pkDest->SetActive(bActive); }

void ActorPhysics::StartJump(float fHeight) {
  // A jump started in mid-jump keeps adding to the height already gained; only a fresh one counts
  // from zero.
  if (!bJump) fJumpAccumHeight = 0.0f;
  bMeetFloor = false;
  bJump = true;
  fJumpTime = 0.0f;
  // Start speed from v = sqrt(2 * g * h): with an acceleration of -800, a height of 100 gives 400
  // units a second. SetFallAcceleration refuses values of 0 and above, which keeps the root real.
  fJumpSpeed = std::sqrt(2.0f * -FallAcceleration() * std::max(fHeight, 0.0f));
  bSlide = false;
  kSlideDir = NiPoint3::ZERO;
}

// Adds the climb up to the apex and the drop from it to the target, then spreads the horizontal
// distance over that time. At -800, a target 36 higher with fHeight 64 jumps 100 high: 0.5 seconds
// up, 0.4 down over 64. If it lies 450 away, the result is 500 units a second. The caller has to
// apply that speed; only the vertical part starts here.
float ActorPhysics::StartTeleJump(const NiPoint3& kTarget, float fHeight) {
  NiPoint3 kPos;
  if (!GetControllerPos(false, kPos)) kPos = m_kOwner.NiAVObject::GetWorldTranslate();
  const float fRise = kTarget.z - kPos.z;
  StartJump(fHeight + std::max(fRise, 0.0f));
  NiPoint3 kAcross = kTarget - kPos;
  kAcross.z = 0.0f;
  const float fRiseTime = fJumpSpeed / -FallAcceleration();
  // For a target below the start fRise is negative, so subtracting it lengthens the drop: height
  // 50 and rise -30 fall 80.
  const float fFall = std::max(fRise > 0.0f ? fHeight : fHeight - fRise, 0.0f);
  const float fFallTime = std::sqrt(2.0f * fFall / -FallAcceleration());
  const float fTime = fRiseTime + fFallTime;
  // Without any flight time the actor lands at once: no speed carries it.
  return fTime > 0.0f ? kAcross.Length() / fTime : 0.0f;
}

uint32_t ActorPhysics::MoveController(const NiPoint3& kDelta, uint32_t uiGroups, float fMinDistance) {
  uint32_t uiFlags = 0;
  m_pkController->move(ToNx(kDelta), uiGroups, fMinDistance, uiFlags, 1.0f);
  return uiFlags;
}

bool ActorPhysics::UpdateSlide(float fAccumTime, float fFrameTime) {
  // True here makes UpdateFloor skip its slope test, so no new slide begins while the switch is
  // set.
  if (bNoSlopeSlide) return true;
  if (bFreeMove || !bSlide) return false;
  // The speed grows with the time since the slide began, not with the frame, up to the cap. The
  // slide is a controller move of its own, made before the requested one.
  const float fSpeed = std::min(-FallAcceleration() * (fAccumTime - fSlideStartTime), kSlideSpeedCap);
  const uint32_t uiFlags = MoveController(kSlideDir * (fSpeed * fFrameTime), uiActiveGroup, kMinMoveDistance);
  if ((uiFlags & NXCC_COLLISION_SIDES) == 0) return false;
  // Running into something sideways ends the slide. The true result also keeps UpdateFloor from
  // starting it again in the same step.
  bSlide = false;
  StopJump();
  return true;
}

bool ActorPhysics::HasStaticFloorBelow(const NiPoint3& kFrom) const {
  NxScene* pkNxScene = GetNxScene();
  if (pkNxScene == nullptr) return false;
  NxRay kRay;
  kRay.orig = ToNx(kFrom);
  kRay.dir = NxVec3(0, 0, -1);
  NxRaycastHit kHit;
  return pkNxScene->raycastClosestShape(kRay, NX_STATIC_SHAPES, kHit, 0xFFFFFFFF, kLedgeRayLength, NX_RAYCAST_SHAPE) !=
         nullptr;
}

// Narrows the turn towards the smallest angle that still has floor. For 50 degrees it tries 25,
// then 12.5 or 37.5, then 6.25 further down or up, depending on whether floor was found. The full
// angle, which the caller has tested, remains the answer if none of the three tries finds floor.
// Negative angles mirror this.
NiPoint3 ActorPhysics::GetAdjustedMoveDeltaByAngle(const NiPoint3& kDelta, float fAngle) const {
  NiPoint3 kPos;
  GetControllerPos(false, kPos);
  NiPoint3 kResult = RotatedAboutZ(kDelta, fAngle);
  float fTry = fAngle / 2.0f;
  float fStep = fAngle / 2.0f;
  for (int32_t i = 0; i < 3 && std::fabs(fStep) >= 1.0f; ++i) {
    fStep /= 2.0f;
    const NiPoint3 kTried = RotatedAboutZ(kDelta, fTry);
    if (HasStaticFloorBelow(kPos + kTried)) {
      kResult = kTried;
      fTry -= fStep;
    } else {
      fTry += fStep;
    }
  }
  return kResult;
}

NiPoint3 ActorPhysics::GetAdjustedMoveDelta(const NiPoint3& kDelta) const {
  if (kDelta == NiPoint3::ZERO) return kDelta;
  NiPoint3 kPos;
  GetControllerPos(false, kPos);
  const NiPoint3 kLowered(0.0f, 0.0f, -m_pkController->getHeight() * 0.5f);
  if (HasStaticFloorBelow(kPos + kDelta + kLowered)) return kDelta;
  // The positive turn is tried first and wins when both sides have floor.
  for (float fAngle : {kLedgeAngle, -kLedgeAngle}) {
    if (HasStaticFloorBelow(kPos + RotatedAboutZ(kDelta, fAngle) + kLowered)) {
      return GetAdjustedMoveDeltaByAngle(kDelta, fAngle);
    }
  }
  return NiPoint3(0.0f, 0.0f, kDelta.z);
}

void ActorPhysics::UpdateBottomHit(const NiPoint3& kFrom) {
  // Cleared first so that a ray without a hit does not leave the previous step's shape behind.
  kFloorRaycastHit.shape = nullptr;
  NxScene* pkNxScene = GetNxScene();
  if (pkNxScene == nullptr) return;
  NxRay kRay;
  kRay.orig = ToNx(kFrom);
  kRay.dir = NxVec3(0, 0, -1);
  pkNxScene->raycastClosestShape(kRay, NX_ALL_SHAPES, kFloorRaycastHit, uiActiveGroup, kFloorRayLength, 83);
}

void ActorPhysics::ReportWallStuck(const NiPoint3& kStart) {
  if (!m_kOwner.IsMyActor()) return;
  NiPoint3 kNow;
  GetControllerPos(true, kNow);
  // Both values are squared horizontal lengths. Wanting 5 units and getting 4 gives 25 - 16 = 9
  // and counts as blocked, while a wanted move of 1 unit or less never can. kMovingDelta must
  // already be a distance here, not a velocity.
  const float fWanted = Horizontal2(kMovingDelta);
  const float fDone = Horizontal2(kNow - kStart);
  const uint32_t uiNow = Kt::TimeGetTime();
  bool bReport = false;
  if (bMeetSide && fWanted - fDone > 1.0f) {
    if (bMovable) {
      bMovable = false;
      dwBlockedTime = uiNow;
      bReport = true;
    }
  } else if (!bMovable && static_cast<int32_t>(uiNow - dwBlockedTime) > static_cast<int32_t>(kUnstuckDelayMs)) {
    bMovable = true;
    bReport = true;
  }
  if (!bReport) return;
  Kt::Stream kPacket = MakeWallStuckReport(bMovable, m_kOwner.GetPos());
  client::SendPacket(kPacket);
}

// Chooses between standing, sliding and falling once the move's flags are known. On a floor it may
// start or end a slide and otherwise ends the jump; without one, and with no jump running, it
// looks for ground just below before starting a fall.
void ActorPhysics::UpdateFloor(float fAccumTime, uint32_t uiFlags, bool bSlideBlocked, float fVerticalSpeed) {
  if (bFreeMove) return;
  if (bMeetFloor) {
    if (!bSlideBlocked && kLastShapeHit.shape != nullptr) {
      const NiPoint3 kNormal = ToNi(kLastShapeHit.worldNormal);
      const float fCos = std::clamp(kNormal.z, -1.0f, 1.0f);
      const float fAngle = std::acos(fCos) * 180.0f / kPi;
      bool bSlideNow = false;
      // The angle is measured between the hit's normal and straight up: a normal with z 0.5 is 60
      // degrees and slides, one with z 0.8 is about 37 and does not.
      if (fAngle > 45.0f && fAngle <= 91.0f) {
        const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
        // The double cross product points down the slope: for the normal (0.87, 0, 0.5) it gives
        // about (0.5, 0, -0.87). From 90 degrees on, the normal itself pushes the actor off the
        // wall.
        kSlideDir = fAngle < 90.0f ? Normalised(Cross(Normalised(Cross(kUp, kNormal)), kNormal)) : kNormal;
        bSlideNow = !(bJump && fVerticalSpeed > 0.0f);
      }
      // Set only when a slide begins; resetting it each frame would hold the slide speed near
      // zero.
      if (bSlideNow && !bSlide) fSlideStartTime = fAccumTime;
      bSlide = bSlideNow;
    }
    if (!bSlide) StopJump();
  } else if (!bJump) {
    NiPoint3 kPos;
    GetControllerPos(true, kPos);
    NxRay kRay;
    // The ray starts half a unit above the capsule's bottom, so a floor level with the bottom is
    // still under it.
    kRay.orig = ToNx(kPos - NiPoint3(0.0f, 0.0f, kCentreHeight - 0.5f));
    kRay.dir = NxVec3(0, 0, -1);
    NxRaycastHit kHit;
    NxShape* pkFloor =
        GetNxScene()->raycastClosestShape(kRay, NX_STATIC_SHAPES, kHit, 0xFFFFFFFF, kFloorRayLength, NX_RAYCAST_SHAPE);
    // The distance is taken from the centre, with a limit of 30.5. Ground 28 below the centre is 3
    // under the feet and still counts as floor, so small steps down start no fall; ground 40 below
    // does.
    const bool bNoFloor = pkFloor == nullptr || (kPos - ToNi(kHit.worldImpact)).Length() > kFallDepth;
    if (bNoFloor) {
      bStartFall = true;
      StartJump(0.0f);
    } else {
      bMeetFloor = true;
    }
    bSlide = false;
  }
  // After hitting a ceiling the actor falls from rest. The test for a speed other than 0 stops
  // later contacts from resetting the fall time over and over.
  if ((uiFlags & NXCC_COLLISION_UP) != 0 && fJumpSpeed != 0.0f) {
    fJumpSpeed = 0.0f;
    fJumpTime = 0.0f;
  }
}

bool ActorPhysics::Step(float fAccumTime, float fFrameTime) {
  if (m_pkControllerActor == nullptr) client::AssertLine("QdActor::UpdatePhysX", __LINE__, "m_pkPhysXActor");
  if (m_pkController == nullptr) client::AssertLine("QdActor::UpdatePhysX", __LINE__, "m_pkController");
  if (m_pkControllerActor == nullptr || m_pkController == nullptr) return false;
  const WorldPhysicsLock kLock(LockWhileAddingUnits());
  float fVerticalSpeed = 0.0f;
  if (bJump) {
    // The speed at the middle of the frame makes the frame's distance exact for constant
    // acceleration: 400 at -800 over 0.02 seconds gives 392 * 0.02 = 7.84.
    fVerticalSpeed = fJumpSpeed + FallAcceleration() * (0.5f * fFrameTime + fJumpTime);
    fJumpTime += fFrameTime;
    kMovingDelta.z += fVerticalSpeed;
  } else {
    fJumpAccumHeight = 0.0f;
    // A steady pull keeps a standing actor pressed to the ground, so that its move can report
    // contact below.
    if (!bFreeMove) kMovingDelta.z = kDownwardPull;
  }
  const bool bSlideBlocked = UpdateSlide(fAccumTime, fFrameTime);
  // A set fUpdateFrameTime replaces the frame time for this one move and is then used up.
  if (fUpdateFrameTime != 0.0f) {
    kMovingDelta = kMovingDelta * fUpdateFrameTime;
    fUpdateFrameTime = 0.0f;
  } else {
    kMovingDelta = kMovingDelta * fFrameTime;
  }
  NiPoint3 kStart;
  GetControllerPos(false, kStart);
  if ((m_kOwner.GetFreezeState() & 0x1) != 0) kMovingDelta.x = kMovingDelta.y = 0.0f;
  if (bCheckFloorEdge && !bSlide) {
    // The pull is put aside so that it does not lower the start of the ledge rays. It also leaves
    // an actor standing still with a zero move, which returns without casting a ray.
    const float fZ = kMovingDelta.z;
    if (!bJump) kMovingDelta.z = 0.0f;
    kMovingDelta = GetAdjustedMoveDelta(kMovingDelta);
    if (!bJump) kMovingDelta.z = fZ;
  }
  const bool bWasOnFloor = bMeetFloor;
  NiPoint3 kBefore;
  GetControllerPos(false, kBefore);
  if (kMovingObjectDelta != NiPoint3::ZERO) {
    // The platform's own motion goes first and leaves out its collision group, so the platform
    // cannot block the actor it carries: 0x25303 becomes 0x24303.
    MoveController(kMovingObjectDelta, uiActiveGroup & ~kPlatformGroupMask, kMinMoveDistance);
    kMovingObjectDelta = NiPoint3::ZERO;
  }
  // Emptied after the slide and platform moves, so UpdateFloor sees only a surface touched by the
  // requested move.
  kLastShapeHit = NxControllerShapeHit();
  uint32_t uiFlags = MoveController(kMovingDelta, uiActiveGroup, kMinMoveDistance);
  NiPoint3 kNow;
  GetControllerPos(true, kNow);
  // The floor under the point the move reached, before a platform lifts it.
  UpdateBottomHit(kNow);
  // A snap adds the downward flag, so an actor lowered with its platform counts as standing. It
  // also lifts kNow, which the position comparison below uses.
  uiFlags |= SnapToMovingObject(kNow);
  bPosChanged = kNow != kBefore;
  m_kOwner.SetMeetFloor((uiFlags & NXCC_COLLISION_DOWN) != 0);
  bMeetSide = (uiFlags & NXCC_COLLISION_SIDES) != 0;
  ReportWallStuck(kStart);
  CheckRideOnObject();
  UpdateFloor(fAccumTime, uiFlags, bSlideBlocked, fVerticalSpeed);
  GetControllerPos(true, kNow);
  if (bJump) fJumpAccumHeight += kNow.z - kStart.z;
  kLastMovingDelta = kMovingDelta;
  kMovingDelta = NiPoint3::ZERO;
  if (bMeetFloor) kLastFloorPos = kNow;
  GetControllerPos(false, kLastControllerPos);
  return bMeetFloor != bWasOnFloor;
}

void ActorPhysics::UpdateControllers() { NxControllerManager::Shared().updateControllers(); }
