#pragma once
// The members of a chat room.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRChatRoomMemberInfo.h"

class CZRChatRoomMemberList : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6D61;

  CZRChatRoomMemberList();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRChatRoomMemberInfo> m_members;
};
