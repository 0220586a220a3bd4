/*
 * Adds a scene-graph target to the rigid-body destination, whose base takes the actor and its
 * parent and supplies the poses.
 */
#pragma once
// A destination that writes its actor's sampled pose into a node's local
// rotation and translation.
#include "engine/physics/NiPhysXRigidBodyDest.h"

class NiPhysXTransformDest : public NiPhysXRigidBodyDest {
  NiDeclareTypeRecord

 public:
  NiPhysXTransformDest() = default;
  NiPhysXTransformDest(NiAVObject* target, NxActor* actor, NxActor* parent)
      : NiPhysXRigidBodyDest(actor, parent), m_target(target) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  void ApplyToSceneGraph(float time) override;
  NiNode* GetSceneGraphParent() const override;

  NiAVObject* GetTarget() const { return m_target; }
  void SetTarget(NiAVObject* target) { m_target = target; }

 private:
  // Plain pointer that takes no reference, so the target must outlive its use here or be replaced
  // through SetTarget. When null, ApplyToSceneGraph does nothing and GetSceneGraphParent returns
  // null.
  NiAVObject* m_target = nullptr;
};
