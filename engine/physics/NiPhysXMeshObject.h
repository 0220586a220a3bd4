#pragma once
// Shared handle of an SDK mesh made from cooked bytes, cached by name in the
// physics manager. The convex and triangle kinds derive from it.
#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiPhysXMeshDesc;
class NxStream;

class NiPhysXMeshObject : public NiObject {
  NiDeclareTypeRecord

 public:
  using NiObject::LoadFromStream;
  const NiFixedString& GetName() const { return m_name; }
  NiPhysXMeshDesc* GetOwner() const { return m_owner; }
  void SetOwner(NiPhysXMeshDesc* owner) { m_owner = owner; }
  // Makes the SDK mesh from the cooked-mesh file of the name; a file that
  // cannot be opened is reported.
  bool CreateMesh();

 protected:
  // A new mesh of the kind, or null (nothing kept) when no SDK mesh was made.
  template <typename Mesh>
  static Mesh* FromFile(NiPhysXMeshDesc* owner, const char* fileName) {
    return Made(new Mesh, [&](Mesh* mesh) { return mesh->LoadFromFile(owner, fileName); });
  }
  template <typename Mesh>
  static Mesh* FromStream(NiPhysXMeshDesc* owner, const NxStream& stream, const NiFixedString& name) {
    return Made(new Mesh, [&](Mesh* mesh) { return mesh->LoadFromStream(owner, stream, name); });
  }
  template <typename Mesh, typename Load>
  static Mesh* Made(Mesh* mesh, Load load) {
    if (load(mesh)) return mesh;
    delete mesh;
    return nullptr;
  }

  // The name with unified separators, through the manager's mesh folder.
  bool LoadFromFile(NiPhysXMeshDesc* owner, const char* fileName);
  bool LoadFromStream(NiPhysXMeshDesc* owner, const NxStream& stream, const NiFixedString& name);
  // Asks the SDK for the mesh of this kind; the SDK lock is held.
  virtual bool MakeSdkMesh(const NxStream& stream) = 0;
  virtual const char* KindName() const = 0;

 private:
  NiFixedString m_name;
  NiPhysXMeshDesc* m_owner = nullptr;
};
