#include "messenger/records/CZRChannelMemberInfoList.h"

#include "messenger/object/ZRList.h"

CZRChannelMemberInfoList::CZRChannelMemberInfoList() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChannelMemberInfoList::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRChannelMemberInfoList::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeZRList(decoder, buffer, m_members, "CZRChannelMemberInfoList::m_members");
  return decoder.IsValid();
}
