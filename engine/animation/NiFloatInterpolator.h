#pragma once
// A float from float keys, or a constant pose value without keys.
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/system/NiPointer.h"

class NiFloatInterpolator : public NiKeyBasedInterpolator {
  NiDeclareTypeRecord

 public:
  NiFloatInterpolator() = default;
  explicit NiFloatInterpolator(float fPoseValue) : m_fFloatValue(fPoseValue) {}
  explicit NiFloatInterpolator(NiFloatData* pkData) : m_spFloatData(pkData) {}
  ~NiFloatInterpolator() override;

  // Drops the keys; the value holds from now on.
  void SetPoseValue(float fValue);
  NiFloatData* GetFloatData() const { return m_spFloatData; }
  void SetFloatData(NiFloatData* pkData) { m_spFloatData = pkData; }

  bool UpdateFloat(float fTime, NiObjectNET* pkTarget, float& fValue) override;
  bool SupportsFloat() const override { return true; }
  void CollapseKeys() override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;

  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetChannelKeyCount(uint16_t usChannel) const override;
  KeyType GetChannelKeyType(uint16_t usChannel) const override;
  KeyContent GetChannelKeyContent(uint16_t) const override { return NiAnimationKey::FLOATKEY; }
  NiAnimationKey* GetChannelKeys(uint16_t usChannel) const override;
  uint8_t GetChannelKeySize(uint16_t usChannel) const override;
  bool IsChannelPosed(uint16_t usChannel) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fFloatValue = INVALID_FLOAT;
  NiPointer<NiFloatData> m_spFloatData;
  uint32_t m_uiLastIdx = 0;
};
