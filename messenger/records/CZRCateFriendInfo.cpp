#include "messenger/records/CZRCateFriendInfo.h"

#include "messenger/object/ZRList.h"

CZRCateFriendInfo::CZRCateFriendInfo() {
  RaiseVersion();
}

bool CZRCateFriendInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRCategoryInfo>(encoder, buffer);
  EncodeZRList(encoder, buffer, m_friends);
  encoder.WriteU8(m_flag5);
  encoder.WriteU8(m_flag6);
  return true;
}

bool CZRCateFriendInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRCategoryInfo>(decoder, buffer);
  DecodeZRList(decoder, buffer, m_friends, "CZRCateFriendInfo::m_friends");
  m_flag5 = decoder.ReadU8();
  m_flag6 = decoder.ReadU8();
  return decoder.IsValid();
}
