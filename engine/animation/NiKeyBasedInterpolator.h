#pragma once
// Base of the interpolators whose values come from key arrays arranged in
// channels (numbered from 0); each channel has a count, type, content,
// array and key size. Content 6 (NUMKEYCONTENTS) names no channel.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiInterpolator.h"

class NiKeyBasedInterpolator : public NiInterpolator {
  NiDeclareTypeRecord

 public:
  using KeyContent = NiAnimationKey::KeyContent;
  using KeyType = NiAnimationKey::KeyType;

  virtual uint16_t GetChannelCount() const = 0;
  virtual uint32_t GetChannelKeyCount(uint16_t usChannel) const = 0;
  virtual KeyType GetChannelKeyType(uint16_t usChannel) const = 0;
  virtual KeyContent GetChannelKeyContent(uint16_t usChannel) const = 0;
  virtual NiAnimationKey* GetChannelKeys(uint16_t usChannel) const = 0;
  virtual uint8_t GetChannelKeySize(uint16_t usChannel) const = 0;
  // True when the channel has no keys and a valid pose value stands in.
  virtual bool IsChannelPosed(uint16_t usChannel) const = 0;

  // The smallest first and the largest last key time over the channels.
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;

  // Recomputes the derived values of the channel's keys after an edit.
  void FillDerivedValues(uint16_t usChannel);
  // Key size times count; Euler keys add their axis arrays.
  uint32_t GetChannelAllocatedSize(uint16_t usChannel) const;
  NiAnimationKey* GetChannelKeyData(uint16_t usChannel, uint32_t& uiCount, KeyType& eType, uint8_t& ucSize) const;
  // No bounds check: the index is below the key count.
  NiAnimationKey* GetChannelKeyAt(uint32_t uiIndex, uint16_t usChannel) const;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiKeyBasedInterpolator() = default;
};
