/*
 * Tests a ray against a bounding sphere and against a triangle, dividing only once a triangle hit
 * is certain.
 */
#include "engine/collision/NiRayTests.h"

#include "engine/scene/NiAVObject.h"

bool NiRayHitsBoundSphere(const NiAVObject& kObject, const NiPoint3& kOrigin, const NiPoint3& kDir) {
  const NiBound& kBound = kObject.GetWorldBound();
  NiPoint3 kDiff = kOrigin - kBound.m_kCenter;
  float fK = kDiff.SqrLength() - kBound.m_fRadius * kBound.m_fRadius;
  if (fK <= 0.0f) return true;
  // The ray must head towards the centre and come within the radius. From 5 units away, radius 1
  // and a unit direction straight at the centre, fK is 24 and fB is -5, and 25 >= 24 is a hit.
  float fB = kDiff.Dot(kDir);
  return fB < 0.0f && fB * fB >= kDir.SqrLength() * fK;
}

bool NiRayTriangleIntersect(const NiPoint3& kOrigin, const NiPoint3& kDir, const NiPoint3& kV0, const NiPoint3& kV1,
                            const NiPoint3& kV2, bool bCullBackFaces, NiPoint3& kPoint, float& fT, float& fU,
                            float& fV) {
  NiPoint3 kE1 = kV1 - kV0, kE2 = kV2 - kV0;
  NiPoint3 kP = kDir.Cross(kE2);
  float fDet = kE1.Dot(kP);
  NiPoint3 kT = kOrigin - kV0;
  NiPoint3 kQ = kT.Cross(kE1);
  float fU0 = kT.Dot(kP), fV0 = kDir.Dot(kQ), fT0 = kE2.Dot(kQ);
  // The weights and the distance are still scaled by fDet, so they are compared with fDet instead
  // of 1. A negative fDet, a back face, turns every comparison round.
  if (fDet >= 1e-5f) {
    if (fU0 < 0.0f || fU0 > fDet || fV0 < 0.0f || fU0 + fV0 > fDet || fT0 < 0.0f) return false;
  } else if (fDet <= -1e-5f && !bCullBackFaces) {
    if (fU0 > 0.0f || fU0 < fDet || fV0 > 0.0f || fU0 + fV0 < fDet || fT0 > 0.0f) return false;
  } else {
    return false;
  }
  float fInv = 1.0f / fDet;
  fT = fT0 * fInv;
  fU = fU0 * fInv;
  fV = fV0 * fInv;
  kPoint = kOrigin + kDir * fT;
  return true;
}
