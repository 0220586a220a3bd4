#pragma once
// A point B-spline curve stored compact: 16-bit control points over an offset
// and a half range.
#include "engine/animation/NiBSplinePoint3Interpolator.h"
#include "engine/animation/NiTBSplineCompactInterpolator.h"

class NiBSplineCompPoint3Interpolator : public NiTBSplineCompactInterpolator<NiBSplinePoint3Interpolator> {
  NiDeclareTypeRecord

 public:
  NiBSplineCompPoint3Interpolator() = default;
  NiBSplineCompPoint3Interpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle, float fOffset, float fHalfRange)
      : NiTBSplineCompactInterpolator(pkData, pkBasisData, uiHandle, fOffset, fHalfRange) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
