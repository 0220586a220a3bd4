#include "messenger/records/CZRCustomNotifyData.h"

#include "messenger/object/ZRText.h"

CZRCustomNotifyData::CZRCustomNotifyData() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRCustomNotifyData::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU64(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteU64(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteU32(m_value7);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  encoder.WriteWideString(m_notifyText);
  encoder.WriteU32(m_date.wYear);
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMonth));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wDay));
  encoder.WriteU32(m_value14);
  return true;
}

bool CZRCustomNotifyData::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU64();
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  m_value5 = decoder.ReadU64();
  m_value6 = decoder.ReadU32();
  m_value7 = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  ReadZRText(decoder, m_notifyText);
  m_date.wYear = static_cast<uint16_t>(decoder.ReadU32());
  m_date.wMonth = decoder.ReadU8();
  m_date.wDay = decoder.ReadU8();
  m_value14 = decoder.ReadU32();
  return decoder.IsValid();
}
