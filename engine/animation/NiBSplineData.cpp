/*
 * Stores B-spline control points and evaluates curves from them. Callers append a curve, keep the
 * returned handle and pass it back with a basis and a time; Span turns these into the weights and
 * a pointer to the first control point they apply to, and the two value getters sum over them. The
 * compact path also decodes each value with the curve's offset and half range, which the caller
 * must keep because the pool does not hold them.
 */
#include "engine/animation/NiBSplineData.h"

#include <algorithm>

#include "engine/animation/NiBSplineBasis.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineData, NiObject);

template <class T>
const T* NiBSplineData::Span(const std::vector<T>& kPool, NiBSplineBasis& kBasis, float fTime, uint32_t uiDimension,
                             uint32_t uiHandle, const float*& pfWeights) {
  // The end is worked out in 64 bits so that a large handle or count cannot wrap round and pass
  // the test below. With handle 30, 10 control points and 3 values each, the pool must hold at
  // least 60 values.
  uint64_t ulCurveEnd = uiHandle + static_cast<uint64_t>(kBasis.GetQuantity()) * uiDimension;
  if (!kBasis.IsValid() || uiHandle == INVALID_HANDLE || ulCurveEnd > kPool.size()) return nullptr;
  int32_t iMin = 0;
  pfWeights = kBasis.Compute(fTime, iMin);
  // If Compute sets iMin to 4 in a curve of 3 values per point at handle 30, the pointer lands on
  // value 30 + 4 x 3 = 42.
  return kPool.data() + uiHandle + static_cast<size_t>(iMin) * uiDimension;
}

bool NiBSplineData::GetValue(float fTime, float* pfValue, uint32_t uiDimension, NiBSplineBasis& kBasis,
                             uint32_t uiHandle) const {
  const float* pfWeights = nullptr;
  const float* pfPoints = Span(m_kFloats, kBasis, fTime, uiDimension, uiHandle, pfWeights);
  if (!pfPoints) return false;
  for (uint32_t k = 0; k < uiDimension; ++k) {
    float fSum = 0.0f;
    // Points lie one after another, so value k of point i is at i * uiDimension + k.
    for (uint32_t i = 0; i <= NiBSplineBasis::DEGREE; ++i) fSum += pfWeights[i] * pfPoints[i * uiDimension + k];
    pfValue[k] = fSum;
  }
  return true;
}

bool NiBSplineData::GetCompactValue(float fTime, float* pfValue, uint32_t uiDimension, NiBSplineBasis& kBasis,
                                    uint32_t uiHandle, float fOffset, float fHalfRange) const {
  const float* pfWeights = nullptr;
  const int16_t* psPoints = Span(m_kCompact, kBasis, fTime, uiDimension, uiHandle, pfWeights);
  if (!psPoints) return false;
  for (uint32_t k = 0; k < uiDimension; ++k) {
    float fSum = 0.0f;
    for (uint32_t i = 0; i <= NiBSplineBasis::DEGREE; ++i) {
      fSum += pfWeights[i] * DecodeCompact(psPoints[i * uiDimension + k], fOffset, fHalfRange);
    }
    pfValue[k] = fSum;
  }
  return true;
}

// The handle is the pool's size before the insert. pfPoints must not point into m_kFloats, since
// the insert may move the pool's memory.
uint32_t NiBSplineData::AppendControlPoints(const float* pfPoints, uint32_t uiCount, uint32_t uiDimension) {
  auto uiHandle = static_cast<uint32_t>(m_kFloats.size());
  m_kFloats.insert(m_kFloats.end(), pfPoints, pfPoints + static_cast<size_t>(uiCount) * uiDimension);
  return uiHandle;
}

uint32_t NiBSplineData::AppendCompactControlPoints(const float* pfPoints, uint32_t uiCount, uint32_t uiDimension,
                                                   float& fOffset, float& fHalfRange) {
  auto uiHandle = static_cast<uint32_t>(m_kCompact.size());
  size_t stValues = static_cast<size_t>(uiCount) * uiDimension;
  // An empty curve has no smallest or largest value to dereference, so it leaves before the
  // search.
  if (stValues == 0) {
    fOffset = fHalfRange = 0.0f;
    return uiHandle;
  }
  auto kRange = std::minmax_element(pfPoints, pfPoints + stValues);
  fOffset = (*kRange.first + *kRange.second) * 0.5f;
  fHalfRange = (*kRange.second - *kRange.first) * 0.5f;
  for (size_t i = 0; i < stValues; ++i) {
    // Values 2, 5 and 6 give offset 4 and half range 2. They scale to -32767, 16383.5 and 32767,
    // and the cast below cuts 16383.5 to 16383, which decodes to about 4.99997. A half range of 0
    // would divide by zero, so it encodes 0.
    float fScaled = fHalfRange > 0.0f ? (pfPoints[i] - fOffset) / fHalfRange * COMPACT_SCALE : 0.0f;
    // Rounding can push an end value slightly past the scale; the clamp keeps the cast within 16
    // bits.
    fScaled = std::min(COMPACT_SCALE, std::max(-COMPACT_SCALE, fScaled));
    m_kCompact.push_back(static_cast<int16_t>(fScaled));
  }
  return uiHandle;
}

void NiBSplineData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  // The count is checked before it sizes the pool. A failed check here returns with the compact
  // pool untouched.
  if (!kStream.CheckArraySize(uiCount, 4)) return;
  m_kFloats.assign(uiCount, 0.0f);
  kStream.ReadValues(m_kFloats.data(), uiCount);
  kStream.ReadValue(uiCount);
  if (!kStream.CheckArraySize(uiCount, 2)) return;
  m_kCompact.assign(uiCount, 0);
  kStream.ReadValues(m_kCompact.data(), uiCount);
}

void NiBSplineData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(GetControlPointCount());
  kStream.WriteValues(m_kFloats.data(), GetControlPointCount());
  kStream.WriteValue(GetCompactControlPointCount());
  kStream.WriteValues(m_kCompact.data(), GetCompactControlPointCount());
}

bool NiBSplineData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiBSplineData*>(pkOther);
  return pkData->m_kFloats.size() == m_kFloats.size() && pkData->m_kCompact.size() == m_kCompact.size();
}

void NiBSplineData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_uiControlPointCount", GetControlPointCount()));
  kLines.Add(NiMakeDebugString("m_uiCompactControlPointCount", GetCompactControlPointCount()));
}
