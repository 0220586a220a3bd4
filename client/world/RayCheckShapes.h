#pragma once
// The volumes the world's target searches ask the physics scene about.
#include <algorithm>
#include <cmath>

#include "engine/physics/NiPhysXTypes.h"
#include "platform/physics/NxGeometry.h"

namespace raycheck {

// The unit vector, or the zero vector for one too short to turn.
inline NiPoint3 UnitOf(const NiPoint3& kVector) {
  const float fLength = kVector.Length();
  return fLength > 0.0f ? kVector * (1.0f / fLength) : NiPoint3::ZERO;
}

// Degrees between the direction, taken as given, and the way to the point.
// A direction longer than one can carry the dot product out of [-1, 1];
// acos of it would be NaN, which no angle limit ever refuses.
inline float WidelyAngle(const NiPoint3& kDirection, const NiPoint3& kToPoint) {
  const float fCos = std::clamp(kDirection.Dot(UnitOf(kToPoint)), -1.0f, 1.0f);
  return std::acos(fCos) * 180.0f / 3.1415927f;
}

// The bar before the origin. The direction is taken as given, also for the
// box's axes: the servers choose a skill's targets with the same box.
inline NxBox BarBox(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fWidth, float fLength) {
  NiPoint3 kThird = kDirection.Cross(NiPoint3(0.0f, 0.0f, 1.0f));
  if (kThird.Length() < 0.001f) kThird = kDirection.Cross(NiPoint3(0.0f, 1.0f, 0.0f));
  const NiPoint3 kSecond = kDirection.Cross(-kThird);
  NxBox kBox;
  kBox.center = ToNx(kOrigin + kDirection * (fLength * 0.5f));
  kBox.extents = NxVec3(fLength * 0.5f, fWidth * 0.5f, fWidth * 0.5f);
  const NiPoint3 akAxes[3] = {kDirection, kSecond, kThird};
  for (int c = 0; c < 3; ++c) {
    kBox.rot.m[0][c] = akAxes[c].x;
    kBox.rot.m[1][c] = akAxes[c].y;
    kBox.rot.m[2][c] = akAxes[c].z;
  }
  return kBox;
}

}  // namespace raycheck
