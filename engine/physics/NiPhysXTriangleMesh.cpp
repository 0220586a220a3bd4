/*
 * Creates the SDK triangle mesh from a stream; without an SDK the handle becomes null and creation
 * reports failure.
 */
#include "engine/physics/NiPhysXTriangleMesh.h"

#include "engine/physics/NiPhysXManager.h"
#include "platform/physics/NxPhysicsSDK.h"

NiImplementTypeRecord(NiPhysXTriangleMesh, NiPhysXMeshObject);

bool NiPhysXTriangleMesh::MakeSdkMesh(const NxStream& stream) {
  NxPhysicsSDK* sdk = NiPhysXManager::GetPhysXManager()->GetPhysXSDK();
  m_mesh = sdk ? sdk->createTriangleMesh(stream) : nullptr;
  return m_mesh != nullptr;
}
