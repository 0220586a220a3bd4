#include "messenger/records/CZRGuildMemberInfo.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChannelMemberInfo.h"
#include "messenger/records/ZRUserCode.h"

CZRGuildMemberInfo::CZRGuildMemberInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGuildMemberInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU64(m_userCode);
  encoder.WriteWideString(m_text2);
  encoder.WriteWideString(m_nickname);
  m_avatar.Encode(buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_flag5));
  encoder.WriteU8(m_flag6);
  encoder.WriteU32(m_value7);
  encoder.WriteU32(m_value8);
  return true;
}

bool CZRGuildMemberInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_userCode = decoder.ReadU64();
  ReadZRText(decoder, m_text2);
  ReadZRText(decoder, m_nickname);
  m_avatar.Decode(buffer);
  m_flag5 = decoder.ReadU8();
  m_flag6 = decoder.ReadU8();
  m_value7 = decoder.ReadU32();
  m_value8 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRGuildMemberInfo::CZRGuildMemberInfo(const CZRChannelMemberInfo& member) : CZRGuildMemberInfo() {
  m_userCode = MakeZRUserCode(member.m_serialNumber);
  CopyZRText(m_nickname, member.m_nickname.GetText());
  m_value8 = member.m_value2;
}
