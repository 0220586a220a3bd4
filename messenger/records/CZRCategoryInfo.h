#pragma once
// A category of the friend list. Its two flags travel only while the
// object's own version is 1.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRCategoryInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6369;

  CZRCategoryInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  char16_t m_name[32] = {};
  uint8_t m_flag5 = 0;
  uint8_t m_flag6 = 0;
};
