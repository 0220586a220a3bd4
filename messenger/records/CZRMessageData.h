#pragma once
// A message of the server or of a custom message.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRMessageData : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6D64;

  CZRMessageData();
  CZRMessageData(uint32_t value, const char16_t* message);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  char16_t m_message[4096] = {};
};
