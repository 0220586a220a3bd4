#include "messenger/records/CZRChatRoomInfoEx.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"

CZRChatRoomInfoEx::CZRChatRoomInfoEx() : CZRSerializable(kClassTag, 1, 1) {}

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
