#include "messenger/records/CZRMessageData.h"

#include "messenger/object/ZRText.h"

CZRMessageData::CZRMessageData() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRMessageData::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteWideString(m_message);
  return true;
}

bool CZRMessageData::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  ReadZRText(decoder, m_message);
  return decoder.IsValid();
}

CZRMessageData::CZRMessageData(uint32_t value, const char16_t* message) : CZRMessageData() {
  m_value1 = value;
  CopyZRText(m_message, message);
}
