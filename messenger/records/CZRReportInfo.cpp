#include "messenger/records/CZRReportInfo.h"

#include "messenger/object/ZRText.h"

CZRReportInfo::CZRReportInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRReportInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU8(static_cast<uint8_t>(m_flag1));
  encoder.WriteU8(static_cast<uint8_t>(m_flag2));
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteWideString(m_text5);
  encoder.WriteWideString(m_longText.GetText());
  encoder.WriteWideString(m_longestText.GetText());
  return true;
}

bool CZRReportInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_flag1 = decoder.ReadU8();
  m_flag2 = decoder.ReadU8();
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  ReadZRText(decoder, m_text5);
  ReadZRText(decoder, m_longText);
  ReadZRText(decoder, m_longestText);
  return decoder.IsValid();
}
