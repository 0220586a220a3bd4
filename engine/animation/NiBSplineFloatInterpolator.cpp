#include "engine/animation/NiBSplineFloatInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineFloatInterpolator, NiBSplineInterpolator);

void NiBSplineFloatInterpolator::SetPoseValue(const float& kValue) {
  m_fFloatValue = kValue;
  if (m_spData) {
    m_spData = nullptr;
    m_kFloatCPHandle = INVALID_HANDLE;
  }
}

bool NiBSplineFloatInterpolator::UpdateFloat(float fTime, NiObjectNET*, float& kValue) {
  if (fTime != m_fLastTime) {
    float kCurve;
    if (EvaluateChannel(fTime, 0, reinterpret_cast<float*>(&kCurve))) m_fFloatValue = kCurve;
    m_fLastTime = fTime;
  }
  kValue = m_fFloatValue;
  return true;
}

void NiBSplineFloatInterpolator::SetControlHandle(uint32_t uiHandle, uint16_t usChannel) {
  if (usChannel == 0) m_kFloatCPHandle = uiHandle;
}

void NiBSplineFloatInterpolator::CopyMembers(NiBSplineFloatInterpolator* pkDest, NiCloneContext& kContext) {
  NiBSplineInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_fFloatValue = m_fFloatValue;
  pkDest->m_kFloatCPHandle = m_kFloatCPHandle;
}

NiObject* NiBSplineFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineFloatInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineFloatInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fFloatValue);
  kStream.ReadValue(m_kFloatCPHandle);
}

void NiBSplineFloatInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fFloatValue);
  kStream.WriteValue(m_kFloatCPHandle);
}

bool NiBSplineFloatInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineInterpolator::IsEqual(pkOther)) return false;
  const auto* pkSpline = static_cast<const NiBSplineFloatInterpolator*>(pkOther);
  return pkSpline->m_fFloatValue == m_fFloatValue && pkSpline->m_kFloatCPHandle == m_kFloatCPHandle;
}

void NiBSplineFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fFloatValue", m_fFloatValue));
  kLines.Add(NiMakeDebugString("m_kFloatCPHandle", m_kFloatCPHandle));
}
