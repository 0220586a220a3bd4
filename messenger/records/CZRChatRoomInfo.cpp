#include "messenger/records/CZRChatRoomInfo.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChatRoomInfoEx.h"

CZRChatRoomInfo::CZRChatRoomInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChatRoomInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_longText);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteU32(m_value8);
  encoder.WriteWideString(m_secondText);
  encoder.WriteU64(m_value10);
  encoder.WriteU32(m_value11);
  encoder.WriteU32(m_value12);
  encoder.WriteWideString(m_levelNames[0]);
  encoder.WriteWideString(m_levelNames[1]);
  encoder.WriteWideString(m_levelNames[2]);
  encoder.WriteWideString(m_levelNames[3]);
  encoder.WriteWideString(m_levelNames[4]);
  return true;
}

bool CZRChatRoomInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_longText);
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  m_value8 = decoder.ReadU32();
  ReadZRText(decoder, m_secondText);
  m_value10 = decoder.ReadU64();
  m_value11 = decoder.ReadU32();
  m_value12 = decoder.ReadU32();
  ReadZRText(decoder, m_levelNames[0]);
  ReadZRText(decoder, m_levelNames[1]);
  ReadZRText(decoder, m_levelNames[2]);
  ReadZRText(decoder, m_levelNames[3]);
  ReadZRText(decoder, m_levelNames[4]);
  return decoder.IsValid();
}

CZRChatRoomInfo::CZRChatRoomInfo(const CZRChatRoomInfoEx& room) : CZRChatRoomInfo() {
  m_value1 = room.m_value1;
  m_value2 = static_cast<uint32_t>(room.m_value2);
  m_value3 = room.m_value3;
  m_unsentValue = room.m_value4;
  CopyZRText(m_firstText, room.m_firstText);
  CopyZRText(m_longText, room.m_longText);
  m_value6 = room.m_value7;
  m_value7 = room.m_value8;
  m_value8 = room.m_value9;
  CopyZRText(m_secondText, room.m_secondText);
  m_value10 = room.m_userCode;
  m_value11 = room.m_value12;
  m_value12 = room.m_value13;
  for (const CZRGuildMemberLevelInfo& level : room.m_levels) {
    if (level.m_level >= 1 && level.m_level <= 5) CopyZRText(m_levelNames[level.m_level - 1], level.m_levelName);
  }
}
