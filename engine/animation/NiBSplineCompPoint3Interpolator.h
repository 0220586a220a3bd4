#pragma once
// A point curve whose control points are stored compact: 16-bit values over
// an offset and a half range.
#include "engine/animation/NiBSplinePoint3Interpolator.h"

class NiBSplineCompPoint3Interpolator : public NiBSplinePoint3Interpolator {
  NiDeclareTypeRecord

 public:
  NiBSplineCompPoint3Interpolator() = default;
  NiBSplineCompPoint3Interpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle, float fOffset, float fHalfRange)
      : NiBSplinePoint3Interpolator(pkData, pkBasisData, uiHandle), m_fOffset(fOffset), m_fHalfRange(fHalfRange) {}

  bool UsesCompactControlPoints() const override { return true; }
  bool GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const override;
  void SetCompactRange(float fOffset, float fHalfRange);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fOffset = 3.4028235e38f;
  float m_fHalfRange = 3.4028235e38f;
};
