// Tests whose first volume is an oriented box: separating axes over the
// time step, and the contact finders for the rounded shapes.
#include <cmath>

#include "engine/collision/NiBoxAxes.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCapsuleBoxContactFinder.h"
#include "engine/collision/NiPairTests.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSphereBoxContactFinder.h"
#include "engine/collision/NiSquaredDistance.h"

namespace {

constexpr float DERIVATIVE_STEP = NiContactFinder::DERIVATIVE_STEP;
constexpr float TOLERANCE = NiContactFinder::TOLERANCE;
constexpr int32_t ITERATIONS = NiContactFinder::ITERATIONS;
constexpr float EPSILON = 1.1920929e-7f;

// Zero maps to 0 rather than to a side, which is what leaves Support at the middle of an edge or
// face.
float Sign(float f) { return f > 0.0f ? 1.0f : (f < 0.0f ? -1.0f : 0.0f); }

using NiBoxAxes::Radius;

bool Contains(const NiBox& kBox, const NiPoint3& kPoint) {
  NiPoint3 kD = kPoint - kBox.m_kCenter;
  for (int i = 0; i < 3; ++i) {
    // A point exactly on a face counts as inside.
    if (std::fabs(kBox.m_akAxis[i].Dot(kD)) > kBox.m_afExtent[i]) return false;
  }
  return true;
}

// The box's point furthest along the direction (its centre moved), each
// axis at the extent of the direction's sign; an axis perpendicular to it
// (or skipped) stays at the centre.
NiPoint3 Support(const NiBox& kBox, const NiPoint3& kCenter, const NiPoint3& kDir, int iSkip = -1) {
  NiPoint3 kPoint = kCenter;
  for (int i = 0; i < 3; ++i) {
    if (i != iSkip) kPoint += kBox.m_akAxis[i] * (kBox.m_afExtent[i] * Sign(kBox.m_akAxis[i].Dot(kDir)));
  }
  return kPoint;
}


// A normal of unit length as the box/box find leaves it.
NiPoint3 MadeUnit(NiPoint3 kNormal) {
  float fLength2 = kNormal.SqrLength();
  // A vector already unit within rounding is returned untouched, so its components do not drift.
  if (std::fabs(fLength2 - 1.0f) <= EPSILON) return kNormal;
  if (fLength2 > EPSILON) {
    kNormal.Unitize();
    return kNormal;
  }
  // Reached for a vector of almost no length, such as the one between coinciding centres; the
  // caller still gets a unit vector.
  return NiPoint3(1, 0, 0);
}

// The triangle's thirteen axes against a box: N, A0..A2, Ai x Ej, i major.
struct TriangleAxes {
  NiPoint3 akVert[3];
  // Edges run V0 to V1, V0 to V2 and V1 to V2. The vertex choice and the index tables in
  // BoxTriFind rely on this order.
  NiPoint3 akEdge[3];
  // Not unit length. The separation tests allow this because both sides of their comparisons scale
  // with the axis.
  NiPoint3 kNormal;

  TriangleAxes(const NiPoint3& kV0, const NiPoint3& kV1, const NiPoint3& kV2)
      : akVert{kV0, kV1, kV2}, akEdge{kV1 - kV0, kV2 - kV0, kV2 - kV1}, kNormal(akEdge[0].Cross(akEdge[1])) {}

  NiPoint3 Axis(const NiBox& kBox, int iAxis) const {
    if (iAxis == 0) return kNormal;
    if (iAxis < 4) return kBox.m_akAxis[iAxis - 1];
    // Index 9, for example, gives 5 / 3 = 1 and 5 % 3 = 2: box axis 1 crossed with edge 2.
    return kBox.m_akAxis[(iAxis - 4) / 3].Cross(akEdge[(iAxis - 4) % 3]);
  }
  void Interval(const NiPoint3& kAxis, float& fMin, float& fMax) const {
    fMin = fMax = kAxis.Dot(akVert[0]);
    for (int i = 1; i < 3; ++i) {
      float f = kAxis.Dot(akVert[i]);
      fMin = f < fMin ? f : fMin;
      fMax = f > fMax ? f : fMax;
    }
  }
};

}  // namespace

void NiBoxBV::ClampContactPoint(float fTime, const NiBoxBV& kBoxA, const NiPoint3& kVA, const NiBoxBV& kBoxB,
                                const NiPoint3& kVB, float fAt, NiPoint3& kPoint) {
  // The probe is built once from the incoming point, so the second box is also tested against that
  // point, even when the first box has moved kPoint.
  NiSphereBV kProbe(0.01f, kPoint);
  const NiBoxBV* apkBox[2] = {&kBoxA, &kBoxB};
  const NiPoint3* apkV[2] = {&kVA, &kVB};
  for (int n = 0; n < 2; ++n) {
    // The pair test takes non-const references but only reads the box.
    NiBoxBV& kBox = const_cast<NiBoxBV&>(*apkBox[n]);
    if (NiPairTests::BoxSphereTest(fTime, kBox, *apkV[n], kProbe, NiPoint3::ZERO)) continue;
    const NiBox& kShape = kBox.GetBox();
    NiPoint3 kCenter = kShape.m_kCenter + *apkV[n] * fAt;
    NiPoint3 kD = kPoint - kCenter;
    // The point is rebuilt from the box's centre at time fAt, one axis coordinate at a time.
    kPoint = kCenter;
    for (int i = 0; i < 3; ++i) {
      float fCoord = kShape.m_akAxis[i].Dot(kD), fExtent = kShape.m_afExtent[i];
      // With extent 2 the limit is 1.98: a coordinate of 1.99 becomes 2, one of 5 is pulled back
      // to 2, and 1.5 stays as it is.
      if (fCoord > 0.99f * fExtent) fCoord = fExtent;
      if (fCoord < -0.99f * fExtent) fCoord = -fExtent;
      kPoint += kShape.m_akAxis[i] * fCoord;
    }
  }
}

namespace NiPairTests {

NI_PAIR_TEST(BoxSphereTest) {
  const NiBox& kBox = static_cast<NiBoxBV&>(kBV0).GetBox();
  const NiSphere& kSphere = static_cast<NiSphereBV&>(kBV1).GetSphere();
  if (Contains(kBox, kSphere.m_kCenter)) return true;
  // Seen from the box, the sphere's centre sweeps a segment of length |kW| * fTime. The sphere
  // meets the box when that segment comes within the radius; without relative motion the segment
  // shrinks to a point.
  NiPoint3 kW = kV1 - kV0;
  float fR, afS[3];
  float fDist = kW != NiPoint3::ZERO
                    ? NiSquaredDistance::SegmentBox(NiSegment(kSphere.m_kCenter, kW * fTime), kBox, fR, afS[0], afS[1],
                                                    afS[2])
                    : NiSquaredDistance::PointBox(kSphere.m_kCenter, kBox, afS[0], afS[1], afS[2]);
  // Both sides are squared, and exact touching counts as a hit.
  return fDist <= kSphere.m_fRadius * kSphere.m_fRadius;
}

NI_PAIR_FIND(BoxSphereFind) {
  NiSphereBoxContactFinder kFinder(static_cast<NiBoxBV&>(kBV0), static_cast<NiSphereBV&>(kBV1), fTime,
                                   DERIVATIVE_STEP, TOLERANCE, ITERATIONS);
  // Find does the search and has to run before ReadContact hands out its result.
  kFinder.Find(kV0, kV1);
  return kFinder.ReadContact(fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

NI_PAIR_TEST(BoxCapsuleTest) {
  const NiBoxBV& kBox = static_cast<NiBoxBV&>(kBV0);
  const NiCapsuleBV& kCapsule = static_cast<NiCapsuleBV&>(kBV1);
  if (Contains(kBox.GetBox(), kCapsule.GetCenter())) return true;
  // The test runs the same search as BoxCapsuleFind but keeps just the outcome; a result other
  // than the two contact states answers false.
  NiCapsuleBoxContactFinder kFinder(kBox, kCapsule, fTime, DERIVATIVE_STEP, TOLERANCE, ITERATIONS);
  kFinder.Find(kV0, kV1);
  return kFinder.GetResult() == NiContactFinder::CONTACT_AT_START ||
         kFinder.GetResult() == NiContactFinder::CONTACT_AT_TIME;
}

NI_PAIR_FIND(BoxCapsuleFind) {
  NiCapsuleBoxContactFinder kFinder(static_cast<NiBoxBV&>(kBV0), static_cast<NiCapsuleBV&>(kBV1), fTime,
                                    DERIVATIVE_STEP, TOLERANCE, ITERATIONS);
  kFinder.Find(kV0, kV1);
  return kFinder.ReadContact(fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

NI_PAIR_TEST(BoxBoxTest) {
  return !NiBoxAxes::ApartOverStep(static_cast<NiBoxBV&>(kBV0).GetBox(), static_cast<NiBoxBV&>(kBV1).GetBox(),
                                   (kV1 - kV0) * fTime);
}

NI_PAIR_FIND(BoxBoxFind) {
  // Boxes that only pass each other are apart on an axis along the motion,
  // which the entry times below do not see.
  if (!BoxBoxTest(fTime, kBV0, kV0, kBV1, kV1)) return false;
  NiBoxBV& kBoxA = static_cast<NiBoxBV&>(kBV0);
  NiBoxBV& kBoxB = static_cast<NiBoxBV&>(kBV1);
  const NiBox& kA = kBoxA.GetBox();
  const NiBox& kB = kBoxB.GetBox();
  NiBoxAxes::Entry kEntry;
  // EPSILON as margin lets the earlier axis win near ties, so a face axis is preferred to an edge
  // pair that separates until practically the same time.
  if (!NiBoxAxes::LatestEntry(kA, kB, (kV1 - kV0) * fTime, fTime, EPSILON, kEntry)) return false;
  float fT = kEntry.fTime, fSide = kEntry.fSide;
  int iAxis = kEntry.iAxis;
  fIntrTime = fT;
  // Both centres at the moment of contact, in world space.
  NiPoint3 kCA = kA.m_kCenter + kV0 * fT, kCB = kB.m_kCenter + kV1 * fT;
  if (iAxis < 0) {
    // The boxes overlap at the start: the time is 0 and the point lies midway between the centres.
    kIntrPt = (kA.m_kCenter + kB.m_kCenter) * 0.5f;
    kNormal0 = MadeUnit(kIntrPt - kA.m_kCenter);
  } else if (iAxis < 3) {
    const NiPoint3& kAxis = kA.m_akAxis[iAxis];
    // A face of A is hit, so the contact is the corner of B reaching furthest back towards A. If B
    // is parallel to that face, it is the middle of B's edge or face.
    kIntrPt = Support(kB, kCB, kAxis * -fSide);
    // The box whose face is hit goes last, so the final snap is onto that face. The next branch
    // swaps the order for the same reason.
    NiBoxBV::ClampContactPoint(fTime, kBoxB, kV1, kBoxA, kV0, fT, kIntrPt);
    kNormal0 = kAxis * fSide;
  } else if (iAxis < 6) {
    const NiPoint3& kAxis = kB.m_akAxis[iAxis - 3];
    kIntrPt = Support(kA, kCA, kAxis * fSide);
    NiBoxBV::ClampContactPoint(fTime, kBoxA, kV0, kBoxB, kV1, fT, kIntrPt);
    // fSide tells on which side of the axis B lay, so the product points from A towards B.
    kNormal0 = kAxis * fSide;
  } else {
    int i = (iAxis - 6) / 3, j = (iAxis - 6) % 3;
    NiPoint3 kL = NiBoxAxes::Axis(kA, kB, iAxis) * fSide;
    // Skipping the edge's own axis gives the midpoint of the edge, from which fU is then measured.
    NiPoint3 kEdgeA = Support(kA, kCA, kL, i), kEdgeB = Support(kB, kCB, -kL, j);
    NiPoint3 kP = kEdgeB - kEdgeA;
    float fC = kA.m_akAxis[i].Dot(kB.m_akAxis[j]), fDenom = 1.0f - fC * fC;
    // Closest point of two lines with unit directions, as a distance along A's edge. For
    // directions x and y and kP = (2, 3, 1), fC is 0 and fU is 2. Nearly parallel edges would
    // divide by almost zero, so they keep the midpoint.
    float fU = std::fabs(fDenom) <= 1e-6f ? 0.0f : (kA.m_akAxis[i].Dot(kP) - fC * kB.m_akAxis[j].Dot(kP)) / fDenom;
    kIntrPt = kEdgeA + kA.m_akAxis[i] * fU;
    NiBoxBV::ClampContactPoint(fTime, kBoxA, kV0, kBoxB, kV1, fT, kIntrPt);
    kNormal0 = MadeUnit(kL);
  }
  // Normal 0 has been written by now whatever the flag says; the flag governs normal 1.
  if (!bCalcNormals) return true;
  kNormal1 = -kNormal0;
  return true;
}

NI_TRI_TEST(BoxTriTest) {
  const NiBox& kBox = static_cast<NiBoxBV&>(kBV).GetBox();
  TriangleAxes kTri(kVert0, kVert1, kVert2);
  // The box is held still and the triangle carries the relative velocity.
  NiPoint3 kW = kTriV - kV;
  for (int i = 0; i < 13; ++i) {
    NiPoint3 kL = kTri.Axis(kBox, i);
    float fCenter = kL.Dot(kBox.m_kCenter), fR = Radius(kBox, kL), fMin, fMax;
    kTri.Interval(kL, fMin, fMax);
    float fShift = kL.Dot(kW) * fTime;
    // The triangle must lie beyond the same side at the start and at the end of the step to be
    // ruled out by this axis.
    if (fMin > fCenter + fR && fMin + fShift > fCenter + fR) return false;
    if (fMax < fCenter - fR && fMax + fShift < fCenter - fR) return false;
  }
  return true;
}

NI_TRI_FIND(BoxTriFind) {
  const NiBox& kBox = static_cast<NiBoxBV&>(kBV).GetBox();
  TriangleAxes kTri(kVert0, kVert1, kVert2);
  NiPoint3 kW = kTriV - kV;
  float fT = 0.0f, fSide = 0.0f;
  int iAxis = -1;
  for (int i = 0; i < 13; ++i) {
    NiPoint3 kL = kTri.Axis(kBox, i);
    float fCenter = kL.Dot(kBox.m_kCenter), fR = Radius(kBox, kL), fMin, fMax;
    kTri.Interval(kL, fMin, fMax);
    float fSpeed = kL.Dot(kW), fShift = fSpeed * fTime;
    float fAt, fAxisSide;
    if (fMin > fCenter + fR) {
      if (fMin + fShift > fCenter + fR) return false;
      // fSpeed cannot be 0 here, since the interval crossed the limit during the step. With fMin =
      // 5, fCenter = 0, fR = 2 and fSpeed = -6 the time is 3 / 6 = 0.5.
      fAt = (fMin - fCenter - fR) / -fSpeed;
      fAxisSide = 1.0f;
    } else if (fMax < fCenter - fR) {
      if (fMax + fShift < fCenter - fR) return false;
      fAt = (fCenter - fR - fMax) / fSpeed;
      fAxisSide = -1.0f;
    } else {
      continue;
    }
    // The contact begins when the last separating axis gives way, hence the latest time; on a tie
    // the earlier axis stays.
    if (fAt > fT) {
      fT = fAt;
      iAxis = i;
      fSide = fAxisSide;
    }
  }
  fIntrTime = fT;
  NiPoint3 kBoxAt = kBox.m_kCenter + kV * fT, kTriMove = kTriV * fT;
  if (iAxis < 0) {
    kIntrPt = (kBox.m_kCenter + (kVert0 + kVert1 + kVert2) * (1.0f / 3.0f)) * 0.5f;
  } else if (iAxis == 0) {
    // The triangle's plane is hit, so the contact is the box's corner furthest towards it.
    kIntrPt = Support(kBox, kBoxAt, kTri.kNormal * fSide);
  } else if (iAxis < 4) {
    // The triangle's vertex nearest the box along the axis.
    const NiPoint3& kAxis = kBox.m_akAxis[iAxis - 1];
    // Heights of vertices 1 and 2 above vertex 0 along the axis. With the triangle on the positive
    // side the lowest is wanted: heights 2 and -1 pick vertex 2. On the negative side it is the
    // highest.
    float fE0 = kTri.akEdge[0].Dot(kAxis), fE1 = kTri.akEdge[1].Dot(kAxis);
    int iVert;
    if (fSide > 0.0f) {
      iVert = fE0 > 0.0f && fE1 >= 0.0f ? 0 : (fE0 < fE1 ? 1 : 2);
    } else {
      iVert = fE0 <= 0.0f && fE1 <= 0.0f ? 0 : (fE0 > fE1 ? 1 : 2);
    }
    kIntrPt = kTri.akVert[iVert] + kTriMove;
  } else {
    int i = (iAxis - 4) / 3, j = (iAxis - 4) % 3;
    NiPoint3 kL = kTri.Axis(kBox, iAxis) * fSide;
    // Edge j runs from its start vertex; the third vertex faces the box when nearer along L.
    static const int aiStart[3] = {0, 0, 1}, aiThird[3] = {2, 1, 0};
    const NiPoint3& kStart = kTri.akVert[aiStart[j]];
    const NiPoint3& kThird = kTri.akVert[aiThird[j]];
    NiPoint3 kFeature = kL.Dot(kThird) < kL.Dot(kStart) ? kThird : kStart;
    NiPoint3 kEdge = Support(kBox, kBoxAt, kL, i);
    const NiPoint3& kA = kBox.m_akAxis[i];
    const NiPoint3& kE = kTri.akEdge[j];
    // The line taken for the triangle runs through the chosen vertex parallel to edge j, moved to
    // the contact time.
    NiPoint3 kP = kFeature + kTriMove - kEdge;
    float fDenom = kA.Cross(kE).SqrLength();
    // The same closest-point formula as for two boxes, but the triangle's edge is not unit, so its
    // squared length enters. For kA = (1,0,0), kE = (0,2,0) and kP = (3,1,1) it gives 3 * 4 / 4 =
    // 3. Parallel edges keep the box edge's midpoint.
    float fU = fDenom > 0.0f ? (kA.Dot(kP) * kE.SqrLength() - kA.Dot(kE) * kE.Dot(kP)) / fDenom : 0.0f;
    kIntrPt = kEdge + kA * fU;
  }
  if (bCalcNormals) {
    // The normals follow the triangle's winding, whichever axis gave the contact: (0,0,0),
    // (1,0,0), (0,1,0) yields +z for normal 1 and -z for normal 0.
    kNormal1 = kTri.kNormal;
    kNormal1.Unitize();
    kNormal0 = -kNormal1;
  }
  return true;
}

}  // namespace NiPairTests
