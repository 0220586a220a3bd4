#pragma once
// A position or size in whole units (pixels, cells).
#include <cstdint>

struct POINT2 {
  int32_t x = 0;
  int32_t y = 0;

  POINT2() = default;
  POINT2(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  bool operator==(const POINT2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const POINT2& o) const { return !(*this == o); }
};
static_assert(sizeof(POINT2) == 8);
