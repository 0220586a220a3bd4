/*
 * Decides whether a bounding sphere is hidden behind a rectangle. Init measures the rectangle and
 * Merge may widen it. For each camera, Update must run before IsOccluded, because it sets the
 * active flag and the camera's side that the test reads.
 */
#include "client/world/render/PlanarOccluder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiGeometry.h"

NiImplementTypeRecord(PlanarOccluder, Occluder);

PlanarOccluder::PlanarOccluder(NiGeometry* pkGeometry) { Init(pkGeometry); }

void PlanarOccluder::Init(NiGeometry* pkGeometry) {
  if (!pkGeometry) return;
  m_kRectangle = MeasureOccluder(*pkGeometry);
  m_kPlane = m_kRectangle.Plane();
  m_kCentre = pkGeometry->GetWorldBound().m_kCenter;
  // Half the diagonal, so the sphere reaches the corners: half sides 3 and 4 give 5.
  m_kBound.SetCenterAndRadius(m_kCentre, std::sqrt(m_kRectangle.fHalfU * m_kRectangle.fHalfU + m_kRectangle.fHalfV * m_kRectangle.fHalfV));
}

void PlanarOccluder::Update(const NiCamera& kCamera) {
  NiFrustumPlanes kPlanes;
  kPlanes.SetFromCamera(kCamera);
  for (uint32_t i = 0; i < NiFrustumPlanes::MAX_PLANES; ++i) {
    // The bound lies wholly outside this plane, so the occluder is off for this camera; m_iSide
    // keeps its old value, which IsOccluded does not read while inactive.
    if (kPlanes.GetPlane(i).Distance(m_kBound.m_kCenter) <= -m_kBound.m_fRadius) {
      SetActive(false);
      return;
    }
  }
  SetActive(true);
  m_iSide = m_kPlane.SideOf(kCamera.GetWorldTranslate());
}

int32_t PlanarOccluder::IsOccluded(const NiCamera& kCamera, const NiBound& kBound) {
  if (!IsActive()) return 0;
  const NiPoint3 kReach = m_kPlane.kNormal * kBound.m_fRadius;
  // Tests the sphere's two ends along the normal; if either is on the camera's side, the sphere is
  // not wholly beyond the plane.
  const bool bBehind = m_kPlane.SideOf(kBound.m_kCenter + kReach) != m_iSide &&
                       m_kPlane.SideOf(kBound.m_kCenter - kReach) != m_iSide;
  return bBehind && IsSphereOccluded(kCamera, kBound) ? 1 : 0;
}

bool PlanarOccluder::IsSphereOccluded(const NiCamera& kCamera, const NiBound& kBound) const {
  const NiPoint3 kUp = kCamera.GetWorldRotate().GetCol(1) * kBound.m_fRadius;
  const NiPoint3 kRight = kCamera.GetWorldRotate().GetCol(2) * kBound.m_fRadius;
  const NiPoint3& kCentre = kBound.m_kCenter;
  return IsPointOccluded(kCamera, kCentre + kUp) && IsPointOccluded(kCamera, kCentre - kUp) &&
         IsPointOccluded(kCamera, kCentre + kRight) && IsPointOccluded(kCamera, kCentre - kRight);
}

bool PlanarOccluder::IsPointOccluded(const NiCamera& kCamera, const NiPoint3& kPoint) const {
  const NiPoint3 kEye = kCamera.GetWorldTranslate();
  const NiPoint3 kRay = kPoint - kEye;
  const float fAlong = kRay.Dot(m_kPlane.kNormal);
  // A ray almost parallel to the plane would divide by nearly zero below.
  if (fAlong > -0.001f && fAlong < 0.001f) return true;
  // Where the ray meets the plane: with normal (0, 0, 1), constant 10, the eye at the origin and
  // the point (4, 0, 20), fAlong is 20 and t is 0.5, so the hit is (2, 0, 10).
  const float t = (m_kPlane.fConstant - m_kPlane.kNormal.Dot(kEye)) / fAlong;
  const NiPoint3 kOffset = kEye + kRay * t - m_kCentre;
  return std::fabs(kOffset.Dot(m_kRectangle.kV)) <= m_kRectangle.fHalfV &&
         std::fabs(kOffset.Dot(m_kRectangle.kU)) <= m_kRectangle.fHalfU;
}

bool PlanarOccluder::Merge(NiAVObject* pkObject) {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  if (!pkGeometry) return true;
  const OccluderRectangle kPiece = MeasureOccluder(*pkGeometry);
  OccluderRectangle& kOwn = m_kRectangle;
  const NiPoint3 kFirst = m_kCentre - kOwn.kV * kOwn.fHalfV + kOwn.kU * kOwn.fHalfU;
  const NiPoint3 kSecond = m_kCentre + kOwn.kV * kOwn.fHalfV - kOwn.kU * kOwn.fHalfU;
  const NiPoint3 kFar = pkGeometry->GetWorldBound().m_kCenter + kPiece.kV * kPiece.fHalfV + kPiece.kU * kPiece.fHalfU;
  // Half the span from the fixed edge to the piece's far corner, never less than now. Along U,
  // take centre 0 and half 2 with a piece at 3 of half 1: the edge is -2, the corner 4 and the new
  // half 3, so the centre moves by 1 and the rectangle covers -2 to 4.
  const float fHalfV = std::max(kOwn.fHalfV, (kFar - kFirst).Dot(kOwn.kV) * 0.5f);
  const float fHalfU = std::max(kOwn.fHalfU, (kFar - kSecond).Dot(kOwn.kU) * 0.5f);
  // The rectangle keeps its -U and -V edges and grows towards the piece.
  m_kCentre = m_kCentre + kOwn.kU * (fHalfU - kOwn.fHalfU) + kOwn.kV * (fHalfV - kOwn.fHalfV);
  kOwn.fHalfU = fHalfU;
  kOwn.fHalfV = fHalfV;
  m_kBound.SetCenterAndRadius(m_kCentre, std::sqrt(fHalfU * fHalfU + fHalfV * fHalfV));
  return true;
}
