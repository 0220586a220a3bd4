#include "messenger/records/CZRDefaultUserInfo.h"

#include "messenger/object/ZRText.h"

CZRDefaultUserInfo::CZRDefaultUserInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRDefaultUserInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteWideString(m_id);
  encoder.WriteU64(m_userCode);
  encoder.WriteU32(m_value3);
  encoder.WriteWideString(m_longText);
  encoder.WriteU32(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteU16(m_value8);
  return true;
}

bool CZRDefaultUserInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  ReadZRText(decoder, m_id);
  m_userCode = decoder.ReadU64();
  m_value3 = decoder.ReadU32();
  ReadZRText(decoder, m_longText);
  m_value5 = decoder.ReadU32();
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  m_value8 = decoder.ReadU16();
  return decoder.IsValid();
}
