/*
 * Projects two boxes onto candidate axes and compares the distance of their centres with the sum
 * of their half-lengths. A is held still while B carries the whole relative motion, so each
 * projection is linear in time.
 */
#include "engine/collision/NiBoxAxes.h"

#include <cmath>

namespace NiBoxAxes {

NiPoint3 Axis(const NiBox& kA, const NiBox& kB, int iAxis) {
  if (iAxis < 3) return kA.m_akAxis[iAxis];
  if (iAxis < 6) return kB.m_akAxis[iAxis - 3];
  // Parallel axes give a zero vector. Distance and radii are then both 0, and the strict
  // comparisons below never count that as separation.
  return kA.m_akAxis[(iAxis - 6) / 3].Cross(kB.m_akAxis[(iAxis - 6) % 3]);
}

float Radius(const NiBox& kBox, const NiPoint3& kAxis) {
  float fRadius = 0.0f;
  for (int i = 0; i < 3; ++i) fRadius += std::fabs(kBox.m_afExtent[i]) * std::fabs(kBox.m_akAxis[i].Dot(kAxis));
  return fRadius;
}

bool ApartOverStep(const NiBox& kA, const NiBox& kB, const NiPoint3& kMove) {
  NiPoint3 kD = kB.m_kCenter - kA.m_kCenter;
  for (int i = 0; i < AXIS_COUNT; ++i) {
    NiPoint3 kL = Axis(kA, kB, i);
    float fP0 = kL.Dot(kD), fP1 = fP0 + kL.Dot(kMove), fR = Radius(kA, kL) + Radius(kB, kL);
    // Being beyond the same side at both ends of the step means being there throughout, as the
    // projection is linear.
    if ((fP0 > fR && fP1 > fR) || (fP0 < -fR && fP1 < -fR)) return true;
  }
  // Along these the projection does not change during the step.
  for (int i = 0; i < 6; ++i) {
    NiPoint3 kL = kMove.Cross(i < 3 ? kA.m_akAxis[i] : kB.m_akAxis[i - 3]);
    if (std::fabs(kL.Dot(kD)) > Radius(kA, kL) + Radius(kB, kL)) return true;
  }
  return false;
}

bool LatestEntry(const NiBox& kA, const NiBox& kB, const NiPoint3& kMove, float fTime, float fMargin, Entry& kEntry) {
  kEntry = Entry();
  NiPoint3 kD = kB.m_kCenter - kA.m_kCenter;
  for (int i = 0; i < AXIS_COUNT; ++i) {
    NiPoint3 kL = Axis(kA, kB, i);
    float fP0 = kL.Dot(kD), fP1 = fP0 + kL.Dot(kMove), fR = Radius(kA, kL) + Radius(kB, kL);
    float fAt, fSide;
    if (fP0 > fR) {
      if (fP1 > fR) return false;
      // With fP0 = 10, fP1 = -2, fR = 4 and a step of 1, this is (4 - 10) / (-2 - 10) = 0.5.
      fAt = (fR - fP0) * fTime / (fP1 - fP0);
      fSide = 1.0f;
    } else if (fP0 < -fR) {
      if (fP1 < -fR) return false;
      fAt = (-fR - fP0) * fTime / (fP1 - fP0);
      fSide = -1.0f;
    } else {
      continue;
    }
    if (fAt > kEntry.fTime + fMargin) kEntry = Entry{fAt, i, fSide};
  }
  return true;
}

}  // namespace NiBoxAxes
