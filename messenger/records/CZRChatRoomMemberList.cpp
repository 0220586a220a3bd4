#include "messenger/records/CZRChatRoomMemberList.h"

#include "messenger/object/ZRList.h"

CZRChatRoomMemberList::CZRChatRoomMemberList() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChatRoomMemberList::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRChatRoomMemberList::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeZRList(decoder, buffer, m_members, "CZRChatRoomMemberList::m_members", ZRListElement::Fresh);
  return decoder.IsValid();
}
