#pragma once
// The plain user record: ID text, user ID code (serial number in the high
// 32 bits) and the values every user record shares.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRDefaultUserInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7569;

  CZRDefaultUserInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_id[32] = {};
  uint64_t m_userCode = 0;
  uint32_t m_value3 = 0;
  char16_t m_longText[64] = {};
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  uint16_t m_value8 = 0;
};
