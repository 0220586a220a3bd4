/*
 * Turns a mesh name, with or without cooked bytes, into the SDK mesh that a shape description
 * needs. ToConvexDesc and ToTriangleMeshDesc both go through FindOrCreate, which asks the manager
 * for a shared mesh first, then builds one from the bytes, or from a file when there are none, and
 * shares it. Nothing is built while loading from a stream; that waits until a shape description is
 * filled.
 */
#include "engine/physics/NiPhysXMeshDesc.h"

#include "engine/physics/NiPhysXBufferStream.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxShapeDesc.h"

NiImplementTypeRecord(NiPhysXMeshDesc, NiObject);

namespace {

// The unnamed pointer is never read; its type alone picks the overload, so the templates below can
// look up either kind with one call.
NiPointer<NiPhysXConvexMesh> Find(NiPhysXManager& manager, const NiPhysXConvexMesh*, const char* name) {
  return manager.FindConvexMesh(name);
}
NiPointer<NiPhysXTriangleMesh> Find(NiPhysXManager& manager, const NiPhysXTriangleMesh*, const char* name) {
  return manager.FindTriangleMesh(name);
}
void Add(NiPhysXManager& manager, NiPhysXConvexMesh* mesh) { manager.AddConvexMesh(mesh); }
void Add(NiPhysXManager& manager, NiPhysXTriangleMesh* mesh) { manager.AddTriangleMesh(mesh); }

template <typename Mesh>
void ForgetOwner(NiPhysXManager& manager, const char* name) {
  NiPointer<Mesh> mesh = Find(manager, static_cast<Mesh*>(nullptr), name);
  if (mesh) mesh->SetOwner(nullptr);
}

}  // namespace

// A shared mesh can outlive this object and holds its owner as a plain pointer, so that pointer is
// cleared here. The manager is null once the library has shut down, and then there is nothing to
// look up.
NiPhysXMeshDesc::~NiPhysXMeshDesc() {
  NiPhysXManager* manager = NiPhysXManager::GetPhysXManager();
  if (!manager || !m_name.Exists()) return;
  if (m_convex)
    ForgetOwner<NiPhysXConvexMesh>(*manager, m_name);
  else
    ForgetOwner<NiPhysXTriangleMesh>(*manager, m_name);
}

NiObject* NiPhysXMeshDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXMeshDesc;
  RegisterClone(clone, kContext);
  clone->m_convex = m_convex;
  clone->m_meshFlags = m_meshFlags;
  clone->m_name = m_name;
  clone->m_data = m_data;
  return clone;
}

void NiPhysXMeshDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint8_t convex = 1;
  uint32_t size = 0;
  kStream.ReadValue(convex);
  m_convex = convex != 0;
  kStream.LoadFixedString(m_name);
  // A failed read or size check leaves the bytes and the flags as they were, because the flags
  // come last in the file.
  if (!kStream.ReadValue(size) || !kStream.CheckArraySize(size, 1)) return;
  if (size > 0) {
    std::vector<uint8_t> bytes(size);
    if (!kStream.ReadValues(bytes.data(), size)) return;
    SetData(std::move(bytes));
  }
  kStream.ReadValue(m_meshFlags);
}

bool NiPhysXMeshDesc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_name);
  return true;
}

void NiPhysXMeshDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(static_cast<uint8_t>(m_convex ? 1 : 0));
  kStream.SaveFixedString(m_name);
  kStream.WriteValue(GetSize());
  if (GetSize() > 0) kStream.WriteValues(GetData(), GetSize());
  kStream.WriteValue(m_meshFlags);
}

bool NiPhysXMeshDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* other = static_cast<const NiPhysXMeshDesc*>(pkOther);
  return m_convex == other->m_convex && m_name == other->m_name && GetSize() == other->GetSize() &&
         m_meshFlags == other->m_meshFlags;
}

void NiPhysXMeshDesc::SetData(std::vector<uint8_t> bytes) {
  // An empty vector is stored as null, so "no bytes" has one form and FindOrCreate then turns to
  // the file. Clones holding the former bytes keep them, since the pointer is replaced and the
  // shared vector is not edited.
  m_data = bytes.empty() ? nullptr : std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

template <typename Mesh>
NiPointer<Mesh> NiPhysXMeshDesc::FindOrCreate(bool keepData) {
  NiPhysXManager* manager = NiPhysXManager::GetPhysXManager();
  if (!manager || !m_name.Exists()) return nullptr;
  NiPointer<Mesh> mesh = Find(*manager, static_cast<Mesh*>(nullptr), m_name);
  // A mesh found here is returned as it is: its owner does not change, and the bytes stay even
  // without keepData.
  if (mesh) return mesh;
  if (m_data) {
    NiPhysXBufferStream stream(GetData(), GetSize());
    mesh = Mesh::CreateFromStream(this, stream, m_name);
    // The bytes may go only after creation, as the stream is built over them. This drops just this
    // object's reference, and a later call that finds no shared mesh will try the file.
    if (!keepData) m_data = nullptr;
  } else {
    mesh = Mesh::CreateFromFile(this, m_name);
  }
  if (mesh) Add(*manager, mesh);
  return mesh;
}

void NiPhysXMeshDesc::ToConvexDesc(NxConvexShapeDesc& desc, bool keepData) {
  NiPointer<NiPhysXConvexMesh> mesh = FindOrCreate<NiPhysXConvexMesh>(keepData);
  // The description gets a bare SDK pointer, null when no mesh could be made. The local reference
  // ends on return, so the mesh must be kept by the manager's entry.
  desc.meshData = mesh ? mesh->GetMesh() : nullptr;
  desc.meshFlags = m_meshFlags;
}

void NiPhysXMeshDesc::ToTriangleMeshDesc(NxTriangleMeshShapeDesc& desc, bool keepData) {
  NiPointer<NiPhysXTriangleMesh> mesh = FindOrCreate<NiPhysXTriangleMesh>(keepData);
  desc.meshData = mesh ? mesh->GetMesh() : nullptr;
  desc.meshFlags = m_meshFlags;
}
