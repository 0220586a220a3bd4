/*
 * Gives a bool over time from keys or from one held byte. UpdateBool refreshes the byte from the
 * keys when the time changes and then answers from the byte, so keyed and posed interpolators
 * share one path. SetPoseValue and CollapseKeys turn the keyed state into the held one.
 */
#include "engine/animation/NiBoolInterpolator.h"

#include "engine/animation/NiBoolKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBoolInterpolator, NiKeyBasedInterpolator);

NiBoolInterpolator::~NiBoolInterpolator() = default;

void NiBoolInterpolator::SetPoseValue(bool bValue) {
  // With keys still attached, the next UpdateBool at a new time would overwrite the pose.
  m_spBoolData = nullptr;
  m_ucBoolValue = bValue ? 1 : 0;
}

// Needs key data: m_spBoolData is dereferenced unchecked, so UpdateBool tests it first.
bool NiBoolInterpolator::EvaluateKeys(float fTime) {
  uint32_t uiCount = 0;
  KeyType eType;
  uint8_t ucSize = 0;
  NiAnimationKey* pkKeys = m_spBoolData->GetKeys(uiCount, eType, ucSize);
  return NiBoolKey::InterpolateKeys(fTime, pkKeys, eType, uiCount, m_uiLastIdx, ucSize);
}

void NiBoolInterpolator::ComputeValue(float fTime) { m_ucBoolValue = EvaluateKeys(fTime) ? 1 : 0; }

bool NiBoolInterpolator::UpdateBool(float fTime, NiObjectNET*, bool& bValue) {
  // A repeated time reuses the byte, as does an empty key array.
  if (fTime != m_fLastTime && m_spBoolData && m_spBoolData->GetNumKeys() > 0) ComputeValue(fTime);
  if (m_ucBoolValue == INVALID_BOOL) {
    bValue = false;
    return false;
  }
  bValue = m_ucBoolValue != 0;
  // Reached with a valid value only; a failed update leaves the last time as it was.
  m_fLastTime = fTime;
  return true;
}

void NiBoolInterpolator::CollapseKeys() {
  if (!m_spBoolData) return;
  uint32_t uiCount = m_spBoolData->GetNumKeys();
  // An empty array has no value to hold, so the byte becomes unset and later updates return false.
  if (uiCount == 0) {
    m_spBoolData = nullptr;
    m_ucBoolValue = INVALID_BOOL;
  } else if (uiCount == 1 || m_spBoolData->HoldsOneValue()) {
    // Keys such as true, true, true collapse to a true pose. The value is read before SetPoseValue
    // lets go of the array.
    SetPoseValue(NiBoolKey::ValueOf(m_spBoolData->GetKeys()));
  }
}

void NiBoolInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (m_spBoolData) m_spBoolData->EnsureKeysAtEnds(fStart, fEnd);
}

NiInterpolator* NiBoolInterpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  auto* pkCopy = static_cast<NiBoolInterpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
  if (m_spBoolData) {
    pkCopy->m_spBoolData = m_spBoolData->CopyKeyRange(fBegin, fEnd);
    // The old hint indexes the full array and could lie past the end of the shorter copy.
    pkCopy->m_uiLastIdx = 0;
  }
  return pkCopy;
}

uint32_t NiBoolInterpolator::GetChannelKeyCount(uint16_t) const {
  return m_spBoolData ? m_spBoolData->GetNumKeys() : 0;
}

NiBoolInterpolator::KeyType NiBoolInterpolator::GetChannelKeyType(uint16_t) const {
  return m_spBoolData ? m_spBoolData->GetKeyType() : NiAnimationKey::BASEKEY;
}

NiAnimationKey* NiBoolInterpolator::GetChannelKeys(uint16_t) const {
  return m_spBoolData ? m_spBoolData->GetKeys() : nullptr;
}

uint8_t NiBoolInterpolator::GetChannelKeySize(uint16_t) const { return m_spBoolData ? m_spBoolData->GetKeySize() : 0; }

// Keys take precedence: a keyed channel is not posed, even when an update has left 0 or 1 in the
// byte.
bool NiBoolInterpolator::IsChannelPosed(uint16_t) const { return !m_spBoolData && m_ucBoolValue != INVALID_BOOL; }

void NiBoolInterpolator::CopyMembers(NiBoolInterpolator* pkDest, NiCloneContext& kContext) {
  NiKeyBasedInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_ucBoolValue = m_ucBoolValue;
  // The clone shares this key array, so EnsureKeysAt on either one affects both; MakeSequenceCopy
  // gives its copy separate keys.
  pkDest->m_spBoolData = m_spBoolData;
  pkDest->m_uiLastIdx = m_uiLastIdx;
}

NiObject* NiBoolInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBoolInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBoolInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_ucBoolValue);
  // Only 0, 1 and 2 have a meaning; anything else counts as true.
  if (m_ucBoolValue > INVALID_BOOL) m_ucBoolValue = 1;
  m_spBoolData = kStream.ReadLinkIDNowAs<NiBoolData>();
}

bool NiBoolInterpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
  if (m_spBoolData) m_spBoolData->RegisterForSave(kStream);
  return true;
}

void NiBoolInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::SaveToStream(kStream);
  // The order must match LoadFromStream: base part, value byte, then the link.
  kStream.WriteValue(m_ucBoolValue);
  kStream.SaveLinkID(m_spBoolData);
}

bool NiBoolInterpolator::IsEqual(const NiObject* pkOther) const {
  // The base comparison comes first because the static_cast below does not check the type.
  if (!NiKeyBasedInterpolator::IsEqual(pkOther)) return false;
  const auto* pkBool = static_cast<const NiBoolInterpolator*>(pkOther);
  return pkBool->m_ucBoolValue == m_ucBoolValue && NiSameObjects(m_spBoolData, pkBool->m_spBoolData);
}

void NiBoolInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bBoolValue", m_ucBoolValue));
  kLines.Add(NiMakeDebugString("m_spBoolData", static_cast<const void*>(m_spBoolData)));
}
