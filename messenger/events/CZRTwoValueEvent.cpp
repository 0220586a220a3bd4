#include "messenger/events/CZRTwoValueEvent.h"

CZRTwoValueEvent::CZRTwoValueEvent(uint32_t code, uint32_t first, uint32_t second)
    : CZREvent(code, 1), m_first(first), m_second(second) {}

bool CZRTwoValueEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_first);
  encoder.WriteU32(m_second);
  return true;
}

bool CZRTwoValueEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_first = decoder.ReadU32();
  m_second = decoder.ReadU32();
  return decoder.IsValid();
}
