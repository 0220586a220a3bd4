#include "messenger/events/ZRConnectionEvents.h"

#include "messenger/object/ZRText.h"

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

CZRSpecialEvent::CZRSpecialEvent() : CZREvent(kCode, 1) {}

CZRSpecialEvent::CZRSpecialEvent(uint32_t value, const char16_t* text) : CZRSpecialEvent() {
  m_value = value;
  CopyZRText(m_text, text);
}

bool CZRSpecialEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_value);
  encoder.WriteWideString(m_text);
  return true;
}

bool CZRSpecialEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_value = decoder.ReadU32();
  ReadZRText(decoder, m_text);
  return decoder.IsValid();
}

CZRMessageDataEvent::CZRMessageDataEvent(uint32_t code, const CZRMessageData* message) : CZREvent(code, 1) {
  if (message != nullptr) m_message.CopyFrom(*message);
}

bool CZRMessageDataEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  m_message.Encode(buffer);
  return true;
}

bool CZRMessageDataEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_message.Decode(buffer);
  return decoder.IsValid();
}

CZRNotifyEvent::CZRNotifyEvent() : CZREvent(kCode, 1) {}

bool CZRNotifyEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteU64(m_wideValue1);
  encoder.WriteU64(m_wideValue2);
  encoder.WriteWideString(m_firstText);
  encoder.WriteWideString(m_secondText);
  return true;
}

bool CZRNotifyEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  m_wideValue1 = decoder.ReadU64();
  m_wideValue2 = decoder.ReadU64();
  ReadZRText(decoder, m_firstText);
  ReadZRText(decoder, m_secondText);
  return decoder.IsValid();
}

CZRCustomNotifyEvent::CZRCustomNotifyEvent(const CZRCustomNotifyData* notice) : CZREvent(kCode, 1) {
  if (notice != nullptr) m_notice.CopyFrom(*notice);
}

bool CZRCustomNotifyEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  m_notice.Encode(buffer);
  return true;
}

bool CZRCustomNotifyEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_notice.Decode(buffer);
  return decoder.IsValid();
}

CZRLogReportSyncEvent::CZRLogReportSyncEvent(uint16_t value) : CZREvent(kCode, 1), m_value(value) {}

bool CZRLogReportSyncEvent::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZREvent>(encoder, buffer);
  encoder.WriteU16(m_value);
  return true;
}

bool CZRLogReportSyncEvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZREvent>(decoder, buffer);
  m_value = decoder.ReadU16();
  return decoder.IsValid();
}
