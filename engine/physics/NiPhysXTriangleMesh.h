#pragma once
// Shared handle of an SDK triangle mesh.
#include "engine/physics/NiPhysXMeshObject.h"

class NxTriangleMesh;

class NiPhysXTriangleMesh : public NiPhysXMeshObject {
  NiDeclareTypeRecord

 public:
  // Null, and nothing kept, when no SDK mesh could be made.
  static NiPhysXTriangleMesh* CreateFromFile(NiPhysXMeshDesc* owner, const char* fileName) {
    return FromFile<NiPhysXTriangleMesh>(owner, fileName);
  }
  static NiPhysXTriangleMesh* CreateFromStream(NiPhysXMeshDesc* owner, const NxStream& stream,
                                             const NiFixedString& name) {
    return FromStream<NiPhysXTriangleMesh>(owner, stream, name);
  }
  NxTriangleMesh* GetMesh() const { return m_mesh; }

 protected:
  bool MakeSdkMesh(const NxStream& stream) override;
  const char* KindName() const override { return "NiPhysXTriangleMesh"; }

 private:
  NxTriangleMesh* m_mesh = nullptr;
};
