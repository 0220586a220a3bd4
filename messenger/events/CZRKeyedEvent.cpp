#include "messenger/events/CZRKeyedEvent.h"

CZRKeyedEvent::CZRKeyedEvent(uint32_t code, uint32_t serialKey) : CZREvent(code, 1), m_serialKey(serialKey) {}

bool CZRKeyedEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeKey(encoder, buffer);
  return true;
}

bool CZRKeyedEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeKey(decoder, buffer);
  return decoder.IsValid();
}

void CZRKeyedEvent::EncodeKey(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_serialKey);
}

void CZRKeyedEvent::DecodeKey(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_serialKey = decoder.ReadU32();
}
