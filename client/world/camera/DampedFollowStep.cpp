/*
 * Computes one frame of a damped spring from its arguments alone, keeping no state between calls.
 */
#include "client/world/camera/DampedFollowStep.h"

#include <cmath>

NiPoint3 DampedFollowStep(const NiPoint3& follower, const NiPoint3& target, const NiPoint3& reference,
                          float frameTime, float spring, float damping, float rest, float limit,
                          bool limitOnlyOnLevel) {
  const NiPoint3 offset = follower - target;
  // Returning early here also keeps the divisions by length below away from zero.
  if (offset.SqrLength() < 0.1f) return follower;
  const float length = offset.Length();
  const NiPoint3 relative = (reference - target) * frameTime;
  const float force = (rest - length) * spring + offset.Dot(relative) * damping / length;
  float step = force * frameTime / 2.0f;
  // A step outside the range from -length to 0 is dropped, not clamped. With length 100, rest 60,
  // spring 2, time 0.1 and a reference on the target, the force is -80 and the step -4.
  if (step > 0.0f || step < -length) step = 0.0f;
  const NiPoint3 unit = offset * (1.0f / length);
  NiPoint3 next = follower + unit * step;
  if (limit > 0.0f) {
    NiPoint3 level = next - target;
    level.z = 0.0f;
    const bool steep = std::fabs(follower.z - target.z) >= 2.1f * limit;
    if (level.Length() > limit && !(limitOnlyOnLevel && steep)) next = target + offset * (limit / length);
  }
  return next;
}
