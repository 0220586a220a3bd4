#include "messenger/records/CZRGameInfo.h"

#include "messenger/object/ZRText.h"

CZRGameInfo::CZRGameInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGameInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  encoder.WriteWideString(m_thirdText);
  encoder.WriteWideString(m_longText1);
  encoder.WriteWideString(m_longText2);
  encoder.WriteWideString(m_longText3);
  encoder.WriteU8(m_flag9);
  encoder.WriteU32(m_value10);
  encoder.WriteWideString(m_longText4);
  encoder.WriteWideString(m_longText5);
  encoder.WriteU32(m_value13);
  return true;
}

bool CZRGameInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  ReadZRText(decoder, m_thirdText);
  ReadZRText(decoder, m_longText1);
  ReadZRText(decoder, m_longText2);
  ReadZRText(decoder, m_longText3);
  m_flag9 = decoder.ReadU8();
  m_value10 = decoder.ReadU32();
  ReadZRText(decoder, m_longText4);
  ReadZRText(decoder, m_longText5);
  m_value13 = decoder.ReadU32();
  return decoder.IsValid();
}
