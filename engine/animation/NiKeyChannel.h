#pragma once
// One owned key array of a key data object: content, count, type and key
// size, with the stream form every key data object shares (count, then,
// when keys follow, the type and the keys). The key data objects hold one
// channel each (the transform data three).
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"

class NiNIFStream;

class NiKeyChannel {
 public:
  using KeyContent = NiAnimationKey::KeyContent;
  using KeyType = NiAnimationKey::KeyType;

  explicit NiKeyChannel(KeyContent eContent) : m_eContent(eContent) {}
  ~NiKeyChannel() { ReleaseKeys(); }
  NiKeyChannel(const NiKeyChannel&) = delete;
  NiKeyChannel& operator=(const NiKeyChannel&) = delete;

  KeyContent GetContent() const { return m_eContent; }
  uint32_t GetNumKeys() const { return m_uiNumKeys; }
  NiAnimationKey* GetKeys() const { return m_pkKeys; }
  KeyType GetKeyType() const { return m_eType; }
  uint8_t GetKeySize() const { return m_ucKeySize; }
  NiAnimationKey* GetKeyAt(uint32_t uiIndex) const { return NiAnimationKey::KeyAt(m_pkKeys, uiIndex, m_ucKeySize); }

  // Releases the array held, then takes the new one; null keys or a count
  // of 0 leave the channel empty.
  void ReplaceKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType);
  // The same without releasing the array held (it went elsewhere).
  void SetKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType);
  void ReleaseKeys() { ReplaceKeys(nullptr, 0, NiAnimationKey::BASEKEY); }

  // Count; when keys follow, their type (unless the file implies it) and the
  // keys, whose derived values are then filled. A type no file can hold
  // fails the load.
  void Load(NiNIFStream& kStream, bool bTypeStored = true, KeyType eImpliedType = NiAnimationKey::BASEKEY);
  void Save(NiNIFStream& kStream) const;
  bool IsEqual(const NiKeyChannel& kOther) const;

  // Keys at fStart and fEnd (see NiKeyFamilyTables::EnsureKeysAtEnds).
  void EnsureKeysAt(float fStart, float fEnd);
  // The channel's keys of [fBegin, fEnd], rebased, into kDest.
  void CopyKeyRangeInto(NiKeyChannel& kDest, float fBegin, float fEnd) const;
  // Whether every key holds the first key's value (linear and hold kinds).
  bool HoldsOneValue() const;

 private:
  KeyContent m_eContent;
  uint32_t m_uiNumKeys = 0;
  NiAnimationKey* m_pkKeys = nullptr;
  KeyType m_eType = NiAnimationKey::BASEKEY;
  uint8_t m_ucKeySize = 0;
};
