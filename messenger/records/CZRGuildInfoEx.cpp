#include "messenger/records/CZRGuildInfoEx.h"

#include "messenger/object/ZRText.h"

CZRGuildInfoEx::CZRGuildInfoEx() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGuildInfoEx::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU64(m_value1);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  encoder.WriteU32(m_value4);
  encoder.WriteWideString(m_longText);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteU8(static_cast<uint8_t>(m_flag8));
  encoder.WriteU8(static_cast<uint8_t>(m_flag9));
  return true;
}

bool CZRGuildInfoEx::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU64();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  m_value4 = decoder.ReadU32();
  ReadZRText(decoder, m_longText);
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  m_flag8 = decoder.ReadU8();
  m_flag9 = decoder.ReadU8();
  return decoder.IsValid();
}
