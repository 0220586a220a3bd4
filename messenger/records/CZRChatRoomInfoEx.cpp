#include "messenger/records/CZRChatRoomInfoEx.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChatRoomInfo.h"
#include "messenger/util/ZRRoomConversion.h"

CZRChatRoomInfoEx::CZRChatRoomInfoEx() : CZRSerializable(kClassTag, 1, 1) {}

CZRChatRoomInfoEx::CZRChatRoomInfoEx(const CZRClientChannelInfo& channel) : CZRChatRoomInfoEx() {
  ChannelToChatRoomInfo(channel, *this);
}

CZRChatRoomInfoEx& CZRChatRoomInfoEx::operator=(const CZRClientChannelInfo& channel) {
  ChannelToChatRoomInfo(channel, *this);
  return *this;
}

bool CZRChatRoomInfoEx::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU64(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_longText);
  encoder.WriteU32(m_value7);
  encoder.WriteU32(m_value8);
  encoder.WriteU32(m_value9);
  encoder.WriteWideString(m_secondText);
  encoder.WriteU64(m_userCode);
  encoder.WriteU32(m_value12);
  encoder.WriteU32(m_value13);
  EncodeZRList(encoder, buffer, m_levels);
  return true;
}

bool CZRChatRoomInfoEx::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU64();
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_longText);
  m_value7 = decoder.ReadU32();
  m_value8 = decoder.ReadU32();
  m_value9 = decoder.ReadU32();
  ReadZRText(decoder, m_secondText);
  m_userCode = decoder.ReadU64();
  m_value12 = decoder.ReadU32();
  m_value13 = decoder.ReadU32();
  DecodeZRList(decoder, buffer, m_levels, "CZRChatRoomInfoEx::m_levels");
  return decoder.IsValid();
}

CZRChatRoomInfoEx::CZRChatRoomInfoEx(const CZRChatRoomInfo& room) : CZRChatRoomInfoEx() {
  m_value1 = room.m_value1;
  m_value2 = room.m_value2;
  m_value3 = room.m_value3;
  m_value4 = room.m_unsentValue;
  CopyZRText(m_firstText, room.m_firstText);
  CopyZRText(m_longText, room.m_longText);
  m_value7 = room.m_value6;
  m_value8 = room.m_value7;
  m_value9 = room.m_value8;
  CopyZRText(m_secondText, room.m_secondText);
  m_userCode = room.m_value10;
  m_value12 = room.m_value11;
  m_value13 = room.m_value12;
  for (uint8_t level = 1; level <= 5; ++level) {
    CZRGuildMemberLevelInfo entry;
    entry.m_level = level;
    CopyZRText(entry.m_levelName, room.m_levelNames[level - 1]);
    m_levels.push_back(entry);
  }
}
