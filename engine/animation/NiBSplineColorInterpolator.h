#pragma once
// A colour from one B-spline curve; without a curve the stored value stands.
#include "engine/animation/NiTBSplineValueInterpolator.h"
#include "engine/system/NiColorA.h"

class NiBSplineColorInterpolator : public NiTBSplineValueInterpolator<NiColorA, 4> {
  NiDeclareTypeRecord

 public:
  explicit NiBSplineColorInterpolator(const NiColorA& kValue = NiColorA(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) : NiTBSplineValueInterpolator(kValue) {}
  NiBSplineColorInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle)
      : NiTBSplineValueInterpolator(pkData, pkBasisData, uiHandle, NiColorA(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}

  // Always a value: the curve's, or the stored one.
  bool UpdateColor(float fTime, NiObjectNET* pkTarget, NiColorA& kValue) override;
  bool SupportsColor() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
