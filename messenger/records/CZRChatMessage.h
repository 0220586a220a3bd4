#pragma once
// A message of a chat room, chat session or guild chat. The sender is
// "_NOTICE_" for a notice and "_SYSTEM_" for a system message.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRAvatarItemInfo.h"

class CZRChannelMessage;

class CZRChatMessage : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x636D;

  CZRChatMessage();
  CZRChatMessage(const CZRChannelMessage& message, uint32_t value);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  CZRAvatarItemInfo m_avatar;
  char16_t m_sender[64] = {};
  char16_t m_extraText1[256] = {};
  char16_t m_extraText2[256] = {};
  char16_t m_message[1024] = {};
  uint32_t m_value8 = 0;
};
