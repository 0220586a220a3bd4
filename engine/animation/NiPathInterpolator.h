/*
 * Declares an interpolator that takes its position from one key set and its pace from another, and
 * shows both to generic key code as two numbered channels. UpdateTransform is the sampling entry;
 * the Channel accessors, cloning and streaming are the other ways in. All of them concern the one
 * embedded curve, next to a position and rotation held between calls.
 */
#pragma once
// Moves along a path at the pace of a fraction curve: a translation and,
// when it follows the path, a rotation for a transform controller.
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiPathCurve.h"
#include "engine/system/NiQuaternion.h"

class NiPathInterpolator : public NiKeyBasedInterpolator {
  NiDeclareTypeRecord

 public:
  // PATH is 0 and PERCENTAGE is 1; GetChannelCount returns 2 to match, so a new channel must
  // change both.
  enum Channel : uint16_t { PATH, PERCENTAGE };

  explicit NiPathInterpolator(NiPosData* pkPathData = nullptr, NiFloatData* pkPercentData = nullptr);
  ~NiPathInterpolator() override;

  // Hands out the member itself: edits through it act on this interpolator directly and leave
  // m_kRotation and m_kPosition as they were.
  NiPathCurve& GetCurve() { return m_kCurve; }
  const NiPathCurve& GetCurve() const { return m_kCurve; }

  bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) override;
  bool SupportsTransform() const override { return true; }
  // The fraction curve's key range; the path keys' times play no part.
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;

  uint16_t GetChannelCount() const override { return 2; }
  uint32_t GetChannelKeyCount(uint16_t usChannel) const override;
  KeyType GetChannelKeyType(uint16_t usChannel) const override;
  KeyContent GetChannelKeyContent(uint16_t usChannel) const override;
  NiAnimationKey* GetChannelKeys(uint16_t usChannel) const override;
  uint8_t GetChannelKeySize(uint16_t usChannel) const override;
  bool IsChannelPosed(uint16_t) const override { return false; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  const NiKeyArrayData* ChannelData(uint16_t usChannel) const;

  NiPathCurve m_kCurve;
  // INVALID_FLOAT in each component marks a rotation not yet computed.
  NiQuaternion m_kRotation{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  NiPoint3 m_kPosition{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
};
