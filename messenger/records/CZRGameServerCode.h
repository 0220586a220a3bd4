#pragma once
// A game server code.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRGameServerCode : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6773;

  CZRGameServerCode();
  explicit CZRGameServerCode(uint32_t code);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_code = 0;
};
