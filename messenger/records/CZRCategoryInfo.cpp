#include "messenger/records/CZRCategoryInfo.h"

#include "messenger/object/ZRText.h"

CZRCategoryInfo::CZRCategoryInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRCategoryInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteWideString(m_name);
  if (GetVersion() == 1) {
    encoder.WriteU8(m_flag5);
    encoder.WriteU8(m_flag6);
  }
  return true;
}

bool CZRCategoryInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  ReadZRText(decoder, m_name);
  if (GetVersion() == 1) {
    m_flag5 = decoder.ReadU8();
    m_flag6 = decoder.ReadU8();
  }
  return decoder.IsValid();
}
