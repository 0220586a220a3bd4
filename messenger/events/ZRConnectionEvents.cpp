#include "messenger/events/ZRConnectionEvents.h"

#include "messenger/object/ZRText.h"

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
