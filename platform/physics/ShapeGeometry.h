#pragma once
// Analytic tests of one shape's geometry, in the shape's own frame. Solid
// kinds: plane (the half-space below normal . x = d), sphere at the origin,
// box of half extents, capsule along y; meshes are their triangles.
#include <vector>

#include "platform/physics/NxGeometry.h"

struct ShapeGeometry {
  NxU32 kind = 0;  // NxShapeType
  NxVec3 planeNormal{0, 1, 0};
  NxReal planeD = 0;
  NxReal radius = 0;
  NxVec3 extents;
  NxReal height = 0;
  const std::vector<NxVec3>* vertices = nullptr;
  const std::vector<NxU32>* triangles = nullptr;

  // Nearest hit along a unit ray within maxDist: distance, normal, face.
  bool Raycast(const NxRay& ray, NxReal maxDist, NxReal& distance, NxVec3& normal, NxU32& face) const;
  // Distance from a point to the solid (0 or less inside).
  NxReal Distance(const NxVec3& point) const;
  // Smallest distance from a segment to the solid.
  NxReal Distance(const NxSegment& segment) const;
  bool Overlaps(const NxBox& box) const;
};
