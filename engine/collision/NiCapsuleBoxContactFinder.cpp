/*
 * Measures how far a moving capsule is from a moving box and turns the closest pair into a
 * contact. Distance shifts copies of both shapes to the given time and leaves the closest box
 * parameters in m_afS. ComputeContact reads them together with m_fTime, so Distance must have run
 * before it.
 */
#include "engine/collision/NiCapsuleBoxContactFinder.h"

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiSquaredDistance.h"

NiCapsuleBoxContactFinder::NiCapsuleBoxContactFinder(const NiBoxBV& kBox, const NiCapsuleBV& kCapsule, float fMaxTime,
                                                     float fStep, float fTolerance, int32_t iMaxIterations)
    : NiContactFinder(fMaxTime, fStep, fTolerance, iMaxIterations),
      m_kBox(kBox),
      m_kCapsule(kCapsule),
      m_fScale(1.0f / (kCapsule.GetRadius() * kCapsule.GetRadius())) {}

float NiCapsuleBoxContactFinder::Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) {
  NiBox kMoved = m_kBox.GetBox();
  kMoved.m_kCenter += kV0 * fTime;
  NiSegment kSegment = m_kCapsule.GetCapsule().m_kSegment;
  kSegment.m_kOrigin += kV1 * fTime;
  float fR;
  // Zero at touch and negative in overlap: radius 2 and squared distance 9 give 9 / 4 - 1 = 1.25.
  return NiSquaredDistance::SegmentBox(kSegment, kMoved, fR, m_afS[0], m_afS[1], m_afS[2]) * m_fScale - 1.0f;
}

void NiCapsuleBoxContactFinder::ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) {
  const NiBox& kBox = m_kBox.GetBox();
  m_kPoint = kBox.GetPoint(m_afS[0], m_afS[1], m_afS[2]) + kV0 * m_fTime;
  int aiSign[3];
  for (int i = 0; i < 3; ++i) {
    // Only exact equality with an extent counts as lying on that face; a parameter in between
    // gives 0.
    aiSign[i] = m_afS[i] == -kBox.m_afExtent[i] ? -1 : (m_afS[i] == kBox.m_afExtent[i] ? 1 : 0);
  }
  m_kNormal = m_kBox.GetFeatureNormal(aiSign[0], aiSign[1], aiSign[2], kV1 - kV0);
}
