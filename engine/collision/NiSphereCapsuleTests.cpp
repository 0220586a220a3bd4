// Tests whose first volume is a sphere or a capsule.
#include <cmath>

#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCapsuleCapsuleContactFinder.h"
#include "engine/collision/NiCapsuleSphereContactFinder.h"
#include "engine/collision/NiCapsuleTriangleContactFinder.h"
#include "engine/collision/NiPairTests.h"
#include "engine/collision/NiParallelogramPatch.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSphereTriangleContactFinder.h"
#include "engine/collision/NiSquaredDistance.h"

namespace {

// A shape about the centre, within the radius, that stays clear of the
// triangle's plane over the step.
bool PlaneRejects(float fTime, const NiTriangle& kTri, const NiPoint3& kCenter, float fRadius, const NiPoint3& kW) {
  // The normal is not of unit length, so fHeight is the distance to the plane times that length.
  // Comparing squares avoids a root: with a normal of length 2, distance 3 and radius 1, 36 > 4
  // holds. A triangle without area gives 0 > 0 and is not rejected.
  NiPoint3 kN = kTri.m_kEdge1.Cross(kTri.m_kEdge0);
  float fHeight = kN.Dot(kCenter) - kN.Dot(kTri.m_kOrigin);
  if (!(fHeight * fHeight > kN.SqrLength() * fRadius * fRadius)) return false;
  NiPoint3 kUnit = kN;
  kUnit.Unitize();
  NiPoint3 kNearest;
  if (fHeight > 0.0f) {
    // Moving away from the plane or along it cannot bring the shape any closer.
    if (kW.Dot(kUnit) >= 0.0f) return true;
    kNearest = kCenter - kUnit * fRadius;
  } else {
    if (kW.Dot(kUnit) <= 0.0f) return true;
    kNearest = kCenter + kUnit * fRadius;
  }
  // For a shape above the plane, its lowest point moves in a straight line, so if both ends of
  // that path are above the limit, everything between is too. A lowest point that goes from height
  // 4 to 1 is rejected; one that goes from 4 to -1 is left to the full test.
  float fLimit = kUnit.Dot(kTri.m_kOrigin) + 0.001f;
  return kUnit.Dot(kNearest) > fLimit && kUnit.Dot(kNearest + kW * fTime) > fLimit;
}

// Already touching the triangle at the parameters: time 0 at the triangle
// point, normals from the triangle.
void TouchAtStart(const NiTriangle& kTri, float fS, float fT, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals,
                  NiPoint3& kNormal0, NiPoint3& kNormal1) {
  fIntrTime = 0.0f;
  kIntrPt = kTri.GetPoint(fS, fT);
  // Without the flag the caller's normals keep their earlier values.
  if (!bCalcNormals) return;
  kNormal1 = kTri.GetNormal();
  kNormal0 = -kNormal1;
}


// The radius of a sphere about the capsule's centre that holds it.
float EnclosingRadius(const NiCapsuleBV& kCapsule) {
  return kCapsule.GetExtent() > kCapsule.GetRadius() ? kCapsule.GetExtent() : kCapsule.GetRadius();
}

}  // namespace

namespace NiPairTests {

// Holds the first sphere still and moves the second by the relative velocity kW. The squared
// distance of the centres at time t is then fG + 2 fM t + fF t * t, which is smallest at t = -fM /
// fF; the three returns cover that moment lying before, after or within the step.
NI_PAIR_TEST(SphereSphereTest) {
  const NiSphere& kS0 = static_cast<NiSphereBV&>(kBV0).GetSphere();
  const NiSphere& kS1 = static_cast<NiSphereBV&>(kBV1).GetSphere();
  NiPoint3 kD = kS1.m_kCenter - kS0.m_kCenter, kW = kV1 - kV0;
  float fG = kD.SqrLength(), fF = kW.SqrLength(), fM = kD.Dot(kW);
  float fL = (kS0.m_fRadius + kS1.m_fRadius) * (kS0.m_fRadius + kS1.m_fRadius);
  // Without relative motion, or when moving apart, the start is the closest moment. The test for
  // no motion also keeps fF from being zero further down.
  if (!(fF > 0.0f) || fM > 0.0f) return fG <= fL;
  // The closest moment comes after the step, so the distance at its end decides. With centres 10
  // apart, closing speed 4 and fTime 1, this gives (-80 + 16) * 1 + 100 = 36, too far for two
  // radii of 1.
  if (fM < -fF * fTime) return (2.0f * fM + fF * fTime) * fTime + fG <= fL;
  // The smallest squared distance, fG - fM * fM / fF, against fL, with both sides multiplied by fF
  // to save the division.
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
    // The normals in this branch are written even when bCalcNormals is false, because the contact
    // point is built from them.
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
  // The small allowance keeps a contact right at the end of the step from being lost to rounding;
  // the time is limited to fTime further down.
  if (fM < -fF * fTime && (2.0f * fM + fF * fTime) * fTime + fG > fL + 1e-5f) return false;
  float fQ = fM * fM - (fG - fL) * fF;
  // A negative value means the centres never come as near as the sum of the radii.
  if (fQ < 0.0f) return false;

  if (fG <= fL) {
    fIntrTime = 0.0f;
    kIntrPt = (kS0.m_kCenter + kS1.m_kCenter) * 0.5f;
    if (bCalcNormals) {
      kNormal0 = kD;
      // Centres that all but coincide give no direction, so the x axis stands in for it.
      if (fG <= 1.1920929e-7f) {
        kNormal0 = NiPoint3(1, 0, 0);
      } else {
        kNormal0.Unitize();
      }
      kNormal1 = -kNormal0;
    }
    return true;
  }
  // The smaller root is the first touch. For centres 10 apart, closing speed 4 and radii of 1, fQ
  // is 1600 - 96 * 16 = 64 and the time is -(-40 + 8) / 16 = 2, when the centres are 2 apart.
  float fT = -(fM + std::sqrt(fQ)) / fF;
  fIntrTime = fT < 0.0f ? 0.0f : (fT > fTime ? fTime : fT);
  NiPoint3 kDAt = kD + kW * fIntrTime;
  // Divides the line between the centres in proportion to the radii: with 1 and 3 the point lies a
  // quarter of the way from the first centre.
  kIntrPt = kS0.m_kCenter + kV0 * fIntrTime + kDAt * (fR0 / (fR0 + fR1));
  if (bCalcNormals) {
    kNormal0 = kDAt;
    kNormal0.Unitize();
    kNormal1 = -kNormal0;
  }
  return true;
}

NI_TRI_TEST(SphereTriTest) {
  const NiSphere& kSphere = static_cast<NiSphereBV&>(kBV).GetSphere();
  NiTriangle kTri(kVert0, kVert1, kVert2);
  NiPoint3 kW = kV - kTriV;
  float fR, fS, fT;
  // Seen from the triangle, the centre sweeps a segment over the step. Without relative motion
  // that segment would have no length, so the plain point distance is used.
  float fDist = kW != NiPoint3::ZERO
                    ? NiSquaredDistance::SegmentTriangle(NiSegment(kSphere.m_kCenter, kW * fTime), kTri, fR, fS, fT)
                    : NiSquaredDistance::PointTriangle(kSphere.m_kCenter, kTri, fS, fT);
  return fDist <= kSphere.m_fRadius * kSphere.m_fRadius;
}

// The order of the checks matters. A touch at the start is settled first, so that a sphere resting
// on the triangle is still reported when the next check drops pairs that hardly move. The plane
// check then spares most of the work of the iterative finder for shapes that stay clear.
NI_TRI_FIND(SphereTriFind) {
  NiSphereBV& kSphereBV = static_cast<NiSphereBV&>(kBV);
  const NiSphere& kSphere = kSphereBV.GetSphere();
  NiTriangle kTri(kVert0, kVert1, kVert2);
  NiPoint3 kW = kV - kTriV;
  float fS, fT;
  if (NiSquaredDistance::PointTriangle(kSphere.m_kCenter, kTri, fS, fT) <= kSphere.m_fRadius * kSphere.m_fRadius) {
    TouchAtStart(kTri, fS, fT, fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
    return true;
  }
  // Compares the squared speed times the step: a relative speed of 0.001 over a step of 1 gives
  // 0.000001 and ends here.
  if (kW.SqrLength() * fTime <= 1e-5f) return false;
  if (PlaneRejects(fTime, kTri, kSphere.m_kCenter, kSphere.m_fRadius, kW)) return false;
  NiSphereTriangleContactFinder kFinder(kSphereBV, kVert0, kVert1, kVert2, fTime, NiContactFinder::DERIVATIVE_STEP,
                                        NiContactFinder::TOLERANCE, NiContactFinder::ITERATIONS);
  kFinder.Find(kV, kTriV);
  return kFinder.ReadContact(fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

NI_PAIR_TEST(CapsuleSphereTest) {
  const NiCapsuleBV& kCapsule = static_cast<NiCapsuleBV&>(kBV0);
  const NiSphere& kSphere = static_cast<NiSphereBV&>(kBV1).GetSphere();
  // The motion of the sphere as seen from the capsule, so the axis can stay still while the centre
  // sweeps a segment.
  NiPoint3 kW = kV1 - kV0;
  float fS, fT;
  const NiSegment& kAxis = kCapsule.GetCapsule().m_kSegment;
  float fDist = kW != NiPoint3::ZERO
                    ? NiSquaredDistance::SegmentSegment(NiSegment(kSphere.m_kCenter, kW * fTime), kAxis, fS, fT)
                    : NiSquaredDistance::PointSegment(kSphere.m_kCenter, kAxis, fT);
  // The shapes touch when their core lines come within the sum of the radii; for 1 and 2 the
  // squared distance is compared with 9.
  float fSum = kCapsule.GetRadius() + kSphere.m_fRadius;
  return fDist <= fSum * fSum;
}

NI_PAIR_FIND(CapsuleSphereFind) {
  NiCapsuleSphereContactFinder kFinder(static_cast<NiCapsuleBV&>(kBV0), static_cast<NiSphereBV&>(kBV1), fTime,
                                       NiContactFinder::DERIVATIVE_STEP, NiContactFinder::TOLERANCE,
                                       NiContactFinder::ITERATIONS);
  // The velocities go in the same order as the volumes, the capsule's first.
  kFinder.Find(kV0, kV1);
  return kFinder.ReadContact(fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

NI_PAIR_TEST(CapsuleCapsuleTest) {
  const NiCapsuleBV& kCapsule0 = static_cast<NiCapsuleBV&>(kBV0);
  const NiCapsuleBV& kCapsule1 = static_cast<NiCapsuleBV&>(kBV1);
  const NiSegment& kSeg0 = kCapsule0.GetCapsule().m_kSegment;
  const NiSegment& kSeg1 = kCapsule1.GetCapsule().m_kSegment;
  NiPoint3 kW = kV1 - kV0;
  float fR, fS, fT;
  // The first axis stays still while the second sweeps a parallelogram, one edge being the axis
  // and the other its relative path over the step. Without relative motion the patch would be
  // flat, so the two axes are compared directly.
  float fDist = kW != NiPoint3::ZERO
                    ? NiSquaredDistance::SegmentParallelogram(
                          kSeg0, NiParallelogramPatch(kSeg1.m_kOrigin, kSeg1.m_kDirection, kW * fTime), fR, fS, fT)
                    : NiSquaredDistance::SegmentSegment(kSeg0, kSeg1, fS, fT);
  float fSum = kCapsule0.GetRadius() + kCapsule1.GetRadius();
  return fDist <= fSum * fSum;
}

NI_PAIR_FIND(CapsuleCapsuleFind) {
  NiCapsuleCapsuleContactFinder kFinder(static_cast<NiCapsuleBV&>(kBV0), static_cast<NiCapsuleBV&>(kBV1), fTime,
                                        NiContactFinder::DERIVATIVE_STEP, NiContactFinder::TOLERANCE,
                                       NiContactFinder::ITERATIONS);
  kFinder.Find(kV0, kV1);
  return kFinder.ReadContact(fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

NI_TRI_TEST(CapsuleTriTest) {
  const NiCapsuleBV& kCapsule = static_cast<NiCapsuleBV&>(kBV);
  NiTriangle kTri(kVert0, kVert1, kVert2);
  NiPoint3 kW = kV - kTriV;
  // A true answer settles the matter as a miss; a false one decides nothing, and the distance
  // below is still needed.
  if (PlaneRejects(fTime, kTri, kCapsule.GetCenter(), EnclosingRadius(kCapsule), kW)) return false;
  const NiSegment& kAxis = kCapsule.GetCapsule().m_kSegment;
  float fR, fS, fT, fU, fV;
  // The parameters fR to fV are required by the distance functions but not used here; only the
  // squared distance counts.
  float fDist = kW == NiPoint3::ZERO
                    ? NiSquaredDistance::SegmentTriangle(kAxis, kTri, fR, fS, fT)
                    : NiSquaredDistance::TriangleParallelogram(
                          kTri, NiParallelogramPatch(kAxis.m_kOrigin, kAxis.m_kDirection, kW * fTime), fS, fT, fU, fV);
  return fDist <= kCapsule.GetRadius() * kCapsule.GetRadius();
}

NI_TRI_FIND(CapsuleTriFind) {
  NiCapsuleBV& kCapsule = static_cast<NiCapsuleBV&>(kBV);
  NiTriangle kTri(kVert0, kVert1, kVert2);
  NiPoint3 kW = kV - kTriV;
  float fR, fS, fT;
  // The same order as in SphereTriFind, with the capsule's axis in place of the sphere's centre.
  // The parameters fS and fT found here give the touching point on the triangle.
  if (NiSquaredDistance::SegmentTriangle(kCapsule.GetCapsule().m_kSegment, kTri, fR, fS, fT) <=
      kCapsule.GetRadius() * kCapsule.GetRadius()) {
    TouchAtStart(kTri, fS, fT, fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
    return true;
  }
  if (kW.SqrLength() * fTime <= 1e-5f) return false;
  if (PlaneRejects(fTime, kTri, kCapsule.GetCenter(), EnclosingRadius(kCapsule), kW)) return false;
  NiCapsuleTriangleContactFinder kFinder(kCapsule, kVert0, kVert1, kVert2, fTime, NiContactFinder::DERIVATIVE_STEP,
                                         NiContactFinder::TOLERANCE, NiContactFinder::ITERATIONS);
  // Reached only by a capsule that starts clear of the triangle and moves relative to it.
  kFinder.Find(kV, kTriV);
  return kFinder.ReadContact(fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

}  // namespace NiPairTests
