#pragma once
// A rotation from rotation keys (the Euler kind included), or
// a constant pose value without keys.
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiRotData.h"
#include "engine/system/NiQuaternion.h"
#include "engine/system/NiPointer.h"

class NiQuaternionInterpolator : public NiKeyBasedInterpolator {
  NiDeclareTypeRecord

 public:
  NiQuaternionInterpolator() = default;
  explicit NiQuaternionInterpolator(const NiQuaternion& kPoseValue) : m_kQuaternionValue(kPoseValue) {}
  explicit NiQuaternionInterpolator(NiRotData* pkData) : m_spQuaternionData(pkData) {}
  ~NiQuaternionInterpolator() override;

  // Drops the keys; the value holds from now on.
  void SetPoseValue(const NiQuaternion& kValue);
  NiRotData* GetQuaternionData() const { return m_spQuaternionData; }

  bool UpdateQuaternion(float fTime, NiObjectNET* pkTarget, NiQuaternion& kValue) override;
  bool SupportsQuaternion() const override { return true; }
  // A single Euler key or a rotation of one value throughout stays keyed.
  void CollapseKeys() override;
  // Euler keys take their range from the axes that have keys.
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;

  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetChannelKeyCount(uint16_t usChannel) const override;
  KeyType GetChannelKeyType(uint16_t usChannel) const override;
  KeyContent GetChannelKeyContent(uint16_t) const override { return NiAnimationKey::ROTKEY; }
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
  NiQuaternion m_kQuaternionValue{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  NiPointer<NiRotData> m_spQuaternionData;
  uint32_t m_uiLastIdx = 0;
};
