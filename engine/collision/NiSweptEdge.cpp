/*
 * Tests the edges of a translating triangle against a still one over a time step and keeps the
 * earliest hit it finds. A moving edge sweeps a parallelogram, which NiSweptEdgePlane cuts with
 * the still triangle's plane into a segment of times and points. NiSweptEdgeCrossing then uses
 * barycentric weights to look for where that segment enters the triangle. fBest and kPoint carry
 * over from edge to edge, so the caller must set fBest to its time limit beforehand.
 */
#include "engine/collision/NiSweptEdge.h"

#include "engine/system/NiPoint3.h"

void NiBarycentric(const NiPoint3& kV0, const NiPoint3& kV1, const NiPoint3& kV2, const NiPoint3& kPoint,
                   float afWeight[3]) {
  NiPoint3 kU = kV1 - kV2, kW = kV0 - kV2, kQ = kPoint - kV2;
  float fUU = kU.SqrLength(), fWW = kW.SqrLength(), fUW = kU.Dot(kW), fQU = kQ.Dot(kU), fQW = kQ.Dot(kW);
  float fDenom = fUU * fWW - fUW * fUW;
  // A still triangle without area holds no point.
  if (fDenom == 0.0f) {
    // Negative weights read as outside, so NiSweptEdgeCrossing rejects the edge.
    afWeight[0] = afWeight[1] = afWeight[2] = -1.0f;
    return;
  }
  afWeight[0] = (fQW * fUU - fQU * fUW) / fDenom;
  afWeight[1] = (fQU * fWW - fQW * fUW) / fDenom;
  afWeight[2] = 1.0f - afWeight[0] - afWeight[1];
}

namespace {

struct Crossings {
  float afTime[2];
  NiPoint3 akPoint[2];
  int iCount = 0;
  void Add(float fTime, const NiPoint3& kPoint) {
    afTime[iCount] = fTime;
    akPoint[iCount] = kPoint;
    ++iCount;
  }
};

// One side of the swept quad from (time A, P) to (time B, Q) with plane
// values dP and dQ; true when the side settles the segment at once.
bool Side(float fDP, float fDQ, float fTimeA, float fTimeB, const NiPoint3& kP, const NiPoint3& kQ, Crossings& kOut) {
  // Both ends lie strictly on one side of the plane.
  if (fDP * fDQ > 0.0f) return false;
  if (fDP == 0.0f && fDQ == 0.0f) {
    // The whole side lies in the plane, so its two ends replace a crossing stored earlier.
    kOut.iCount = 0;
    kOut.Add(fTimeA, kP);
    kOut.Add(fTimeB, kQ);
    return true;
  }
  // Plane values 2 and -6 put the crossing at 2 / 8 = 0.25 of the way. The divisor cannot be zero,
  // as equal values have returned above.
  float fAlong = fDP / (fDP - fDQ);
  kOut.Add(fTimeA + (fTimeB - fTimeA) * fAlong, kP + (kQ - kP) * fAlong);
  return kOut.iCount == 2;
}

}  // namespace

bool NiSweptEdgePlane(float fStep, const NiPoint3& kNormal, float fConstant, const NiPoint3& kVelocity,
                      const NiPoint3& kE0, const NiPoint3& kE1, float& fTimeA, NiPoint3& kPointA, float& fTimeB,
                      NiPoint3& kPointB) {
  NiPoint3 kMove = kVelocity * fStep;
  NiPoint3 kE0End = kE0 + kMove, kE1End = kE1 + kMove;
  auto F = [&](const NiPoint3& kX) { return kNormal.Dot(kX) - fConstant; };
  float fD00 = F(kE0), fD10 = F(kE1), fD01 = F(kE0End), fD11 = F(kE1End);
  Crossings kOut;
  // The short-circuit stops at the second crossing, which keeps Crossings within its two slots.
  Side(fD00, fD10, 0.0f, 0.0f, kE0, kE1, kOut) || Side(fD00, fD01, 0.0f, fStep, kE0, kE0End, kOut) ||
      Side(fD10, fD11, 0.0f, fStep, kE1, kE1End, kOut) || Side(fD01, fD11, fStep, fStep, kE0End, kE1End, kOut);
  if (kOut.iCount == 0) return false;
  // Puts the earlier crossing in A; a lone crossing serves as both ends.
  int iA = 0, iB = kOut.iCount - 1;
  if (kOut.afTime[iB] < kOut.afTime[iA]) {
    iA = 1;
    iB = 0;
  }
  fTimeA = kOut.afTime[iA];
  kPointA = kOut.akPoint[iA];
  fTimeB = kOut.afTime[iB];
  kPointB = kOut.akPoint[iB];
  return true;
}

bool NiSweptEdgeCrossing(const NiPoint3& kE0, const NiPoint3& kE1, const NiPoint3* const* ppkStill,
                         const NiPoint3& kNormal, float fConstant, const NiPoint3& kVelocity, float fStep, float& fBest,
                         NiPoint3& kPoint) {
  float fTimeA, fTimeB;
  NiPoint3 kA, kB;
  if (!NiSweptEdgePlane(fStep, kNormal, fConstant, kVelocity, kE0, kE1, fTimeA, kA, fTimeB, kB)) return false;
  float afA[3], afB[3];
  NiBarycentric(*ppkStill[0], *ppkStill[1], *ppkStill[2], kA, afA);
  NiBarycentric(*ppkStill[0], *ppkStill[1], *ppkStill[2], kB, afB);
  // The first negative weight names an edge that A lies outside of; -1 means A is inside and is
  // itself the hit.
  int iOut = afA[0] < 0.0f ? 0 : (afA[1] < 0.0f ? 1 : (afA[2] < 0.0f ? 2 : -1));
  if (iOut < 0) {
    if (fTimeA < fBest) {
      fBest = fTimeA;
      kPoint = kA;
    }
    return true;
  }
  // Clip the segment where it enters the triangle across the first outside edge.
  if (afB[iOut] < 0.0f) return false;
  // Where the weight reaches zero: -1 at A and 3 at B give 0.25. The signs differ or B is zero, so
  // the divisor is not zero.
  float fLambda = afA[iOut] / (afA[iOut] - afB[iOut]);
  for (int i = 0; i < 3; ++i) {
    if (i != iOut && afA[i] + fLambda * (afB[i] - afA[i]) < 0.0f) return false;
  }
  float fTime = (1.0f - fLambda) * fTimeA + fLambda * fTimeB;
  if (fTime < fBest) {
    fBest = fTime;
    kPoint = kA * (1.0f - fLambda) + kB * fLambda;
  }
  // True reports a hit even when an earlier one keeps its place in fBest.
  return true;
}

bool NiSweptEdgeTriangle(const NiPoint3* const* ppkMoving, const NiPoint3* const* ppkStill, const NiPoint3& kVelocity,
                         float fStep, float& fBest, NiPoint3& kPoint) {
  // Left unnormalised, since only signs and ratios of plane values are used.
  NiPoint3 kNormal = (*ppkStill[1] - *ppkStill[0]).Cross(*ppkStill[2] - *ppkStill[0]);
  float fConstant = kNormal.Dot(*ppkStill[0]);
  static const int aiEdge[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  bool bFound = false;
  for (const auto& aiEnds : aiEdge) {
    // The call stands before bFound so that it runs for every edge; the other way round, a first
    // hit would hide an earlier one.
    bFound = NiSweptEdgeCrossing(*ppkMoving[aiEnds[0]], *ppkMoving[aiEnds[1]], ppkStill, kNormal, fConstant, kVelocity,
                                 fStep, fBest, kPoint) ||
             bFound;
  }
  return bFound;
}
