/*
 * Puts a start and stop switch around the mesh cooker. Both public cook functions go through one
 * helper that checks the switch, cooks, records the outcome and reports a failure.
 */
#include "platform/physics/NxCooking.h"

#include "platform/physics/NxCookedMesh.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// A plain flag, not a count: one NxCloseCooking ends cooking however often NxInitCooking ran.
bool g_cooking = false;

bool Cook(const char* call, NxCookedMesh::Kind kind, const NxSimpleTriangleMesh& desc, NxStream& stream) {
  if (!g_cooking) {
    PhysicsStandIn::Fail(call, "cooking is not initialised");
    return false;
  }
  // With refuseCooking set the mesh is not cooked at all, so the stream stays untouched, and the
  // caller sees the same failure as for an invalid description.
  bool cooked = !PhysicsStandIn::Switches().refuseCooking && NxCookedMesh::Cook(kind, desc, stream);
  PhysicsStandIn::Record({call, nullptr, {float(desc.numVertices), float(desc.numTriangles), cooked ? 1.0f : 0.0f}});
  if (!cooked) PhysicsStandIn::Fail(call, "invalid mesh description");
  return cooked;
}

}  // namespace

bool NxInitCooking(NxUserAllocator*, NxUserOutputStream*) {
  g_cooking = true;
  PhysicsStandIn::Record({"NxInitCooking", nullptr, {}});
  return true;
}

void NxCloseCooking() {
  g_cooking = false;
  PhysicsStandIn::Record({"NxCloseCooking", nullptr, {}});
}

// Only the base part of the description is cooked; its materialIndex does not reach the stream.
bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream) {
  return Cook("NxCookTriangleMesh", NxCookedMesh::TRIANGLE, desc, stream);
}

bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream) {
  return Cook("NxCookConvexMesh", NxCookedMesh::CONVEX, desc, stream);
}
