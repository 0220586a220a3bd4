#pragma once
// Avatar placeholder: carries no data. Fixed zeros are written and whatever
// arrives is read and dropped.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRAvatarItemInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6169;

  CZRAvatarItemInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
};
