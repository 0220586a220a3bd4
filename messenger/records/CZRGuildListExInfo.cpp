#include "messenger/records/CZRGuildListExInfo.h"

#include "messenger/object/ZRList.h"

CZRGuildListExInfo::CZRGuildListExInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGuildListExInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeZRList(encoder, buffer, m_guilds);
  return true;
}

bool CZRGuildListExInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeZRList(decoder, buffer, m_guilds, "CZRGuildListExInfo::m_guilds");
  return decoder.IsValid();
}
