/*
 * Builds a Bullet tree over the caller's arrays once, in the constructor, and answers box and
 * segment searches by handing triangle numbers to the caller's function. An early return from the
 * constructor leaves m_shape null, and both searches then visit nothing, so a caller asks IsBuilt
 * before taking silence for a miss.
 */
#include "platform/physics/MeshTree.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace {

// Coordinates beyond this are not quantized into the tree: their spans
// would overflow.
constexpr NxReal kLargestTreeCoordinate = 1e30f;

// The comparison is negated so that a coordinate that is not a number fails too.
bool Boundable(const NxVec3& v) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(v[i]) <= kLargestTreeCoordinate)) return false;
  return true;
}

btVector3 ToBullet(const NxVec3& v) { return btVector3(v.x, v.y, v.z); }

class TriangleVisitor : public btTriangleCallback {
 public:
  explicit TriangleVisitor(const MeshTree::Visit& visit) : m_visit(visit) {}
  void processTriangle(btVector3*, int, int triangleIndex) override { m_visit(static_cast<NxU32>(triangleIndex)); }

 private:
  const MeshTree::Visit& m_visit;
};

}  // namespace

MeshTree::MeshTree(const std::vector<NxVec3>& vertices, const std::vector<NxU32>& triangles) {
  if (vertices.empty() || triangles.size() < 3) return;
  m_min = m_max = vertices.front();
  for (const NxVec3& v : vertices) {
    if (!Boundable(v)) return;
    for (int i = 0; i < 3; ++i) {
      m_min[i] = std::min(m_min[i], v[i]);
      m_max[i] = std::max(m_max[i], v[i]);
    }
  }
  // Bullet reads the arrays through its own mesh interface and never writes.
  m_arrays = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(triangles.size() / 3), reinterpret_cast<int*>(const_cast<NxU32*>(triangles.data())),
      static_cast<int>(3 * sizeof(NxU32)), static_cast<int>(vertices.size()),
      reinterpret_cast<btScalar*>(const_cast<NxVec3*>(vertices.data())), static_cast<int>(sizeof(NxVec3)));
  // The shape points into m_arrays, which is declared before it and so destroyed after it.
  m_shape = std::make_unique<btBvhTriangleMeshShape>(m_arrays.get(), true);
}

// Defined here, where the Bullet types held by unique_ptr are complete.
MeshTree::~MeshTree() = default;

void MeshTree::ForEachInBox(const NxVec3& min, const NxVec3& max, const Visit& visit) const {
  if (!m_shape) return;
  NxVec3 lo, hi;
  for (int i = 0; i < 3; ++i) {
    // A box apart from the tree (or not a number) meets nothing.
    if (!(min[i] <= m_max[i] && max[i] >= m_min[i])) return;
    // Only the part within the mesh's bounds is searched: a box from -5 to 3 against a mesh from 0
    // to 10 asks for 0 to 3.
    lo[i] = std::max(min[i], m_min[i]);
    hi[i] = std::min(max[i], m_max[i]);
  }
  TriangleVisitor visitor(visit);
  m_shape->processAllTriangles(&visitor, ToBullet(lo), ToBullet(hi));
}

void MeshTree::ForEachAlong(const NxVec3& from, const NxVec3& to, const Visit& visit) const {
  if (!m_shape || !Boundable(from) || !Boundable(to)) return;
  // A segment of no length has no direction to cast along, so it is searched as a box of one
  // point.
  if (from == to) return ForEachInBox(from, to, visit);
  TriangleVisitor visitor(visit);
  m_shape->performRaycast(&visitor, ToBullet(from), ToBullet(to));
}
