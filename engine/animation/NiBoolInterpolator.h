#pragma once
// A bool from bool keys, or a constant pose value without keys. The value
// byte is 0 false, 1 true, 2 unset.
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/system/NiPointer.h"

class NiBoolInterpolator : public NiKeyBasedInterpolator {
  NiDeclareTypeRecord

 public:
  static constexpr uint8_t INVALID_BOOL = 2;

  NiBoolInterpolator() = default;
  explicit NiBoolInterpolator(bool bPoseValue) : m_ucBoolValue(bPoseValue ? 1 : 0) {}
  explicit NiBoolInterpolator(NiBoolData* pkData) : m_spBoolData(pkData) {}
  ~NiBoolInterpolator() override;

  // Drops the keys; the value holds from now on.
  void SetPoseValue(bool bValue);
  NiBoolData* GetBoolData() const { return m_spBoolData; }
  void SetBoolData(NiBoolData* pkData) { m_spBoolData = pkData; }

  bool UpdateBool(float fTime, NiObjectNET* pkTarget, bool& bValue) override;
  bool SupportsBool() const override { return true; }
  void CollapseKeys() override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;

  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetChannelKeyCount(uint16_t usChannel) const override;
  KeyType GetChannelKeyType(uint16_t usChannel) const override;
  KeyContent GetChannelKeyContent(uint16_t) const override { return NiAnimationKey::BOOLKEY; }
  NiAnimationKey* GetChannelKeys(uint16_t usChannel) const override;
  uint8_t GetChannelKeySize(uint16_t usChannel) const override;
  bool IsChannelPosed(uint16_t usChannel) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // The keys' value at the time, moving the search hint.
  bool EvaluateKeys(float fTime);
  void CopyMembers(NiBoolInterpolator* pkDest, NiCloneContext& kContext);
  // The value of the time: the keys' one, or the held value.
  virtual void ComputeValue(float fTime);

  uint8_t m_ucBoolValue = INVALID_BOOL;
  NiPointer<NiBoolData> m_spBoolData;
  uint32_t m_uiLastIdx = 0;
};
