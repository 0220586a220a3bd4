/*
 * Measures the gap between a moving capsule and a moving sphere and places their contact. Distance
 * shifts the core segment and the sphere's center to the given time and stores the closest segment
 * parameter. ComputeContact reads that parameter, so Distance has to come first.
 */
#include "engine/collision/NiCapsuleSphereContactFinder.h"

#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSquaredDistance.h"

NiCapsuleSphereContactFinder::NiCapsuleSphereContactFinder(const NiCapsuleBV& kCapsule, const NiSphereBV& kSphere,
                                                           float fMaxTime, float fStep, float fTolerance,
                                                           int32_t iMaxIterations)
    : NiContactFinder(fMaxTime, fStep, fTolerance, iMaxIterations), m_kCapsule(kCapsule), m_kSphere(kSphere) {
  float fSum = kCapsule.GetRadius() + kSphere.GetSphere().m_fRadius;
  // Scaled by the squared radius sum, touch is zero: radii 1 and 1 with squared distance 1 give 1
  // / 4 - 1 = -0.75, an overlap.
  m_fScale = 1.0f / (fSum * fSum);
}

float NiCapsuleSphereContactFinder::Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) {
  NiSegment kSegment = m_kCapsule.GetCapsule().m_kSegment;
  kSegment.m_kOrigin += kV0 * fTime;
  return NiSquaredDistance::PointSegment(m_kSphere.GetSphere().m_kCenter + kV1 * fTime, kSegment, m_fS) * m_fScale -
         1.0f;
}

void NiCapsuleSphereContactFinder::ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) {
  // Both points are given without motion; the velocities go along separately.
  PlaceBetweenCores(m_kCapsule.GetCapsule().m_kSegment.GetPoint(m_fS), m_kSphere.GetSphere().m_kCenter,
                    m_kCapsule.GetRadius(), kV0, kV1);
}
