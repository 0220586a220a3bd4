#pragma once
// A point from one B-spline curve; without a curve the stored value stands.
#include "engine/animation/NiTBSplineValueInterpolator.h"
#include "engine/system/NiPoint3.h"

class NiBSplinePoint3Interpolator : public NiTBSplineValueInterpolator<NiPoint3, 3> {
  NiDeclareTypeRecord

 public:
  explicit NiBSplinePoint3Interpolator(const NiPoint3& kValue = NiPoint3(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) : NiTBSplineValueInterpolator(kValue) {}
  NiBSplinePoint3Interpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle)
      : NiTBSplineValueInterpolator(pkData, pkBasisData, uiHandle, NiPoint3(INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT)) {}

  // Always a value: the curve's, or the stored one.
  bool UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue) override;
  bool SupportsPoint3() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
