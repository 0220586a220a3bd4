#pragma once
// Shared handle of an SDK convex mesh.
#include "engine/physics/NiPhysXMeshObject.h"

class NxConvexMesh;

class NiPhysXConvexMesh : public NiPhysXMeshObject {
  NiDeclareTypeRecord

 public:
  // Null, and nothing kept, when no SDK mesh could be made.
  static NiPhysXConvexMesh* CreateFromFile(NiPhysXMeshDesc* owner, const char* fileName) {
    return FromFile<NiPhysXConvexMesh>(owner, fileName);
  }
  static NiPhysXConvexMesh* CreateFromStream(NiPhysXMeshDesc* owner, const NxStream& stream,
                                             const NiFixedString& name) {
    return FromStream<NiPhysXConvexMesh>(owner, stream, name);
  }
  NxConvexMesh* GetMesh() const { return m_mesh; }

 protected:
  bool MakeSdkMesh(const NxStream& stream) override;
  const char* KindName() const override { return "NiPhysXConvexMesh"; }

 private:
  NxConvexMesh* m_mesh = nullptr;
};
