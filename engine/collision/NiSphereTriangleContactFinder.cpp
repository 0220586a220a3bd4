/*
 * Gives the base contact finder a gap function between a moving sphere and a moving triangle, then
 * turns the stored triangle parameters into a contact point and normal.
 */
#include "engine/collision/NiSphereTriangleContactFinder.h"

#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSquaredDistance.h"

NiSphereTriangleContactFinder::NiSphereTriangleContactFinder(const NiSphereBV& kSphere, const NiPoint3& kVert0,
                                                             const NiPoint3& kVert1, const NiPoint3& kVert2,
                                                             float fMaxTime, float fStep, float fTolerance,
                                                             int32_t iMaxIterations)
    : NiContactFinder(fMaxTime, fStep, fTolerance, iMaxIterations),
      m_kSphere(kSphere),
      m_kTriangle(kVert0, kVert1, kVert2),
      m_fScale(1.0f / (kSphere.GetSphere().m_fRadius * kSphere.GetSphere().m_fRadius)) {}

float NiSphereTriangleContactFinder::Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) {
  NiTriangle kMoved = m_kTriangle;
  kMoved.m_kOrigin += kV1 * fTime;
  NiPoint3 kCenter = m_kSphere.GetSphere().m_kCenter + kV0 * fTime;
  // Zero at touching and negative on overlap: radius 2 and distance 3 give 9 * 0.25 - 1 = 1.25.
  return NiSquaredDistance::PointTriangle(kCenter, kMoved, m_fS, m_fT) * m_fScale - 1.0f;
}

void NiSphereTriangleContactFinder::ComputeContact(const NiPoint3&, const NiPoint3& kV1) {
  // m_fS and m_fT come from the latest Distance call; translation does not change them, so they
  // also fit the unmoved triangle.
  m_kPoint = m_kTriangle.GetPoint(m_fS, m_fT);
  if (m_eResult == CONTACT_AT_TIME) m_kPoint += kV1 * m_fTime;
  m_kNormal = -m_kTriangle.GetNormal();
}
