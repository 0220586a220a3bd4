#include "engine/physics/NiPhysXTriangleMesh.h"

#include "engine/physics/NiPhysXManager.h"
#include "platform/physics/NxPhysicsSDK.h"

NiImplementTypeRecord(NiPhysXTriangleMesh, NiPhysXMeshObject);

NiPhysXTriangleMesh* NiPhysXTriangleMesh::CreateFromFile(NiPhysXMeshDesc* owner, const char* fileName) {
  auto* mesh = new NiPhysXTriangleMesh;
  if (mesh->LoadFromFile(owner, fileName)) return mesh;
  delete mesh;
  return nullptr;
}

NiPhysXTriangleMesh* NiPhysXTriangleMesh::CreateFromStream(NiPhysXMeshDesc* owner, const NxStream& stream,
                                                       const NiFixedString& name) {
  auto* mesh = new NiPhysXTriangleMesh;
  if (mesh->LoadFromStream(owner, stream, name)) return mesh;
  delete mesh;
  return nullptr;
}

bool NiPhysXTriangleMesh::MakeSdkMesh(const NxStream& stream) {
  NxPhysicsSDK* sdk = NiPhysXManager::GetPhysXManager()->GetPhysXSDK();
  m_mesh = sdk ? sdk->createTriangleMesh(stream) : nullptr;
  return m_mesh != nullptr;
}
