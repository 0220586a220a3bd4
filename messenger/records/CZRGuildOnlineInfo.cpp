#include "messenger/records/CZRGuildOnlineInfo.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRGuildOnlineInfoEx.h"

CZRGuildOnlineInfo::CZRGuildOnlineInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGuildOnlineInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteWideString(m_text4);
  encoder.WriteU16(m_value5);
  EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRGuildOnlineInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  ReadZRText(decoder, m_text4);
  m_value5 = decoder.ReadU16();
  DecodeZRList(decoder, buffer, m_members, "CZRGuildOnlineInfo::m_members", ZRListElement::Fresh);
  return decoder.IsValid();
}

CZRGuildOnlineInfo::CZRGuildOnlineInfo(const CZRGuildOnlineInfoEx& guild) : CZRGuildOnlineInfo() {
  m_value1 = static_cast<uint32_t>(guild.m_guildKey);
  m_value2 = guild.m_value2;
  m_value3 = guild.m_value3;
  CopyZRText(m_text4, guild.m_text4);
  m_value5 = guild.m_value5;
  m_members = guild.m_members;
}
