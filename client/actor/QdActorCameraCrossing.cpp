/*
 * Finds the moment the actor passes through a plane that faces the camera a fixed distance beyond
 * its near plane, and tells where in the view it passed. Each call compares the actor's side of
 * the plane with the side and position stored by the call before, so it works only when called
 * repeatedly during the flight. The hit is given as fractions across and down the view, and a miss
 * as -1 in all three parts.
 */
#include <cmath>

#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiCamera.h"

namespace {

constexpr float kPlaneBeyondNear = 200.0f;
constexpr float kParallelTolerance = 1.0e-5f;

// The view at the plane's distance: its top-left corner and the edges
// across (left to right) and down (top to bottom).
struct SViewRectangle {
  NiPoint3 kCorner;
  NiPoint3 kAcross;
  NiPoint3 kDown;
};

// The frustum's bounds are scaled by the distance, so they count as measured at distance one. The
// lower edge is taken as the mirror of the top, which suits a view that is symmetric up and down.
SViewRectangle ViewRectangle(const NiCamera& kCamera, const NiPoint3& kCentre, float fDistance) {
  const NiViewFrustum& kFrustum = kCamera.GetViewFrustum();
  const NiPoint3 kRight = kCamera.GetWorldRightVector() * fDistance;
  const NiPoint3 kUp = kCamera.GetWorldUpVector() * fDistance;
  SViewRectangle kRectangle;
  kRectangle.kCorner = kCentre + kRight * kFrustum.m_fLeft + kUp * kFrustum.m_fTop;
  kRectangle.kAcross = kRight * (kFrustum.m_fRight - kFrustum.m_fLeft);
  kRectangle.kDown = kUp * (-2.0f * kFrustum.m_fTop);
  return kRectangle;
}

// Projects the offset on the edge: 0 at its start, 1 at its end. An edge without length gives -1,
// which the caller counts as outside.
float Fraction(const NiPoint3& kOffset, const NiPoint3& kEdge) {
  const float fLength = kEdge.Dot(kEdge);
  return fLength > 0.0f ? kOffset.Dot(kEdge) / fLength : -1.0f;
}

}  // namespace

NiPoint3 QdActor::CheckCollWithCamera() {
  const NiPoint3 kMiss(-1.0f, -1.0f, -1.0f);
  const IWorld* pkWorld = IWorld::GetCurrent();
  const NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCamera() : nullptr;
  if (pkCamera == nullptr) return kMiss;
  const float fDistance = pkCamera->GetViewFrustum().m_fNear + kPlaneBeyondNear;
  const NiPoint3 kNormal = pkCamera->GetWorldDirection();
  const NiPoint3 kCentre = pkCamera->GetWorldTranslate() + kNormal * fDistance;
  const NiPoint3 kPos = GetPos();
  const float fSide = (kPos - kCentre).Dot(kNormal);
  const float fLastSide = m_fThrowCameraPlaneDist;
  const NiPoint3 kLastPos = m_kThrowLastPos;
  // Stored before the tests below, so that a miss also leaves fresh values for the next call.
  m_fThrowCameraPlaneDist = fSide;
  m_kThrowLastPos = kPos;
  // A last side of 0 gives nothing to compare with, and a product of 0 or more means no change of
  // side.
  if (fLastSide == 0.0f || fLastSide * fSide >= 0.0f) return kMiss;
  const float fSpan = fLastSide - fSide;
  if (std::fabs(fSpan) < kParallelTolerance) return kMiss;
  // With sides 30 and then -10 the span is 40, so the hit lies 30 / 40 = 0.75 along the way.
  const NiPoint3 kHit = kLastPos + (kPos - kLastPos) * (fLastSide / fSpan);
  const SViewRectangle kView = ViewRectangle(*pkCamera, kCentre, fDistance);
  const float fAcross = Fraction(kHit - kView.kCorner, kView.kAcross);
  const float fDown = Fraction(kHit - kView.kCorner, kView.kDown);
  if (fAcross < 0.0f || fAcross > 1.0f || fDown < 0.0f || fDown > 1.0f) return kMiss;
  return NiPoint3(fAcross, fDown, 0.0f);
}
