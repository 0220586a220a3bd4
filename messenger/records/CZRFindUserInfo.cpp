#include "messenger/records/CZRFindUserInfo.h"

#include "messenger/object/ZRText.h"

CZRFindUserInfo::CZRFindUserInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRFindUserInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU64(m_userCode);
  encoder.WriteWideString(m_id);
  encoder.WriteWideString(m_text3);
  encoder.WriteWideString(m_text4);
  encoder.WriteU32(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteU32(m_value8);
  m_avatar.Encode(buffer);
  encoder.WriteU32(m_value10);
  return true;
}

bool CZRFindUserInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_userCode = decoder.ReadU64();
  ReadZRText(decoder, m_id);
  ReadZRText(decoder, m_text3);
  ReadZRText(decoder, m_text4);
  m_value5 = decoder.ReadU32();
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  m_value8 = decoder.ReadU32();
  m_avatar.Decode(buffer);
  m_value10 = decoder.ReadU32();
  return decoder.IsValid();
}
