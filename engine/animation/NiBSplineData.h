#pragma once
// The control points of B-spline curves, in two pools: floats, and signed
// 16-bit values that stand for offset + half range x s / 32767. A curve of
// d values per point starts at its handle (in values) in its pool.
#include <cstdint>
#include <vector>

#include "engine/scene/NiObject.h"

class NiBSplineBasis;

class NiBSplineData : public NiObject {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t INVALID_HANDLE = 0xFFFF;
  static constexpr float COMPACT_SCALE = 32767.0f;

  NiBSplineData() = default;

  // The curve's value at the normalised time into d floats; false (nothing
  // written) when the curve does not lie inside the pool.
  bool GetValue(float fTime, float* pfValue, uint32_t uiDimension, NiBSplineBasis& kBasis, uint32_t uiHandle) const;
  bool GetCompactValue(float fTime, float* pfValue, uint32_t uiDimension, NiBSplineBasis& kBasis, uint32_t uiHandle,
                       float fOffset, float fHalfRange) const;
  // Appends a curve; its handle is returned.
  uint32_t AppendControlPoints(const float* pfPoints, uint32_t uiCount, uint32_t uiDimension);
  // Encodes and appends a curve; its handle, offset and half range are
  // returned. Values all equal encode as 0 with a half range of 0.
  uint32_t AppendCompactControlPoints(const float* pfPoints, uint32_t uiCount, uint32_t uiDimension, float& fOffset,
                                      float& fHalfRange);
  static float DecodeCompact(int16_t sValue, float fOffset, float fHalfRange) {
    return fOffset + fHalfRange * static_cast<float>(sValue) / COMPACT_SCALE;
  }

  uint32_t GetControlPointCount() const { return static_cast<uint32_t>(m_kFloats.size()); }
  uint32_t GetCompactControlPointCount() const { return static_cast<uint32_t>(m_kCompact.size()); }

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // The pools' sizes, not their contents.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The four control points' first values, or null outside the pool.
  template <class T>
  static const T* Span(const std::vector<T>& kPool, NiBSplineBasis& kBasis, float fTime, uint32_t uiDimension,
                       uint32_t uiHandle, const float*& pfWeights);

  std::vector<float> m_kFloats;
  std::vector<int16_t> m_kCompact;
};
