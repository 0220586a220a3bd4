/*
 * Supplies the distance function and the contact point for a moving box and a moving sphere, while
 * the base class holds the search settings and the result. Distance leaves the box parameters of
 * its nearest point in m_afS, and ComputeContact reads them, so it relies on an earlier Distance
 * call.
 */
#include "engine/collision/NiSphereBoxContactFinder.h"

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSquaredDistance.h"

NiSphereBoxContactFinder::NiSphereBoxContactFinder(const NiBoxBV& kBox, const NiSphereBV& kSphere, float fMaxTime,
                                                   float fStep, float fTolerance, int32_t iMaxIterations)
    : NiContactFinder(fMaxTime, fStep, fTolerance, iMaxIterations),
      m_kBox(kBox),
      m_kSphere(kSphere),
      m_fScale(1.0f / (kSphere.GetSphere().m_fRadius * kSphere.GetSphere().m_fRadius)) {}

float NiSphereBoxContactFinder::Distance(const NiPoint3& kV0, const NiPoint3& kV1, float fTime) {
  NiBox kMoved = m_kBox.GetBox();
  kMoved.m_kCenter += kV0 * fTime;
  NiPoint3 kCenter = m_kSphere.GetSphere().m_kCenter + kV1 * fTime;
  // Zero at contact, positive apart and negative in overlap. With radius 2, a centre 4 away from
  // the box gives 16 / 4 - 1 = 3, and one 2 away gives 0.
  return NiSquaredDistance::PointBox(kCenter, kMoved, m_afS[0], m_afS[1], m_afS[2]) * m_fScale - 1.0f;
}

void NiSphereBoxContactFinder::ComputeContact(const NiPoint3& kV0, const NiPoint3& kV1) {
  const NiBox& kBox = m_kBox.GetBox();
  const NiPoint3& kCenter = m_kSphere.GetSphere().m_kCenter;
  float fRadius = m_kSphere.GetSphere().m_fRadius;
  if (m_eResult == CONTACT_AT_TIME) {
    m_kPoint = kBox.GetPoint(m_afS[0], m_afS[1], m_afS[2]) + kV0 * m_fTime;
    m_kNormal = UnitOrZero(kCenter + kV1 * m_fTime - m_kPoint);
    return;
  }
  float fK = kV1.SqrLength() - kV0.SqrLength();
  if (fK < -1e-5f) {
    // The box moves faster: the contact lies on the sphere, facing it.
    NiPoint3 kLine = UnitOrZero(kBox.m_kCenter - UnitOrZero(kV0) * (2.0f * fRadius) - kCenter);
    m_kPoint = kCenter + kLine * fRadius;
    m_kNormal = -kLine;
  } else if (fK > 1e-5f) {
    m_kPoint = kBox.GetPoint(m_afS[0], m_afS[1], m_afS[2]);
    m_kNormal = UnitOrZero(kCenter - m_kPoint);
  } else {
    // With nearly equal speeds neither surface is preferred, so the point halfway between the
    // centres is taken.
    m_kPoint = (kBox.m_kCenter + kCenter) * 0.5f;
    m_kNormal = UnitOrZero(kCenter - m_kPoint);
  }
}
