#pragma once
// A transform from transform data (position, rotation and scale keys); the
// pose stands in for every channel without keys and, after an update, holds
// the last transform computed. Channels: 0 position, 1 rotation, 2 scale.
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/animation/NiTransformData.h"
#include "engine/system/NiPointer.h"

class NiKeyChannel;

class NiTransformInterpolator : public NiKeyBasedInterpolator {
  NiDeclareTypeRecord

 public:
  enum Channel : uint16_t { POSITION = 0, ROTATION = 1, SCALE = 2 };

  NiTransformInterpolator() = default;
  explicit NiTransformInterpolator(const NiQuatTransform& kPose) : m_kTransformValue(kPose) {}
  explicit NiTransformInterpolator(NiTransformData* pkData) : m_spData(pkData) {}
  ~NiTransformInterpolator() override;

  const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
  void SetPoseValue(const NiQuatTransform& kPose) { m_kTransformValue = kPose; }
  // The constant pose rotation or translation, in place of any keys of that
  // channel.
  void SetStaticRotation(const NiQuaternion& kRotation);
  void SetStaticTranslation(const NiPoint3& kTranslation);
  NiTransformData* GetTransformData() const { return m_spData; }
  void SetTransformData(NiTransformData* pkData) { m_spData = pkData; }

  bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) override;
  bool SupportsTransform() const override { return true; }
  // Constant channels become pose parts. The keys are edited in place, so
  // data shared with other interpolators (clones, sequence copies) is left
  // alone.
  void CollapseKeys() override;
  // After a channel's keys are replaced its search hint starts over.
  void ResetRotKeyIndex() { m_uiLastRotIdx = 0; }
  void ResetPosKeyIndex() { m_uiLastTransIdx = 0; }
  void ResetScaleKeyIndex() { m_uiLastScaleIdx = 0; }
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;

  uint16_t GetChannelCount() const override { return 3; }
  uint32_t GetChannelKeyCount(uint16_t usChannel) const override;
  KeyType GetChannelKeyType(uint16_t usChannel) const override;
  KeyContent GetChannelKeyContent(uint16_t usChannel) const override;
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
  // The data's channel of that number, or null.
  const NiKeyChannel* GetChannel(uint16_t usChannel) const;

  NiQuatTransform m_kTransformValue;
  NiPointer<NiTransformData> m_spData;
  uint32_t m_uiLastTransIdx = 0;
  uint32_t m_uiLastRotIdx = 0;
  uint32_t m_uiLastScaleIdx = 0;
};
