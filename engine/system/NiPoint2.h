#pragma once
// Two-float point.
class NiPoint2 {
 public:
  constexpr NiPoint2() = default;
  constexpr NiPoint2(float fX, float fY) : x(fX), y(fY) {}

  bool operator==(const NiPoint2& kP) const { return x == kP.x && y == kP.y; }
  bool operator!=(const NiPoint2& kP) const { return !(*this == kP); }

  float x = 0.0f;
  float y = 0.0f;
};
