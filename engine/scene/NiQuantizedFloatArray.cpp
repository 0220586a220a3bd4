/*
 * Packs floats into 16-bit codes and unpacks them again. QuantizeFloats takes offset and half
 * range from the values' minimum and maximum, and DequantizeFloats needs those same two numbers to
 * restore them.
 */
#include "engine/scene/NiQuantizedFloatArray.h"

#include <algorithm>
#include <cmath>

#include "engine/system/NiMemory.h"

namespace {

constexpr float LARGEST_QUANTIZED_FLOAT = 3.4028235e38f;
constexpr float CODE_RANGE = 32767.0f;

}  // namespace

NiQuantizedFloatArray::~NiQuantizedFloatArray() { NiMemFree(m_psCodes); }

void GetFloatRange(const float* pfValues, uint32_t uiCount, float& fMin, float& fMax) {
  fMin = LARGEST_QUANTIZED_FLOAT;
  fMax = -LARGEST_QUANTIZED_FLOAT;
  for (uint32_t i = 0; i < uiCount; ++i) {
    // Comparisons with a value that is not a number are false, so std::min and std::max keep the
    // running result and such values do not affect the range.
    fMin = std::min(fMin, pfValues[i]);
    fMax = std::max(fMax, pfValues[i]);
  }
}

NiQuantizedFloatArray& QuantizeFloats(NiQuantizedFloatArray& kOut, const float* pfValues, uint32_t uiCount) {
  float fMin, fMax;
  GetFloatRange(pfValues, uiCount, fMin, fMax);
  NiMemFree(kOut.m_psCodes);
  kOut.m_psCodes = static_cast<int16_t*>(NiMemAlloc(static_cast<size_t>(uiCount) * sizeof(int16_t)));
  kOut.m_fOffset = (fMin + fMax) * 0.5f;
  kOut.m_fHalfRange = (fMax - fMin) * 0.5f;
  // If the allocation fails the count becomes 0, which also keeps the loop below from writing.
  kOut.m_uiCount = kOut.m_psCodes ? uiCount : 0;
  for (uint32_t i = 0; i < kOut.m_uiCount; ++i) {
    // Equal values have no range: all of them are the offset itself. A
    // value that is not a number has no code either.
    float fCode = kOut.m_fHalfRange > 0.0f ? (pfValues[i] - kOut.m_fOffset) / kOut.m_fHalfRange * CODE_RANGE : 0.0f;
    // This must come before the clamp, which lets a value that is not a number through to the
    // integer cast. For 0, 7 and 10 the offset and half range are 5; 7 gives 0.4 x 32767 =
    // 13106.8, stored as 13106 and read back as about 6.9999.
    if (std::isnan(fCode)) fCode = 0.0f;
    kOut.m_psCodes[i] = static_cast<int16_t>(std::clamp(fCode, -CODE_RANGE, CODE_RANGE));
  }
  return kOut;
}

void DequantizeFloats(const int16_t* psCodes, float fOffset, float fHalfRange, float* pfOut, uint32_t uiCount) {
  for (uint32_t i = 0; i < uiCount; ++i) pfOut[i] = static_cast<float>(psCodes[i]) / CODE_RANGE * fHalfRange + fOffset;
}
