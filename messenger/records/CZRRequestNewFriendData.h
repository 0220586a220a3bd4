#pragma once
// A friend request: whom to ask and with which message.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRRequestNewFriendData : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7266;

  CZRRequestNewFriendData();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  char16_t m_firstText[32] = {};
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  uint32_t m_value7 = 0;
  char16_t m_secondText[32] = {};
  char16_t m_thirdText[32] = {};
  uint32_t m_value10 = 0;
  char16_t m_message[256] = {};
  uint32_t m_flag12 = 0;
};
