#include "messenger/records/CZRSessionMemberList.h"

#include "messenger/object/ZRList.h"

CZRSessionMemberList::CZRSessionMemberList() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRSessionMemberList::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRSessionMemberList::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeZRList(decoder, buffer, m_members, "CZRSessionMemberList::m_members");
  return decoder.IsValid();
}
