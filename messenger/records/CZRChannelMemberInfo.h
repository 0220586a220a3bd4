#pragma once
// A member of a channel, named by the serial number of its user.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/text/CZRHeapText.h"

class CZRChatRoomMemberInfo;

class CZRChannelMemberInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x686D;

  CZRChannelMemberInfo();
  explicit CZRChannelMemberInfo(const CZRChatRoomMemberInfo& member);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_serialNumber = 0;
  uint32_t m_value2 = 0;
  CZRHeapText<32> m_nickname;
  CZRHeapText<1024> m_longText;
  uint32_t m_value5 = 0;
};
