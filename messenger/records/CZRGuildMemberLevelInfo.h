#pragma once
// A member level and its name.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRGuildMemberLevelInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6D65;

  CZRGuildMemberLevelInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint8_t m_level = 0;
  char16_t m_levelName[64] = {};
};
