#pragma once
// The conditions of a user search.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRFindUserRequestInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6672;

  CZRFindUserRequestInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  char16_t m_searchText[32] = {};
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  uint32_t m_flag8 = 0;
};
