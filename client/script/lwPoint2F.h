#pragma once
// Script class "Point2F": two floats.
#include "base/util/POINT2F.h"

struct lua_State;

class lwPoint2F {
 public:
  lwPoint2F() = default;
  lwPoint2F(float x, float y) : point_(x, y) {}

  static bool RegisterWrapper(lua_State* L);

  void SetX(float x) { point_.x = x; }
  void SetY(float y) { point_.y = y; }
  float GetX() const { return point_.x; }
  float GetY() const { return point_.y; }
  void IncX(float n) { point_.x += n; }
  void IncY(float n) { point_.y += n; }

  const POINT2F& operator()() const { return point_; }

 private:
  POINT2F point_;
};
