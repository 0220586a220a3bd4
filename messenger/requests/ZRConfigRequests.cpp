#include "messenger/requests/ZRConfigRequests.h"

#include "messenger/object/ZRText.h"

CZRGetConfigFunc::CZRGetConfigFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetConfigFunc::CZRGetConfigFunc(uint32_t mask) : CZRGetConfigFunc() { m_mask = mask; }

bool CZRGetConfigFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  encoder.WriteU32(m_mask);
  if (IsReply()) {
    if ((m_mask & 0x01) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option1));
    if ((m_mask & 0x02) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option2));
    if ((m_mask & 0x04) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option3));
    if ((m_mask & 0x08) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option4));
    if ((m_mask & 0x10) != 0) m_gameInfo.Encode(buffer);
  }
  return true;
}

bool CZRGetConfigFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  m_mask = decoder.ReadU32();
  if (IsReply()) {
    if ((m_mask & 0x01) != 0) m_option1 = decoder.ReadU8();
    if ((m_mask & 0x02) != 0) m_option2 = decoder.ReadU8();
    if ((m_mask & 0x04) != 0) m_option3 = decoder.ReadU8();
    if ((m_mask & 0x08) != 0) m_option4 = decoder.ReadU8();
    if ((m_mask & 0x10) != 0) m_gameInfo.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRChangeConfigFunc::CZRChangeConfigFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeConfigFunc::CZRChangeConfigFunc(uint32_t option1, uint32_t option2, uint32_t option3, uint32_t option4,
                                         const CZRMyGameInfo* gameInfo)
    : CZRChangeConfigFunc() {
  // A value of 0 is left out: its bit stays clear.
  const uint32_t values[] = {option1, option2, option3, option4};
  uint32_t* members[] = {&m_option1, &m_option2, &m_option3, &m_option4};
  for (uint32_t i = 0; i < 4; ++i) {
    *members[i] = values[i];
    if (values[i] != 0) m_mask |= 1u << i;
  }
  if (gameInfo != nullptr) {
    m_mask |= 0x10;
    m_gameInfo.CopyFrom(*gameInfo);
  }
}

bool CZRChangeConfigFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_mask);
    if ((m_mask & 0x01) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option1));
    if ((m_mask & 0x02) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option2));
    if ((m_mask & 0x04) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option3));
    if ((m_mask & 0x08) != 0) encoder.WriteU8(static_cast<uint8_t>(m_option4));
    if ((m_mask & 0x10) != 0) m_gameInfo.Encode(buffer);
  }
  return true;
}

bool CZRChangeConfigFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_mask = decoder.ReadU32();
    if ((m_mask & 0x01) != 0) m_option1 = decoder.ReadU8();
    if ((m_mask & 0x02) != 0) m_option2 = decoder.ReadU8();
    if ((m_mask & 0x04) != 0) m_option3 = decoder.ReadU8();
    if ((m_mask & 0x08) != 0) m_option4 = decoder.ReadU8();
    if ((m_mask & 0x10) != 0) m_gameInfo.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRGetLocalConfigFunc::CZRGetLocalConfigFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetLocalConfigFunc::CZRGetLocalConfigFunc(uint32_t key) : CZRGetLocalConfigFunc() { m_key = key; }

bool CZRGetLocalConfigFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_key);
  } else {
    encoder.WriteWideString(m_text);
  }
  return true;
}

bool CZRGetLocalConfigFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_key = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRChangeLocalConfigFunc::CZRChangeLocalConfigFunc() : CZRFunc(kCode, 1, 0) {}

CZRChangeLocalConfigFunc::CZRChangeLocalConfigFunc(uint32_t key, const char16_t* text) : CZRChangeLocalConfigFunc() {
  m_key = key;
  CopyZRText(m_text, text);
}

bool CZRChangeLocalConfigFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_key);
    encoder.WriteWideString(m_text);
  }
  return true;
}

bool CZRChangeLocalConfigFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_key = decoder.ReadU32();
    ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRGetCountFunc::CZRGetCountFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetCountFunc::CZRGetCountFunc(uint32_t kind) : CZRGetCountFunc() { m_kind = kind; }

bool CZRGetCountFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_kind);
  } else {
    encoder.WriteU32(m_count);
  }
  return true;
}

bool CZRGetCountFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_kind = decoder.ReadU32();
  } else {
    m_count = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRSetCountFunc::CZRSetCountFunc() : CZRFunc(kCode, 1, 0) {}

CZRSetCountFunc::CZRSetCountFunc(uint32_t first, uint32_t second) : CZRSetCountFunc() {
  m_first = first;
  m_second = second;
}

bool CZRSetCountFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_first);
    encoder.WriteU32(m_second);
  }
  return true;
}

bool CZRSetCountFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_first = decoder.ReadU32();
    m_second = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRSetStatInfoFunc::CZRSetStatInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRSetStatInfoFunc::CZRSetStatInfoFunc(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4,
                                       uint32_t value5)
    : CZRSetStatInfoFunc() {
  m_value1 = value1;
  m_value2 = value2;
  m_value3 = value3;
  m_value4 = value4;
  m_value5 = value5;
}

bool CZRSetStatInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteU32(m_value3);
    encoder.WriteU32(m_value4);
    encoder.WriteU32(m_value5);
  }
  return true;
}

bool CZRSetStatInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    m_value3 = decoder.ReadU32();
    m_value4 = decoder.ReadU32();
    m_value5 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGetVersionFunc::CZRGetVersionFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetVersionFunc::CZRGetVersionFunc(uint32_t selector) : CZRGetVersionFunc() { m_selector = selector; }

bool CZRGetVersionFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
  } else {
    encoder.WriteU64(m_version);
  }
  return true;
}

bool CZRGetVersionFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
  } else {
    m_version = decoder.ReadU64();
  }
  return decoder.IsValid();
}

CZRGetDomainFunc::CZRGetDomainFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetDomainFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteWideString(m_domain);
  return true;
}

bool CZRGetDomainFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) ReadZRText(decoder, m_domain);
  return decoder.IsValid();
}
