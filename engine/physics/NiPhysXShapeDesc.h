#pragma once
// One collision shape of an actor description as scene files carry it; fills
// the SDK shape description of its kind.
#include "engine/physics/NiPhysXMeshDesc.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "platform/physics/NxShapeDesc.h"

class NiPhysXShapeDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  // The kind of a description no kind was given to.
  static constexpr NxU32 KIND_NOT_SET = 10;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // The groups mask is not compared.
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // The name points into this description.
  virtual void ToShapeDescCommon(NxShapeDesc& desc) const;
  virtual void ToPlaneDesc(NxPlaneShapeDesc& desc) const;
  virtual void FromPlaneDesc(const NxPlaneShapeDesc& desc);
  virtual void ToSphereDesc(NxSphereShapeDesc& desc) const;
  virtual void FromSphereDesc(const NxSphereShapeDesc& desc);
  virtual void ToBoxDesc(NxBoxShapeDesc& desc) const;
  virtual void FromBoxDesc(const NxBoxShapeDesc& desc);
  virtual void ToCapsuleDesc(NxCapsuleShapeDesc& desc) const;
  virtual void FromCapsuleDesc(const NxCapsuleShapeDesc& desc);
  // Without a mesh description the mesh fields stay as they were.
  virtual void ToConvexDesc(NxConvexShapeDesc& desc, bool keepData);
  virtual void ToTriangleMeshDesc(NxTriangleMeshShapeDesc& desc, bool keepData);
  // The kind is taken only while none is set.
  virtual void FromShapeDescCommon(const NxShapeDesc& desc);

  NxU32 GetKind() const { return m_kind; }
  const NiFixedString& GetName() const { return m_name; }
  NiPhysXMeshDesc* GetMeshDesc() const { return m_mesh; }
  void SetMeshDesc(NiPhysXMeshDesc* mesh) { m_mesh = mesh; }
  NxMaterialIndex GetMaterialIndex() const { return m_material; }
  void SetMaterialIndex(NxMaterialIndex index) { m_material = index; }

 private:
  NxU32 m_kind = KIND_NOT_SET;
  NxMat34 m_localPose;
  NxU32 m_flags = 8;
  NxCollisionGroup m_group = 0;
  NxMaterialIndex m_material = 0;
  NxReal m_density = 1.0f;
  NxReal m_mass = -1.0f;
  NxReal m_skinWidth = -1.0f;
  NiFixedString m_name;
  NxGroupsMask m_groupsMask;
  NxReal m_radius = 0;  // or the plane's distance
  NxReal m_height = 0;
  NxVec3 m_dimensions;  // or the plane's normal
  NxU32 m_capsuleFlags = 0;
  NiPointer<NiPhysXMeshDesc> m_mesh;
};
