#pragma once
// Vertices and triangles a mesh is cooked from or saved into.
#include "platform/physics/NxTypes.h"

struct NxSimpleTriangleMesh {
  NxU32 numVertices = 0;
  NxU32 numTriangles = 0;
  const NxVec3* points = nullptr;
  const NxU32* triangles = nullptr;  // three vertex indices per triangle
  NxU32 flags = 0;

  // Every index names a vertex; a mesh has vertices.
  bool isValid() const;
};

struct NxTriangleMeshDesc : NxSimpleTriangleMesh {
  NxMaterialIndex materialIndex = 0;
};

struct NxConvexMeshDesc : NxSimpleTriangleMesh {};
