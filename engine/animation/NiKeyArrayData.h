#pragma once
// Base of the data objects that own one key array (float, position,
// rotation, colour and bool keys). They are shared, not copied, by the
// interpolators that read them: a clone is the object itself. Stream form:
// the key count, then, when keys follow, their type and the keys.
#include "engine/animation/NiKeyChannel.h"
#include "engine/scene/NiObject.h"

class NiKeyArrayData : public NiObject {
  NiDeclareTypeRecord

 public:
  using KeyType = NiAnimationKey::KeyType;

  uint32_t GetNumKeys() const { return m_kKeys.GetNumKeys(); }
  KeyType GetKeyType() const { return m_kKeys.GetKeyType(); }
  uint8_t GetKeySize() const { return m_kKeys.GetKeySize(); }
  NiAnimationKey* GetKeys() const { return m_kKeys.GetKeys(); }
  NiAnimationKey* GetKeys(uint32_t& uiCount, KeyType& eType, uint8_t& ucSize) const;
  NiAnimationKey* GetKeyAt(uint32_t uiIndex) const { return m_kKeys.GetKeyAt(uiIndex); }
  // Releases the keys held and takes the new ones; null keys or a count of
  // 0 leave the data empty.
  void ReplaceKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType) { m_kKeys.ReplaceKeys(pkKeys, uiCount, eType); }
  // The same without releasing the keys held.
  void SetKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType) { m_kKeys.SetKeys(pkKeys, uiCount, eType); }
  void EnsureKeysAtEnds(float fStart, float fEnd) { m_kKeys.EnsureKeysAt(fStart, fEnd); }
  // Whether every key holds the first key's value (linear and hold kinds).
  bool HoldsOneValue() const { return m_kKeys.HoldsOneValue(); }

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  explicit NiKeyArrayData(NiAnimationKey::KeyContent eContent) : m_kKeys(eContent) {}
  // kCopy (of the same class) takes this object's keys of [fBegin, fEnd],
  // rebased.
  template <class T>
  T* CopyKeyRangeAs(float fBegin, float fEnd) const {
    T* pkCopy = new T;
    m_kKeys.CopyKeyRangeInto(pkCopy->m_kKeys, fBegin, fEnd);
    return pkCopy;
  }

  NiKeyChannel m_kKeys;
};
