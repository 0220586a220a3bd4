#pragma once
// A colour B-spline curve stored compact: 16-bit control points over an offset
// and a half range.
#include "engine/animation/NiBSplineColorInterpolator.h"
#include "engine/animation/NiTBSplineCompactInterpolator.h"

class NiBSplineCompColorInterpolator : public NiTBSplineCompactInterpolator<NiBSplineColorInterpolator> {
  NiDeclareTypeRecord

 public:
  NiBSplineCompColorInterpolator() = default;
  NiBSplineCompColorInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle, float fOffset, float fHalfRange)
      : NiTBSplineCompactInterpolator(pkData, pkBasisData, uiHandle, fOffset, fHalfRange) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
