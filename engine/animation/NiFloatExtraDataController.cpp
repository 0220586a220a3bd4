/*
 * Samples a float interpolator and writes the result into the float extra data of the target.
 * Update goes from interpolator to extra data; the pose methods go the other way and store the
 * current float in an interpolator. Streaming handles the old key data link after the base class's
 * part, in both the load and the link pass.
 */
#include "engine/animation/NiFloatExtraDataController.h"

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatExtraDataController, NiExtraDataController);

void NiFloatExtraDataController::Update(float fTime) {
  // The time is taken before the interpolator is checked, so this happens even when there is
  // nothing to sample.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return;
  float fValue = 0.0f;
  // On failure the extra data keeps its last value instead of receiving the 0 above.
  if (!m_spInterpolator->UpdateFloat(m_fLastScaledTime, m_pkTarget, fValue)) return;
  if (auto* pkData = NiDynamicCast<NiFloatExtraData>(GetExtraData())) pkData->SetValue(fValue);
}

float NiFloatExtraDataController::GetTargetFloat() const {
  auto* pkData = NiDynamicCast<NiFloatExtraData>(GetExtraData());
  return pkData ? pkData->GetValue() : 0.0f;
}

NiInterpolator* NiFloatExtraDataController::MakePoseInterpolator(uint16_t) {
  return new NiFloatInterpolator(GetTargetFloat());
}

void NiFloatExtraDataController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  // An interpolator of another type is left unchanged.
  if (auto* pkFloat = NiDynamicCast<NiFloatInterpolator>(pkInterpolator)) pkFloat->SetPoseValue(GetTargetFloat());
}

NiBlendInterpolator* NiFloatExtraDataController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                       float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendFloatInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiFloatExtraDataController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsFloat();
}

NiObject* NiFloatExtraDataController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFloatExtraDataController;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiFloatExtraDataController::LoadFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LoadFromStream(kStream);
  // Has to stay behind the base load, just as LinkOldFloatData stays behind the base link, so that
  // both passes go through the links in the same order.
  LoadOldDataLink(kStream);
}

void NiFloatExtraDataController::LinkFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LinkFromStream(kStream);
  LinkOldFloatData(kStream);
}

void NiFloatExtraDataController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraDataController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
