#pragma once
// A member of a chat room: the real user record without its extension
// rows, then the member's own values.
#include <cstdint>

#include "messenger/records/CZRRealUserInfo.h"

class CZRChannelMemberInfo;

class CZRChatRoomMemberInfo : public CZRRealUserInfo {
 public:
  CZRChatRoomMemberInfo();
  // The member for a channel member: user ID code from its serial number.
  CZRChatRoomMemberInfo(const CZRChannelMemberInfo& member, uint32_t value);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_text28[32] = {};
  uint32_t m_value29 = 0;
  uint32_t m_value30 = 0;
  uint32_t m_value31 = 0;
  char16_t m_text32[64] = {};
  uint32_t m_value33 = 0;
  uint32_t m_value34 = 0;
};
