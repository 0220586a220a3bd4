/*
 * Feeds an interpolator's colour into a colour extra data object. Update writes the colour out,
 * while the pose methods go the other way and read the current colour into an interpolator through
 * GetTargetColor. Old data is handled in two steps: LoadFromStream takes in the link, and
 * LinkFromStream later turns it into an interpolator.
 */
#include "engine/animation/NiColorExtraDataController.h"

#include "engine/animation/NiBlendColorInterpolator.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiColorExtraDataController, NiExtraDataController);

void NiColorExtraDataController::Update(float fTime) {
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return;
  NiColorA kValue(0.0f, 0.0f, 0.0f, 0.0f);
  // On failure the extra data keeps its last colour and kValue is dropped.
  if (!m_spInterpolator->UpdateColor(m_fLastScaledTime, m_pkTarget, kValue)) return;
  if (auto* pkData = NiDynamicCast<NiColorExtraData>(GetExtraData()))
    pkData->SetValue(kValue.r, kValue.g, kValue.b, kValue.a);
}

NiColorA NiColorExtraDataController::GetTargetColor() const {
  auto* pkData = NiDynamicCast<NiColorExtraData>(GetExtraData());
  return pkData ? pkData->GetValue() : NiColorA(0.0f, 0.0f, 0.0f, 0.0f);
}

NiInterpolator* NiColorExtraDataController::MakePoseInterpolator(uint16_t) {
  return new NiColorInterpolator(GetTargetColor());
}

void NiColorExtraDataController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  // An interpolator of another type is left unchanged.
  if (auto* pkColor = NiDynamicCast<NiColorInterpolator>(pkInterpolator)) pkColor->SetPoseValue(GetTargetColor());
}

NiBlendInterpolator* NiColorExtraDataController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                       float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendColorInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiColorExtraDataController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsColor();
}

NiObject* NiColorExtraDataController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiColorExtraDataController;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiColorExtraDataController::LoadFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LoadFromStream(kStream);
  LoadOldDataLink(kStream);
}

void NiColorExtraDataController::LinkFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LinkFromStream(kStream);
  // This check has to agree with what LoadOldDataLink read, because a link that was not read must
  // not be resolved.
  if (!HasOldDataLink(kStream)) return;
  // Replaces the interpolator that the base class may have linked; a link that resolves to null
  // leaves that one in place.
  if (auto* pkData = kStream.ResolveLinkIDAs<NiColorData>()) m_spInterpolator = new NiColorInterpolator(pkData);
}

void NiColorExtraDataController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraDataController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
