#include "messenger/events/CZRKeyedValueEvent.h"

CZRKeyedValueEvent::CZRKeyedValueEvent(uint32_t code, uint32_t serialKey, uint32_t value)
    : CZRKeyedEvent(code, serialKey), m_value(value) {}

bool CZRKeyedValueEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRKeyedEvent>(encoder, buffer);
  encoder.WriteU32(m_value);
  return true;
}

bool CZRKeyedValueEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRKeyedEvent>(decoder, buffer);
  m_value = decoder.ReadU32();
  return decoder.IsValid();
}
