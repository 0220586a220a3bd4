#include "messenger/records/CZRFriendList.h"

#include "messenger/object/ZRList.h"

CZRFriendList::CZRFriendList() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRFriendList::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeZRList(encoder, buffer, m_friends);
  return true;
}

bool CZRFriendList::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeZRList(decoder, buffer, m_friends, "CZRFriendList::m_friends");
  return decoder.IsValid();
}
