/*
 * Drives one element of a float array on the target: Update samples the interpolator and writes
 * the element, while the pose methods read it back into an interpolator. The element index is
 * state on top of the base class, so cloning, loading, saving and comparing each handle it after
 * the base part. The controller ID is cached text that includes this index and has to be dropped
 * when the index is loaded anew.
 */
#include "engine/animation/NiFloatsExtraDataController.h"

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatsExtraDataController, NiExtraDataController);

// The index is taken as unsigned: -1 is outside every array.
void NiFloatsExtraDataController::Update(float fTime) {
  // The time is taken even when no interpolator is set.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return;
  float fValue = 0.0f;
  // A failed sample leaves the element as it was.
  if (!m_spInterpolator->UpdateFloat(m_fLastScaledTime, m_pkTarget, fValue)) return;
  if (auto* pkData = NiDynamicCast<NiFloatsExtraData>(GetExtraData())) {
    pkData->SetValue(static_cast<uint32_t>(m_iFloatsExtraDataIndex), fValue);
  }
}

float NiFloatsExtraDataController::GetTargetFloat() const {
  auto* pkData = NiDynamicCast<NiFloatsExtraData>(GetExtraData());
  // A missing array or an index of -1 gives 0, which then becomes the pose.
  return pkData ? pkData->GetValue(static_cast<uint32_t>(m_iFloatsExtraDataIndex)) : 0.0f;
}

NiInterpolator* NiFloatsExtraDataController::MakePoseInterpolator(uint16_t) {
  return new NiFloatInterpolator(GetTargetFloat());
}

void NiFloatsExtraDataController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  if (auto* pkFloat = NiDynamicCast<NiFloatInterpolator>(pkInterpolator)) pkFloat->SetPoseValue(GetTargetFloat());
}

NiBlendInterpolator* NiFloatsExtraDataController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                        float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendFloatInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiFloatsExtraDataController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsFloat();
}

NiObject* NiFloatsExtraDataController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFloatsExtraDataController;
  CopyMembers(pkClone, kContext);
  // CopyMembers comes from the base class and does not cover the index; without this line the
  // clone would keep -1 and drive nothing.
  pkClone->m_iFloatsExtraDataIndex = m_iFloatsExtraDataIndex;
  return pkClone;
}

void NiFloatsExtraDataController::LoadFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LoadFromStream(kStream);
  kStream.ReadValue(m_iFloatsExtraDataIndex);
  // Text cached for the previous index would no longer match the one just read.
  m_kControllerID.clear();
  // Comes after the index because that is the order of the fields in the stream.
  LoadOldDataLink(kStream);
}

void NiFloatsExtraDataController::LinkFromStream(NiNIFStream& kStream) {
  NiExtraDataController::LinkFromStream(kStream);
  LinkOldFloatData(kStream);
}

void NiFloatsExtraDataController::SaveToStream(NiNIFStream& kStream) {
  NiExtraDataController::SaveToStream(kStream);
  kStream.WriteValue(m_iFloatsExtraDataIndex);
}

// The index is compared only after the base part matched, so the downcast pointer is not read
// before that.
bool NiFloatsExtraDataController::IsEqual(const NiObject* pkOther) const {
  return NiExtraDataController::IsEqual(pkOther) &&
         m_iFloatsExtraDataIndex == static_cast<const NiFloatsExtraDataController*>(pkOther)->m_iFloatsExtraDataIndex;
}

void NiFloatsExtraDataController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraDataController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_iFloatsExtraDataIndex", m_iFloatsExtraDataIndex));
}
