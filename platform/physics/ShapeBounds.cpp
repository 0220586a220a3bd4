/*
 * Builds padded axis-aligned boxes and cuts rays against them. The other builders end in the first
 * Of, which alone adds the padding and decides whether the box is finite.
 */
#include "platform/physics/ShapeBounds.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds beyond this are not kept: Bullet's trees sum and halve them.
constexpr NxReal kLargestBoundedCoordinate = 1e30f;

// NaN fails the comparison as well, so it is not bounded either.
bool BoundedNumber(NxReal v) { return std::fabs(v) <= kLargestBoundedCoordinate; }

}  // namespace

ShapeBounds ShapeBounds::Of(const NxVec3& min, const NxVec3& max, NxReal widen) {
  ShapeBounds bounds;
  NxReal largest = 0;
  for (int i = 0; i < 3; ++i) largest = std::max({largest, std::fabs(min[i]), std::fabs(max[i])});
  // A negative distance widens nothing: what lies within it of a shape is
  // still inside the shape's own box.
  const NxReal pad = (widen < 0 ? 0 : widen) + 1e-3f + largest * 1e-5f;
  // With a largest coordinate of 100 and no widening, the pad is 0.001 + 0.001 = 0.002.
  bounds.min = min - NxVec3(pad, pad, pad);
  bounds.max = max + NxVec3(pad, pad, pad);
  bounds.finite = true;
  for (int i = 0; i < 3; ++i)
    bounds.finite = bounds.finite && BoundedNumber(bounds.min[i]) && BoundedNumber(bounds.max[i]);
  return bounds;
}

ShapeBounds ShapeBounds::Of(const NxMat34& pose, const NxVec3& localMin, const NxVec3& localMax) {
  const NxVec3 centre = pose * ((localMin + localMax) * 0.5f);
  NxVec3 half = (localMax - localMin) * 0.5f, reach;
  for (int i = 0; i < 3; ++i) half[i] = std::fabs(half[i]);
  // Half extents (1, 2, 3) turned a quarter about z reach (2, 1, 3).
  for (int i = 0; i < 3; ++i)
    reach[i] = std::fabs(pose.M.m[i][0]) * half.x + std::fabs(pose.M.m[i][1]) * half.y +
               std::fabs(pose.M.m[i][2]) * half.z;
  return Of(centre - reach, centre + reach);
}

// Needs at least one point, as the first is read unchecked.
ShapeBounds ShapeBounds::Around(std::initializer_list<NxVec3> points, NxReal widen) {
  NxVec3 min = *points.begin(), max = *points.begin();
  for (const NxVec3& p : points)
    for (int i = 0; i < 3; ++i) {
      min[i] = std::min(min[i], p[i]);
      max[i] = std::max(max[i], p[i]);
    }
  return Of(min, max, widen);
}

// The caller sets t1 to the ray's limit beforehand. For a box from 2 to 4 on x and a ray from the
// origin along +x, a limit of 10 becomes t0 = 2, t1 = 4.
bool ShapeBounds::Clip(const NxRay& ray, NxReal& t0, NxReal& t1) const {
  t0 = 0;
  for (int i = 0; i < 3; ++i) {
    if (ray.dir[i] == 0) {
      if (!(ray.orig[i] >= min[i] && ray.orig[i] <= max[i])) return false;
      continue;
    }
    NxReal a = (min[i] - ray.orig[i]) / ray.dir[i], b = (max[i] - ray.orig[i]) / ray.dir[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  return finite && t0 <= t1;
}
