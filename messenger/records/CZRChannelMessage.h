#pragma once
// A message of a channel; its kind is 0 for an ordinary message, 1 for a
// notice and 2 for a system message.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/text/CZRHeapText.h"

class CZRChatMessage;

class CZRChannelMessage : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6873;

  CZRChannelMessage();
  CZRChannelMessage(const CZRChatMessage& message, uint32_t value);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_kind = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  CZRHeapText<32> m_sender;
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  CZRHeapText<4096> m_message;
  CZRHeapText<1024> m_extraText;
  uint32_t m_value9 = 0;
};
