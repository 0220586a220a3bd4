#pragma once
// A game code.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRGameCode : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6763;

  CZRGameCode();
  explicit CZRGameCode(uint32_t code);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_code = 0;
};
