/*
 * Treats three neighbouring floats of an array on the target as one point. Update samples a point
 * interpolator and spreads x, y and z over the elements from m_iFloatsExtraDataIndex on, and the
 * pose methods gather the same three back, so both directions must keep the same order. The index
 * is saved, loaded, cloned and compared after the base class's part.
 */
#include "engine/animation/NiFloatsExtraDataPoint3Controller.h"

#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatsExtraDataPoint3Controller, NiExtraDataController);

void NiFloatsExtraDataPoint3Controller::Update(float fTime) {
  // TakeUpdateTime comes first, so it runs even for a controller without an interpolator.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return;
  NiPoint3 kValue(0.0f, 0.0f, 0.0f);
  // Nothing is written on failure; the zero point above does not reach the array.
  if (!m_spInterpolator->UpdatePoint3(m_fLastScaledTime, m_pkTarget, kValue)) return;
  auto* pkData = NiDynamicCast<NiFloatsExtraData>(GetExtraData());
  if (!pkData) return;
  // An index of 4, for example, sends x to element 4, y to 5 and z to 6.
  const auto uiIndex = static_cast<uint32_t>(m_iFloatsExtraDataIndex);
  pkData->SetValue(uiIndex, kValue.x);
  pkData->SetValue(uiIndex + 1, kValue.y);
  pkData->SetValue(uiIndex + 2, kValue.z);
}

NiPoint3 NiFloatsExtraDataPoint3Controller::GetTargetPoint() const {
  auto* pkData = NiDynamicCast<NiFloatsExtraData>(GetExtraData());
  // Without the array the pose is the origin.
  if (!pkData) return NiPoint3(0.0f, 0.0f, 0.0f);
  const auto uiIndex = static_cast<uint32_t>(m_iFloatsExtraDataIndex);
  return NiPoint3(pkData->GetValue(uiIndex), pkData->GetValue(uiIndex + 1), pkData->GetValue(uiIndex + 2));
}

NiInterpolator* NiFloatsExtraDataPoint3Controller::MakePoseInterpolator(uint16_t) {
  return new NiPoint3Interpolator(GetTargetPoint());
}

void NiFloatsExtraDataPoint3Controller::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  if (auto* pkPoint = NiDynamicCast<NiPoint3Interpolator>(pkInterpolator)) pkPoint->SetPoseValue(GetTargetPoint());
}

NiBlendInterpolator* NiFloatsExtraDataPoint3Controller::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                              float fWeightThreshold,
                                                                              uint8_t ucArraySize) {
  return new NiBlendPoint3Interpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiFloatsExtraDataPoint3Controller::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  // Asks for point support instead of a certain type, so interpolators other than the two kinds
  // made above can be accepted; null is refused.
  return pkInterpolator && pkInterpolator->SupportsPoint3();
}

NiObject* NiFloatsExtraDataPoint3Controller::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFloatsExtraDataPoint3Controller;
  CopyMembers(pkClone, kContext);
  // Set here because the CopyMembers of the base class does not cover this class's own field.
  pkClone->m_iFloatsExtraDataIndex = m_iFloatsExtraDataIndex;
  return pkClone;
}

void NiFloatsExtraDataPoint3Controller::LoadFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LoadFromStream(kStream);
  // Must mirror SaveToStream: the base fields first, then the index.
  kStream.ReadValue(m_iFloatsExtraDataIndex);
  // The ID cached so far may have been built from the index just replaced.
  m_kControllerID.clear();
}

void NiFloatsExtraDataPoint3Controller::SaveToStream(NiNIFStream& kStream) {
  NiExtraDataController::SaveToStream(kStream);
  kStream.WriteValue(m_iFloatsExtraDataIndex);
}

bool NiFloatsExtraDataPoint3Controller::IsEqual(const NiObject* pkOther) const {
  // The cast pointer is not read until the base comparison below has succeeded.
  const auto* pkController = static_cast<const NiFloatsExtraDataPoint3Controller*>(pkOther);
  return NiExtraDataController::IsEqual(pkOther) && m_iFloatsExtraDataIndex == pkController->m_iFloatsExtraDataIndex;
}

void NiFloatsExtraDataPoint3Controller::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraDataController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_iFloatsExtraDataIndex", m_iFloatsExtraDataIndex));
}
