#include "messenger/records/CZRChannelMemberInfo.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChatRoomMemberInfo.h"
#include "messenger/records/ZRUserCode.h"

CZRChannelMemberInfo::CZRChannelMemberInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChannelMemberInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_serialNumber);
  encoder.WriteU32(m_value2);
  encoder.WriteWideString(m_nickname.GetText());
  encoder.WriteWideString(m_longText.GetText());
  encoder.WriteU32(m_value5);
  return true;
}

bool CZRChannelMemberInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_serialNumber = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  ReadZRText(decoder, m_nickname);
  ReadZRText(decoder, m_longText);
  m_value5 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRChannelMemberInfo::CZRChannelMemberInfo(const CZRChatRoomMemberInfo& member) : CZRChannelMemberInfo() {
  m_serialNumber = ZRSerialOf(member.m_userCode);
  m_value2 = member.m_value30;
  m_nickname.Set(member.m_nickname);
  m_value5 = member.m_value33;
}
