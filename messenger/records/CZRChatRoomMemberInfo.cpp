#include "messenger/records/CZRChatRoomMemberInfo.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChannelMemberInfo.h"
#include "messenger/records/ZRUserCode.h"

CZRChatRoomMemberInfo::CZRChatRoomMemberInfo() {
  RaiseVersion();
}

bool CZRChatRoomMemberInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRRealUserInfo>(encoder, buffer);
  encoder.WriteWideString(m_text28);
  encoder.WriteU32(m_value29);
  encoder.WriteU32(m_value30);
  encoder.WriteU32(m_value31);
  encoder.WriteWideString(m_text32);
  encoder.WriteU32(m_value33);
  encoder.WriteU32(m_value34);
  return true;
}

bool CZRChatRoomMemberInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRRealUserInfo>(decoder, buffer);
  ReadZRText(decoder, m_text28);
  m_value29 = decoder.ReadU32();
  m_value30 = decoder.ReadU32();
  m_value31 = decoder.ReadU32();
  ReadZRText(decoder, m_text32);
  m_value33 = decoder.ReadU32();
  m_value34 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRChatRoomMemberInfo::CZRChatRoomMemberInfo(const CZRChannelMemberInfo& member, uint32_t value)
    : CZRChatRoomMemberInfo() {
  m_userCode = MakeZRUserCode(member.m_serialNumber);
  m_value29 = value;
  m_value30 = member.m_value2;
  CopyZRText(m_nickname, member.m_nickname.GetText());
  m_value33 = member.m_value5;
}
