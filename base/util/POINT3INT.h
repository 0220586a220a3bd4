#pragma once
// A point of three signed 32-bit integers, 12 bytes raw on the wire. Windows
// use it for their location (x and y in pixels, z orders siblings) and the
// mouse position (z the summed wheel movement).
#include <cstdint>

struct POINT3INT {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  POINT3INT() = default;
  POINT3INT(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}

  void Set(int32_t x_, int32_t y_, int32_t z_) {
    x = x_;
    y = y_;
    z = z_;
  }

  POINT3INT& operator*=(const POINT3INT& o) {
    x *= o.x;
    y *= o.y;
    z *= o.z;
    return *this;
  }
  bool operator==(const POINT3INT& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const POINT3INT& o) const { return !(*this == o); }
  POINT3INT operator+(const POINT3INT& o) const { return POINT3INT(x + o.x, y + o.y, z + o.z); }
  POINT3INT operator-(const POINT3INT& o) const { return POINT3INT(x - o.x, y - o.y, z - o.z); }
};
static_assert(sizeof(POINT3INT) == 12);
