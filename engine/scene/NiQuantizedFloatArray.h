#pragma once
// Float arrays stored as 16-bit codes around an offset with a half range, and
// the functions that make and read them: code = (value - offset) / halfRange
// x 32767, truncated, within -32767 .. 32767.
#include <cstdint>

struct NiQuantizedFloatArray {
  NiQuantizedFloatArray() = default;
  ~NiQuantizedFloatArray();
  NiQuantizedFloatArray(const NiQuantizedFloatArray&) = delete;
  NiQuantizedFloatArray& operator=(const NiQuantizedFloatArray&) = delete;

  // Engine memory, owned.
  int16_t* m_psCodes = nullptr;
  float m_fOffset = 0.0f;
  float m_fHalfRange = 0.0f;
  uint32_t m_uiCount = 0;
};

// Min starts at the largest float and max at its negative.
void GetFloatRange(const float* pfValues, uint32_t uiCount, float& fMin, float& fMax);
// Replaces whatever codes the array held.
NiQuantizedFloatArray& QuantizeFloats(NiQuantizedFloatArray& kOut, const float* pfValues, uint32_t uiCount);
// value = code / 32767 x halfRange + offset.
void DequantizeFloats(const int16_t* psCodes, float fOffset, float fHalfRange, float* pfOut, uint32_t uiCount);
