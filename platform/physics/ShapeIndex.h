#pragma once
// A scene's broad phase: the world bounds of its shapes in Bullet's dynamic
// AABB tree, so that a query tests only the shapes near its volume or ray.
// Shapes without finite bounds (planes, meshes too large to bound, shapes
// at poses that are not numbers) are kept apart and go to every query.
// Queries answer shapes in the order they were made, as a walk over the
// scene's actors and their shapes would.
#include <memory>
#include <vector>

#include "platform/physics/NxGeometry.h"
#include "platform/physics/ShapeBounds.h"

class NxShape;
class btBroadphaseProxy;
class btDbvtBroadphase;
class btOverlappingPairCache;

// A shape's place in its scene's index, kept by the shape.
struct ShapeIndexEntry {
  btBroadphaseProxy* proxy = nullptr;  // null while unbounded
  unsigned long long order = 0;
};

class ShapeIndex {
 public:
  ShapeIndex();
  ~ShapeIndex();
  ShapeIndex(const ShapeIndex&) = delete;
  ShapeIndex& operator=(const ShapeIndex&) = delete;

  void Add(NxShape& shape);
  // After the shape's pose or size changed.
  void Move(NxShape& shape);
  void Remove(NxShape& shape);
  // After a change of what queries filter shapes by (group, flags, mask).
  void Touch() { ++m_version; }
  // Changes whenever a query over the scene may answer otherwise: a shape
  // made, moved, filtered otherwise or gone.
  unsigned long long Version() const { return m_version; }

  // Every shape whose bounds may meet the volume's; with unbounded
  // volumes, every shape.
  std::vector<NxShape*> Near(const ShapeBounds& volume) const;
  // Every shape the ray may meet within the distance.
  std::vector<NxShape*> Along(const NxRay& ray, NxReal maxDist) const;

 private:
  void Place(NxShape& shape, const ShapeBounds& bounds);
  std::vector<NxShape*> Sorted(std::vector<NxShape*> shapes) const;

  std::unique_ptr<btOverlappingPairCache> m_pairs;
  std::unique_ptr<btDbvtBroadphase> m_tree;
  std::vector<NxShape*> m_unbounded;
  std::vector<NxShape*> m_all;
  unsigned long long m_nextOrder = 0;
  unsigned long long m_version = 0;
};
