#include "messenger/records/CZRRequestSessionData.h"

#include "messenger/object/ZRText.h"

CZRRequestSessionData::CZRRequestSessionData() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRRequestSessionData::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  return true;
}

bool CZRRequestSessionData::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  return decoder.IsValid();
}
