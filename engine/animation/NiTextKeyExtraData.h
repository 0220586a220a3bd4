#pragma once
// The text keys of one animation sequence, in the order they were loaded or
// added (the object does not sort them).
#include <cstdint>
#include <vector>

#include "engine/animation/NiTextKey.h"
#include "engine/scene/NiExtraData.h"

class NiTextKeyExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  NiTextKeyExtraData() = default;

  uint32_t GetNumKeys() const { return static_cast<uint32_t>(m_kKeys.size()); }
  const NiTextKey* GetKeys() const { return m_kKeys.data(); }
  const NiTextKey& GetKeyAt(uint32_t uiIndex) const { return m_kKeys[uiIndex]; }
  // Appends copies of the keys.
  void AddKeys(const NiTextKey* pkKeys, uint32_t uiCount);
  // The first key of the same time and text takes the new time.
  void ChangeKeyTime(const NiTextKey& kKey, float fTime);
  // The first key of the same time and text goes; the last key takes its
  // place.
  void RemoveKey(const NiTextKey& kKey);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The index of the first key of that time and text, or the count.
  uint32_t Find(const NiTextKey& kKey) const;

  std::vector<NiTextKey> m_kKeys;
};
