#pragma once
// One of the user's virtual users: the two values that name it, its
// nickname and position text.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRVirtualUserInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7576;

  CZRVirtualUserInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_firstKey = 0;
  uint32_t m_secondKey = 0;
  char16_t m_nickname[32] = {};
  char16_t m_position[256] = {};
  uint32_t m_flag5 = 0;
  uint32_t m_flag6 = 0;
  uint32_t m_flag7 = 0;
  uint32_t m_value8 = 0;
  char16_t m_metadata[1000] = {};
};
