#pragma once
// Analytic tests of one shape's geometry, in the shape's own frame. Solid
// kinds: plane (the half-space below normal . x = d), sphere at the origin,
// box of half extents, capsule along y; meshes are their triangles, of which
// a query tests those its tree names near it.
#include <vector>

#include "platform/physics/NxGeometry.h"

class MeshTree;
struct ShapeBounds;

struct ShapeGeometry {
  NxU32 kind = 0;  // NxShapeType
  NxVec3 planeNormal{0, 1, 0};
  NxReal planeD = 0;
  NxReal radius = 0;
  NxVec3 extents;
  NxReal height = 0;
  const std::vector<NxVec3>* vertices = nullptr;
  const std::vector<NxU32>* triangles = nullptr;
  const MeshTree* tree = nullptr;  // without one, every triangle is tested

  // Nearest hit along a unit ray within maxDist: distance, normal, face
  // (the first face of those at the nearest distance).
  bool Raycast(const NxRay& ray, NxReal maxDist, NxReal& distance, NxVec3& normal, NxU32& face) const;
  // Whether the point, or some point of the segment, lies within the
  // distance of the solid.
  bool Within(const NxVec3& point, NxReal distance) const;
  bool Within(const NxSegment& segment, NxReal distance) const;
  bool Overlaps(const NxBox& box) const;

 private:
  // Distance from a point to a solid that is not a mesh (0 or less inside).
  NxReal SolidDistance(const NxVec3& point) const;
  // The triangles that may meet the box: every triangle without a tree or
  // a finite box.
  std::vector<NxU32> TrianglesNear(const ShapeBounds& bounds) const;
  std::vector<NxU32> TrianglesAlong(const NxRay& ray, NxReal maxDist) const;
  void Corners(NxU32 triangle, NxVec3 corners[3]) const;
};
