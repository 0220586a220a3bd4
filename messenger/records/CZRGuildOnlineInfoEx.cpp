#include "messenger/records/CZRGuildOnlineInfoEx.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"

CZRGuildOnlineInfoEx::CZRGuildOnlineInfoEx() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGuildOnlineInfoEx::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU64(m_guildKey);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteWideString(m_text4);
  encoder.WriteU16(m_value5);
  EncodeZRList(encoder, buffer, m_members);
  encoder.WriteU32(m_value7);
  return true;
}

bool CZRGuildOnlineInfoEx::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_guildKey = decoder.ReadU64();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  ReadZRText(decoder, m_text4);
  m_value5 = decoder.ReadU16();
  DecodeZRList(decoder, buffer, m_members, "CZRGuildOnlineInfoEx::m_members");
  m_value7 = decoder.ReadU32();
  return decoder.IsValid();
}
