#include "messenger/events/ZRRoomEvents.h"

#include "messenger/object/ZRList.h"

CZRCRChatRoomMemberEvent::CZRCRChatRoomMemberEvent() : CZRKeyedEvent(kCode, 0) {}

CZRCRChatRoomMemberEvent::CZRCRChatRoomMemberEvent(uint32_t key) : CZRKeyedEvent(kCode, key) { m_kind = 6; }

CZRCRChatRoomMemberEvent::CZRCRChatRoomMemberEvent(uint32_t key, const std::vector<CZRChatRoomMemberInfo>& members)
    : CZRKeyedEvent(kCode, key) {
  m_kind = 1;
  m_members = members;
}

CZRCRChatRoomMemberEvent::CZRCRChatRoomMemberEvent(uint32_t key, const CZRChatRoomMemberInfo& first,
                                                   const CZRChatRoomMemberInfo& second)
    : CZRKeyedEvent(kCode, key) {
  m_kind = 5;
  m_first.CopyFrom(first);
  m_second.CopyFrom(second);
}

CZRCRChatRoomMemberEvent::CZRCRChatRoomMemberEvent(uint32_t key, uint32_t kind, const CZRChatRoomMemberInfo& member)
    : CZRKeyedEvent(kCode, key) {
  m_kind = kind;
  m_first.CopyFrom(member);
}

bool CZRCRChatRoomMemberEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  encoder.WriteU32(m_kind);
  EncodeZRList(encoder, buffer, m_members);
  m_first.Encode(buffer);
  m_second.Encode(buffer);
  return true;
}

bool CZRCRChatRoomMemberEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  m_kind = decoder.ReadU32();
  DecodeZRList(decoder, buffer, m_members, "room members");
  m_first.Decode(buffer);
  m_second.Decode(buffer);
  return decoder.IsValid();
}

CZRCRChatRoomMessageReceivedEvent::CZRCRChatRoomMessageReceivedEvent() : CZRKeyedEvent(kCode, 0) {}

CZRCRChatRoomMessageReceivedEvent::CZRCRChatRoomMessageReceivedEvent(uint32_t key, const CZRChatMessage& message,
                                                                     uint32_t firstFlag, uint32_t secondFlag)
    : CZRKeyedEvent(kCode, key), m_firstFlag(firstFlag), m_secondFlag(secondFlag) {
  m_message.CopyFrom(message);
}

bool CZRCRChatRoomMessageReceivedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  m_message.Encode(buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_firstFlag));
  encoder.WriteU8(static_cast<uint8_t>(m_secondFlag));
  return true;
}

bool CZRCRChatRoomMessageReceivedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  m_message.Decode(buffer);
  m_firstFlag = decoder.ReadU8();
  m_secondFlag = decoder.ReadU8();
  return decoder.IsValid();
}

CZRChannelMemberInfoEvent::CZRChannelMemberInfoEvent(uint32_t key, uint32_t value, const CZRChannelMemberInfo* member)
    : CZRKeyedValueEvent(kCode, key, value) {
  if (member != nullptr) m_member.CopyFrom(*member);
}

bool CZRChannelMemberInfoEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKeyAndValue(encoder, buffer);
  m_member.Encode(buffer);
  return true;
}

bool CZRChannelMemberInfoEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKeyAndValue(decoder, buffer);
  m_member.Decode(buffer);
  return decoder.IsValid();
}

CZRCRChatRoomInfoEvent::CZRCRChatRoomInfoEvent(uint32_t key, const CZRChatRoomInfoEx& room,
                                               const CZRChatRoomMemberInfo& member)
    : CZRKeyedPairEvent(kCode, key, nullptr, &member) {
  m_first.CopyFrom(CZRChatRoomInfo(room));
}
