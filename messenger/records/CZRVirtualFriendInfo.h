#pragma once
// A friend entry of one of the user's virtual users.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRFriendKey.h"

class CZRVirtualFriendInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6676;

  CZRVirtualFriendInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_nickname[32] = {};
  char16_t m_position[256] = {};
  uint32_t m_value8 = 0;
  uint32_t m_value9 = 0;
  uint32_t m_value10 = 0;
  char16_t m_metadata[1000] = {};
  char16_t m_closingText[32] = {};
  CZRFriendKey m_key;
};
