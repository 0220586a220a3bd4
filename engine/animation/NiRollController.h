#pragma once
// Rolls its target about the target's own Z axis by the animated angle
// (radians). The roll is multiplied onto the local rotation, so it adds up
// over updates unless something rewrites the rotation each frame (a
// look-at earlier in the frame).
#include "engine/animation/NiFloatController.h"

class NiRollController : public NiFloatController {
  NiDeclareTypeRecord

 public:
  NiRollController() = default;

  void Update(float fTime) override;
  bool AnimatesTransform() const override { return true; }
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
