#include "engine/physics/NiPhysXConvexMesh.h"

#include "engine/physics/NiPhysXManager.h"
#include "platform/physics/NxPhysicsSDK.h"

NiImplementTypeRecord(NiPhysXConvexMesh, NiPhysXMeshObject);

NiPhysXConvexMesh* NiPhysXConvexMesh::CreateFromFile(NiPhysXMeshDesc* owner, const char* fileName) {
  auto* mesh = new NiPhysXConvexMesh;
  if (mesh->LoadFromFile(owner, fileName)) return mesh;
  delete mesh;
  return nullptr;
}

NiPhysXConvexMesh* NiPhysXConvexMesh::CreateFromStream(NiPhysXMeshDesc* owner, const NxStream& stream,
                                                       const NiFixedString& name) {
  auto* mesh = new NiPhysXConvexMesh;
  if (mesh->LoadFromStream(owner, stream, name)) return mesh;
  delete mesh;
  return nullptr;
}

bool NiPhysXConvexMesh::MakeSdkMesh(const NxStream& stream) {
  NxPhysicsSDK* sdk = NiPhysXManager::GetPhysXManager()->GetPhysXSDK();
  m_mesh = sdk ? sdk->createConvexMesh(stream) : nullptr;
  return m_mesh != nullptr;
}
