// Tests whose first volume is a sphere or a capsule.
#include <cmath>

#include "engine/collision/NiPairTests.h"
#include "engine/collision/NiSphereBV.h"

namespace NiPairTests {

NI_PAIR_TEST(SphereSphereTest) {
  const NiSphere& kS0 = static_cast<NiSphereBV&>(kBV0).GetSphere();
  const NiSphere& kS1 = static_cast<NiSphereBV&>(kBV1).GetSphere();
  NiPoint3 kD = kS1.m_kCenter - kS0.m_kCenter, kW = kV1 - kV0;
  float fG = kD.SqrLength(), fF = kW.SqrLength(), fM = kD.Dot(kW);
  float fL = (kS0.m_fRadius + kS1.m_fRadius) * (kS0.m_fRadius + kS1.m_fRadius);
  if (!(fF > 0.0f) || fM > 0.0f) return fG <= fL;
  if (fM < -fF * fTime) return (2.0f * fM + fF * fTime) * fTime + fG <= fL;
  return fG * fF - fM * fM <= fL * fF;
}

NI_PAIR_FIND(SphereSphereFind) {
  const NiSphere& kS0 = static_cast<NiSphereBV&>(kBV0).GetSphere();
  const NiSphere& kS1 = static_cast<NiSphereBV&>(kBV1).GetSphere();
  float fR0 = kS0.m_fRadius, fR1 = kS1.m_fRadius;
  NiPoint3 kD = kS1.m_kCenter - kS0.m_kCenter, kW = kV1 - kV0;
  float fG = kD.SqrLength(), fF = kW.SqrLength(), fM = kD.Dot(kW);
  float fL = (fR0 + fR1) * (fR0 + fR1);

  if (!(fF > 0.0f) || fM > 0.0f) {
    if (fG > fL) return false;
    fIntrTime = 0.0f;
    // The point lies on the surface of the sphere that moves the slower.
    if (kV1.SqrLength() > kV0.SqrLength()) {
      kNormal0 = kD;
      kNormal0.Unitize();
      kNormal1 = -kNormal0;
      kIntrPt = kS0.m_kCenter + kNormal0 * fR0;
    } else {
      kNormal1 = -kD;
      kNormal1.Unitize();
      kNormal0 = -kNormal1;
      kIntrPt = kS1.m_kCenter + kNormal1 * fR1;
    }
    return true;
  }
  if (fM < -fF * fTime && (2.0f * fM + fF * fTime) * fTime + fG > fL + 1e-5f) return false;
  float fQ = fM * fM - (fG - fL) * fF;
  if (fQ < 0.0f) return false;

  if (fG <= fL) {
    fIntrTime = 0.0f;
    kIntrPt = (kS0.m_kCenter + kS1.m_kCenter) * 0.5f;
    if (bCalcNormals) {
      kNormal0 = kD;
      if (fG <= 1.1920929e-7f) {
        kNormal0 = NiPoint3(1, 0, 0);
      } else {
        kNormal0.Unitize();
      }
      kNormal1 = -kNormal0;
    }
    return true;
  }
  float fT = -(fM + std::sqrt(fQ)) / fF;
  fIntrTime = fT < 0.0f ? 0.0f : (fT > fTime ? fTime : fT);
  NiPoint3 kDAt = kD + kW * fIntrTime;
  kIntrPt = kS0.m_kCenter + kV0 * fIntrTime + kDAt * (fR0 / (fR0 + fR1));
  if (bCalcNormals) {
    kNormal0 = kDAt;
    kNormal0.Unitize();
    kNormal1 = -kNormal0;
  }
  return true;
}

}  // namespace NiPairTests
