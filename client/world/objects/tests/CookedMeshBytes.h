#pragma once
// Cooked mesh bytes as a model file holds them, made from a hand-written
// list of points and triangles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/physics/NiPhysXBufferStream.h"
#include "platform/physics/NxCookedMesh.h"
#include "platform/physics/NxMeshDesc.h"

inline std::vector<uint8_t> CookedMeshBytes(NxCookedMesh::Kind kind, const std::vector<NxVec3>& points,
                                            const std::vector<NxU32>& triangles) {
  NxSimpleTriangleMesh desc;
  desc.numVertices = static_cast<NxU32>(points.size());
  desc.points = points.data();
  desc.numTriangles = static_cast<NxU32>(triangles.size() / 3);
  desc.triangles = triangles.data();
  NiPhysXBufferStream stream;
  EXPECT_TRUE(NxCookedMesh::Cook(kind, desc, stream));
  const auto* bytes = static_cast<const uint8_t*>(stream.GetBuffer());
  return {bytes, bytes + stream.GetSize()};
}
