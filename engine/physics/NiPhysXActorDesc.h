#pragma once
// One physics actor of a scene snapshot: its name, a global pose per
// snapshot state, its body (none for a static actor), shapes, density,
// flags and group, and the source, destination and parent actor that tie it
// to the scene graph. Creates, captures and restores the live SDK actor.
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/NiPhysXBodyDesc.h"
#include "engine/physics/NiPhysXRigidBodyDest.h"
#include "engine/physics/NiPhysXRigidBodySrc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/scene/NiObject.h"
#include "platform/physics/NxActorDesc.h"

class NxScene;

class NiPhysXActorDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  ~NiPhysXActorDesc() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // The SDK's own test of the description of state 0.
  virtual bool IsValid();
  // Stored material indices to the live scene's, where they differ.
  using MaterialRemap = std::map<NxMaterialIndex, NxMaterialIndex>;

  // Null when the SDK refuses or the state does not exist.
  virtual NxActor* CreateActor(NxScene& scene, uint32_t state, const NxMat34& transform, bool keepMeshes,
                               const MaterialRemap* remap = nullptr);
  virtual void RemoveActor(NxScene& scene);
  // The index of the new state; 0, nothing stored, without a live actor.
  virtual uint32_t AddState(const NxMat34& transform);
  virtual bool UpdateState(uint32_t state, const NxMat34& transform);
  // Dynamic, non-kinematic live actors only.
  virtual void RestoreState(uint32_t state, const NxMat34& transform);
  // False, nothing filled, for a state past the count. What it makes for
  // the description (body, shapes) is kept until ReleaseBuilt.
  virtual bool ToActorDesc(NxActorDesc& desc, uint32_t state, const NxMat34& transform, bool keepMeshes);
  void ReleaseBuilt(NxActorDesc& desc);

  void SetDescription(const NiFixedString& name, float density, uint32_t flags, uint16_t group,
                      NiPhysXBodyDesc* body, const std::vector<NiPointer<NiPhysXShapeDesc>>& shapes);

  const NiFixedString& GetName() const { return m_name; }
  uint32_t GetStateCount() const { return static_cast<uint32_t>(m_poses.size()); }
  const NxMat34& GetPose(uint32_t state) const { return m_poses.at(state); }
  NiPhysXBodyDesc* GetBodyDesc() const { return m_body; }
  const std::vector<NiPointer<NiPhysXShapeDesc>>& GetShapes() const { return m_shapes; }
  NxActor* GetActor() const { return m_actor; }
  NiPhysXActorDesc* GetParentActorDesc() const { return m_parent; }
  void SetParentActorDesc(NiPhysXActorDesc* parent) { m_parent = parent; }
  NiPhysXRigidBodySrc* GetSource() const { return m_source; }
  void SetSource(NiPhysXRigidBodySrc* source) { m_source = source; }
  NiPhysXRigidBodyDest* GetDest() const { return m_dest; }
  void SetDest(NiPhysXRigidBodyDest* dest) { m_dest = dest; }
  // Forgets a live actor released elsewhere.
  void ClearActor() { m_actor = nullptr; }

 private:
  void SetPose(uint32_t state, const NxMat34& pose);

  NiFixedString m_name;
  std::vector<NxMat34> m_poses;
  NiPointer<NiPhysXBodyDesc> m_body;
  std::vector<NiPointer<NiPhysXShapeDesc>> m_shapes;
  float m_density = 0;
  uint32_t m_flags = 0;
  uint16_t m_group = 0;
  NiPhysXActorDesc* m_parent = nullptr;
  NiPointer<NiPhysXRigidBodySrc> m_source;
  NiPointer<NiPhysXRigidBodyDest> m_dest;
  NxActor* m_actor = nullptr;
  std::unique_ptr<NxBodyDesc> m_builtBody;
  std::vector<std::unique_ptr<NxShapeDesc>> m_builtShapes;
};
