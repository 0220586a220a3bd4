#include "engine/animation/NiQuaternionInterpolator.h"

#include "engine/animation/NiEulerRotKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiQuaternionInterpolator, NiKeyBasedInterpolator);

namespace {

const NiQuaternion INVALID_QUATERNION(NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT,
                                      NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT);

}  // namespace

NiQuaternionInterpolator::~NiQuaternionInterpolator() = default;

void NiQuaternionInterpolator::SetPoseValue(const NiQuaternion& kValue) {
  m_spQuaternionData = nullptr;
  m_kQuaternionValue = kValue;
}

bool NiQuaternionInterpolator::UpdateQuaternion(float fTime, NiObjectNET*, NiQuaternion& kValue) {
  if (fTime != m_fLastTime && m_spQuaternionData && m_spQuaternionData->GetNumKeys() > 0) {
    uint32_t uiCount = 0;
    KeyType eType;
    uint8_t ucSize = 0;
    NiAnimationKey* pkKeys = m_spQuaternionData->GetKeys(uiCount, eType, ucSize);
    m_kQuaternionValue = NiRotKey::InterpolateKeys(fTime, pkKeys, eType, uiCount, m_uiLastIdx, ucSize);
  }
  if (IsInvalid(m_kQuaternionValue)) return false;
  kValue = m_kQuaternionValue;
  m_fLastTime = fTime;
  return true;
}

void NiQuaternionInterpolator::CollapseKeys() {
  if (!m_spQuaternionData) return;
  uint32_t uiCount = m_spQuaternionData->GetNumKeys();
  if (uiCount == 0) {
    SetPoseValue(INVALID_QUATERNION);
  } else if (m_spQuaternionData->GetKeyType() != NiAnimationKey::EULERANGLEKEY &&
             (uiCount == 1 || m_spQuaternionData->HoldsOneValue())) {
    SetPoseValue(NiRotKey::ValueOf(m_spQuaternionData->GetKeys()));
  }
}

void NiQuaternionInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  if (!m_spQuaternionData || m_spQuaternionData->GetKeyType() != NiAnimationKey::EULERANGLEKEY) {
    NiKeyBasedInterpolator::GetKeyTimeRange(fBegin, fEnd);
    return;
  }
  const auto& kEuler = *static_cast<const NiEulerRotKey*>(m_spQuaternionData->GetKeys());
  kEuler.GetAxisTimeRange(fBegin, fEnd);
}

void NiQuaternionInterpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (m_spQuaternionData) m_spQuaternionData->EnsureKeysAt(fStart, fEnd);
}

NiInterpolator* NiQuaternionInterpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  auto* pkCopy = static_cast<NiQuaternionInterpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
  if (m_spQuaternionData) {
    pkCopy->m_spQuaternionData = m_spQuaternionData->CopyKeyRange(fBegin, fEnd);
    pkCopy->m_uiLastIdx = 0;
  }
  return pkCopy;
}

uint32_t NiQuaternionInterpolator::GetChannelKeyCount(uint16_t) const {
  return m_spQuaternionData ? m_spQuaternionData->GetNumKeys() : 0;
}

NiQuaternionInterpolator::KeyType NiQuaternionInterpolator::GetChannelKeyType(uint16_t) const {
  return m_spQuaternionData ? m_spQuaternionData->GetKeyType() : NiAnimationKey::BASEKEY;
}

NiAnimationKey* NiQuaternionInterpolator::GetChannelKeys(uint16_t) const {
  return m_spQuaternionData ? m_spQuaternionData->GetKeys() : nullptr;
}

uint8_t NiQuaternionInterpolator::GetChannelKeySize(uint16_t) const {
  return m_spQuaternionData ? m_spQuaternionData->GetKeySize() : 0;
}

bool NiQuaternionInterpolator::IsChannelPosed(uint16_t) const { return !m_spQuaternionData && !IsInvalid(m_kQuaternionValue); }

NiObject* NiQuaternionInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiQuaternionInterpolator(m_kQuaternionValue);
  CopyMembers(pkClone, kContext);
  pkClone->m_spQuaternionData = m_spQuaternionData;
  pkClone->m_uiLastIdx = m_uiLastIdx;
  return pkClone;
}

void NiQuaternionInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LoadFromStream(kStream);
  kStream.ReadValues(&m_kQuaternionValue.w, 4);
  m_spQuaternionData = kStream.ReadLinkIDNowAs<NiRotData>();
}

bool NiQuaternionInterpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
  if (m_spQuaternionData) m_spQuaternionData->RegisterForSave(kStream);
  return true;
}

void NiQuaternionInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::SaveToStream(kStream);
  kStream.WriteValues(&m_kQuaternionValue.w, 4);
  kStream.SaveLinkID(m_spQuaternionData);
}

bool NiQuaternionInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiKeyBasedInterpolator::IsEqual(pkOther)) return false;
  const auto* pkPoint = static_cast<const NiQuaternionInterpolator*>(pkOther);
  return pkPoint->m_kQuaternionValue == m_kQuaternionValue && NiSameObjects(m_spQuaternionData, pkPoint->m_spQuaternionData);
}

void NiQuaternionInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kQuaternionValue.GetDebugString("m_kQuaternionValue"));
  kLines.Add(NiMakeDebugString("m_spQuaternionData", static_cast<const void*>(m_spQuaternionData)));
}
