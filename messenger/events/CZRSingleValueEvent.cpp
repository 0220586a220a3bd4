#include "messenger/events/CZRSingleValueEvent.h"

CZRSingleValueEvent::CZRSingleValueEvent(uint32_t code, uint32_t value) : CZREvent(code, 1), m_value(value) {}

bool CZRSingleValueEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_value);
  return true;
}

bool CZRSingleValueEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_value = decoder.ReadU32();
  return decoder.IsValid();
}
