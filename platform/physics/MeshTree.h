#pragma once
// A bounding-volume tree over a mesh's triangles (Bullet's quantized BVH),
// in the mesh's own frame: it names the triangles a box or a ray may touch,
// so that a query tests those few rather than every triangle.
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/NxTypes.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

class MeshTree {
 public:
  // Points into the arrays, which must outlive the tree unchanged.
  MeshTree(const std::vector<NxVec3>& vertices, const std::vector<NxU32>& triangles);
  ~MeshTree();
  MeshTree(const MeshTree&) = delete;
  MeshTree& operator=(const MeshTree&) = delete;

  // False when the mesh has no triangles or coordinates too large to bound:
  // such a mesh is searched triangle by triangle.
  bool IsBuilt() const { return m_shape != nullptr; }
  const NxVec3& Min() const { return m_min; }
  const NxVec3& Max() const { return m_max; }

  using Visit = std::function<void(NxU32 triangle)>;
  // Every triangle whose bounds meet the box; some others may be named too.
  void ForEachInBox(const NxVec3& min, const NxVec3& max, const Visit& visit) const;
  // Every triangle the segment may cross; some others may be named too.
  void ForEachAlong(const NxVec3& from, const NxVec3& to, const Visit& visit) const;

 private:
  std::unique_ptr<btTriangleIndexVertexArray> m_arrays;
  std::unique_ptr<btBvhTriangleMeshShape> m_shape;
  NxVec3 m_min, m_max;
};
