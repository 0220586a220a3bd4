#pragma once
// Shows and hides its target object: a false value culls it.
#include "engine/animation/NiBoolInterpController.h"

class NiVisController : public NiBoolInterpController {
  NiDeclareTypeRecord

 public:
  NiVisController() = default;

  void Update(float fTime) override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  // True while the target is not culled.
  void GetTargetBoolValue(bool& bValue) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 10.1.0.104 link old bool data; linking puts a collapsed
  // bool interpolator over it.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
