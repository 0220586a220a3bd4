#include "engine/animation/NiFloatInterpolator.h"

#include "engine/animation/NiFloatKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatInterpolator, NiKeyBasedInterpolator);

NiFloatInterpolator::~NiFloatInterpolator() = default;

void NiFloatInterpolator::SetPoseValue(float fValue) {
  m_spFloatData = nullptr;
  m_fFloatValue = fValue;
}

bool NiFloatInterpolator::UpdateFloat(float fTime, NiObjectNET*, float& fValue) {
  if (fTime != m_fLastTime && m_spFloatData && m_spFloatData->GetNumKeys() > 0) {
    uint32_t uiCount = 0;
    KeyType eType;
    uint8_t ucSize = 0;
    NiAnimationKey* pkKeys = m_spFloatData->GetKeys(uiCount, eType, ucSize);
    m_fFloatValue = NiFloatKey::InterpolateKeys(fTime, pkKeys, eType, uiCount, m_uiLastIdx, ucSize);
  }
  if (IsInvalid(m_fFloatValue)) return false;
  fValue = m_fFloatValue;
  m_fLastTime = fTime;
  return true;
}

void NiFloatInterpolator::CollapseKeys() {
  if (!m_spFloatData) return;
  uint32_t uiCount = m_spFloatData->GetNumKeys();
  if (uiCount == 0) {
    SetPoseValue(INVALID_FLOAT);
  } else if (uiCount == 1 || m_spFloatData->HoldsOneValue()) {
    SetPoseValue(NiFloatKey::ValueOf(m_spFloatData->GetKeys()));
  }
}

void NiFloatInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (m_spFloatData) m_spFloatData->EnsureKeysAt(fStart, fEnd);
}

NiInterpolator* NiFloatInterpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  auto* pkCopy = static_cast<NiFloatInterpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
  if (m_spFloatData) {
    pkCopy->m_spFloatData = m_spFloatData->CopyKeyRange(fBegin, fEnd);
    pkCopy->m_uiLastIdx = 0;
  }
  return pkCopy;
}

uint32_t NiFloatInterpolator::GetChannelKeyCount(uint16_t) const {
  return m_spFloatData ? m_spFloatData->GetNumKeys() : 0;
}

NiFloatInterpolator::KeyType NiFloatInterpolator::GetChannelKeyType(uint16_t) const {
  return m_spFloatData ? m_spFloatData->GetKeyType() : NiAnimationKey::BASEKEY;
}

NiAnimationKey* NiFloatInterpolator::GetChannelKeys(uint16_t) const {
  return m_spFloatData ? m_spFloatData->GetKeys() : nullptr;
}

uint8_t NiFloatInterpolator::GetChannelKeySize(uint16_t) const {
  return m_spFloatData ? m_spFloatData->GetKeySize() : 0;
}

bool NiFloatInterpolator::IsChannelPosed(uint16_t) const { return !m_spFloatData && !IsInvalid(m_fFloatValue); }

NiObject* NiFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFloatInterpolator(m_fFloatValue);
  CopyMembers(pkClone, kContext);
  pkClone->m_spFloatData = m_spFloatData;
  pkClone->m_uiLastIdx = m_uiLastIdx;
  return pkClone;
}

void NiFloatInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fFloatValue);
  m_spFloatData = kStream.ReadLinkIDNowAs<NiFloatData>();
}

bool NiFloatInterpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
  if (m_spFloatData) m_spFloatData->RegisterForSave(kStream);
  return true;
}

void NiFloatInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fFloatValue);
  kStream.SaveLinkID(m_spFloatData);
}

bool NiFloatInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiKeyBasedInterpolator::IsEqual(pkOther)) return false;
  const auto* pkFloat = static_cast<const NiFloatInterpolator*>(pkOther);
  return pkFloat->m_fFloatValue == m_fFloatValue && NiSameObjects(m_spFloatData, pkFloat->m_spFloatData);
}

void NiFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fFloatValue", m_fFloatValue));
  kLines.Add(NiMakeDebugString("m_spFloatData", static_cast<const void*>(m_spFloatData)));
}
