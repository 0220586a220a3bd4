#include "messenger/requests/ZRStartupRequests.h"

#include "messenger/object/ZRText.h"

CZRInitializeFunc::CZRInitializeFunc() : CZRFunc(kCode, 1, 0) {}

CZRInitializeFunc::CZRInitializeFunc(uint32_t gameCode, uint32_t companion) : CZRInitializeFunc() {
  m_gameCode = gameCode;
  m_companion = companion;
}

bool CZRInitializeFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_gameCode);
    encoder.WriteU32(m_companion);
  }
  return true;
}

bool CZRInitializeFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_gameCode = decoder.ReadU32();
    m_companion = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRSetLocaleFunc::CZRSetLocaleFunc() : CZRFunc(kCode, 1, 0) {}

CZRSetLocaleFunc::CZRSetLocaleFunc(uint32_t localeId, uint32_t regionCode) : CZRSetLocaleFunc() {
  m_localeId = localeId;
  m_regionCode = regionCode;
}

bool CZRSetLocaleFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_localeId);
    encoder.WriteU32(m_regionCode);
  }
  return true;
}

bool CZRSetLocaleFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_localeId = decoder.ReadU32();
    m_regionCode = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGetConnConfigFunc::CZRGetConnConfigFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetConnConfigFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) m_config.Encode(buffer);
  return true;
}

bool CZRGetConnConfigFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_config.Decode(buffer);
  return decoder.IsValid();
}

CZRSetConnConfigFunc::CZRSetConnConfigFunc() : CZRFunc(kCode, 1, 0) {}

CZRSetConnConfigFunc::CZRSetConnConfigFunc(const CZRConnConfig& config) : CZRSetConnConfigFunc() {
  m_config.CopyFrom(config);
}

bool CZRSetConnConfigFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_config.Encode(buffer);
  return true;
}

bool CZRSetConnConfigFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_config.Decode(buffer);
  return decoder.IsValid();
}

CZRRegisterCallbackFunc::CZRRegisterCallbackFunc() : CZRFunc(kCode, 1, 0) {}

CZRRegisterCallbackFunc::CZRRegisterCallbackFunc(uint32_t window, uint32_t message) : CZRRegisterCallbackFunc() {
  m_window = window;
  m_message = message;
}

bool CZRRegisterCallbackFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_window);
    encoder.WriteU32(m_message);
  }
  return true;
}

bool CZRRegisterCallbackFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_window = decoder.ReadU32();
    m_message = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRResetCallbackFunc::CZRResetCallbackFunc() : CZRFunc(kCode, 1, 0) {}

CZRResetCallbackFunc::CZRResetCallbackFunc(uint32_t window) : CZRResetCallbackFunc() { m_window = window; }

bool CZRResetCallbackFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU32(m_window);
  return true;
}

bool CZRResetCallbackFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_window = decoder.ReadU32();
  return decoder.IsValid();
}

CZRInitFunc::CZRInitFunc() : CZRFunc(kCode, 1, 0) {}

CZRInitFunc::CZRInitFunc(uint32_t value, const char16_t* text, uint32_t companion) : CZRInitFunc() {
  m_value = value;
  CopyZRText(m_text, text);
  m_companion = companion;
}

bool CZRInitFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value);
    encoder.WriteWideString(m_text);
    encoder.WriteU32(m_companion);
  }
  return true;
}

bool CZRInitFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value = decoder.ReadU32();
    ReadZRText(decoder, m_text);
    m_companion = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRInitClientObjectFunc::CZRInitClientObjectFunc() : CZRFunc(kCode, 1, 0) {}

CZRInitClientObjectFunc::CZRInitClientObjectFunc(uint32_t value, const char16_t* text, uint32_t companion,
                                                 uint32_t option)
    : CZRInitClientObjectFunc() {
  m_value = value;
  CopyZRText(m_text, text);
  m_companion = companion;
  m_option = option;
}

bool CZRInitClientObjectFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value);
    encoder.WriteWideString(m_text);
    encoder.WriteU32(m_companion);
    encoder.WriteU8(static_cast<uint8_t>(m_option));
  }
  return true;
}

bool CZRInitClientObjectFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value = decoder.ReadU32();
    ReadZRText(decoder, m_text);
    m_companion = decoder.ReadU32();
    m_option = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRAttachToZRCOServerFunc::CZRAttachToZRCOServerFunc() : CZRFunc(kCode, 1, 0) {}

CZRAttachToZRCOServerFunc::CZRAttachToZRCOServerFunc(uint32_t value1, uint32_t value2, uint32_t value3,
                                                     uint32_t value4, uint32_t value5)
    : CZRFunc(kCode, 1, 0), m_values{value1, value2, value3, value4, value5} {}

bool CZRAttachToZRCOServerFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    for (uint32_t value : m_values) encoder.WriteU32(value);
  }
  return true;
}

bool CZRAttachToZRCOServerFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    for (uint32_t& value : m_values) value = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRDetachFromZRCOServerFunc::CZRDetachFromZRCOServerFunc() : CZRFunc(kCode, 1, 0) {}

CZRDetachFromZRCOServerFunc::CZRDetachFromZRCOServerFunc(uint32_t value) : CZRDetachFromZRCOServerFunc() {
  m_value = value;
}

bool CZRDetachFromZRCOServerFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU32(m_value);
  return true;
}

bool CZRDetachFromZRCOServerFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_value = decoder.ReadU32();
  return decoder.IsValid();
}
