/*
 * Adds a memory of the last key index and value to the base key evaluation. When the value has not
 * changed, ComputeValue asks PassedOver whether an opposite key was skipped and, if so, shows that
 * value.
 */
#include "engine/animation/NiBoolTimelineInterpolator.h"

#include "engine/animation/NiBoolKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBoolTimelineInterpolator, NiBoolInterpolator);

void NiBoolTimelineInterpolator::ComputeValue(float fTime) {
  // Saved first, because EvaluateKeys can move m_uiLastIdx.
  m_uiPreviousIdx = m_uiLastIdx;
  bool bValue = EvaluateKeys(fTime);
  bool bShown = bValue;
  // Keys false, true, false with the index going from 0 to 2: the value is false both times, but
  // key 1 is true, so true is shown.
  if (bValue == m_bPreviousValue && PassedOver(m_uiPreviousIdx, m_uiLastIdx, !bValue)) bShown = !bValue;
  m_ucBoolValue = bShown ? 1 : 0;
  // Stores the curve's value, not bShown, so a shown pulse does not count as the previous value.
  m_bPreviousValue = bValue;
}

bool NiBoolTimelineInterpolator::PassedOver(uint32_t uiFrom, uint32_t uiTo, bool bValue) const {
  if (uiFrom == uiTo) return false;
  uint32_t uiCount = m_spBoolData->GetNumKeys();
  auto bHolds = [&](uint32_t i) { return NiBoolKey::ValueOf(m_spBoolData->GetKeyAt(i)) == bValue; };
  if (uiTo > uiFrom) {
    for (uint32_t i = uiFrom + 1; i < uiTo && i < uiCount; ++i) {
      if (bHolds(i)) return true;
    }
    return false;
  }
  // A lower uiTo is taken as a wrap: with 5 keys, going from 3 to 1 checks 4, then 0.
  for (uint32_t i = uiFrom + 1; i < uiCount; ++i) {
    if (bHolds(i)) return true;
  }
  for (uint32_t i = 0; i < uiTo; ++i) {
    if (bHolds(i)) return true;
  }
  return false;
}

NiObject* NiBoolTimelineInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBoolTimelineInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBoolTimelineInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBoolInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
