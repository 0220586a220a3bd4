#pragma once
// A friend entry: the friend key, names and texts, with the real-friend
// members its base leaves out at version 3.
#include <cstdint>

#include "messenger/records/CZRFriendKey.h"
#include "messenger/records/CZRRealFriendInfo.h"

class CZRFriendInfo : public CZRRealFriendInfo {
 public:
  CZRFriendInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_nickname[32] = {};
  char16_t m_position[256] = {};
  uint32_t m_flag22 = 0;
  uint32_t m_value23 = 0;
  uint8_t m_value14 = 0;
  char16_t m_metadata[1000] = {};
  char16_t m_closingText[32] = {};
  CZRFriendKey m_key;
};
