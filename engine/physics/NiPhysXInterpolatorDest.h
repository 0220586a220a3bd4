#pragma once
// A destination that feeds its actor's sampled pose into an animation
// transform interpolator, so that physics takes part in blending.
#include "engine/physics/NiPhysXRigidBodyDest.h"

class NiTransformInterpolator;

class NiPhysXInterpolatorDest : public NiPhysXRigidBodyDest {
  NiDeclareTypeRecord

 public:
  NiPhysXInterpolatorDest() = default;
  // Neither the interpolator nor the scene parent is held: both must outlive
  // the destination.
  NiPhysXInterpolatorDest(NiTransformInterpolator* interpolator, NiNode* sceneParent, NxActor* actor, NxActor* parent)
      : NiPhysXRigidBodyDest(actor, parent), m_interpolator(interpolator), m_sceneParent(sceneParent) {}
  ~NiPhysXInterpolatorDest() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  void ApplyToSceneGraph(float time) override;
  NiNode* GetSceneGraphParent() const override { return m_sceneParent; }

  NiTransformInterpolator* GetInterpolator() const { return m_interpolator; }

 private:
  NiTransformInterpolator* m_interpolator = nullptr;
  NiNode* m_sceneParent = nullptr;
};
