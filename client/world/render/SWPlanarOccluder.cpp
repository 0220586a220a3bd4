/*
 * Turns a rectangle into a shadow volume for the current camera and tests spheres against it.
 * Update must run before IsOccluded in each pass, as it sets the side and the edge planes the test
 * reads.
 */
#include "client/world/render/SWPlanarOccluder.h"

#include <cmath>

#include "engine/scene/NiCamera.h"

namespace Lumvexa::Renderer::OCuller::SW {

NiImplementTypeRecord(PlanarOccluder, Occluder);

PlanarOccluder::PlanarOccluder(NiGeometry* pkGeometry) : m_spGeometry(pkGeometry) { Recompute(); }

void PlanarOccluder::Recompute() {
  if (!m_spGeometry) return;
  m_kRectangle = MeasureOccluder(*m_spGeometry);
  m_kPlane = m_kRectangle.Plane();
  m_kCachedTransform = m_spGeometry->GetWorldTransform();
}

void PlanarOccluder::Update(const NiCamera& kCamera) {
  if (!m_spGeometry) return;
  // Measured again only when the transform differs; vertices changed in place need a call to
  // Recompute.
  if (m_spGeometry->GetWorldTransform() != m_kCachedTransform) Recompute();
  const NiPoint3 kEye = kCamera.GetWorldTranslate();
  m_iSide = m_kPlane.SideOf(kEye);
  const NiPoint3 kCentre = m_spGeometry->GetWorldBound().m_kCenter;
  const NiPoint3& kU = m_kRectangle.kU;
  const NiPoint3& kV = m_kRectangle.kV;
  const NiPoint3 kAlongV = kV * m_kRectangle.fHalfV, kAlongU = kU * m_kRectangle.fHalfU;
  // The corners go round the rectangle and each edge points to the next corner. The way the edge
  // planes face thus flips with the camera's side, which lets IsOccluded compare with m_iSide in
  // both cases.
  const NiPoint3 akCorners[4] = {kCentre + kAlongV + kAlongU, kCentre + kAlongV - kAlongU,
                                 kCentre - kAlongV - kAlongU, kCentre - kAlongV + kAlongU};
  const NiPoint3 akEdges[4] = {-kU, -kV, kU, kV};
  const NiPoint3 kDirection = kCamera.GetWorldDirection();
  // A view direction almost parallel to the rectangle also switches the occluder off for this
  // pass.
  if (m_iSide == OccluderPlane::NO_SIDE || std::fabs(kDirection.Dot(m_kPlane.kNormal)) < 0.001f) {
    m_iSide = OccluderPlane::NO_SIDE;
    return;
  }
  const bool bOrthographic = kCamera.GetViewFrustum().GetOrthographic();
  for (int i = 0; i < 4; ++i) {
    // Orthographic rays are all parallel; perspective rays run from the eye through each corner.
    const NiPoint3 kRay = bOrthographic ? kDirection : akCorners[i] - kEye;
    m_akEdgePlanes[i].kNormal = NiPoint3::UnitCross(kRay, akEdges[i]);
    m_akEdgePlanes[i].fConstant = m_akEdgePlanes[i].kNormal.Dot(akCorners[i]);
  }
}

bool PlanarOccluder::IsOccluded(const NiCamera&, const NiBound& kBound) const {
  if (m_iSide == OccluderPlane::NO_SIDE) return false;
  // Moves the tested point towards the camera's side by the radius. With the camera on the
  // positive side and radius 2, a centre 3 behind the plane tests at -1 and may be hidden, while
  // one 1 behind tests at +1 and is visible.
  const float fReach = m_iSide == OccluderPlane::POSITIVE_SIDE ? kBound.m_fRadius : -kBound.m_fRadius;
  const NiPoint3& kCentre = kBound.m_kCenter;
  // Part of the sphere on the camera's side of the rectangle.
  if (m_kPlane.SideOf(kCentre + m_kPlane.kNormal * fReach) == m_iSide) return false;
  for (const OccluderPlane& kEdge : m_akEdgePlanes)
    if (kEdge.SideOf(kCentre + kEdge.kNormal * fReach) == m_iSide) return false;
  return true;
}

}  // namespace Lumvexa::Renderer::OCuller::SW
