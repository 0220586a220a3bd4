#include "messenger/records/CZRFileEvent.h"

#include "messenger/object/ZRText.h"

CZRFileEvent::CZRFileEvent() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRFileEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteWideString(m_fileName);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_value4);
  encoder.WriteU32(m_value5);
  encoder.WriteU8(static_cast<uint8_t>(m_flag6));
  return true;
}

bool CZRFileEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  ReadZRText(decoder, m_fileName);
  m_value3 = decoder.ReadU32();
  m_value4 = decoder.ReadU32();
  m_value5 = decoder.ReadU32();
  m_flag6 = decoder.ReadU8();
  return decoder.IsValid();
}
