#pragma once
// An axis-aligned box about a shape or a query volume, padded past the
// rounding of poses and exact tests so that whatever those find to touch
// lies inside it; or none (not finite) where the box would not be a box of
// numbers small enough to sum: such a volume is tested against everything.
#include <initializer_list>

#include "platform/physics/NxGeometry.h"

struct ShapeBounds {
  NxVec3 min, max;
  bool finite = false;

  // The box, widened on every side by the distance (none when negative).
  static ShapeBounds Of(const NxVec3& min, const NxVec3& max, NxReal widen = 0);
  // The local box's corners turned and moved by the pose (its corners in
  // either order).
  static ShapeBounds Of(const NxMat34& pose, const NxVec3& localMin, const NxVec3& localMax);
  // The points' box, widened by the distance.
  static ShapeBounds Around(std::initializer_list<NxVec3> points, NxReal widen);

  // Narrows [0, t1] to the part [t0, t1] of the ray inside the box; false
  // when no part is.
  bool Clip(const NxRay& ray, NxReal& t0, NxReal& t1) const;
};
