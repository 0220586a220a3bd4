#pragma once
// A source that moves a kinematic actor to its node's sampled pose.
#include "engine/physics/NiPhysXRigidBodySrc.h"

class NiPhysXKinematicSrc : public NiPhysXRigidBodySrc {
  NiDeclareTypeRecord

 public:
  NiPhysXKinematicSrc() = default;
  NiPhysXKinematicSrc(NiAVObject* source, NxActor* target) : NiPhysXRigidBodySrc(source, target) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  bool CanSkip() const override { return true; }
  // Only the end time counts.
  void ApplyToActors(float beginTime, float endTime) override;
};
