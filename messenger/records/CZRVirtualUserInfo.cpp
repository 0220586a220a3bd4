#include "messenger/records/CZRVirtualUserInfo.h"

#include "messenger/object/ZRText.h"

CZRVirtualUserInfo::CZRVirtualUserInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRVirtualUserInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_firstKey);
  encoder.WriteU32(m_secondKey);
  encoder.WriteWideString(m_nickname);
  encoder.WriteWideString(m_position);
  encoder.WriteU8(static_cast<uint8_t>(m_flag5));
  encoder.WriteU8(static_cast<uint8_t>(m_flag6));
  encoder.WriteU8(static_cast<uint8_t>(m_flag7));
  encoder.WriteU32(m_value8);
  encoder.WriteWideString(m_metadata);
  return true;
}

bool CZRVirtualUserInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_firstKey = decoder.ReadU32();
  m_secondKey = decoder.ReadU32();
  ReadZRText(decoder, m_nickname);
  ReadZRText(decoder, m_position);
  m_flag5 = decoder.ReadU8();
  m_flag6 = decoder.ReadU8();
  m_flag7 = decoder.ReadU8();
  m_value8 = decoder.ReadU32();
  ReadZRText(decoder, m_metadata);
  return decoder.IsValid();
}
