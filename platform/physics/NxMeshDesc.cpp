/*
 * Checks a mesh description before cooking; zero triangles pass, but zero vertices do not.
 */
#include "platform/physics/NxMeshDesc.h"

bool NxSimpleTriangleMesh::isValid() const {
  if (numVertices == 0 || points == nullptr) return false;
  if (numTriangles > 0 && triangles == nullptr) return false;
  for (NxU32 i = 0; i < numTriangles * 3; ++i)
    if (triangles[i] >= numVertices) return false;
  return true;
}
