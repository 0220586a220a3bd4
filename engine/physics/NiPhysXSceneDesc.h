#pragma once
// The stored snapshot of a physics scene: the SDK scene settings, actor,
// joint and material descriptions, the group collision table, the group
// filter setup and the number of stored states. Creates the live scene's
// contents from a state, captures, overwrites and restores states, and
// removes the live objects again.
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXJointDesc.h"
#include "engine/physics/NiPhysXMaterialDesc.h"
#include "engine/scene/NiObject.h"
#include "platform/physics/NxSceneDesc.h"

class NxScene;

class NiPhysXSceneDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  NiPhysXSceneDesc();

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // The settings; the bounds and limits point into this description.
  virtual NxSceneDesc GetSceneDesc() const;
  virtual void SetSceneDesc(const NxSceneDesc& desc);
  // Into the given SDK scene, or a new one made from the settings (which
  // alone takes the collision table and filters). Stored materials go into
  // fresh materials of a given scene, so its own are never overwritten.
  // Null when no scene could be made or the state does not exist.
  virtual NxScene* CreateScene(const NxMat34& transform, bool keepMeshes, NxScene* scene, uint32_t state);
  // Joints first, then actors.
  virtual void RemoveScene(NxScene& scene);
  // Captures a new state from the live scene; the new state count.
  virtual uint32_t AddState(NxScene& scene, const NxMat34& transform);
  virtual bool UpdateState(NxScene& scene, uint32_t state, const NxMat34& transform);
  virtual bool RestoreState(NxScene& scene, uint32_t state, const NxMat34& transform);
  virtual void SetActorLinks();

  // An equal stored material's index, else a new material of index
  // max(highest + 1, lowest).
  NxMaterialIndex AddMaterial(const NxMaterialDesc& desc, NxMaterialIndex lowest);
  // The replaced description, or null.
  NiPointer<NiPhysXMaterialDesc> SetMaterial(NxMaterialIndex index, const NxMaterialDesc& desc);

  uint32_t GetStateCount() const { return m_stateCount; }
  const std::vector<NiPointer<NiPhysXActorDesc>>& GetActors() const { return m_actors; }
  void AddActor(NiPhysXActorDesc* actor) { m_actors.emplace_back(actor); }
  const std::vector<NiPointer<NiPhysXJointDesc>>& GetJoints() const { return m_joints; }
  void AddJoint(NiPhysXJointDesc* joint) { m_joints.emplace_back(joint); }
  const std::map<NxMaterialIndex, NiPointer<NiPhysXMaterialDesc>>& GetMaterials() const { return m_materials; }
  bool GetGroupCollisionFlag(uint32_t i, uint32_t j) const { return m_collision[i][j] != 0; }
  void SetGroupCollisionFlag(uint32_t i, uint32_t j, bool collide) { m_collision[i][j] = collide ? 1 : 0; }

 private:
  // The live scene's index of a stored material.
  NxMaterialIndex LiveIndex(NxMaterialIndex stored) const;

  NxSceneDesc m_desc;
  std::optional<NxBounds3> m_bounds;
  std::optional<NxSceneLimits> m_limits;
  uint8_t m_collision[32][32];
  uint32_t m_filterOps[3] = {1, 1, 0};
  bool m_filterResult = true;
  NxGroupsMask m_filterConstants[2];
  std::vector<NiPointer<NiPhysXActorDesc>> m_actors;
  std::vector<NiPointer<NiPhysXJointDesc>> m_joints;
  std::map<NxMaterialIndex, NiPointer<NiPhysXMaterialDesc>> m_materials;
  uint32_t m_stateCount = 0;
  uint32_t m_pendingMaterials = 0;  // material links read, not yet resolved
  NiPhysXActorDesc::MaterialRemap m_remap;
};
