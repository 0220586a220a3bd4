#include "messenger/events/CZRKeyedValueEvent.h"

CZRKeyedValueEvent::CZRKeyedValueEvent(uint32_t code, uint32_t serialKey, uint32_t value)
    : CZRKeyedEvent(code, serialKey), m_value(value) {}

bool CZRKeyedValueEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKeyAndValue(encoder, buffer);
  return true;
}

bool CZRKeyedValueEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKeyAndValue(decoder, buffer);
  return decoder.IsValid();
}

void CZRKeyedValueEvent::EncodeKeyAndValue(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  encoder.WriteU32(m_value);
}

void CZRKeyedValueEvent::DecodeKeyAndValue(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  m_value = decoder.ReadU32();
}
