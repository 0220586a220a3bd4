#pragma once
// Script class "Quaternion" and the global "Quaternion4".
#include "engine/system/NiQuaternion.h"

class lwPoint3;
struct lua_State;

class lwQuaternion {
 public:
  lwQuaternion() = default;
  // Rotation by the angle about the axis; the axis is not normalised.
  lwQuaternion(float angle, lwPoint3 axis);
  explicit lwQuaternion(const NiQuaternion& q) : q_(q) {}

  static bool RegisterWrapper(lua_State* L);
  // x, y, z, w: w comes last although it is stored first.
  static lwQuaternion Quaternion4(float x, float y, float z, float w);

  float GetX() const { return q_.x; }
  float GetY() const { return q_.y; }
  float GetZ() const { return q_.z; }
  float GetW() const { return q_.w; }
  void SetX(float v) { q_.x = v; }
  void SetY(float v) { q_.y = v; }
  void SetZ(float v) { q_.z = v; }
  void SetW(float v) { q_.w = v; }
  lwQuaternion Multiply(lwQuaternion other) const;

  const NiQuaternion& operator()() const { return q_; }

 private:
  NiQuaternion q_;
};
