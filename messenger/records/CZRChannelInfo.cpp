#include "messenger/records/CZRChannelInfo.h"

#include "messenger/object/ZRText.h"

CZRChannelInfo::CZRChannelInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChannelInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteU32(m_value5);
  encoder.WriteWideString(m_longText.GetText());
  encoder.WriteWideString(m_text7.GetText());
  encoder.WriteU32(m_value8);
  encoder.WriteU32(m_value9);
  encoder.WriteU32(m_value10);
  encoder.WriteU32(m_value11);
  encoder.WriteU32(m_value12);
  encoder.WriteWideString(m_text13.GetText());
  return true;
}

bool CZRChannelInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  m_value5 = decoder.ReadU32();
  ReadZRText(decoder, m_longText);
  ReadZRText(decoder, m_text7);
  m_value8 = decoder.ReadU32();
  m_value9 = decoder.ReadU32();
  m_value10 = decoder.ReadU32();
  m_value11 = decoder.ReadU32();
  m_value12 = decoder.ReadU32();
  ReadZRText(decoder, m_text13);
  return decoder.IsValid();
}
