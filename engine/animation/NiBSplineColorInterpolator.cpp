#include "engine/animation/NiBSplineColorInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineColorInterpolator, NiBSplineInterpolator);

void NiBSplineColorInterpolator::SetPoseValue(const NiColorA& kValue) {
  m_kColorAValue = kValue;
  if (m_spData) {
    m_spData = nullptr;
    m_kColorACPHandle = INVALID_HANDLE;
  }
}

bool NiBSplineColorInterpolator::UpdateColor(float fTime, NiObjectNET*, NiColorA& kValue) {
  if (fTime != m_fLastTime) {
    NiColorA kCurve;
    if (EvaluateChannel(fTime, 0, reinterpret_cast<float*>(&kCurve))) m_kColorAValue = kCurve;
    m_fLastTime = fTime;
  }
  kValue = m_kColorAValue;
  return true;
}

void NiBSplineColorInterpolator::SetControlHandle(uint32_t uiHandle, uint16_t usChannel) {
  if (usChannel == 0) m_kColorACPHandle = uiHandle;
}

void NiBSplineColorInterpolator::CopyMembers(NiBSplineColorInterpolator* pkDest, NiCloneContext& kContext) {
  NiBSplineInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_kColorAValue = m_kColorAValue;
  pkDest->m_kColorACPHandle = m_kColorACPHandle;
}

NiObject* NiBSplineColorInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineColorInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineColorInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::LoadFromStream(kStream);
  kStream.ReadValues(&m_kColorAValue.r, 4);
  kStream.ReadValue(m_kColorACPHandle);
}

void NiBSplineColorInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::SaveToStream(kStream);
  kStream.WriteValues(&m_kColorAValue.r, 4);
  kStream.WriteValue(m_kColorACPHandle);
}

bool NiBSplineColorInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineInterpolator::IsEqual(pkOther)) return false;
  const auto* pkSpline = static_cast<const NiBSplineColorInterpolator*>(pkOther);
  return pkSpline->m_kColorAValue == m_kColorAValue && pkSpline->m_kColorACPHandle == m_kColorACPHandle;
}

void NiBSplineColorInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_kColorACPHandle", m_kColorACPHandle));
}
