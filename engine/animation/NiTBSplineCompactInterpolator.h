#pragma once
// The compact form of a one-value B-spline interpolator: its control points
// are 16-bit values over an offset and a half range, stored after the
// float form's fields. Instantiated by the compact kinds only.
#include "engine/scene/NiNIFStream.h"

template <class Base>
class NiTBSplineCompactInterpolator : public Base {
 public:
  bool UsesCompactControlPoints() const override { return true; }
  // A channel that does not exist answers the largest float for both.
  bool GetCompactRange(uint16_t usChannel, float& fOffset, float& fHalfRange) const override {
    fOffset = usChannel == 0 ? m_fOffset : 3.4028235e38f;
    fHalfRange = usChannel == 0 ? m_fHalfRange : 3.4028235e38f;
    return usChannel == 0;
  }
  void SetCompactRange(uint16_t usChannel, float fOffset, float fHalfRange) {
    if (usChannel != 0) return;
    m_fOffset = fOffset;
    m_fHalfRange = fHalfRange;
  }

  void LoadFromStream(NiNIFStream& kStream) override {
    Base::LoadFromStream(kStream);
    kStream.ReadValue(m_fOffset);
    kStream.ReadValue(m_fHalfRange);
  }
  void SaveToStream(NiNIFStream& kStream) override {
    Base::SaveToStream(kStream);
    kStream.WriteValue(m_fOffset);
    kStream.WriteValue(m_fHalfRange);
  }
  bool IsEqual(const NiObject* pkOther) const override {
    if (!Base::IsEqual(pkOther)) return false;
    const auto* pkCompact = static_cast<const NiTBSplineCompactInterpolator*>(pkOther);
    return pkCompact->m_fOffset == m_fOffset && pkCompact->m_fHalfRange == m_fHalfRange;
  }

 protected:
  NiTBSplineCompactInterpolator() = default;
  NiTBSplineCompactInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle,
                                float fOffset, float fHalfRange)
      : Base(pkData, pkBasisData, uiHandle), m_fOffset(fOffset), m_fHalfRange(fHalfRange) {}
  void CopyMembers(NiTBSplineCompactInterpolator* pkDest, NiCloneContext& kContext) {
    Base::CopyMembers(pkDest, kContext);
    pkDest->SetCompactRange(0, m_fOffset, m_fHalfRange);
  }

 private:
  float m_fOffset = 3.4028235e38f;
  float m_fHalfRange = 3.4028235e38f;
};
