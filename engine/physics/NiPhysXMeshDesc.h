#pragma once
// Names a cooked mesh and may carry its cooked bytes; fills the mesh of an
// SDK convex or triangle-mesh shape description from the manager's shared
// meshes, making the mesh from its bytes or from the file of its name.
// Clones share the bytes by reference count.
#include <memory>
#include <vector>

#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

struct NxConvexShapeDesc;
struct NxTriangleMeshShapeDesc;

class NiPhysXMeshDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  ~NiPhysXMeshDesc() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Kind, name, size and flags; the bytes are not compared.
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // Without keepData the bytes go once a mesh has been made from them,
  // whether or not the SDK took them.
  virtual void ToConvexDesc(NxConvexShapeDesc& desc, bool keepData);
  virtual void ToTriangleMeshDesc(NxTriangleMeshShapeDesc& desc, bool keepData);

  bool GetIsConvex() const { return m_convex; }
  void SetIsConvex(bool convex) { m_convex = convex; }
  const NiFixedString& GetName() const { return m_name; }
  void SetName(const NiFixedString& name) { m_name = name; }
  uint32_t GetMeshFlags() const { return m_meshFlags; }
  void SetMeshFlags(uint32_t flags) { m_meshFlags = flags; }
  // The cooked bytes (none: null and 0), for re-cooking.
  const uint8_t* GetData() const { return m_data ? m_data->data() : nullptr; }
  uint32_t GetSize() const { return m_data ? static_cast<uint32_t>(m_data->size()) : 0; }
  void SetData(std::vector<uint8_t> bytes);

 private:
  // Finds the shared mesh of the name or makes and shares one.
  template <typename Mesh>
  NiPointer<Mesh> FindOrCreate(bool keepData);

  bool m_convex = true;
  uint32_t m_meshFlags = 0;
  NiFixedString m_name;
  std::shared_ptr<const std::vector<uint8_t>> m_data;
};
