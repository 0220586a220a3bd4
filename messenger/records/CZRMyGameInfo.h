#pragma once
// The user's own game configuration: ten values in order.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRMyGameInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6D67;

  CZRMyGameInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_values[10] = {};
};
