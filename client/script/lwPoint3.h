#pragma once
// Script class "Point3": a float vector with vector maths. Plain names change
// the point; names with a leading underscore return a new one.
#include "engine/system/NiPoint3.h"

struct lua_State;

class lwPoint3 {
 public:
  lwPoint3() = default;
  lwPoint3(float x, float y, float z) : point_(x, y, z) {}
  explicit lwPoint3(const NiPoint3& point) : point_(point) {}

  static bool RegisterWrapper(lua_State* L);

  void SetX(float x) { point_.x = x; }
  void SetY(float y) { point_.y = y; }
  void SetZ(float z) { point_.z = z; }
  float GetX() const { return point_.x; }
  float GetY() const { return point_.y; }
  float GetZ() const { return point_.z; }
  float Dot(lwPoint3 other) const { return point_.Dot(other.point_); }
  lwPoint3 Cross(lwPoint3 other);
  float Length() const { return point_.Length(); }
  void Unitize();
  void Multiply(float s) { point_ = point_ * s; }
  void Add(lwPoint3 other) { point_ = point_ + other.point_; }
  void Subtract(lwPoint3 other) { point_ = point_ - other.point_; }
  lwPoint3 _Multiply(float s) const { return lwPoint3(point_ * s); }
  lwPoint3 _Add(lwPoint3 other) const { return lwPoint3(point_ + other.point_); }
  lwPoint3 _Subtract(lwPoint3 other) const { return lwPoint3(point_ - other.point_); }
  void Rotate(lwPoint3 axis, float angle);
  bool IsZero() const { return point_ == NiPoint3::ZERO; }
  bool IsEqual(lwPoint3 other) const { return point_ == other.point_; }
  float Distance(lwPoint3 other) const { return (other.point_ - point_).Length(); }

  const NiPoint3& operator()() const { return point_; }

 private:
  NiPoint3 point_;
};
