#pragma once
// Cooking: turns mesh descriptions into the bytes the SDK makes meshes from.
// Cooking runs between NxInitCooking and NxCloseCooking.
#include "platform/physics/NxTypes.h"

class NxStream;
class NxUserAllocator;
class NxUserOutputStream;
struct NxTriangleMeshDesc;
struct NxConvexMeshDesc;

bool NxInitCooking(NxUserAllocator* allocator = nullptr, NxUserOutputStream* output = nullptr);
void NxCloseCooking();
bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream);
bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream);
