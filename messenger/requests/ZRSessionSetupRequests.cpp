#include "messenger/requests/ZRSessionSetupRequests.h"

#include "messenger/object/ZRText.h"
#include "messenger/util/ZRClientUtil.h"

CZRRequestSessionToOtherFunc::CZRRequestSessionToOtherFunc() : CZRFunc(kCode, 1, 0) {}

CZRRequestSessionToOtherFunc::CZRRequestSessionToOtherFunc(uint32_t type, uint32_t second, uint32_t number1,
                                                           uint32_t number2, const char16_t* text, uint32_t further,
                                                           uint32_t last)
    : CZRRequestSessionToOtherFunc() {
  m_type = type;
  m_second = second;
  m_number1 = number1;
  m_number2 = number2;
  CopyZRText(m_text, text);
  m_further = further;
  m_last = last;
}

CZRRequestSessionToOtherFunc::CZRRequestSessionToOtherFunc(uint32_t type, uint32_t second, uint32_t number1,
                                                           uint32_t number2, const char16_t* text, uint32_t further,
                                                           const std::vector<CZRFilePath>& files)
    : CZRRequestSessionToOtherFunc(type, second, number1, number2, text, further, 0u) {
  m_files = files;
}

bool CZRRequestSessionToOtherFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_type);
    encoder.WriteU32(m_second);
    encoder.WriteU32(m_reserved);
    encoder.WriteU32(m_number1);
    encoder.WriteU32(m_number2);
    encoder.WriteWideString(m_text);
    encoder.WriteU32(m_further);
    EncodeZRList(encoder, buffer, m_files);
    encoder.WriteU32(m_last);
  } else {
    encoder.WriteU32(m_reply1);
    encoder.WriteU32(m_reply2);
  }
  return true;
}

bool CZRRequestSessionToOtherFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_type = decoder.ReadU32();
    m_second = decoder.ReadU32();
    m_reserved = decoder.ReadU32();
    m_number1 = decoder.ReadU32();
    m_number2 = decoder.ReadU32();
    ReadZRText(decoder, m_text);
    m_further = decoder.ReadU32();
    DecodeZRList(decoder, buffer, m_files, "CZRRequestSessionToOtherFunc::m_files");
    m_last = decoder.ReadU32();
  } else {
    m_reply1 = decoder.ReadU32();
    m_reply2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRReplySessionRequestFunc::CZRReplySessionRequestFunc() : CZRFunc(kCode, 1, 0) {}

CZRReplySessionRequestFunc::CZRReplySessionRequestFunc(uint32_t valueLow, uint32_t valueHigh, uint32_t answer)
    : CZRReplySessionRequestFunc() {
  m_value = MakeKey64(valueHigh, valueLow);
  m_answer = answer;
}

bool CZRReplySessionRequestFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU64(m_value);
    encoder.WriteU32(m_reserved);
    encoder.WriteU8(static_cast<uint8_t>(m_answer));
  }
  return true;
}

bool CZRReplySessionRequestFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value = decoder.ReadU64();
    m_reserved = decoder.ReadU32();
    m_answer = decoder.ReadU8();
  }
  return decoder.IsValid();
}

CZRGetSessionValueFunc::CZRGetSessionValueFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetSessionValueFunc::CZRGetSessionValueFunc(const char16_t* name) : CZRGetSessionValueFunc() {
  CopyZRText(m_name, name);
}

bool CZRGetSessionValueFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_name);
  } else {
    encoder.WriteWideString(m_value);
  }
  return true;
}

bool CZRGetSessionValueFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_name);
  } else {
    ReadZRText(decoder, m_value);
  }
  return decoder.IsValid();
}

CZRSetSessionValueFunc::CZRSetSessionValueFunc() : CZRFunc(kCode, 1, 0) {}

CZRSetSessionValueFunc::CZRSetSessionValueFunc(const char16_t* name, const char16_t* value, uint32_t option)
    : CZRSetSessionValueFunc() {
  CopyZRText(m_name, name);
  CopyZRText(m_value, value);
  m_option = option;
}

bool CZRSetSessionValueFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_name);
    encoder.WriteWideString(m_value);
    encoder.WriteU8(static_cast<uint8_t>(m_option));
    encoder.WriteU32(m_reserved);
  }
  return true;
}

bool CZRSetSessionValueFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_name);
    ReadZRText(decoder, m_value);
    m_option = decoder.ReadU8();
    m_reserved = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGameLogGetSessionIDFunc::CZRGameLogGetSessionIDFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGameLogGetSessionIDFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteWideString(m_sessionId);
  return true;
}

bool CZRGameLogGetSessionIDFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) ReadZRText(decoder, m_sessionId);
  return decoder.IsValid();
}
