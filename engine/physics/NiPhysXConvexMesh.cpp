/*
 * Makes the SDK mesh through the manager's SDK; a missing SDK or failed creation leaves m_mesh
 * null and returns false.
 */
#include "engine/physics/NiPhysXConvexMesh.h"

#include "engine/physics/NiPhysXManager.h"
#include "platform/physics/NxPhysicsSDK.h"

NiImplementTypeRecord(NiPhysXConvexMesh, NiPhysXMeshObject);

bool NiPhysXConvexMesh::MakeSdkMesh(const NxStream& stream) {
  NxPhysicsSDK* sdk = NiPhysXManager::GetPhysXManager()->GetPhysXSDK();
  m_mesh = sdk ? sdk->createConvexMesh(stream) : nullptr;
  return m_mesh != nullptr;
}
