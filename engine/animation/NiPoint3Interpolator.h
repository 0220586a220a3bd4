#pragma once
// A point (a position, or a colour of three floats) from position keys, or
// a constant pose value without keys.
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiPosData.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiPoint3Interpolator : public NiKeyBasedInterpolator {
  NiDeclareTypeRecord

 public:
  NiPoint3Interpolator() = default;
  explicit NiPoint3Interpolator(const NiPoint3& kPoseValue) : m_kPoint3Value(kPoseValue) {}
  explicit NiPoint3Interpolator(NiPosData* pkData) : m_spPoint3Data(pkData) {}
  ~NiPoint3Interpolator() override;

  // Drops the keys; the value holds from now on.
  void SetPoseValue(const NiPoint3& kValue);
  NiPosData* GetPoint3Data() const { return m_spPoint3Data; }

  bool UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue) override;
  bool SupportsPoint3() const override { return true; }
  void CollapseKeys() override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;

  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetChannelKeyCount(uint16_t usChannel) const override;
  KeyType GetChannelKeyType(uint16_t usChannel) const override;
  KeyContent GetChannelKeyContent(uint16_t) const override { return NiAnimationKey::POSKEY; }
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
  NiPoint3 m_kPoint3Value{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  NiPointer<NiPosData> m_spPoint3Data;
  uint32_t m_uiLastIdx = 0;
};
