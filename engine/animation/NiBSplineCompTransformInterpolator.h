#pragma once
// A B-spline transform whose curves are stored compact: per channel an
// offset and a half range over 16-bit values.
#include "engine/animation/NiBSplineTransformInterpolator.h"

class NiBSplineCompTransformInterpolator : public NiBSplineTransformInterpolator {
  NiDeclareTypeRecord

 public:
  NiBSplineCompTransformInterpolator() = default;
  NiBSplineCompTransformInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiTransHandle,
                                     uint32_t uiRotHandle, uint32_t uiScaleHandle)
      : NiBSplineTransformInterpolator(pkData, pkBasisData, uiTransHandle, uiRotHandle, uiScaleHandle) {}

  bool UsesCompactControlPoints() const override { return true; }
  bool GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const override;
  void SetCompactRange(uint16_t usChannel, float fOffset, float fHalfRange);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Translation offset and half range, rotation's, then scale's.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Offset and half range of each channel in turn.
  float m_afRanges[6] = {3.4028235e38f, 3.4028235e38f, 3.4028235e38f,
                         3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
};
