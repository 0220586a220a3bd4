#pragma once
// What the B-spline interpolators of one value share (float, point,
// colour): one curve of DIM floats per control point and the stored value
// that stands without a curve. Each kind adds its type record and its
// value's update; the template is instantiated by those kinds only.
#include "engine/animation/NiBSplineInterpolator.h"
#include "engine/scene/NiNIFStream.h"

template <class V, uint32_t DIM>
class NiTBSplineValueInterpolator : public NiBSplineInterpolator {
 public:
  // Drops the curve: the value holds from now on.
  void SetPoseValue(const V& kValue) {
    m_kValue = kValue;
    if (!m_spData) return;
    m_spData = nullptr;
    m_uiHandle = INVALID_HANDLE;
  }
  const V& GetPoseValue() const { return m_kValue; }

  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetDimension(uint16_t usChannel) const override { return usChannel == 0 ? DIM : 0; }
  bool IsChannelPosed(uint16_t usChannel) const override { return usChannel == 0 && GetControlPointCount(0) == 0; }
  uint32_t GetControlHandle(uint16_t usChannel) const override { return usChannel == 0 ? m_uiHandle : INVALID_HANDLE; }
  void SetControlHandle(uint32_t uiHandle, uint16_t usChannel) override {
    if (usChannel == 0) m_uiHandle = uiHandle;
  }

  // The value, then the handle.
  void LoadFromStream(NiNIFStream& kStream) override {
    NiBSplineInterpolator::LoadFromStream(kStream);
    kStream.ReadValues(reinterpret_cast<float*>(&m_kValue), DIM);
    kStream.ReadValue(m_uiHandle);
  }
  void SaveToStream(NiNIFStream& kStream) override {
    NiBSplineInterpolator::SaveToStream(kStream);
    kStream.WriteValues(reinterpret_cast<const float*>(&m_kValue), DIM);
    kStream.WriteValue(m_uiHandle);
  }
  bool IsEqual(const NiObject* pkOther) const override {
    if (!NiBSplineInterpolator::IsEqual(pkOther)) return false;
    const auto* pkSpline = static_cast<const NiTBSplineValueInterpolator*>(pkOther);
    return pkSpline->m_kValue == m_kValue && pkSpline->m_uiHandle == m_uiHandle;
  }

 protected:
  NiTBSplineValueInterpolator(const V& kValue) : m_kValue(kValue) {}
  NiTBSplineValueInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle,
                              const V& kUnset)
      : NiBSplineInterpolator(pkData, pkBasisData), m_kValue(kUnset), m_uiHandle(uiHandle) {}

  // A new time takes the curve's value, when there is a curve.
  const V& Evaluate(float fTime) {
    if (fTime == m_fLastTime) return m_kValue;
    V kCurve;
    if (EvaluateChannel(fTime, 0, reinterpret_cast<float*>(&kCurve))) m_kValue = kCurve;
    m_fLastTime = fTime;
    return m_kValue;
  }
  void CopyMembers(NiTBSplineValueInterpolator* pkDest, NiCloneContext& kContext) {
    NiBSplineInterpolator::CopyMembers(pkDest, kContext);
    pkDest->m_kValue = m_kValue;
    pkDest->m_uiHandle = m_uiHandle;
  }

  V m_kValue;
  uint32_t m_uiHandle = INVALID_HANDLE;
};
