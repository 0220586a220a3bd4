#include "engine/animation/NiBSplinePoint3Interpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplinePoint3Interpolator, NiBSplineInterpolator);

void NiBSplinePoint3Interpolator::SetPoseValue(const NiPoint3& kValue) {
  m_kPoint3Value = kValue;
  if (m_spData) {
    m_spData = nullptr;
    m_kPoint3CPHandle = INVALID_HANDLE;
  }
}

bool NiBSplinePoint3Interpolator::UpdatePoint3(float fTime, NiObjectNET*, NiPoint3& kValue) {
  if (fTime != m_fLastTime) {
    NiPoint3 kCurve;
    if (EvaluateChannel(fTime, 0, reinterpret_cast<float*>(&kCurve))) m_kPoint3Value = kCurve;
    m_fLastTime = fTime;
  }
  kValue = m_kPoint3Value;
  return true;
}

void NiBSplinePoint3Interpolator::SetControlHandle(uint32_t uiHandle, uint16_t usChannel) {
  if (usChannel == 0) m_kPoint3CPHandle = uiHandle;
}

void NiBSplinePoint3Interpolator::CopyMembers(NiBSplinePoint3Interpolator* pkDest, NiCloneContext& kContext) {
  NiBSplineInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_kPoint3Value = m_kPoint3Value;
  pkDest->m_kPoint3CPHandle = m_kPoint3CPHandle;
}

NiObject* NiBSplinePoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplinePoint3Interpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplinePoint3Interpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::LoadFromStream(kStream);
  kStream.ReadValues(&m_kPoint3Value.x, 3);
  kStream.ReadValue(m_kPoint3CPHandle);
}

void NiBSplinePoint3Interpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::SaveToStream(kStream);
  kStream.WriteValues(&m_kPoint3Value.x, 3);
  kStream.WriteValue(m_kPoint3CPHandle);
}

bool NiBSplinePoint3Interpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineInterpolator::IsEqual(pkOther)) return false;
  const auto* pkSpline = static_cast<const NiBSplinePoint3Interpolator*>(pkOther);
  return pkSpline->m_kPoint3Value == m_kPoint3Value && pkSpline->m_kPoint3CPHandle == m_kPoint3CPHandle;
}

void NiBSplinePoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kPoint3CPHandle", m_kPoint3CPHandle));
}
