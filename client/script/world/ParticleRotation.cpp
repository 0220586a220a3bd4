/*
 * Multiplies axis rotations onto the identity in X, Y, Z order, which must stay because matrix
 * products do not commute; angles (0, 0, 1.5) return the Z rotation alone.
 */
#include "client/script/world/ParticleRotation.h"

NiMatrix3 ParticleRotation(const NiPoint3& kAngles) {
  NiMatrix3 kRotation = NiMatrix3::IDENTITY;
  NiMatrix3 kAxis;
  if (kAngles.x != 0.0f) {
    kAxis.SetRotationAboutX(kAngles.x);
    kRotation = kRotation * kAxis;
  }
  if (kAngles.y != 0.0f) {
    kAxis.SetRotationAboutY(kAngles.y);
    kRotation = kRotation * kAxis;
  }
  if (kAngles.z != 0.0f) {
    kAxis.SetRotationAboutZ(kAngles.z);
    kRotation = kRotation * kAxis;
  }
  return kRotation;
}
