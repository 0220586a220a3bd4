#pragma once
// A position or size in fractional units.
struct POINT2F {
  float x = 0.0f;
  float y = 0.0f;

  POINT2F() = default;
  POINT2F(float x_, float y_) : x(x_), y(y_) {}
};
