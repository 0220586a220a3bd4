#pragma once
// The full avatar placeholder: the item part, then fixed zeros in 38 slot
// pairs. Nothing received is kept.
#include <cstdint>

#include "messenger/records/CZRAvatarItemInfo.h"

class CZRAvatarFullInfo : public CZRAvatarItemInfo {
 public:
  CZRAvatarFullInfo();
  static constexpr int kSlotPairs = 38;

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
};
