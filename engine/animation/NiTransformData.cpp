/*
 * Bundles three independent key channels, so rotation, position and scale can differ in key count,
 * key type and key times. Each operation on the whole is the same operation run on the three
 * channels in turn. Interpolators read the channels through the const getters and change them only
 * through the Replace and Set forms here.
 */
#include "engine/animation/NiTransformData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTransformData, NiObject);

void NiTransformData::ReplaceRotKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kRotKeys.ReplaceKeys(pkKeys, uiCount, eType);
}

void NiTransformData::ReplacePosKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kPosKeys.ReplaceKeys(pkKeys, uiCount, eType);
}

void NiTransformData::ReplaceScaleKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kScaleKeys.ReplaceKeys(pkKeys, uiCount, eType);
}

void NiTransformData::SetRotKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kRotKeys.SetKeys(pkKeys, uiCount, eType);
}

void NiTransformData::SetPosKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kPosKeys.SetKeys(pkKeys, uiCount, eType);
}

void NiTransformData::SetScaleKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kScaleKeys.SetKeys(pkKeys, uiCount, eType);
}

// One key left in any channel makes this false. An interpolator that collapses its keys drops the
// data once this turns true.
bool NiTransformData::IsEmpty() const {
  return !m_kRotKeys.GetNumKeys() && !m_kPosKeys.GetNumKeys() && !m_kScaleKeys.GetNumKeys();
}

// The source is untouched. The result is a raw pointer to a new object, so the caller has to take
// hold of it, as MakeSequenceCopy does with its smart pointer.
NiTransformData* NiTransformData::CopyKeyRange(float fBegin, float fEnd) const {
  auto* pkCopy = new NiTransformData;
  m_kRotKeys.CopyKeyRangeInto(pkCopy->m_kRotKeys, fBegin, fEnd);
  m_kPosKeys.CopyKeyRangeInto(pkCopy->m_kPosKeys, fBegin, fEnd);
  m_kScaleKeys.CopyKeyRangeInto(pkCopy->m_kScaleKeys, fBegin, fEnd);
  return pkCopy;
}

void NiTransformData::EnsureKeysAt(float fStart, float fEnd) {
  m_kRotKeys.EnsureKeysAt(fStart, fEnd);
  m_kPosKeys.EnsureKeysAt(fStart, fEnd);
  m_kScaleKeys.EnsureKeysAt(fStart, fEnd);
}

void NiTransformData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // Rotation, position, scale is the stored order; it has to match SaveToStream, or one channel's
  // keys would be read as another's.
  m_kRotKeys.Load(kStream);
  m_kPosKeys.Load(kStream);
  m_kScaleKeys.Load(kStream);
}

void NiTransformData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  m_kRotKeys.Save(kStream);
  m_kPosKeys.Save(kStream);
  m_kScaleKeys.Save(kStream);
}

bool NiTransformData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  // The cast relies on the base comparison having turned away null and objects of another type.
  const auto* pkData = static_cast<const NiTransformData*>(pkOther);
  return m_kRotKeys.IsEqual(pkData->m_kRotKeys) && m_kPosKeys.IsEqual(pkData->m_kPosKeys) &&
         m_kScaleKeys.IsEqual(pkData->m_kScaleKeys);
}

void NiTransformData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_uiNumRotKeys", m_kRotKeys.GetNumKeys()));
  kLines.Add(NiMakeDebugString("m_uiNumPosKeys", m_kPosKeys.GetNumKeys()));
  kLines.Add(NiMakeDebugString("m_uiNumScaleKeys", m_kScaleKeys.GetNumKeys()));
}
