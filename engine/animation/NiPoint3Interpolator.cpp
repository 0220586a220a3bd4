#include "engine/animation/NiPoint3Interpolator.h"

#include "engine/animation/NiPosKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPoint3Interpolator, NiKeyBasedInterpolator);

namespace {

const NiPoint3 INVALID_POINT(NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT,
                             NiInterpolator::INVALID_FLOAT);

}  // namespace

NiPoint3Interpolator::~NiPoint3Interpolator() = default;

void NiPoint3Interpolator::SetPoseValue(const NiPoint3& kValue) {
  m_spPoint3Data = nullptr;
  m_kPoint3Value = kValue;
}

bool NiPoint3Interpolator::UpdatePoint3(float fTime, NiObjectNET*, NiPoint3& kValue) {
  if (fTime != m_fLastTime && m_spPoint3Data && m_spPoint3Data->GetNumKeys() > 0) {
    uint32_t uiCount = 0;
    KeyType eType;
    uint8_t ucSize = 0;
    NiAnimationKey* pkKeys = m_spPoint3Data->GetKeys(uiCount, eType, ucSize);
    m_kPoint3Value = NiPosKey::InterpolateKeys(fTime, pkKeys, eType, uiCount, m_uiLastIdx, ucSize);
  }
  if (IsInvalid(m_kPoint3Value)) return false;
  kValue = m_kPoint3Value;
  m_fLastTime = fTime;
  return true;
}

void NiPoint3Interpolator::CollapseKeys() {
  if (!m_spPoint3Data) return;
  uint32_t uiCount = m_spPoint3Data->GetNumKeys();
  if (uiCount == 0) {
    SetPoseValue(INVALID_POINT);
  } else if (uiCount == 1 || m_spPoint3Data->HoldsOneValue()) {
    SetPoseValue(NiPosKey::ValueOf(m_spPoint3Data->GetKeys()));
  }
}

void NiPoint3Interpolator::EnsureKeysAt(float fStart, float fEnd) {
  if (m_spPoint3Data) m_spPoint3Data->EnsureKeysAt(fStart, fEnd);
}

NiInterpolator* NiPoint3Interpolator::MakeSequenceCopy(float fBegin, float fEnd) {
  auto* pkCopy = static_cast<NiPoint3Interpolator*>(NiKeyBasedInterpolator::MakeSequenceCopy(fBegin, fEnd));
  if (m_spPoint3Data) {
    pkCopy->m_spPoint3Data = m_spPoint3Data->CopyKeyRange(fBegin, fEnd);
    pkCopy->m_uiLastIdx = 0;
  }
  return pkCopy;
}

uint32_t NiPoint3Interpolator::GetChannelKeyCount(uint16_t) const {
  return m_spPoint3Data ? m_spPoint3Data->GetNumKeys() : 0;
}

NiPoint3Interpolator::KeyType NiPoint3Interpolator::GetChannelKeyType(uint16_t) const {
  return m_spPoint3Data ? m_spPoint3Data->GetKeyType() : NiAnimationKey::BASEKEY;
}

NiAnimationKey* NiPoint3Interpolator::GetChannelKeys(uint16_t) const {
  return m_spPoint3Data ? m_spPoint3Data->GetKeys() : nullptr;
}

uint8_t NiPoint3Interpolator::GetChannelKeySize(uint16_t) const {
  return m_spPoint3Data ? m_spPoint3Data->GetKeySize() : 0;
}

bool NiPoint3Interpolator::IsChannelPosed(uint16_t) const { return !m_spPoint3Data && !IsInvalid(m_kPoint3Value); }

NiObject* NiPoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPoint3Interpolator(m_kPoint3Value);
  CopyMembers(pkClone, kContext);
  pkClone->m_spPoint3Data = m_spPoint3Data;
  pkClone->m_uiLastIdx = m_uiLastIdx;
  return pkClone;
}

void NiPoint3Interpolator::LoadFromStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::LoadFromStream(kStream);
  NiLoadPoint(kStream, m_kPoint3Value);
  m_spPoint3Data = kStream.ReadLinkIDNowAs<NiPosData>();
}

bool NiPoint3Interpolator::RegisterForSave(NiNIFStream& kStream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(kStream)) return false;
  if (m_spPoint3Data) m_spPoint3Data->RegisterForSave(kStream);
  return true;
}

void NiPoint3Interpolator::SaveToStream(NiNIFStream& kStream) {
  NiKeyBasedInterpolator::SaveToStream(kStream);
  NiSavePoint(kStream, m_kPoint3Value);
  kStream.SaveLinkID(m_spPoint3Data);
}

bool NiPoint3Interpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiKeyBasedInterpolator::IsEqual(pkOther)) return false;
  const auto* pkPoint = static_cast<const NiPoint3Interpolator*>(pkOther);
  return pkPoint->m_kPoint3Value == m_kPoint3Value && NiSameObjects(m_spPoint3Data, pkPoint->m_spPoint3Data);
}

void NiPoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kPoint3Value.GetDebugString("m_kPoint3Value"));
  kLines.Add(NiMakeDebugString("m_spPoint3Data", static_cast<const void*>(m_spPoint3Data)));
}
