#include "engine/collision/NiSquaredDistance.h"

#include <algorithm>
#include <cmath>

#include "engine/collision/NiBox.h"
#include "engine/collision/NiParallelogramPatch.h"
#include "engine/collision/NiSegment.h"
#include "engine/collision/NiTriangle.h"

namespace {

float Clamp01(float f) { return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

// The parameter in [0, 1] that minimises a t^2 + 2 b t (a >= 0).
float MinimiseOnUnit(float fA, float fB) { return fA > 0.0f ? Clamp01(-fB / fA) : (fB < 0.0f ? 1.0f : 0.0f); }

// Keeps the smallest of a run of candidates; the first wins a tie.
struct Best {
  float fDist = 3.4028235e38f;
  float afParam[4] = {};
  bool Offer(float fCandidate, float f0, float f1, float f2 = 0.0f, float f3 = 0.0f) {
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
// when the line runs along the plane (relative tolerance 1e-5).
bool LinePlane(const NiSegment& kSegment, const NiPoint3& kOrigin, const NiPoint3& kE0, const NiPoint3& kE1,
               float& fR, float& fS, float& fT) {
  const NiPoint3& kD = kSegment.m_kDirection;
  NiPoint3 kN = kE0.Cross(kE1);
  float fDet = kD.Dot(kN);
  if (!(std::fabs(fDet) > 1e-5f * kN.Length() * kD.Length())) return false;
  NiPoint3 kQ = kOrigin - kSegment.m_kOrigin;
  fR = kQ.Dot(kN) / fDet;
  fS = -kD.Dot(kQ.Cross(kE1)) / fDet;
  fT = -kD.Dot(kE0.Cross(kQ)) / fDet;
  return true;
}

// One axis of a box: the distance term of x against [-e, e] as a quadratic
// in the segment parameter, given which side x lies on.
struct BoxAxis {
  float fP, fD, fE;
};

}  // namespace

namespace NiSquaredDistance {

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

float SegmentSegment(const NiSegment& kSeg0, const NiSegment& kSeg1, float& fS, float& fT) {
  const NiPoint3& kD0 = kSeg0.m_kDirection;
  const NiPoint3& kD1 = kSeg1.m_kDirection;
  NiPoint3 kDelta = kSeg0.m_kOrigin - kSeg1.m_kOrigin;
  float fA = kD0.SqrLength(), fM = kD0.Dot(kD1), fC = kD1.SqrLength();
  float fD = kDelta.Dot(kD0), fE = kDelta.Dot(kD1);

  if (kD0.Cross(kD1).SqrLength() <= 1e-6f) {
    fS = fT = 0.0f;
    if (fM >= 0.0f) {
      if (fA <= -fD) {
        fS = 1.0f;
      } else if (fD <= 0.0f) {
        fS = -fD / fA;
      } else {
        fT = fM <= fD ? 1.0f : fD / fM;
      }
    } else if (fD < 0.0f) {
      if (-fD <= fA) {
        fS = -fD / fA;
      } else {
        fS = 1.0f;
        fT = fD + fA <= fM ? 1.0f : (fD + fA) / fM;
      }
    }
  } else {
    float fDet = std::fabs(fA * fC - fM * fM);
    float fSN = fM * fE - fC * fD, fTN = fA * fE - fM * fD;
    if (fSN >= 0.0f && fSN <= fDet && fTN >= 0.0f && fTN <= fDet) {
      fS = fSN / fDet;
      fT = fTN / fDet;
    } else {
      // The minimum lies on an edge of the unit square of (s, t).
      Best kBest;
      float fCandidate;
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
  return (kSeg0.GetPoint(fS) - kSeg1.GetPoint(fT)).SqrLength();
}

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
  // The distance along the segment is convex and quadratic between the
  // parameters where a coordinate crosses a face plane: minimise each stretch
  // between them.
  NiPoint3 kDiff = kSegment.m_kOrigin - kBox.m_kCenter;
  BoxAxis akAxis[3];
  float afBreak[8];
  int iBreaks = 0;
  afBreak[iBreaks++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    akAxis[i] = {kDiff.Dot(kBox.m_akAxis[i]), kSegment.m_kDirection.Dot(kBox.m_akAxis[i]), kBox.m_afExtent[i]};
    if (akAxis[i].fD == 0.0f) continue;
    for (float fFace : {-akAxis[i].fE, akAxis[i].fE}) {
      float fAt = (fFace - akAxis[i].fP) / akAxis[i].fD;
      if (fAt > 0.0f && fAt < 1.0f) afBreak[iBreaks++] = fAt;
    }
  }
  afBreak[iBreaks++] = 1.0f;
  // At most eight: sorted in place (std::sort's unrolled insertion pass
  // reads as if past the array to g++'s bounds check).
  for (int i = 1; i < iBreaks; ++i)
    for (int j = i; j > 0 && afBreak[j - 1] > afBreak[j]; --j) std::swap(afBreak[j - 1], afBreak[j]);

  Best kBest;
  float fCandidate;
  for (int n = 0; n + 1 < iBreaks; ++n) {
    float fLow = afBreak[n], fHigh = afBreak[n + 1], fMid = 0.5f * (fLow + fHigh);
    float fA = 0.0f, fB = 0.0f;
    for (const BoxAxis& kAxis : akAxis) {
      float fX = kAxis.fP + fMid * kAxis.fD;
      if (fX < -kAxis.fE || fX > kAxis.fE) {
        float fFace = fX < -kAxis.fE ? -kAxis.fE : kAxis.fE;
        fA += kAxis.fD * kAxis.fD;
        fB += kAxis.fD * (kAxis.fP - fFace);
      }
    }
    float fAt = fA > 0.0f ? std::min(std::max(-fB / fA, fLow), fHigh) : fLow;
    float fS[3];
    fCandidate = PointBox(kSegment.GetPoint(fAt), kBox, fS[0], fS[1], fS[2]);
    kBest.Offer(fCandidate, fAt, 0.0f);
  }
  fR = kBest.afParam[0];
  return PointBox(kSegment.GetPoint(fR), kBox, fS0, fS1, fS2);
}

float PointTriangle(const NiPoint3& kPoint, const NiTriangle& kTriangle, float& fS, float& fT) {
  const NiPoint3& kE0 = kTriangle.m_kEdge0;
  const NiPoint3& kE1 = kTriangle.m_kEdge1;
  NiPoint3 kDiff = kTriangle.m_kOrigin - kPoint;
  float fA = kE0.SqrLength(), fB = kE0.Dot(kE1), fC = kE1.SqrLength();
  float fD = kE0.Dot(kDiff), fE = kE1.Dot(kDiff);
  float fDet = std::fabs(fA * fC - fB * fB);
  float fSN = fB * fE - fC * fD, fTN = fB * fD - fA * fE;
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
  kBest.Offer(fCandidate, fU, 1.0f - fV, fV);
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
  if (LinePlane(kSegment, kPatch.m_kOrigin, kE0, kE1, fR, fS, fT) && fR >= 0.0f && fR <= 1.0f && fS >= 0.0f &&
      fS <= 1.0f && fT >= 0.0f && fT <= 1.0f) {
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
