#include "messenger/records/CZRGuildOnlineInfoEx.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChannelInfo.h"
#include "messenger/records/CZRChannelMemberInfoList.h"
#include "messenger/records/CZRGuildOnlineInfo.h"
#include "messenger/util/ZRClientUtil.h"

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
  DecodeZRList(decoder, buffer, m_members, "CZRGuildOnlineInfoEx::m_members", ZRListElement::Fresh);
  m_value7 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRGuildOnlineInfoEx::CZRGuildOnlineInfoEx(const CZRGuildOnlineInfo& guild) : CZRGuildOnlineInfoEx() {
  m_guildKey = guild.m_value1;
  m_value2 = guild.m_value2;
  m_value3 = guild.m_value3;
  CopyZRText(m_text4, guild.m_text4);
  m_value5 = guild.m_value5;
  m_members = guild.m_members;
}

CZRGuildOnlineInfoEx::CZRGuildOnlineInfoEx(const CZRChannelInfo& channel, const CZRChannelMemberInfoList& members)
    : CZRGuildOnlineInfoEx() {
  m_guildKey = MakeKey64(channel.m_value5, channel.m_value10);
  m_value2 = channel.m_value1;
  m_value3 = static_cast<uint32_t>(members.m_members.size());
  for (const CZRChannelMemberInfo& member : members.m_members) m_members.emplace_back(member);
  m_value7 = channel.m_value4;
}
