/*
 * Keeps a sequence's text keys in a plain vector and edits, clones, streams and prints them. Edits
 * address a key by value: Find compares time and text together, and both ChangeKeyTime and
 * RemoveKey act on the first match or do nothing. Saving takes two passes, RegisterForSave for the
 * texts and then SaveToStream for the count and the keys, and LoadFromStream reads that same
 * layout back.
 */
#include "engine/animation/NiTextKeyExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTextKeyExtraData, NiExtraData);

namespace {

// A time and a string index at least.
constexpr uint32_t MIN_KEY_BYTES = 8;

}  // namespace

void NiTextKeyExtraData::AddKeys(const NiTextKey* pkKeys, uint32_t uiCount) {
  // The source must not point into this object's own keys, because the insert may move the
  // vector's storage.
  m_kKeys.insert(m_kKeys.end(), pkKeys, pkKeys + uiCount);
}

uint32_t NiTextKeyExtraData::Find(const NiTextKey& kKey) const {
  uint32_t i = 0;
  while (i < m_kKeys.size() && !(m_kKeys[i] == kKey)) ++i;
  return i;
}

void NiTextKeyExtraData::ChangeKeyTime(const NiTextKey& kKey, float fTime) {
  uint32_t i = Find(kKey);
  // Only the time changes, not the position, so the list may no longer run in time order
  // afterwards.
  if (i < m_kKeys.size()) m_kKeys[i].SetTime(fTime);
}

void NiTextKeyExtraData::RemoveKey(const NiTextKey& kKey) {
  uint32_t i = Find(kKey);
  if (i >= m_kKeys.size()) return;
  // Filling the gap from the end avoids shifting but changes the order: removing index 1 of A, B,
  // C, D leaves A, D, C.
  m_kKeys[i] = m_kKeys.back();
  m_kKeys.pop_back();
}

NiObject* NiTextKeyExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTextKeyExtraData;
  CopyMembers(pkClone, kContext);
  pkClone->m_kKeys = m_kKeys;
  return pkClone;
}

void NiTextKeyExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiExtraData::LoadFromStream(kStream);
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  // The count comes from the file, so it is checked before any memory is sized by it; when the
  // check fails the present keys stay as they were.
  if (!kStream.CheckArraySize(uiCount, MIN_KEY_BYTES)) return;
  m_kKeys.assign(uiCount, NiTextKey());
  for (NiTextKey& kKey : m_kKeys) {
    float fTime = 0.0f;
    kStream.ReadValue(fTime);
    NiFixedString kText;
    kStream.LoadFixedString(kText);
    kKey = NiTextKey(fTime, kText);
  }
}

bool NiTextKeyExtraData::RegisterForSave(NiNIFStream& kStream) {
  if (!NiExtraData::RegisterForSave(kStream)) return false;
  // The texts must be known to the stream before SaveToStream writes them through SaveFixedString.
  for (const NiTextKey& kKey : m_kKeys) kStream.RegisterFixedString(kKey.GetText());
  return true;
}

void NiTextKeyExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteValue(GetNumKeys());
  for (const NiTextKey& kKey : m_kKeys) {
    kStream.WriteValue(kKey.GetTime());
    kStream.SaveFixedString(kKey.GetText());
  }
}

bool NiTextKeyExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkText = NiDynamicCast<const NiTextKeyExtraData>(pkOther);
  // Keys are compared position by position, so the same keys in another order count as different.
  return pkText && pkText->m_kKeys == m_kKeys;
}

void NiTextKeyExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_uiNumKeys", GetNumKeys()));
  for (const NiTextKey& kKey : m_kKeys) {
    // A key may hold no text, and a null pointer must not reach %s.
    const char* pcText = kKey.GetText();
    kLines.Add(NiMakeDebugText(64 + kKey.GetText().GetLength(), "TextKey = Time = %g : Text = %s",
                               static_cast<double>(kKey.GetTime()), pcText ? pcText : ""));
  }
}
