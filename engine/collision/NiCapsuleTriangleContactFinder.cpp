/*
 * Measures how far a moving capsule is from a moving triangle and reports a contact on the
 * triangle. Distance shifts copies of the core segment and the triangle to the given time and
 * keeps the closest triangle parameters. ComputeContact rebuilds the point from them, so it relies
 * on the last Distance call.
 */
#include "engine/collision/NiCapsuleTriangleContactFinder.h"

#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiSquaredDistance.h"

NiCapsuleTriangleContactFinder::NiCapsuleTriangleContactFinder(const NiCapsuleBV& kCapsule, const NiPoint3& kVert0,
                                                               const NiPoint3& kVert1, const NiPoint3& kVert2,
                                                               float fMaxTime, float fStep, float fTolerance,
                                                               int32_t iMaxIterations)
    : NiContactFinder(fMaxTime, fStep, fTolerance, iMaxIterations),
      m_kCapsule(kCapsule),
      m_kTriangle(kVert0, kVert1, kVert2),
      m_fScale(1.0f / (kCapsule.GetRadius() * kCapsule.GetRadius())) {}

float NiCapsuleTriangleContactFinder::Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) {
  NiSegment kSegment = m_kCapsule.GetCapsule().m_kSegment;
  kSegment.m_kOrigin += kV0 * fTime;
  NiTriangle kMoved = m_kTriangle;
  kMoved.m_kOrigin += kV1 * fTime;
  float fR;
  // Only the capsule has a radius, so its square alone scales the result, with zero at touch.
  return NiSquaredDistance::SegmentTriangle(kSegment, kMoved, fR, m_fS, m_fT) * m_fScale - 1.0f;
}

void NiCapsuleTriangleContactFinder::ComputeContact(const NiPoint3&, const NiPoint3& kV1) {
  m_kPoint = m_kTriangle.GetPoint(m_fS, m_fT);
  // The stored triangle never moves, so a contact found at a later time needs the triangle's
  // travel added; for other results the point stays where it is.
  if (m_eResult == CONTACT_AT_TIME) m_kPoint += kV1 * m_fTime;
  m_kNormal = -m_kTriangle.GetNormal();
}
