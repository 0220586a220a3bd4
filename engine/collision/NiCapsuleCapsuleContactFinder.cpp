/*
 * Measures the gap between two moving capsules and places their contact. Distance shifts copies of
 * both core segments to the given time and stores the closest segment parameters. ComputeContact
 * turns those parameters back into points, so it depends on an earlier Distance call.
 */
#include "engine/collision/NiCapsuleCapsuleContactFinder.h"

#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiSquaredDistance.h"

NiCapsuleCapsuleContactFinder::NiCapsuleCapsuleContactFinder(const NiCapsuleBV& kCapsule0, const NiCapsuleBV& kCapsule1,
                                                             float fMaxTime, float fStep, float fTolerance,
                                                             int32_t iMaxIterations)
    : NiContactFinder(fMaxTime, fStep, fTolerance, iMaxIterations), m_kCapsule0(kCapsule0), m_kCapsule1(kCapsule1) {
  float fSum = kCapsule0.GetRadius() + kCapsule1.GetRadius();
  // Dividing by the squared radius sum puts touch at zero: radii 1 and 2 with squared distance 36
  // give 36 / 9 - 1 = 3.
  m_fScale = 1.0f / (fSum * fSum);
}

float NiCapsuleCapsuleContactFinder::Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) {
  NiSegment kSeg0 = m_kCapsule0.GetCapsule().m_kSegment, kSeg1 = m_kCapsule1.GetCapsule().m_kSegment;
  kSeg0.m_kOrigin += kV0 * fTime;
  kSeg1.m_kOrigin += kV1 * fTime;
  return NiSquaredDistance::SegmentSegment(kSeg0, kSeg1, m_fS, m_fT) * m_fScale - 1.0f;
}

void NiCapsuleCapsuleContactFinder::ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) {
  // The points are taken on the unmoved segments; the velocities are passed along beside them.
  PlaceBetweenCores(m_kCapsule0.GetCapsule().m_kSegment.GetPoint(m_fS), m_kCapsule1.GetCapsule().m_kSegment.GetPoint(m_fT),
                    m_kCapsule0.GetRadius(), kV0, kV1);
}
