/*
 * Holds one array of keys together with its count, type and key size, and keeps these four in
 * step. SetKeys is where they change together; ReplaceKeys releases the old array first, and Load
 * and CopyKeyRangeInto pass their new arrays through it. The content is fixed per channel and,
 * with the type, selects the family table entry that does the work for each kind of key.
 */
#include "engine/animation/NiKeyChannel.h"

#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiColorKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"
#include "engine/scene/NiNIFStream.h"

namespace {

// Compares the values alone, not the times, and exactly, with no tolerance. Content without a case
// counts as different.
bool SameValue(NiAnimationKey::KeyContent eContent, const NiAnimationKey* pkA, const NiAnimationKey* pkB) {
  switch (eContent) {
    case NiAnimationKey::FLOATKEY:
      return NiFloatKey::ValueOf(pkA) == NiFloatKey::ValueOf(pkB);
    case NiAnimationKey::POSKEY:
      return NiPosKey::ValueOf(pkA) == NiPosKey::ValueOf(pkB);
    case NiAnimationKey::ROTKEY:
      return NiRotKey::ValueOf(pkA) == NiRotKey::ValueOf(pkB);
    case NiAnimationKey::COLORKEY:
      return NiColorKey::ValueOf(pkA) == NiColorKey::ValueOf(pkB);
    case NiAnimationKey::BOOLKEY:
      return NiBoolKey::ValueOf(pkA) == NiBoolKey::ValueOf(pkB);
    default:
      return false;
  }
}

}  // namespace

void NiKeyChannel::ReplaceKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType) {
  // Must run before SetKeys, which overwrites the type the old array is deleted by. Passing the
  // array already held keeps it alive, for instance to give it a new count.
  if (m_pkKeys != pkKeys) NiKeyFamilyTables::DeleteArray(m_eContent, m_eType, m_pkKeys);
  SetKeys(pkKeys, uiCount, eType);
}

void NiKeyChannel::SetKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType) {
  if (!pkKeys || uiCount == 0) {
    // The type and size are reset too, so two emptied channels compare equal in IsEqual.
    m_pkKeys = nullptr;
    m_uiNumKeys = 0;
    m_eType = NiAnimationKey::BASEKEY;
    m_ucKeySize = 0;
    return;
  }
  m_pkKeys = pkKeys;
  m_uiNumKeys = uiCount;
  m_eType = eType;
  m_ucKeySize = NiKeyFamilyTables::GetKeySize(m_eContent, eType);
}

void NiKeyChannel::Load(NiNIFStream& kStream, bool bTypeStored, KeyType eImpliedType) {
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  if (uiCount == 0) {
    ReleaseKeys();
    return;
  }
  // Without a stored type the caller's implied type stands, and the keys follow the count
  // directly.
  uint32_t uiType = eImpliedType;
  if (bTypeStored) kStream.ReadValue(uiType);
  NiAnimationKey* pkKeys = NiKeyFamilyTables::LoadArray(kStream, m_eContent, uiType, uiCount);
  if (!pkKeys) {
    ReleaseKeys();
    return;
  }
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(m_eContent, uiType);
  // Derived values are filled in after loading, before the channel takes the keys over.
  if (pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(pkKeys, uiCount, pkKind->ucKeySize);
  ReplaceKeys(pkKeys, uiCount, static_cast<KeyType>(uiType));
}

void NiKeyChannel::Save(NiNIFStream& kStream) const {
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(m_eContent, m_eType);
  // Keys of a kind no file can hold are left out.
  uint32_t uiCount = pkKind && pkKind->pfnSaveArray ? m_uiNumKeys : 0;
  // A count of 0 ends the record: Load reads no type after it.
  kStream.WriteValue(uiCount);
  if (uiCount == 0) return;
  kStream.WriteValue(static_cast<uint32_t>(m_eType));
  pkKind->pfnSaveArray(kStream, m_pkKeys, uiCount);
}

bool NiKeyChannel::IsEqual(const NiKeyChannel& kOther) const {
  if (m_uiNumKeys != kOther.m_uiNumKeys || m_eType != kOther.m_eType || m_ucKeySize != kOther.m_ucKeySize) {
    return false;
  }
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(m_eContent, m_eType);
  for (uint32_t i = 0; i < m_uiNumKeys; ++i) {
    if (!pkKind || !pkKind->pfnIsEqual(*GetKeyAt(i), *kOther.GetKeyAt(i))) return false;
  }
  return true;
}

void NiKeyChannel::EnsureKeysAt(float fStart, float fEnd) {
  if (!m_pkKeys) return;
  NiKeyFamilyTables::EnsureKeysAtEnds(m_eContent, m_eType, m_pkKeys, m_uiNumKeys, fStart, fEnd);
}

void NiKeyChannel::CopyKeyRangeInto(NiKeyChannel& kDest, float fBegin, float fEnd) const {
  uint32_t uiCount = 0;
  NiAnimationKey* pkCopy =
      NiKeyFamilyTables::CopyKeysInRange(m_eContent, m_eType, m_pkKeys, m_uiNumKeys, fBegin, fEnd, uiCount);
  // kDest must have the same content as this channel, because it deletes its old keys and sizes
  // the new ones by its own content.
  kDest.ReplaceKeys(pkCopy, uiCount, m_eType);
}

bool NiKeyChannel::HoldsOneValue() const {
  // Other kinds are refused even when their values match. An emptied channel has the base type and
  // also gives false.
  if (m_eType != NiAnimationKey::LINKEY && m_eType != NiAnimationKey::HOLDKEY) return false;
  // A single key passes without a comparison; values 1, 1, 1.5 fail at index 2.
  for (uint32_t i = 1; i < m_uiNumKeys; ++i) {
    if (!SameValue(m_eContent, m_pkKeys, GetKeyAt(i))) return false;
  }
  return true;
}
