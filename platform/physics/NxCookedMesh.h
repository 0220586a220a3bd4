#pragma once
// Vertices and triangles of a mesh made from cooked bytes; the two SDK mesh
// kinds share it. The cooked form is the stand-in's own:
//   u32 magic "VXCM", u32 version 1, u32 kind (1 convex, 2 triangle),
//   u32 flags, u32 vertex count, u32 triangle count,
//   vertices (3 floats each), triangles (3 u32 vertex indices each),
//   u32 magic again.
#include <memory>
#include <vector>

#include "platform/physics/NxTypes.h"

class MeshTree;
class NxStream;
struct NxSimpleTriangleMesh;

class NxCookedMesh {
 public:
  enum Kind : NxU32 { CONVEX = 1, TRIANGLE = 2 };
  static constexpr NxU32 MAGIC = 0x4D435856;  // "VXCM"
  static constexpr NxU32 VERSION = 1;
  // Larger counts are refused before anything is read for them.
  static constexpr NxU32 MAX_VERTICES = 1u << 20;
  static constexpr NxU32 MAX_TRIANGLES = 1u << 21;

  NxCookedMesh();
  ~NxCookedMesh();
  NxCookedMesh(const NxCookedMesh&) = delete;
  NxCookedMesh& operator=(const NxCookedMesh&) = delete;

  static bool Cook(Kind kind, const NxSimpleTriangleMesh& desc, NxStream& stream);
  // False when the bytes are not a whole mesh of the kind.
  bool Read(Kind kind, const NxStream& stream);
  // The description points into this mesh's own arrays.
  bool saveToDesc(NxSimpleTriangleMesh& desc) const;

  // Shapes using the mesh; it cannot be released while any remain.
  NxU32 getReferenceCount() const { return m_shapes; }
  void AddShapeUse() { ++m_shapes; }
  void RemoveShapeUse() { --m_shapes; }

  const std::vector<NxVec3>& Vertices() const { return m_vertices; }
  const std::vector<NxU32>& Triangles() const { return m_triangles; }
  // The triangles' tree, made once the whole mesh is read.
  const MeshTree* Tree() const { return m_tree.get(); }

 private:
  NxU32 m_shapes = 0;
  NxU32 m_flags = 0;
  std::vector<NxVec3> m_vertices;
  std::vector<NxU32> m_triangles;
  std::unique_ptr<MeshTree> m_tree;
};
