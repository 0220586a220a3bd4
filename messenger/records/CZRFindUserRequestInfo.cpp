#include "messenger/records/CZRFindUserRequestInfo.h"

#include "messenger/object/ZRText.h"

CZRFindUserRequestInfo::CZRFindUserRequestInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRFindUserRequestInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteWideString(m_searchText);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteU32(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteU8(static_cast<uint8_t>(m_flag8));
  return true;
}

bool CZRFindUserRequestInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  ReadZRText(decoder, m_searchText);
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  m_value5 = decoder.ReadU32();
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  m_flag8 = decoder.ReadU8();
  return decoder.IsValid();
}
