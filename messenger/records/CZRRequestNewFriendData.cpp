#include "messenger/records/CZRRequestNewFriendData.h"

#include "messenger/object/ZRText.h"

CZRRequestNewFriendData::CZRRequestNewFriendData() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRRequestNewFriendData::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteWideString(m_firstText);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteU32(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteWideString(m_secondText);
  encoder.WriteWideString(m_thirdText);
  encoder.WriteU32(m_value10);
  encoder.WriteWideString(m_message);
  encoder.WriteU8(static_cast<uint8_t>(m_flag12));
  return true;
}

bool CZRRequestNewFriendData::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  m_value5 = decoder.ReadU32();
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  ReadZRText(decoder, m_secondText);
  ReadZRText(decoder, m_thirdText);
  m_value10 = decoder.ReadU32();
  ReadZRText(decoder, m_message);
  m_flag12 = decoder.ReadU8();
  return decoder.IsValid();
}
