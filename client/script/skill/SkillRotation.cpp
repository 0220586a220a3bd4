/*
 * Turns vectors through an axis-angle quaternion made into a matrix; the degree version only
 * converts its angle for the radian one.
 */
#include "client/script/skill/SkillRotation.h"

#include "engine/system/NiMatrix3.h"
#include "engine/system/NiQuaternion.h"

namespace skilllib {

NiPoint3 RotateAbout(const NiPoint3& vector, const NiPoint3& axis, float degrees) {
  return RotateAboutRadians(vector, axis, degrees * kDegreesToRadians);
}

NiPoint3 RotateAboutRadians(const NiPoint3& vector, const NiPoint3& axis, float radians) {
  NiPoint3 unit = axis;
  if (unit.SqrLength() <= 0.0f) return vector;
  unit.Unitize();
  NiQuaternion rotation;
  rotation.SetAxisAngle(radians, unit);
  NiMatrix3 matrix;
  rotation.ToRotation(matrix);
  return matrix * vector;
}

NiPoint3 TurnHorizontalThenVertical(const NiPoint3& looking, float horizontal, float vertical) {
  NiPoint3 turned = looking;
  if (horizontal != 0.0f) turned = RotateAbout(turned, kUpAxis, horizontal);
  // The side axis comes from the unturned looking direction. Looking straight up or down makes it
  // length 0, so this turn then changes nothing.
  if (vertical != 0.0f) turned = RotateAbout(turned, looking.Cross(kUpAxis), vertical);
  return turned;
}

}  // namespace skilllib
