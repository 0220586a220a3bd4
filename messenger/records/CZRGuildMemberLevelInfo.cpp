#include "messenger/records/CZRGuildMemberLevelInfo.h"

#include "messenger/object/ZRText.h"

CZRGuildMemberLevelInfo::CZRGuildMemberLevelInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGuildMemberLevelInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU8(m_level);
  encoder.WriteWideString(m_levelName);
  return true;
}

bool CZRGuildMemberLevelInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_level = decoder.ReadU8();
  ReadZRText(decoder, m_levelName);
  return decoder.IsValid();
}
