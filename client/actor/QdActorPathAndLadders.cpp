// Where the world's geometry meets the actor: the side-view path's normal
// found by rays, the ladders in front of it, and a thrown actor crossing
// the plane before the camera.
#include <algorithm>
#include <cmath>

#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/IWorld.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr float kPathRayRise = 30.0f;
constexpr float kLadderRayRise = 9.0f;
constexpr float kClimbReach = 30.0f;
constexpr float kLadderStandOff = 10.0f;
constexpr float kLadderNear = 8.0f;
constexpr float kCameraPlaneAhead = 200.0f;
constexpr float kCrossingTolerance = 0.00001f;
const NiPoint3 kPathUp(0.0f, 0.0f, 1.0f);

NiPoint3 UnitOf(const NiPoint3& kV) {
  const float fLength = kV.Length();
  return fLength > 0.0f ? kV * (1.0f / fLength) : NiPoint3::ZERO;
}

// The vector turned by the angle about the unit axis.
NiPoint3 Turned(const NiPoint3& kV, const NiPoint3& kAxis, float fAngle) {
  const float fCos = std::cos(fAngle);
  return kV * fCos + kAxis.Cross(kV) * std::sin(fAngle) + kAxis * (kAxis.Dot(kV) * (1.0f - fCos));
}

// The nearest hit of a ray against the root; null when it misses.
const NiPickRecord* PickFirst(NiPick& kPick, const NiPoint3& kOrigin, const NiPoint3& kDir) {
  // The pick object is shared by the path and ladder searches, so hits of an earlier ray must go
  // before entry 0 is read.
  kPick.ClearResults();
  if (!kPick.PickObjects(kOrigin, kDir) || kPick.GetResults().GetValidCount() == 0) return nullptr;
  return kPick.GetResults().GetAt(0);
}

NiNode* LadderRoot() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  return pkWorld != nullptr ? pkWorld->GetLadderRoot() : nullptr;
}

}  // namespace

// False means that nothing changed: the normal is already valid, a root or the pick object is
// missing, or no ray gave a usable normal. On those exits the old normal and point stay as they
// were.
bool QdActor::TryFindPathNormal(bool bOnlyUpdate) {
  if (m_bPathNormalValid) return false;
  const IWorld* pkWorld = IWorld::GetCurrent();
  NiNode* pkPaths = pkWorld != nullptr ? pkWorld->GetPathRoot() : nullptr;
  if (pkPaths == nullptr || m_pkPick == nullptr) return false;
  NiPick& kPick = *m_pkPick;
  // Ladder picks set their own root on the same pick object, so the target has to be set again for
  // each search.
  kPick.SetTarget(pkPaths);
  // The four directions turned as the path normal is turned onto -y.
  const NiPoint3 kOntoY(0.0f, -1.0f, 0.0f);
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  const float fAngle = std::acos(std::clamp(m_kPathNormal.Dot(kOntoY), -1.0f, 1.0f));
  NiPoint3 kAxis = UnitOf(m_kPathNormal.Cross(kOntoY));
  // The cross product vanishes when the normal already lies along the y axis. For a normal of (0,
  // 1, 0) the angle is a half turn, and turning about the vertical keeps the rays horizontal.
  if (kAxis == NiPoint3::ZERO) kAxis = kPathUp;
  const NiPoint3 kFrom = GetPos() + NiPoint3(0.0f, 0.0f, kPathRayRise);
  const NiPickRecord* pkHit = nullptr;
  // The first direction that hits wins, even if a later one would meet nearer geometry.
  for (const NiPoint3& kDir : {NiPoint3(1, 0, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, -1, 0)}) {
    pkHit = PickFirst(kPick, kFrom, UnitOf(Turned(kDir, kAxis, fAngle)));
    if (pkHit != nullptr) break;
  }
  if (pkHit == nullptr) return false;
  // Only the horizontal part of the surface normal counts. A floor or ceiling has none and is
  // refused before any member is written.
  const NiPoint3 kNormal = UnitOf(NiPoint3(pkHit->m_kNormal.x, pkHit->m_kNormal.y, 0.0f));
  if (kNormal == NiPoint3::ZERO) return false;
  m_kPathNormal = kNormal;
  m_kPathPoint = pkHit->m_kIntersect;
  if (bOnlyUpdate) return true;
  // Movement is bent onto the new path without reversing it. With normal (0, -1, 0) and movement
  // (1, 0, 0) the cross product's z is 1, so the side is -1 and the result is again (1, 0, 0);
  // movement along -x likewise stays -x.
  if (m_bLockBidirection && m_kMovingDir != NiPoint3::ZERO) {
    const float fSide = m_kPathNormal.Cross(m_kMovingDir).z > 0.0f ? -1.0f : 1.0f;
    m_kMovingDir = m_kPathNormal.Cross(kPathUp * fSide);
    m_kMovingDir.z = 0.0f;
  }
  ConcilDirection(m_kMovingDir, false);
  return true;
}

// Casts three parallel rays, one from the middle and one from half the controller's radius to
// either side, and all must hit, so a ladder that only one shoulder faces does not count. The
// distance is the middle ray's; it may be written even when a side ray then misses, so use it only
// on true.
bool QdActor::PickLadder(const NiPoint3& kDir, float& fDistance) const {
  NiNode* pkLadders = LadderRoot();
  const NxController* pkController = m_kPhysics.GetController();
  if (pkLadders == nullptr || m_pkPick == nullptr) return false;
  NiPick& kPick = *m_pkPick;
  kPick.SetTarget(pkLadders);
  // Without a controller the offset is zero and the three rays coincide.
  const float fHalfRadius = pkController != nullptr ? pkController->getRadius() * 0.5f : 0.0f;
  const NiPoint3 kSide = kDir.Cross(kPathUp) * fHalfRadius;
  const NiPoint3 kFrom = NiAVObject::GetTranslate() + NiPoint3(0.0f, 0.0f, kLadderRayRise);
  bool bFirst = true;
  for (const NiPoint3& kOffset : {NiPoint3::ZERO, kSide, -kSide}) {
    const NiPickRecord* pkHit = PickFirst(kPick, kFrom + kOffset, kDir);
    if (pkHit == nullptr) return false;
    if (bFirst) fDistance = pkHit->m_fDistance;
    bFirst = false;
  }
  return true;
}

bool QdActor::ClimbUpLadder() {
  if (LadderRoot() == nullptr) return false;
  float fDistance = 0.0f;
  // The path normal is tried only when the looking direction finds no ladder. A ladder found by
  // looking but out of reach does not start the second search.
  if (!PickLadder(m_kLookingDir, fDistance) && !PickLadder(m_kPathNormal, fDistance)) return false;
  return fDistance < kClimbReach;
}

void QdActor::SeeLadder() {
  if (LadderRoot() == nullptr) return;
  float fDistance = 0.0f;
  NiPoint3 kDir = m_kLookingDir;
  if (!PickLadder(kDir, fDistance)) {
    // The direction that found the ladder is kept, because the position is corrected along it
    // below.
    kDir = m_kPathNormal;
    if (!PickLadder(kDir, fDistance)) return;
    SetLookingDirection(4, true);
  }
  // Distances from 8 to 10 are left alone, which avoids small corrections on repeated calls. At 25
  // the actor moves 15 forward, at 5 it moves 5 back, and both end 10 away.
  if (fDistance > kLadderStandOff || fDistance < kLadderNear)
    SetPosition(GetPos() + kDir * (fDistance - kLadderStandOff));
}

// Reports the moment the actor passes through a rectangle in front of the camera, and where. Each
// call compares the signed distance to the plane with the one stored by the previous call, so it
// has to be called repeatedly during a throw. The outputs are also written for a crossing outside
// the rectangle, when the result is false.
bool QdActor::CheckCollWithCamera(float& fU, float& fV) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  const NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCamera() : nullptr;
  if (pkCamera == nullptr) return false;
  const NiViewFrustum& kFrustum = pkCamera->GetViewFrustum();
  const NiPoint3 kDir = pkCamera->GetWorldDirection();
  // The frustum's sides are given at distance 1: the view at the plane is
  // that rectangle scaled to the plane's distance.
  const float fPlane = kFrustum.m_fNear + kCameraPlaneAhead;
  // Scaling both axes by the plane's distance lets the frustum's sides be used directly as factors
  // for the corners.
  const NiPoint3 kRight = pkCamera->GetWorldRightVector() * fPlane;
  const NiPoint3 kUpward = pkCamera->GetWorldUpVector() * fPlane;
  const NiPoint3 kCentre = pkCamera->GetWorldLocation() + kDir * fPlane;
  const NiPoint3 kA = kCentre + kRight * kFrustum.m_fLeft + kUpward * kFrustum.m_fTop;
  const NiPoint3 kB = kCentre + kRight * kFrustum.m_fRight + kUpward * kFrustum.m_fTop;
  const NiPoint3 kD = kCentre + kRight * kFrustum.m_fLeft + kUpward * kFrustum.m_fBottom;
  NiPoint3 kPos;
  if (!m_kPhysics.GetControllerPos(false, kPos)) kPos = GetPos();
  const float fDistance = (kPos - kCentre).Dot(UnitOf(kDir));
  const float fPrevious = m_fThrowCameraPlaneDist;
  const NiPoint3 kPrevPos = m_kThrowLastPos;
  // Stored before any test can return, so the next call always compares with this position.
  m_fThrowCameraPlaneDist = fDistance;
  m_kThrowLastPos = kPos;
  // A stored distance of 0 stands for no earlier sample, so such a call only records. Equal signs
  // mean the actor stayed on one side.
  if (fPrevious == 0.0f || (fPrevious > 0.0f) == (fDistance > 0.0f) || fDistance == 0.0f) return false;
  // The share of the step at which the plane was met: from 30 to -10 it is 30 / 40 = 0.75, so the
  // crossing lies three quarters of the way along.
  const float fAt = fPrevious / (fPrevious - fDistance);
  const NiPoint3 kCross = kPrevPos + (kPos - kPrevPos) * fAt;
  const NiPoint3 kAB = kB - kA;
  const NiPoint3 kAD = kD - kA;
  const float fAB = kAB.SqrLength();
  const float fAD = kAD.SqrLength();
  // A rectangle without width or height would make the divisions below meaningless.
  if (fAB < kCrossingTolerance || fAD < kCrossingTolerance) return false;
  // Projection onto the edges from the top left corner: U runs 0 to 1 from left to right, V from
  // top to bottom.
  fU = (kCross - kA).Dot(kAB) / fAB;
  fV = (kCross - kA).Dot(kAD) / fAD;
  return fU >= 0.0f && fU <= 1.0f && fV >= 0.0f && fV <= 1.0f;
}
