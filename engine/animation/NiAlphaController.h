#pragma once
// Animates the alpha of a material property; every update that gives a
// value counts as a change of the material.
#include "engine/animation/NiFloatInterpController.h"

class NiAlphaController : public NiFloatInterpController {
  NiDeclareTypeRecord

 public:
  NiAlphaController() = default;

  void Update(float fTime) override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  void GetTargetFloatValue(float& fValue) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 10.1.0.104 link old float data; linking puts a float
  // interpolator over it.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
