#pragma once
// A point in space; the default is the origin.
struct POINT3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  POINT3() = default;
  POINT3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  // Lexicographic: x decides unless equal, then y, then z.
  bool operator<(const POINT3& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : z < o.z; }
};
static_assert(sizeof(POINT3) == 12);
