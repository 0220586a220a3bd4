#pragma once
// A float from one B-spline curve; without a curve the stored value stands.
#include "engine/animation/NiTBSplineValueInterpolator.h"

class NiBSplineFloatInterpolator : public NiTBSplineValueInterpolator<float, 1> {
  NiDeclareTypeRecord

 public:
  explicit NiBSplineFloatInterpolator(const float& kValue = INVALID_FLOAT) : NiTBSplineValueInterpolator(kValue) {}
  NiBSplineFloatInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle)
      : NiTBSplineValueInterpolator(pkData, pkBasisData, uiHandle, INVALID_FLOAT) {}

  // Always a value: the curve's, or the stored one.
  bool UpdateFloat(float fTime, NiObjectNET* pkTarget, float& kValue) override;
  bool SupportsFloat() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
