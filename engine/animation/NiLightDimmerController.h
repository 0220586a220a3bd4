/*
 * Declares a float controller that accepts only lights as targets; it adds no data members, so it
 * overrides no loading, saving or comparing.
 */
#pragma once
// Drives the dimmer of a light (not clamped).
#include "engine/animation/NiFloatInterpController.h"

class NiLightDimmerController : public NiFloatInterpController {
  NiDeclareTypeRecord

 public:
  NiLightDimmerController() = default;

  void Update(float fTime) override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  void GetTargetFloatValue(float& fValue) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
