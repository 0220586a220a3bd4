/*
 * Tests two triangles moving at constant velocities by projecting them on candidate separating
 * axes. Set must run first, as it prepares the edges, normals and relative motion that the other
 * methods share. VisitAxes feeds the axes to VisitAxis, which rejects the pair if they stay apart
 * on one for the whole time limit, and otherwise may record when they meet on it. FindIntersect
 * takes the latest of those times, and ContactPoint rebuilds the touching place from the
 * projections saved with it.
 */
#include "engine/collision/NiMovingTrianglePair.h"

#include <cmath>

namespace {

using Sorted = NiMovingTrianglePair::Sorted;
constexpr float TOL = NiMovingTrianglePair::TOLERANCE;

// Ties go to the vertex order the comparisons fix.
Sorted Sort(float fA, float fB, float fC) {
  // Returns the values in ascending order with the vertex each came from: 0, 5, 3 gives values 0,
  // 3, 5 and vertices 0, 2, 1.
  if (fB <= fC) {
    if (fA <= fB) return {{fA, fB, fC}, {0, 1, 2}};
    if (fA <= fC) return {{fB, fA, fC}, {1, 0, 2}};
    return {{fB, fC, fA}, {1, 2, 0}};
  }
  if (fA <= fC) return {{fA, fC, fB}, {0, 2, 1}};
  if (fA <= fB) return {{fC, fA, fB}, {2, 0, 1}};
  return {{fC, fB, fA}, {2, 1, 0}};
}

// The projections of a triangle's two edges on an axis. Where the axis is
// built perpendicular to an edge (or to the face) that projection is zero
// exactly, so rounding cannot split an edge or face contact into a vertex.
void EdgeProjections(const NiPoint3& kAxis, const NiPoint3* pkEdge, int iFlat, float& fB, float& fC) {
  fB = iFlat == 0 || iFlat == NiMovingTrianglePair::FLAT_FACE ? 0.0f : kAxis.Dot(pkEdge[0]);
  // Edge 2 is edge 1 minus edge 0, so an axis perpendicular to it gives both edges the same
  // projection; copying fB makes them equal to the bit.
  fC = iFlat == 1 || iFlat == NiMovingTrianglePair::FLAT_FACE ? 0.0f : (iFlat == 2 ? fB : kAxis.Dot(pkEdge[1]));
}

// A touching feature: one vertex, an edge of two, or the face.
struct Feature {
  // With a count of 1 only the first index means anything, and with 3 neither does.
  int iCount;
  int aiVertex[2];
};

Feature Top(const Sorted& kS) {
  // The comparisons are exact on purpose: they rely on EdgeProjections giving equal values for a
  // flat edge or face.
  if (kS.afValue[2] > kS.afValue[1]) return {1, {kS.aiVertex[2], 0}};
  if (kS.afValue[1] > kS.afValue[0]) return {2, {kS.aiVertex[1], kS.aiVertex[2]}};
  return {3, {0, 0}};
}

Feature Bottom(const Sorted& kS) {
  if (kS.afValue[0] < kS.afValue[1]) return {1, {kS.aiVertex[0], 0}};
  if (kS.afValue[1] < kS.afValue[2]) return {2, {kS.aiVertex[0], kS.aiVertex[1]}};
  return {3, {0, 0}};
}

// Where the segment from A to B crosses the edge from O along E, both within
// their lengths, in the plane of normal N; the parameter on the edge.
bool EdgesCross(const NiPoint3& kO, const NiPoint3& kE, const NiPoint3& kA, const NiPoint3& kB, const NiPoint3& kN,
                float& fLambda) {
  NiPoint3 kF = kB - kA, kQ = kA - kO;
  // Solves O + lambda * E = A + mu * F by cross products. A denominator near zero means parallel
  // edges, which count as not crossing and leave fLambda unset.
  float fDenom = kE.Cross(kF).Dot(kN);
  if (std::fabs(fDenom) <= TOL) return false;
  fLambda = kQ.Cross(kF).Dot(kN) / fDenom;
  float fMu = kQ.Cross(kE).Dot(kN) / fDenom;
  return fLambda >= 0.0f && fLambda <= 1.0f && fMu >= 0.0f && fMu <= 1.0f;
}

}  // namespace

void NiMovingTrianglePair::Set(const NiPoint3* const* ppkTriangle0, const NiPoint3& kVelocity0,
                               const NiPoint3* const* ppkTriangle1, const NiPoint3& kVelocity1) {
  for (int i = 0; i < 3; ++i) {
    // Only pointers are kept, to the vertices here and to the velocities below, so the caller's
    // objects must outlive the later queries.
    m_apkV[0][i] = ppkTriangle0[i];
    m_apkV[1][i] = ppkTriangle1[i];
  }
  m_apkVelocity[0] = &kVelocity0;
  m_apkVelocity[1] = &kVelocity1;
  for (int n = 0; n < 2; ++n) {
    m_akEdge[n][0] = *m_apkV[n][1] - *m_apkV[n][0];
    m_akEdge[n][1] = *m_apkV[n][2] - *m_apkV[n][0];
    m_akEdge[n][2] = m_akEdge[n][1] - m_akEdge[n][0];
    m_akNormal[n] = m_akEdge[n][0].Cross(m_akEdge[n][1]);
  }
  m_kOffset = *m_apkV[1][0] - *m_apkV[0][0];
  m_kRelative = kVelocity1 - kVelocity0;
  m_uiContactAxis = 0;
}

bool NiMovingTrianglePair::VisitAxis(const NiPoint3& kAxis, const NiPoint3& kOffset, const NiPoint3& kRelative,
                                     uint32_t uiBit, bool bRecord, int iFlat0, int iFlat1) {
  float fB0, fC0, fB1, fC1;
  EdgeProjections(kAxis, m_akEdge[0], iFlat0, fB0, fC0);
  EdgeProjections(kAxis, m_akEdge[1], iFlat1, fB1, fC1);
  // Triangle 0's first vertex is the origin of the projection, and triangle 1 starts at the offset
  // between the first vertices. Only relative motion matters, so triangle 0 is treated as still.
  Sorted k0 = Sort(0.0f, fB0, fC0);
  float fBase = kAxis.Dot(kOffset);
  Sorted k1 = Sort(fBase, fBase + fB1, fBase + fC1);
  float fSpeed = kAxis.Dot(kRelative), fT = m_fTimeLimit;
  float fMin0 = k0.afValue[0], fMax0 = k0.afValue[2], fMin1 = k1.afValue[0], fMax1 = k1.afValue[2];
  float fAt;
  if (fMin1 > fMax0) {
    if (fMax0 < fMin1 + fSpeed * fT) return false;
    // The speed cannot be zero here, since the gap passed the check above. With a maximum of 1, a
    // minimum of 4 and a speed of -2, they meet at (1 - 4) / -2 = 1.5.
    fAt = (fMax0 - fMin1) / fSpeed;
  } else if (fMax1 < fMin0) {
    if (fMin0 > fMax1 + fSpeed * fT) return false;
    fAt = (fMin0 - fMax1) / fSpeed;
  } else {
    return true;
  }
  // Contact needs overlap on every axis, so the latest meeting time wins. The strict comparison
  // keeps the earlier axis on a tie, which favours the face normals visited first.
  if (bRecord && fAt > m_fContactTime) {
    m_fContactTime = fAt;
    m_uiContactAxis = uiBit;
    m_akSaved[0] = k0;
    m_akSaved[1] = k1;
  }
  return true;
}

bool NiMovingTrianglePair::VisitAxes(bool bRecord) {
  const NiPoint3 &kN0 = m_akNormal[0], &kN1 = m_akNormal[1];
  if (!VisitAxis(kN0, m_kOffset, m_kRelative, 1, bRecord, FLAT_FACE, NONE_FLAT) ||
      !VisitAxis(kN1, m_kOffset, m_kRelative, 2, bRecord, NONE_FLAT, FLAT_FACE)) {
    return false;
  }
  // Parallel normals would make the edge cross products all point along the normal or vanish,
  // telling nothing about separation within the plane.
  if (kN0.Cross(kN1).SqrLength() > TOL) {
    uint32_t uiBit = 4;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j, uiBit <<= 1) {
        if (!VisitAxis(m_akEdge[0][i].Cross(m_akEdge[1][j]), m_kOffset, m_kRelative, uiBit, bRecord, i, j)) {
          return false;
        }
      }
    }
    return true;
  }
  // Parallel planes: the in-plane axes at the moment the planes coincide.
  NiPoint3 kOffset = m_kOffset, kRelative = m_kRelative;
  float fApproach = kN0.Dot(kRelative);
  if (std::fabs(fApproach) > TOL) {
    // Moves the offset to the moment the planes meet: a normal offset of 6 closing at -2 advances
    // it by 3 times the relative velocity. With the motion then zeroed, the in-plane axes can only
    // reject, so the recorded contact stays on a face normal.
    kOffset += kRelative * (-kN0.Dot(kOffset) / fApproach);
    kRelative = NiPoint3::ZERO;
  }
  const uint32_t auiBits1[3] = {0x4000, 0x8000, 0x10000}, auiBits0[3] = {2048, 4096, 8192};
  for (int j = 0; j < 3; ++j) {
    if (!VisitAxis(kN1.Cross(m_akEdge[1][j]), kOffset, kRelative, auiBits1[j], bRecord, NONE_FLAT, j)) return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!VisitAxis(kN0.Cross(m_akEdge[0][i]), kOffset, kRelative, auiBits0[i], bRecord, i, NONE_FLAT)) return false;
  }
  return true;
}

bool NiMovingTrianglePair::TestIntersect(float fTime) {
  m_fTimeLimit = fTime;
  return VisitAxes(false);
}

bool NiMovingTrianglePair::FindIntersect(float fTime, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals,
                                         NiPoint3& kNormal0, NiPoint3& kNormal1) {
  m_fTimeLimit = fTime;
  // VisitAxis only ever raises the time and replaces the axis, so both must be cleared before each
  // search.
  m_fContactTime = 0.0f;
  m_uiContactAxis = 0;
  if (!VisitAxes(true)) return false;
  fIntrTime = m_fContactTime;
  kIntrPt = ContactPoint();
  if (bCalcNormals) {
    // These are the triangles' own face normals, not the axis on which contact was found.
    kNormal0 = m_akNormal[0];
    kNormal0.Unitize();
    kNormal1 = m_akNormal[1];
    kNormal1.Unitize();
  }
  return true;
}

bool NiMovingTrianglePair::InsideAt(const NiPoint3& kPoint, int iTriangle, const NiPoint3& kOrigin) const {
  const NiPoint3& kN = m_akNormal[iTriangle];
  NiPoint3 kD = kPoint - kOrigin;
  // These are the point's barycentric weights scaled by the squared normal length, so comparing
  // their sum with that length avoids a division. Points on the border count as inside, and any
  // offset along the normal drops out.
  float fS = kD.Cross(m_akEdge[iTriangle][1]).Dot(kN), fR = m_akEdge[iTriangle][0].Cross(kD).Dot(kN);
  return fS >= 0.0f && fR >= 0.0f && fS + fR <= kN.SqrLength();
}

NiPoint3 NiMovingTrianglePair::ContactPoint() const {
  const NiPoint3* const* ppk0 = m_apkV[0];
  const NiPoint3* const* ppk1 = m_apkV[1];
  if (m_uiContactAxis == 0) {
    // No axis was recorded, so the triangles overlapped on all of them at the start; the centroid
    // of the smaller one stands for the contact.
    int iSmaller = m_akNormal[0].SqrLength() <= m_akNormal[1].SqrLength() ? 0 : 1;
    const NiPoint3* const* ppk = m_apkV[iSmaller];
    return (*ppk[0] + *ppk[1] + *ppk[2]) * (1.0f / 3.0f);
  }
  float fT = m_fContactTime;
  NiPoint3 kMove0 = *m_apkVelocity[0] * fT, kMove1 = *m_apkVelocity[1] * fT, kShift = m_kRelative * fT;
  // The saved projections are from the start, and translation does not change the order of the
  // vertices. If triangle 1 began above, its bottom feature meets the top of triangle 0.
  bool bAbove = m_akSaved[1].afValue[0] > m_akSaved[0].afValue[2];
  Feature k0 = bAbove ? Top(m_akSaved[0]) : Bottom(m_akSaved[0]);
  Feature k1 = bAbove ? Bottom(m_akSaved[1]) : Top(m_akSaved[1]);
  // A single vertex settles the point whatever it touches, and it moves with its own triangle's
  // velocity to reach world space.
  if (k0.iCount == 1) return *ppk0[k0.aiVertex[0]] + kMove0;
  if (k1.iCount == 1) return *ppk1[k1.aiVertex[0]] + kMove1;
  // Triangle 1 seen from triangle 0 at the contact time.
  NiPoint3 kOrigin1 = *ppk1[0] + kShift;
  if (k0.iCount == 2 && k1.iCount == 2) {
    const NiPoint3 &kP0 = *ppk0[k0.aiVertex[0]], &kP1 = *ppk0[k0.aiVertex[1]];
    const NiPoint3 &kQ0 = *ppk1[k1.aiVertex[0]], &kQ1 = *ppk1[k1.aiVertex[1]];
    NiPoint3 kE = kP1 - kP0;
    float fAlong = m_akNormal[1].Dot(kE);
    // Edges that are not parallel meet where triangle 0's edge passes through triangle 1's plane.
    // The sum is done with triangle 0 held still, so kMove0 brings the result back to world space.
    if (std::fabs(fAlong) > TOL) return kP0 + kMove0 + kE * (m_akNormal[1].Dot(kQ0 + kShift - kP0) / fAlong);
    float fA = (kQ0 + kShift - kP0).Dot(kE), fB = (kQ1 + kShift - kP1).Dot(kE);
    if (fB >= fA) return fA >= 0.0f ? kQ0 + kMove1 : kP0 + kMove0;
    return fB >= 0.0f ? kQ1 + kMove1 : kP0 + kMove0;
  }
  if (k0.iCount == 2) {
    // An edge of triangle 0 on the face of triangle 1.
    for (int i = 0; i < 2; ++i) {
      const NiPoint3& kP = *ppk0[k0.aiVertex[i]];
      if (InsideAt(kP, 1, kOrigin1)) return kP + kMove0;
    }
    // Both ends lie outside, so an edge touching the face must cross two of its three sides. At
    // least one of those is side 0 or 1, which is why side 2 is not tried.
    for (int k = 0; k < 2; ++k) {
      float fDenom = m_akNormal[0].Dot(m_akEdge[1][k]);
      if (std::fabs(fDenom) <= TOL) continue;
      float fLambda = m_akNormal[0].Dot(*ppk0[k0.aiVertex[0]] - kOrigin1) / fDenom;
      if (fLambda >= 0.0f && fLambda <= 1.0f) return *ppk1[0] + kMove1 + m_akEdge[1][k] * fLambda;
    }
    return *ppk1[0] + kMove1;
  }
  if (k1.iCount == 2) {
    // An edge of triangle 1 on the face of triangle 0.
    for (int i = 0; i < 2; ++i) {
      const NiPoint3& kQ = *ppk1[k1.aiVertex[i]];
      // The shift brings the vertex into triangle 0's resting frame for the test, while the
      // returned point uses triangle 1's real motion.
      if (InsideAt(kQ + kShift, 0, *ppk0[0])) return kQ + kMove1;
    }
    for (int k = 0; k < 2; ++k) {
      float fDenom = m_akNormal[1].Dot(m_akEdge[0][k]);
      if (std::fabs(fDenom) <= TOL) continue;
      float fLambda = m_akNormal[1].Dot(*ppk1[k1.aiVertex[0]] + kShift - *ppk0[0]) / fDenom;
      if (fLambda >= 0.0f && fLambda <= 1.0f) return *ppk0[0] + kMove0 + m_akEdge[0][k] * fLambda;
    }
    return *ppk0[0] + kMove0;
  }
  // Face on face.
  for (int i = 0; i < 3; ++i) {
    if (InsideAt(*ppk1[i] + kShift, 0, *ppk0[0])) return *ppk1[i] + kMove1;
  }
  static const int aiEdge[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& aiEnds : aiEdge) {
    // Two sides are enough here too, because a segment with both ends outside that crosses the
    // triangle meets at least one of them.
    for (int k = 0; k < 2; ++k) {
      float fLambda;
      if (EdgesCross(*ppk0[0], m_akEdge[0][k], *ppk1[aiEnds[0]] + kShift, *ppk1[aiEnds[1]] + kShift, m_akNormal[0],
                     fLambda)) {
        return *ppk0[0] + kMove0 + m_akEdge[0][k] * fLambda;
      }
    }
  }
  // For touching faces, no vertex of triangle 1 inside and no crossing leaves triangle 0 lying
  // within triangle 1, so its first vertex is on both.
  return *ppk0[0] + kMove0;
}
