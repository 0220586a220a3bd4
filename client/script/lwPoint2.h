#pragma once
// Script class "Point2": two integers.
#include <cstdint>

#include "base/util/POINT2.h"

struct lua_State;

class lwPoint2 {
 public:
  lwPoint2() = default;
  lwPoint2(int32_t x, int32_t y) : point_(x, y) {}
  explicit lwPoint2(const POINT2& point) : point_(point) {}

  static bool RegisterWrapper(lua_State* L);

  void SetX(int32_t x) { point_.x = x; }
  void SetY(int32_t y) { point_.y = y; }
  int32_t GetX() const { return point_.x; }
  int32_t GetY() const { return point_.y; }
  void IncX(int32_t n);
  void IncY(int32_t n);
  bool IsEqual(lwPoint2 other) const { return point_.x == other.point_.x && point_.y == other.point_.y; }

  const POINT2& operator()() const { return point_; }

 private:
  POINT2 point_;
};
