/*
 * Computes squared distances between points, segments, boxes, triangles and parallelogram patches,
 * and returns the parameters of the nearest points through reference arguments. The point and
 * segment queries on flat shapes first try a direct solution; when its parameters fall out of
 * range, they turn to edges and segment ends and keep the smallest candidate in a Best. The
 * triangle-patch query is built on the segment queries, which in turn use the segment-segment and
 * point queries. Box queries work in the box's own axes, where LineBox solves for the infinite
 * line before the result is limited to the segment. No state outlives a call.
 */
#include "engine/collision/NiSquaredDistance.h"

#include <cmath>
#include <initializer_list>

#include "engine/collision/NiBox.h"
#include "engine/collision/NiParallelogramPatch.h"
#include "engine/collision/NiSegment.h"
#include "engine/collision/NiTriangle.h"

namespace {

// A NaN fails both comparisons and is passed through unchanged.
float Clamp01(float f) { return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

// The parameter in [0, 1] that minimises a t^2 + 2 b t (a >= 0).
float MinimiseOnUnit(float fA, float fB) { return fA > 0.0f ? Clamp01(-fB / fA) : (fB < 0.0f ? 1.0f : 0.0f); }

// Keeps the smallest of a run of candidates; the first wins a tie.
struct Best {
  // The largest finite float, so an ordinary first candidate is accepted.
  float fDist = 3.4028235e38f;
  // Stays all zero if no candidate is accepted.
  float afParam[4] = {};
  bool Offer(float fCandidate, float f0, float f1, float f2 = 0.0f, float f3 = 0.0f) {
    // The negated less-than turns away a NaN candidate as well as a tie.
    if (!(fCandidate < fDist)) return false;
    fDist = fCandidate;
    afParam[0] = f0;
    afParam[1] = f1;
    afParam[2] = f2;
    afParam[3] = f3;
    return true;
  }
};

// Where the line origin + r D meets the plane origin + s E0 + t E1; false
// when the line runs along the plane (relative tolerance 1e-5) or, with a
// minimum given, when the determinant of the normal equations in (r, s, t),
// (D.N)^2, falls below it.
bool LinePlane(const NiSegment& kSegment, const NiPoint3& kOrigin, const NiPoint3& kE0, const NiPoint3& kE1,
               float& fR, float& fS, float& fT, float fMinNormalDet = 0.0f) {
  const NiPoint3& kD = kSegment.m_kDirection;
  NiPoint3 kN = kE0.Cross(kE1);
  float fDet = kD.Dot(kN);
  // A zero-length direction or parallel edges make both sides 0, which also fails here, so the
  // divisions below never see a zero determinant. The outputs are untouched on failure.
  if (!(std::fabs(fDet) > 1e-5f * kN.Length() * kD.Length())) return false;
  if (!(fDet * fDet >= fMinNormalDet)) return false;
  NiPoint3 kQ = kOrigin - kSegment.m_kOrigin;
  // Cramer's rule, with D.N as the shared determinant. A segment from (0, 0, 2) along (0, 0, -4)
  // against the plane with edges x and y through the origin has fDet = -4 and Q.N = -2, so r =
  // 0.5.
  fR = kQ.Dot(kN) / fDet;
  fS = -kD.Dot(kQ.Cross(kE1)) / fDet;
  fT = -kD.Dot(kE0.Cross(kQ)) / fDet;
  return true;
}

// The closest points of a line and a box, in box coordinates with every
// direction component made non-negative by reflecting its axis. Each case
// leaves in P the box point and in fParam the line parameter.
struct LineBox {
  // P enters as the line's origin and leaves as the nearest box point; D is the line's direction
  // and E the half extents.
  float P[3], D[3], E[3];
  // fSqr is added to by the cases and never reset, so one LineBox serves one Solve.
  float fSqr = 0.0f, fParam = 0.0f;

  // Meant for axes along which the line does not move: the gap there is the same for the whole
  // line, so its square can be added on its own.
  void Clamp(int i) {
    if (P[i] < -E[i]) {
      fSqr += (P[i] + E[i]) * (P[i] + E[i]);
      P[i] = -E[i];
    } else if (P[i] > E[i]) {
      fSqr += (P[i] - E[i]) * (P[i] - E[i]);
      P[i] = E[i];
    }
  }

  // The line meets the plane P[i0] = E[i0] first; i1 and i2 the other axes.
  void Face(int i0, int i1, int i2, const float* PmE) {
    float PpE[3] = {P[0] + E[0], P[1] + E[1], P[2] + E[2]};
    // Asks whether the other coordinate is still at or above -E where the line meets the face
    // plane, multiplied through by D[i0] to avoid a division. The upper limit needs no test,
    // because this plane is the first one met.
    bool bIn1 = D[i0] * PpE[i1] >= D[i1] * PmE[i0];
    bool bIn2 = D[i0] * PpE[i2] >= D[i2] * PmE[i0];
    if (bIn1 && bIn2) {
      // The line passes through the face itself, so fSqr gains nothing.
      float fInv = 1.0f / D[i0];
      P[i1] -= D[i1] * PmE[i0] * fInv;
      P[i2] -= D[i2] * PmE[i0] * fInv;
      P[i0] = E[i0];
      fParam = -PmE[i0] * fInv;
    } else if (bIn1) {
      FaceEdge(i0, i1, i2, PmE, PpE);
    } else if (bIn2) {
      FaceEdge(i0, i2, i1, PmE, PpE);
    } else if (EdgeReach(i0, i1, i2, PmE, PpE) >= 0.0f) {
      FaceEdge(i0, i1, i2, PmE, PpE);
    } else if (EdgeReach(i0, i2, i1, PmE, PpE) >= 0.0f) {
      FaceEdge(i0, i2, i1, PmE, PpE);
    } else {
      // The nearest points on both edges fall before their low ends, which leaves the corner the
      // two edges share.
      Corner(i0, i1, i2, PmE[i0], PpE[i1], PpE[i2]);
      P[i0] = E[i0];
      P[i1] = -E[i1];
      P[i2] = -E[i2];
    }
  }

  // How far along the edge (P[i0] = E[i0], P[iLow] = -E[iLow]) the line's
  // nearest point lies, times the squared length of the direction in that
  // plane.
  float EdgeReach(int i0, int iAlong, int iLow, const float* PmE, const float* PpE) const {
    // The reach is measured from the low end, P[iAlong] = -E[iAlong]. Leaving it multiplied by
    // fLen lets callers test its sign or its far limit without dividing.
    float fLen = D[i0] * D[i0] + D[iLow] * D[iLow];
    return fLen * PpE[iAlong] - D[iAlong] * (D[i0] * PmE[i0] + D[iLow] * PpE[iLow]);
  }

  // The nearest box point lies on the edge along iAlong at P[i0] = E[i0],
  // P[iLow] = -E[iLow], or at its far end.
  void FaceEdge(int i0, int iAlong, int iLow, const float* PmE, const float* PpE) {
    float fLen = D[i0] * D[i0] + D[iLow] * D[iLow];
    float fReach = EdgeReach(i0, iAlong, iLow, PmE, PpE);
    // The edge is 2 E[iAlong] long, and that length is scaled by fLen to match fReach.
    if (fReach <= 2.0f * fLen * E[iAlong]) {
      float fT = fReach / fLen;
      Corner(i0, iAlong, iLow, PmE[i0], PpE[iAlong] - fT, PpE[iLow]);
      // Goes from a distance along the edge back to a coordinate about the centre: with an extent
      // of 3, fT = 4 becomes 1.
      P[iAlong] = fT - E[iAlong];
    } else {
      // Beyond the far end the fixed point is the corner at +E[iAlong], hence the offset from PmE
      // instead of PpE.
      Corner(i0, iAlong, iLow, PmE[i0], PmE[iAlong], PpE[iLow]);
      P[iAlong] = E[iAlong];
    }
    P[i0] = E[i0];
    P[iLow] = -E[iLow];
  }

  // The line against a fixed box point at offsets (f0, f1, f2) along
  // axes (i0, i1, i2).
  void Corner(int i0, int i1, int i2, float f0, float f1, float f2) {
    // Minimises |f + r D|^2, which gives r = -(D.f) / |D|^2 and a minimum of |f|^2 + (D.f) r. With
    // D = (1, 1, 0) and offsets (2, 0, 0), fDelta is 2, r is -1 and 4 - 2 = 2 is added. P is left
    // for the caller to set.
    float fLen = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
    float fDelta = D[i0] * f0 + D[i1] * f1 + D[i2] * f2;
    fParam = -fDelta / fLen;
    fSqr += f0 * f0 + f1 * f1 + f2 * f2 + fDelta * fParam;
  }

  // Three positive components: the face the line leaves through decides.
  void NoZeros() {
    float PmE[3] = {P[0] - E[0], P[1] - E[1], P[2] - E[2]};
    // The line reaches P[i] = E[i] at r = -PmE[i] / D[i]; multiplying across by the positive
    // components compares two such values without dividing. With P = 0, D = (1, 1, 1) and E = (1,
    // 2, 3), axis 0 comes first, at r = 1.
    if (D[1] * PmE[0] >= D[0] * PmE[1]) {
      if (D[2] * PmE[0] >= D[0] * PmE[2])
        Face(0, 1, 2, PmE);
      else
        Face(2, 0, 1, PmE);
    } else {
      if (D[2] * PmE[1] >= D[1] * PmE[2])
        Face(1, 2, 0, PmE);
      else
        Face(2, 0, 1, PmE);
    }
  }

  // D[i2] is 0: the line runs in planes of fixed P[i2].
  void OneZero(int i0, int i1, int i2) {
    // The same first-plane comparison as in NoZeros, for the two axes that move.
    if (D[i1] * (P[i0] - E[i0]) >= D[i0] * (P[i1] - E[i1]))
      PlaneFace(i0, i1);
    else
      PlaneFace(i1, i0);
    // The offset on the third axis is constant and perpendicular to the plane just solved, so its
    // square simply adds.
    Clamp(i2);
  }

  // In the plane of axes iOut and iOther, the line meets P[iOut] = E[iOut]
  // first.
  void PlaneFace(int iOut, int iOther) {
    float fPmE = P[iOut] - E[iOut], fPpE = P[iOther] + E[iOther];
    float fProd = D[iOther] * fPmE;
    // Not negative when the line is at or below -E[iOther] on reaching the plane; the nearest box
    // point in this plane is then the corner.
    float fDelta = fProd - D[iOut] * fPpE;
    P[iOut] = E[iOut];
    if (fDelta >= 0.0f) {
      float fInvLen = 1.0f / (D[iOut] * D[iOut] + D[iOther] * D[iOther]);
      // fDelta is the 2D cross product of the direction and the offset from the corner, so its
      // square over the squared length is the squared perpendicular distance.
      fSqr += fDelta * fDelta * fInvLen;
      P[iOther] = -E[iOther];
      fParam = -(D[iOut] * fPmE + D[iOther] * fPpE) * fInvLen;
    } else {
      float fInv = 1.0f / D[iOut];
      P[iOther] -= fProd * fInv;
      fParam = -fPmE * fInv;
    }
  }

  // Only D[i0] is positive.
  void TwoZeros(int i0, int i1, int i2) {
    // Moving along one axis, the line is equally near at any point between the two faces; the
    // point on the high face is the one reported.
    fParam = (E[i0] - P[i0]) / D[i0];
    P[i0] = E[i0];
    Clamp(i1);
    Clamp(i2);
  }

  // Picks the case by which components are positive. The caller must have reflected the negative
  // ones first, since a negative component would be taken for zero here.
  void Solve() {
    bool b0 = D[0] > 0.0f, b1 = D[1] > 0.0f, b2 = D[2] > 0.0f;
    if (b0 && b1 && b2) {
      NoZeros();
    } else if (b0 && b1) {
      OneZero(0, 1, 2);
    } else if (b0 && b2) {
      OneZero(0, 2, 1);
    } else if (b1 && b2) {
      OneZero(1, 2, 0);
    } else if (b0) {
      TwoZeros(0, 1, 2);
    } else if (b1) {
      TwoZeros(1, 0, 2);
    } else if (b2) {
      TwoZeros(2, 0, 1);
    } else {
      // Without a direction the line is a single point, and fParam keeps its 0.
      for (int i = 0; i < 3; ++i) Clamp(i);
    }
  }
};

}  // namespace

namespace NiSquaredDistance {

// Compares the unscaled projection with the squared length and divides only strictly inside the
// segment. A zero-length segment gives fT0 = 0 and takes the first branch, so nothing is divided
// by zero. For direction (4, 0, 0) from the origin and point (1, 2, 0), fT0 is 4, fLen2 is 16, fT
// is 0.25 and the result is 4.
float PointSegment(const NiPoint3& kPoint, const NiSegment& kSegment, float& fT) {
  NiPoint3 kDiff = kPoint - kSegment.m_kOrigin;
  const NiPoint3& kDir = kSegment.m_kDirection;
  float fT0 = kDiff.Dot(kDir), fLen2 = kDir.SqrLength();
  if (fT0 <= 0.0f) {
    fT = 0.0f;
  } else if (fT0 >= fLen2) {
    fT = 1.0f;
    kDiff = kDiff - kDir;
  } else {
    fT = fT0 / fLen2;
    kDiff = kDiff - kDir * fT;
  }
  return kDiff.SqrLength();
}

// Minimises |kDelta + s D0 - t D1|^2 over the unit square of (s, t); the five dot products are the
// coefficients of that quadratic.
float SegmentSegment(const NiSegment& kSeg0, const NiSegment& kSeg1, float& fS, float& fT) {
  const NiPoint3& kD0 = kSeg0.m_kDirection;
  const NiPoint3& kD1 = kSeg1.m_kDirection;
  NiPoint3 kDelta = kSeg0.m_kOrigin - kSeg1.m_kOrigin;
  float fA = kD0.SqrLength(), fM = kD0.Dot(kD1), fC = kD1.SqrLength();
  float fD = kDelta.Dot(kD0), fE = kDelta.Dot(kD1);

  // Near-parallel directions leave the determinant too small to divide by. One parameter is then
  // pinned to an end and the other found by projection.
  if (kD0.Cross(kD1).SqrLength() <= 1e-6f) {
    fS = fT = 0.0f;
    if (fM >= 0.0f) {
      if (fA <= -fD) {
        fS = 1.0f;
      } else if (fD <= 0.0f) {
        // With both directions (2, 0, 0) and origins (0, 0, 0) and (1, 1, 0), fD is -2 and fA is
        // 4, so s = 0.5 faces the second origin at squared distance 1.
        fS = -fD / fA;
      } else {
        fT = fM <= fD ? 1.0f : fD / fM;
      }
    } else if (fD < 0.0f) {
      // The directions oppose here. If the first segment stops short of the second's origin, its
      // end is pinned and t is solved for; with fD >= 0 both origins are already the nearest ends.
      if (-fD <= fA) {
        fS = -fD / fA;
      } else {
        fS = 1.0f;
        fT = fD + fA <= fM ? 1.0f : (fD + fA) / fM;
      }
    }
  } else {
    float fDet = std::fabs(fA * fC - fM * fM);
    // Numerators of s and t, compared with 0 and fDet so that the division happens only for a
    // solution inside the square.
    float fSN = fM * fE - fC * fD, fTN = fA * fE - fM * fD;
    if (fSN >= 0.0f && fSN <= fDet && fTN >= 0.0f && fTN <= fDet) {
      fS = fSN / fDet;
      fT = fTN / fDet;
    } else {
      // The minimum lies on an edge of the unit square of (s, t).
      Best kBest;
      float fCandidate;
      // Fixes s and then t at 0 and at 1, minimising over the free parameter each time.
      for (float fEdge : {0.0f, 1.0f}) {
        float fEdgeT = MinimiseOnUnit(fC, -(fM * fEdge + fE));
        fCandidate = (kSeg0.GetPoint(fEdge) - kSeg1.GetPoint(fEdgeT)).SqrLength();
        kBest.Offer(fCandidate, fEdge, fEdgeT);
        float fEdgeS = MinimiseOnUnit(fA, fD - fM * fEdge);
        fCandidate = (kSeg0.GetPoint(fEdgeS) - kSeg1.GetPoint(fEdge)).SqrLength();
        kBest.Offer(fCandidate, fEdgeS, fEdge);
      }
      fS = kBest.afParam[0];
      fT = kBest.afParam[1];
    }
  }
  // Measured from the final parameters, so the distance matches the points handed back.
  return (kSeg0.GetPoint(fS) - kSeg1.GetPoint(fT)).SqrLength();
}

// Clamps the point's coordinates in the box frame and adds the squared overshoots, which needs
// unit, mutually perpendicular axes. A coordinate of 5 against an extent of 3 becomes 3 and adds
// 4; a point inside the box gives 0 and its own coordinates.
float PointBox(const NiPoint3& kPoint, const NiBox& kBox, float& fS0, float& fS1, float& fS2) {
  NiPoint3 kDiff = kPoint - kBox.m_kCenter;
  float* apfS[3] = {&fS0, &fS1, &fS2};
  float fSum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float fX = kDiff.Dot(kBox.m_akAxis[i]), fE = kBox.m_afExtent[i];
    if (fX < -fE) {
      fSum += (fX + fE) * (fX + fE);
      fX = -fE;
    } else if (fX > fE) {
      fSum += (fX - fE) * (fX - fE);
      fX = fE;
    }
    *apfS[i] = fX;
  }
  return fSum;
}

float SegmentBox(const NiSegment& kSegment, const NiBox& kBox, float& fR, float& fS0, float& fS1, float& fS2) {
  NiPoint3 kDiff = kSegment.m_kOrigin - kBox.m_kCenter;
  LineBox kLine;
  bool abReflected[3];
  for (int i = 0; i < 3; ++i) {
    kLine.P[i] = kDiff.Dot(kBox.m_akAxis[i]);
    kLine.D[i] = kSegment.m_kDirection.Dot(kBox.m_akAxis[i]);
    kLine.E[i] = kBox.m_afExtent[i];
    abReflected[i] = kLine.D[i] < 0.0f;
    if (abReflected[i]) {
      // The box is symmetric about its centre, so negating both origin and direction on an axis
      // keeps the distance and the line parameter.
      kLine.P[i] = -kLine.P[i];
      kLine.D[i] = -kLine.D[i];
    }
  }
  kLine.Solve();
  // Squared distance to a box is convex along a line, so if the line's minimum lies outside the
  // segment, the end on that side is nearest. fSqr belongs to the infinite line and is dropped in
  // favour of a point query.
  if (kLine.fParam < 0.0f) {
    fR = 0.0f;
    return PointBox(kSegment.m_kOrigin, kBox, fS0, fS1, fS2);
  }
  if (kLine.fParam > 1.0f) {
    fR = 1.0f;
    return PointBox(kSegment.GetPoint(1.0f), kBox, fS0, fS1, fS2);
  }
  float* apfS[3] = {&fS0, &fS1, &fS2};
  // Undoes the reflection, so the coordinates refer to the real box axes.
  for (int i = 0; i < 3; ++i) *apfS[i] = abReflected[i] ? -kLine.P[i] : kLine.P[i];
  fR = kLine.fParam;
  return kLine.fSqr;
}

float PointTriangle(const NiPoint3& kPoint, const NiTriangle& kTriangle, float& fS, float& fT) {
  const NiPoint3& kE0 = kTriangle.m_kEdge0;
  const NiPoint3& kE1 = kTriangle.m_kEdge1;
  NiPoint3 kDiff = kTriangle.m_kOrigin - kPoint;
  float fA = kE0.SqrLength(), fB = kE0.Dot(kE1), fC = kE1.SqrLength();
  float fD = kE0.Dot(kDiff), fE = kE1.Dot(kDiff);
  float fDet = std::fabs(fA * fC - fB * fB);
  float fSN = fB * fE - fC * fD, fTN = fB * fD - fA * fE;
  // Projects the point onto the plane and accepts it if it falls within the triangle. A triangle
  // without area has fDet = 0 and goes to the edge search, which does not divide by it.
  if (fDet > 0.0f && fSN >= 0.0f && fTN >= 0.0f && fSN + fTN <= fDet) {
    fS = fSN / fDet;
    fT = fTN / fDet;
  } else {
    // Outside: the nearest point lies on an edge.
    Best kBest;
    float fCandidate;
    float fU;
    fCandidate = PointSegment(kPoint, NiSegment(kTriangle.m_kOrigin, kE0), fU);
    kBest.Offer(fCandidate, fU, 0.0f);
    fCandidate = PointSegment(kPoint, NiSegment(kTriangle.m_kOrigin, kE1), fU);
    kBest.Offer(fCandidate, 0.0f, fU);
    fCandidate = PointSegment(kPoint, NiSegment(kTriangle.m_kOrigin + kE0, kE1 - kE0), fU);
    // The third edge runs from the end of edge 0 to the end of edge 1, so fU = 0.25 along it is
    // (s, t) = (0.75, 0.25).
    kBest.Offer(fCandidate, 1.0f - fU, fU);
    fS = kBest.afParam[0];
    fT = kBest.afParam[1];
  }
  return (kTriangle.GetPoint(fS, fT) - kPoint).SqrLength();
}

float SegmentTriangle(const NiSegment& kSegment, const NiTriangle& kTriangle, float& fR, float& fS, float& fT) {
  const NiPoint3& kO = kTriangle.m_kOrigin;
  const NiPoint3& kE0 = kTriangle.m_kEdge0;
  const NiPoint3& kE1 = kTriangle.m_kEdge1;
  // LinePlane has to come first, because the range checks read the parameters it writes; if they
  // fail, those values are overwritten below.
  if (LinePlane(kSegment, kO, kE0, kE1, fR, fS, fT) && fR >= 0.0f && fR <= 1.0f && fS >= 0.0f && fT >= 0.0f &&
      fS + fT <= 1.0f) {
    return 0.0f;
  }
  // Apart: the nearest points involve an edge of the triangle or an end of
  // the segment.
  Best kBest;
  float fCandidate;
  float fU, fV;
  fCandidate = SegmentSegment(kSegment, NiSegment(kO, kE0), fU, fV);
  kBest.Offer(fCandidate, fU, fV, 0.0f);
  fCandidate = SegmentSegment(kSegment, NiSegment(kO, kE1), fU, fV);
  kBest.Offer(fCandidate, fU, 0.0f, fV);
  fCandidate = SegmentSegment(kSegment, NiSegment(kO + kE0, kE1 - kE0), fU, fV);
  // Same mapping as for the third edge in PointTriangle, with the segment's own parameter in
  // front.
  kBest.Offer(fCandidate, fU, 1.0f - fV, fV);
  // The ends matter when the segment stops short of the triangle's interior or runs parallel above
  // it, where no edge need be nearest.
  fCandidate = PointTriangle(kSegment.m_kOrigin, kTriangle, fU, fV);
  kBest.Offer(fCandidate, 0.0f, fU, fV);
  fCandidate = PointTriangle(kSegment.GetPoint(1.0f), kTriangle, fU, fV);
  kBest.Offer(fCandidate, 1.0f, fU, fV);
  fR = kBest.afParam[0];
  fS = kBest.afParam[1];
  fT = kBest.afParam[2];
  return kBest.fDist;
}

float PointParallelogram(const NiPoint3& kPoint, const NiParallelogramPatch& kPatch, float& fS, float& fT) {
  const NiPoint3& kE0 = kPatch.m_kEdge0;
  const NiPoint3& kE1 = kPatch.m_kEdge1;
  float fA = kE0.SqrLength(), fC = kE1.SqrLength(), fM = kE0.Dot(kE1);
  float fDet = std::fabs(fA * fC - fM * fM);
  // fDet is the squared area of the patch; close to zero its edges are parallel and the solution
  // below would divide by almost nothing.
  if (fDet < 1e-5f) {
    // Flat patch: measure against its longer edge.
    if (fC <= fA) {
      fT = 0.0f;
      return PointSegment(kPoint, NiSegment(kPatch.m_kOrigin, kE0), fS);
    }
    fS = 0.0f;
    return PointSegment(kPoint, NiSegment(kPatch.m_kOrigin, kE1), fT);
  }
  NiPoint3 kDiff = kPoint - kPatch.m_kOrigin;
  float fD = kE0.Dot(kDiff), fE = kE1.Dot(kDiff);
  float fSN = fC * fD - fM * fE, fTN = fA * fE - fM * fD;
  if (fSN >= 0.0f && fSN <= fDet && fTN >= 0.0f && fTN <= fDet) {
    fS = fSN / fDet;
    fT = fTN / fDet;
  } else {
    Best kBest;
    float fCandidate;
    // One turn covers an edge along E0 at t = fEdge and an edge along E1 at s = fEdge, so two
    // turns cover the four sides.
    for (float fEdge : {0.0f, 1.0f}) {
      float fU;
      fCandidate = PointSegment(kPoint, NiSegment(kPatch.GetPoint(0.0f, fEdge), kE0), fU);
      kBest.Offer(fCandidate, fU, fEdge);
      fCandidate = PointSegment(kPoint, NiSegment(kPatch.GetPoint(fEdge, 0.0f), kE1), fU);
      kBest.Offer(fCandidate, fEdge, fU);
    }
    fS = kBest.afParam[0];
    fT = kBest.afParam[1];
  }
  return (kPatch.GetPoint(fS, fT) - kPoint).SqrLength();
}

float SegmentParallelogram(const NiSegment& kSegment, const NiParallelogramPatch& kPatch, float& fR, float& fS,
                           float& fT) {
  const NiPoint3& kE0 = kPatch.m_kEdge0;
  const NiPoint3& kE1 = kPatch.m_kEdge1;
  // Unlike SegmentTriangle, this also asks for a minimum determinant, so a segment almost parallel
  // to the patch is handled by the candidates below.
  if (LinePlane(kSegment, kPatch.m_kOrigin, kE0, kE1, fR, fS, fT, 1e-5f) && fR >= 0.0f && fR <= 1.0f && fS >= 0.0f &&
      fS <= 1.0f && fT >= 0.0f && fT <= 1.0f) {
    // Measured between the two computed points, so the result may carry a small rounding error
    // instead of an exact 0.
    return (kSegment.GetPoint(fR) - kPatch.GetPoint(fS, fT)).SqrLength();
  }
  // Apart: an edge of the patch or an end of the segment holds the minimum.
  Best kBest;
  float fCandidate;
  float fU, fV;
  fCandidate = SegmentSegment(kSegment, NiSegment(kPatch.m_kOrigin, kE0), fU, fV);
  kBest.Offer(fCandidate, fU, fV, 0.0f);
  fCandidate = SegmentSegment(kSegment, NiSegment(kPatch.m_kOrigin, kE1), fU, fV);
  kBest.Offer(fCandidate, fU, 0.0f, fV);
  // The sides opposite the first two start one edge further on, which fixes t and then s at 1.
  fCandidate = SegmentSegment(kSegment, NiSegment(kPatch.m_kOrigin + kE1, kE0), fU, fV);
  kBest.Offer(fCandidate, fU, fV, 1.0f);
  fCandidate = SegmentSegment(kSegment, NiSegment(kPatch.m_kOrigin + kE0, kE1), fU, fV);
  kBest.Offer(fCandidate, fU, 1.0f, fV);
  fCandidate = PointParallelogram(kSegment.m_kOrigin, kPatch, fU, fV);
  kBest.Offer(fCandidate, 0.0f, fU, fV);
  fCandidate = PointParallelogram(kSegment.GetPoint(1.0f), kPatch, fU, fV);
  kBest.Offer(fCandidate, 1.0f, fU, fV);
  fR = kBest.afParam[0];
  fS = kBest.afParam[1];
  fT = kBest.afParam[2];
  return kBest.fDist;
}

// For two flat convex shapes, a nearest or crossing pair can be found with at least one point on
// an edge. Three triangle edges against the patch and four patch edges against the triangle
// therefore suffice. A Best entry holds the triangle's pair first, then the patch's.
float TriangleParallelogram(const NiTriangle& kTriangle, const NiParallelogramPatch& kPatch, float& fTriS,
                            float& fTriT, float& fPatchS, float& fPatchT) {
  const NiPoint3& kO = kTriangle.m_kOrigin;
  const NiPoint3& kE0 = kTriangle.m_kEdge0;
  const NiPoint3& kE1 = kTriangle.m_kEdge1;
  Best kBest;
  float fCandidate;
  float fR, fS, fT;
  fCandidate = SegmentParallelogram(NiSegment(kO, kE0), kPatch, fR, fS, fT);
  kBest.Offer(fCandidate, fR, 0.0f, fS, fT);
  fCandidate = SegmentParallelogram(NiSegment(kO, kE1), kPatch, fR, fS, fT);
  kBest.Offer(fCandidate, 0.0f, fR, fS, fT);
  fCandidate = SegmentParallelogram(NiSegment(kO + kE0, kE1 - kE0), kPatch, fR, fS, fT);
  kBest.Offer(fCandidate, 1.0f - fR, fR, fS, fT);
  const NiPoint3& kP0 = kPatch.m_kEdge0;
  const NiPoint3& kP1 = kPatch.m_kEdge1;
  // The roles swap from here: fR now runs along a patch edge, while fS and fT belong to the
  // triangle.
  fCandidate = SegmentTriangle(NiSegment(kPatch.m_kOrigin, kP0), kTriangle, fR, fS, fT);
  kBest.Offer(fCandidate, fS, fT, fR, 0.0f);
  fCandidate = SegmentTriangle(NiSegment(kPatch.m_kOrigin, kP1), kTriangle, fR, fS, fT);
  kBest.Offer(fCandidate, fS, fT, 0.0f, fR);
  fCandidate = SegmentTriangle(NiSegment(kPatch.m_kOrigin + kP1, kP0), kTriangle, fR, fS, fT);
  kBest.Offer(fCandidate, fS, fT, fR, 1.0f);
  fCandidate = SegmentTriangle(NiSegment(kPatch.m_kOrigin + kP0, kP1), kTriangle, fR, fS, fT);
  kBest.Offer(fCandidate, fS, fT, 1.0f, fR);
  fTriS = kBest.afParam[0];
  fTriT = kBest.afParam[1];
  fPatchS = kBest.afParam[2];
  fPatchT = kBest.afParam[3];
  return kBest.fDist;
}

}  // namespace NiSquaredDistance
