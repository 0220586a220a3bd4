/*
 * Builds, merges, transforms, tests and streams bounding spheres. The static tests compare centre
 * distance with radii. The moving tests reduce two spheres to one relative motion, RelativeMotion,
 * so that both work on the same quadratic in time: the squared centre distance against the squared
 * sum of the radii. Square roots and divisions are put off until a result needs them.
 */
#include "engine/system/NiBound.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiBinaryStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiTransform.h"

void NiBound::ComputeFromData(uint32_t uiCount, const NiPoint3* pkPoints) {
  if (uiCount == 0) {
    m_kCenter = NiPoint3::ZERO;
    m_fRadius = 0.0f;
    return;
  }
  NiPoint3 kMin = pkPoints[0];
  NiPoint3 kMax = pkPoints[0];
  for (uint32_t i = 1; i < uiCount; ++i) {
    const NiPoint3& kP = pkPoints[i];
    kMin = NiPoint3(std::min(kMin.x, kP.x), std::min(kMin.y, kP.y), std::min(kMin.z, kP.z));
    kMax = NiPoint3(std::max(kMax.x, kP.x), std::max(kMax.y, kP.y), std::max(kMax.z, kP.z));
  }
  m_kCenter = NiPoint3((kMin.x + kMax.x) * 0.5f, (kMin.y + kMax.y) * 0.5f, (kMin.z + kMax.z) * 0.5f);
  float fMaxSq = 0.0f;
  // The box centre is settled first, then a second pass finds the farthest point. Squares are
  // compared, so a single root is enough.
  for (uint32_t i = 0; i < uiCount; ++i) fMaxSq = std::max(fMaxSq, (pkPoints[i] - m_kCenter).SqrLength());
  m_fRadius = NiSqrt(fMaxSq);
}

void NiBound::Merge(const NiBound& kOther) {
  float fGrowth = kOther.m_fRadius - m_fRadius;
  NiPoint3 kDiff = m_kCenter - kOther.m_kCenter;
  float fDistSq = kDiff.SqrLength();
  // If the radii differ by at least the centre distance, one sphere holds the other. The sign of
  // the growth tells which; squaring drops it, hence the second test.
  if (fGrowth * fGrowth >= fDistSq) {
    if (fGrowth >= 0.0f) *this = kOther;
    return;
  }
  float fDist = NiSqrt(fDistSq);
  // With this sphere at x = 0, radius 1, and the other at x = 4, radius 2, the growth is 1 and the
  // factor 3/8, giving centre 2.5 and radius 3.5, which spans -1 to 6. Nearly equal centres are
  // kept, to avoid dividing by almost zero.
  if (fDist > 1e-6f) m_kCenter = kOther.m_kCenter + kDiff * ((fDist - fGrowth) / (2.0f * fDist));
  m_fRadius = (kOther.m_fRadius + fDist + m_fRadius) * 0.5f;
}

void NiBound::MergeAll(uint16_t usCount, const NiBound* pkBounds) {
  if (usCount == 0) return;
  *this = pkBounds[0];
  for (uint16_t i = 1; i < usCount; ++i) Merge(pkBounds[i]);
}

void NiBound::Update(const NiBound& kSource, const NiTransform& kTransform) {
  m_kCenter = kTransform * kSource.m_kCenter;
  // Rotation and translation keep lengths, so only the scale touches the radius.
  m_fRadius = kSource.m_fRadius * kTransform.m_fScale;
}

namespace {

// Slack for rounding, so that a sphere still encloses its equal or one touching it from inside.
constexpr float CONTAINMENT_TOLERANCE = 1e-4f;

// Sphere B relative to sphere A: offset c, velocity v and the sum R of the
// radii, with the squares and products the moving tests need.
struct RelativeMotion {
  RelativeMotion(const NiBound& kA, const NiPoint3& kVelocityA, const NiBound& kB, const NiPoint3& kVelocityB)
      : kOffset(kB.m_kCenter - kA.m_kCenter),
        kVelocity(kVelocityB - kVelocityA),
        fRadii(kA.m_fRadius + kB.m_fRadius),
        fOffsetSq(kOffset.SqrLength()),
        fSpeedSq(kVelocity.SqrLength()),
        fApproach(kOffset.Dot(kVelocity)),
        fRadiiSq(fRadii * fRadii) {}

  // Squared distance of the centres at time fTime.
  float DistanceSqAt(float fTime) const { return (2.0f * fApproach + fSpeedSq * fTime) * fTime + fOffsetSq; }
  // The closest approach lies after fTime.
  bool ClosestAfter(float fTime) const { return fApproach < -fSpeedSq * fTime; }

  // The order of these fields matters: members are initialised in declaration order, and the later
  // ones are computed from the earlier. A negative fApproach means the centres are closing in.
  NiPoint3 kOffset;
  NiPoint3 kVelocity;
  float fRadii;
  float fOffsetSq;
  float fSpeedSq;
  float fApproach;
  float fRadiiSq;
};

}  // namespace

bool NiBound::IsWithin(const NiBound& kOther) const { return kOther.Encloses(*this); }

bool NiBound::Encloses(const NiBound& kOther) const {
  float fDistance = (m_kCenter - kOther.m_kCenter).Length();
  return m_fRadius + CONTAINMENT_TOLERANCE >= fDistance + kOther.m_fRadius;
}

bool NiBound::TestMovingIntersect(float fTime, const NiBound& kA, const NiPoint3& kVelocityA, const NiBound& kB,
                                  const NiPoint3& kVelocityB) {
  RelativeMotion kM(kA, kVelocityA, kB, kVelocityB);
  // Without relative motion, or when moving apart, the distance is smallest at time 0, so the
  // present overlap decides.
  if (!(kM.fSpeedSq > 0.0f) || kM.fApproach > 0.0f) return kM.fOffsetSq <= kM.fRadiiSq;
  // The spheres are still closing at fTime, so the end position is the nearest they get.
  if (kM.ClosestAfter(fTime)) return kM.fRadiiSq >= kM.DistanceSqAt(fTime);
  // The least squared distance is c² - (c·v)²/v², here multiplied by v² to avoid the division.
  // With c = (5, 1, 0), v = (-1, 0, 0) and R = 2 this gives 26 - 25 = 1 <= 4, a hit.
  return kM.fOffsetSq * kM.fSpeedSq - kM.fApproach * kM.fApproach <= kM.fRadiiSq * kM.fSpeedSq;
}

bool NiBound::FindMovingIntersect(float fTime, const NiBound& kA, const NiPoint3& kVelocityA, const NiBound& kB,
                                  const NiPoint3& kVelocityB, float& fContactTime, NiPoint3& kContactPoint,
                                  bool bNormals, NiPoint3& kNormalA, NiPoint3& kNormalB) {
  RelativeMotion kM(kA, kVelocityA, kB, kVelocityB);
  bool bOverlapping = kM.fOffsetSq <= kM.fRadiiSq;
  float fHit = 0.0f;
  // Spheres that overlap at the start keep these values: time 0 and the midpoint of the centres.
  NiPoint3 kPoint = (kA.m_kCenter + kB.m_kCenter) * 0.5f;
  NiPoint3 kNormal = kM.kOffset;
  bool bApproaching = kM.fSpeedSq > 0.0f && kM.fApproach <= 0.0f;
  if (bApproaching && !bOverlapping) {
    if (kM.ClosestAfter(fTime) && kM.DistanceSqAt(fTime) > kM.fRadiiSq) return false;
    float fDiscriminant = kM.fApproach * kM.fApproach - (kM.fOffsetSq - kM.fRadiiSq) * kM.fSpeedSq;
    if (fDiscriminant < 0.0f) return false;
    // The smaller root is the first contact. With c = (10, 0, 0), v = (-2, 0, 0) and R = 2, the
    // discriminant is 400 - 96 * 4 = 16 and the time -(-20 + 4) / 4 = 4, when the centres are 2
    // apart.
    fHit = -(kM.fApproach + NiSqrt(fDiscriminant)) / kM.fSpeedSq;
    // Rounding can push the root slightly outside the interval.
    fHit = std::min(std::max(fHit, 0.0f), fTime);
    kNormal = kM.kOffset + kM.kVelocity * fHit;
    // From A's centre at the time of contact, along the line to B by A's share of the summed
    // radii.
    kPoint = kA.m_kCenter + kVelocityA * fHit + kNormal * (kA.m_fRadius / kM.fRadii);
  } else if (!bOverlapping) {
    return false;
  }
  fContactTime = fHit;
  kContactPoint = kPoint;
  if (bNormals) {
    kNormal.Unitize();
    kNormalA = kNormal;
    kNormalB = -kNormal;
  }
  return true;
}

bool NiBound::LoadFromStream(NiBinaryStream& kStream) {
  // Relies on x, y and z lying next to each other as three floats. A short read returns false but
  // may already have changed part of the sphere.
  unsigned int uiRead = kStream.ReadArray(&m_kCenter.x, 3);
  uiRead += kStream.ReadArray(&m_fRadius, 1);
  return uiRead == 4 * sizeof(float);
}

bool NiBound::SaveToStream(NiBinaryStream& kStream) const {
  unsigned int uiWritten = kStream.WriteArray(&m_kCenter.x, 3);
  uiWritten += kStream.WriteArray(&m_fRadius, 1);
  return uiWritten == 4 * sizeof(float);
}

char* NiBound::GetDebugString(const char* pcName) const {
  // The fixed text takes 12 characters and a float under %g at most 12, so name + 65 holds 12 + 48
  // and the terminator.
  return NiMakeDebugText(std::strlen(pcName) + 65, "%s = (%g, %g, %g) , %g", pcName,
                         static_cast<double>(m_kCenter.x), static_cast<double>(m_kCenter.y),
                         static_cast<double>(m_kCenter.z), static_cast<double>(m_fRadius));
}
