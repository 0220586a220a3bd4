// Half-space tests. The half-space is the first volume; its solid is
// n . X >= k, and a = n . W is how fast the other object moves into it. Found
// normals are -n for the half-space and +n for the other object unless noted.
#include <cmath>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiPairTests.h"
#include "engine/collision/NiSphereBV.h"

namespace {

void SetPlaneNormals(const NiPoint3& kN, bool bCalcNormals, NiPoint3& kNormal0, NiPoint3& kNormal1) {
  if (!bCalcNormals) return;
  kNormal0 = -kN;
  kNormal1 = kN;
}

// Finds the first contact of a moving sphere, and also serves capsule ends. The centre's distance
// fD is positive inside the solid, so the sphere touches once fD rises to -fRadius. When this
// returns false no output has been written.
bool FindSphere(float fTime, const NiPlane& kPlane, const NiPoint3& kVHalf, const NiPoint3& kCenter, float fRadius,
                const NiPoint3& kVSphere, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0,
                NiPoint3& kNormal1) {
  const NiPoint3& kN = kPlane.m_kNormal;
  float fD = kPlane.Distance(kCenter);
  if (fD >= -fRadius) {
    fIntrTime = 0.0f;
    // Already touching: the point is the centre projected onto the boundary plane, even when the
    // centre lies deep in the solid.
    kIntrPt = kCenter - kN * fD;
  } else {
    float fA = kN.Dot(kVSphere - kVHalf);
    // A positive fA means the two are closing and keeps the division below valid. With radius 1,
    // distance -5 and speed 2, the sphere touches at -(1 - 5) / 2 = 2, so any fTime below 2
    // returns false.
    if (!(fA > 0.0f && fA * fTime + fD >= -fRadius)) return false;
    fIntrTime = -(fRadius + fD) / fA;
    // The time came from the relative velocity, but the point is in world space, so the centre
    // moves by the sphere's own velocity before stepping out to its foremost point along the
    // normal.
    kIntrPt = kCenter + kVSphere * fIntrTime + kN * fRadius;
  }
  SetPlaneNormals(kN, bCalcNormals, kNormal0, kNormal1);
  return true;
}

// Half the box's width along kN, which lets the box be tested like a sphere of that radius.
// Extents 1, 2 and 3 with kN along the second axis give 2.
float BoxReach(const NiPoint3& kN, const NiBox& kBox) {
  float fReach = 0.0f;
  for (int i = 0; i < 3; ++i) fReach += std::fabs(kN.Dot(kBox.m_akAxis[i])) * kBox.m_afExtent[i];
  return fReach;
}

}  // namespace

namespace NiPairTests {

NI_PAIR_TEST(HalfSpaceSphereTest) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiSphere& kSphere = static_cast<NiSphereBV&>(kBV1).GetSphere();
  float fD = kPlane.Distance(kSphere.m_kCenter), fA = kPlane.m_kNormal.Dot(kV1 - kV0);
  // The distance changes linearly at rate fA, so checking it at the start and at fTime covers
  // every moment between.
  return fD >= -kSphere.m_fRadius || (fA > 0.0f && fA * fTime + fD >= -kSphere.m_fRadius);
}

NI_PAIR_FIND(HalfSpaceSphereFind) {
  const NiSphere& kSphere = static_cast<NiSphereBV&>(kBV1).GetSphere();
  return FindSphere(fTime, static_cast<NiHalfSpaceBV&>(kBV0).GetPlane(), kV0, kSphere.m_kCenter, kSphere.m_fRadius, kV1,
                    fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

NI_PAIR_TEST(HalfSpaceBoxTest) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiBox& kBox = static_cast<NiBoxBV&>(kBV1).GetBox();
  float fReach = BoxReach(kPlane.m_kNormal, kBox);
  float fD = kPlane.Distance(kBox.m_kCenter), fA = kPlane.m_kNormal.Dot(kV1 - kV0);
  return fD >= -fReach || (fA > 0.0f && fA * fTime + fD >= -fReach);
}

NI_PAIR_FIND(HalfSpaceBoxFind) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiBox& kBox = static_cast<NiBoxBV&>(kBV1).GetBox();
  const NiPoint3& kN = kPlane.m_kNormal;
  float fReach = BoxReach(kN, kBox);
  float fD = kPlane.Distance(kBox.m_kCenter);
  if (fD >= -fReach) {
    fIntrTime = 0.0f;
    kIntrPt = kBox.m_kCenter - kN * fD;
    SetPlaneNormals(kN, bCalcNormals, kNormal0, kNormal1);
    return true;
  }
  float fA = kN.Dot(kV1 - kV0);
  if (!(fA > 0.0f && fA * fTime + fD >= -fReach)) return false;
  fIntrTime = -(fD + fReach) / fA;
  // The corner, edge or face that reaches the plane first.
  kIntrPt = kBox.m_kCenter + kV1 * fIntrTime;
  for (int i = 0; i < 3; ++i) {
    float fAlong = kN.Dot(kBox.m_akAxis[i]);
    // An axis almost level with the plane adds no offset, so the point stays at the middle of the
    // touching edge or face instead of jumping to one corner.
    if (std::fabs(fAlong * kBox.m_afExtent[i]) <= 0.001f) continue;
    NiPoint3 kHalf = kBox.m_akAxis[i] * kBox.m_afExtent[i];
    kIntrPt = fAlong > 0.0f ? kIntrPt + kHalf : kIntrPt - kHalf;
  }
  if (bCalcNormals) {
    kNormal0 = -kN;
    kNormal1 = kIntrPt - kBox.m_kCenter;
  }
  return true;
}

NI_PAIR_TEST(HalfSpaceCapsuleTest) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiCapsule& kCapsule = static_cast<NiCapsuleBV&>(kBV1).GetCapsule();
  const NiSegment& kSeg = kCapsule.m_kSegment;
  float fR = kCapsule.m_fRadius;
  float fF0 = kPlane.Distance(kSeg.m_kOrigin), fF1 = kPlane.Distance(kSeg.GetPoint(1.0f));
  // Distance is linear along the segment, so its largest value is at an end and testing the two
  // end spheres covers the whole capsule.
  if (fF0 >= -fR || fF1 >= -fR) return true;
  float fA = kPlane.m_kNormal.Dot(kV1 - kV0);
  float fReach = -(fA * fTime + fR);
  return fA > 0.0f && (fF0 >= fReach || fF1 >= fReach);
}

NI_PAIR_FIND(HalfSpaceCapsuleFind) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiCapsuleBV& kCapsuleBV = static_cast<NiCapsuleBV&>(kBV1);
  const NiSegment& kSeg = kCapsuleBV.GetCapsule().m_kSegment;
  const NiPoint3& kN = kPlane.m_kNormal;
  float fR = kCapsuleBV.GetRadius();
  float fF0 = kPlane.Distance(kSeg.m_kOrigin), fF1 = kPlane.Distance(kSeg.GetPoint(1.0f));
  if ((fF0 > 0.0f && fF1 < 0.0f) || (fF0 < 0.0f && fF1 > 0.0f)) {
    fIntrTime = 0.0f;
    // The segment itself crosses the boundary: end distances 2 and -1 cross at 2 / (2 + 1), two
    // thirds of the way along. Opposite signs keep the divisor away from zero.
    kIntrPt = kSeg.GetPoint(fF0 / (fF0 - fF1));
    SetPlaneNormals(kN, bCalcNormals, kNormal0, kNormal1);
    return true;
  }
  if (fF0 >= -fR) {
    // When both ends already touch, the capsule's centre is used so that neither end is favoured.
    const NiPoint3& kCenter = fF1 >= -fR ? kCapsuleBV.GetCenter() : kSeg.m_kOrigin;
    return FindSphere(fTime, kPlane, kV0, kCenter, fR, kV1, fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
  }
  if (fF1 >= -fR) {
    return FindSphere(fTime, kPlane, kV0, kSeg.GetPoint(1.0f), fR, kV1, fIntrTime, kIntrPt, bCalcNormals, kNormal0,
                      kNormal1);
  }
  float fA = kN.Dot(kV1 - kV0);
  float fReach = -(fA * fTime + fR);
  if (!(fA > 0.0f && (fF0 >= fReach || fF1 >= fReach))) return false;
  // The end nearer the plane touches first; a level capsule touches at its middle.
  float fAlong = 0.5f, fF = fF1;
  // The margin of 1e-6 stops rounding from picking an end of a level capsule. fF has to stay the
  // distance of the chosen point, since the contact time is computed from it.
  if (fF0 > fF1 + 1e-6f) {
    fAlong = 0.0f;
    fF = fF0;
  } else if (fF1 > fF0 + 1e-6f) {
    fAlong = 1.0f;
  }
  fIntrTime = -(fR + fF) / fA;
  kIntrPt = kSeg.GetPoint(fAlong) + kV1 * fIntrTime + kN * fR;
  SetPlaneNormals(kN, bCalcNormals, kNormal0, kNormal1);
  return true;
}

NI_PAIR_TEST(HalfSpaceHalfSpaceTest) {
  const NiPlane& kP0 = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiPlane& kP1 = static_cast<NiHalfSpaceBV&>(kBV1).GetPlane();
  // Unless the normals are almost exactly opposite, two unbounded solids share some region
  // wherever their planes lie, so motion need not be looked at.
  if (kP0.m_kNormal.Dot(kP1.m_kNormal) > -0.999999f) return true;
  if (kP0.m_fConstant <= -kP1.m_fConstant) return true;
  float fB = kP0.m_kNormal.Dot(kV1 - kV0);
  return fB > 0.0f && kP0.m_fConstant <= fB * fTime - kP1.m_fConstant;
}

NI_PAIR_FIND(HalfSpaceHalfSpaceFind) {
  const NiPlane& kP0 = static_cast<NiHalfSpaceBV&>(kBV0).GetPlane();
  const NiPlane& kP1 = static_cast<NiHalfSpaceBV&>(kBV1).GetPlane();
  const NiPoint3& kN0 = kP0.m_kNormal;
  const NiPoint3& kN1 = kP1.m_kNormal;
  float fK0 = kP0.m_fConstant, fK1 = kP1.m_fConstant;
  float fG = kN0.Dot(kN1);
  if (fG > -0.999999f) {
    fIntrTime = 0.0f;
    if (fG >= 0.999999f) {
      // Same facing: the deeper boundary lies inside both.
      kIntrPt = kN0 * (fK0 > fK1 ? fK0 : fK1);
    } else {
      // Solves for the combination of the two normals that lies on both planes. Nearly parallel
      // normals have been handled by now, so 1 - fG * fG is not zero; for perpendicular normals,
      // fG = 0, the point is simply kN0 * fK0 + kN1 * fK1.
      float fM = 1.0f / (1.0f - fG * fG);
      kIntrPt = kN0 * ((fK0 - fK1 * fG) * fM) + kN1 * ((fK1 - fK0 * fG) * fM);
    }
    if (bCalcNormals) {
      kNormal0 = -kN0;
      kNormal1 = -kN1;
    }
    return true;
  }
  // With opposite normals the second solid is n0 . X <= -fK1. Constants 1 and -3 therefore share
  // the slab from 1 to 3, whose middle is (1 + 3) * 0.5 = 2.
  if (fK0 <= -fK1) {
    // Facing each other and overlapping: the middle of the shared slab.
    fIntrTime = 0.0f;
    kIntrPt = kN0 * ((fK0 - fK1) * 0.5f);
  } else {
    float fB = kN0.Dot(kV1 - kV0);
    if (!(fB > 0.0f && fK0 <= fB * fTime - fK1)) return false;
    // The gap between the boundaries is fK0 + fK1: constants 1 and 3 put them at 1 and -3, 4
    // apart, and a closing speed of 2 makes them meet at time 2.
    fIntrTime = (fK0 + fK1) / fB;
    kIntrPt = kN0 * fK0 + kV0 * fIntrTime;
  }
  if (bCalcNormals) {
    kNormal0 = kN1;
    kNormal1 = kN0;
  }
  return true;
}

NI_TRI_TEST(HalfSpaceTriTest) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV).GetPlane();
  float afF[3] = {kPlane.Distance(kVert0), kPlane.Distance(kVert1), kPlane.Distance(kVert2)};
  float fA = kPlane.m_kNormal.Dot(kTriV - kV);
  for (float fF : afF) {
    // Distance over a triangle is greatest at a vertex, so the three vertices decide for the whole
    // face.
    if (fF >= 0.0f || (fA > 0.0f && fF >= -fA * fTime)) return true;
  }
  return false;
}

NI_TRI_FIND(HalfSpaceTriFind) {
  const NiPlane& kPlane = static_cast<NiHalfSpaceBV&>(kBV).GetPlane();
  const NiPoint3* apkVert[3] = {&kVert0, &kVert1, &kVert2};
  float afF[3];
  for (int i = 0; i < 3; ++i) afF[i] = kPlane.Distance(*apkVert[i]);
  int iFirst = -1;
  for (int i = 0; i < 3 && iFirst < 0; ++i) {
    // Vertex order, not depth, decides which vertex is reported when several are already inside.
    if (afF[i] >= 0.0f) iFirst = i;
  }
  if (iFirst >= 0) {
    fIntrTime = 0.0f;
    kIntrPt = *apkVert[iFirst];
  } else {
    float fA = kPlane.m_kNormal.Dot(kTriV - kV);
    int iDeepest = 0;
    for (int i = 1; i < 3; ++i) {
      if (afF[i] > afF[iDeepest]) iDeepest = i;
    }
    if (!(fA > 0.0f && afF[iDeepest] >= -fA * fTime)) return false;
    // All vertices move at the same speed, so the one with the greatest distance arrives first: -6
    // at speed 3 arrives at time 2.
    fIntrTime = -afF[iDeepest] / fA;
    kIntrPt = *apkVert[iDeepest] + kTriV * fIntrTime;
  }
  SetPlaneNormals(kPlane.m_kNormal, bCalcNormals, kNormal0, kNormal1);
  return true;
}

}  // namespace NiPairTests
