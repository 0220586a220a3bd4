#include "messenger/requests/ZRLoginRequests.h"

#include <string.h>

#include <algorithm>

#include "messenger/object/ZRText.h"
#include "messenger/util/ZRClientUtil.h"

CZRLoginFunc::CZRLoginFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginFunc::CZRLoginFunc(const char16_t* first, const char16_t* second, uint32_t valueLow, uint32_t valueHigh,
                           uint32_t flags)
    : CZRLoginFunc() {
  CopyZRText(m_first, first);
  CopyZRText(m_second, second);
  m_value = MakeKey64(valueHigh, valueLow);
  m_flags = flags;
}

bool CZRLoginFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_first);
    encoder.WriteWideString(m_second);
    encoder.WriteU32(m_reserved);
    encoder.WriteU64(m_value);
    encoder.WriteU32(m_flags);
  }
  return true;
}

bool CZRLoginFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_first);
    ReadZRText(decoder, m_second);
    m_reserved = decoder.ReadU32();
    m_value = decoder.ReadU64();
    m_flags = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRLogoutFunc::CZRLogoutFunc() : CZRFunc(kCode, 1, 0) {}

CZRLogoutFunc::CZRLogoutFunc(uint32_t option) : CZRLogoutFunc() { m_option = option; }

bool CZRLogoutFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_option));
  return true;
}

bool CZRLogoutFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  m_option = decoder.ReadU8();
  return decoder.IsValid();
}

CZRLoginPassportFunc::CZRLoginPassportFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginPassportFunc::CZRLoginPassportFunc(const char16_t* first, const char16_t* second, const uint8_t* passport,
                                           uint32_t length, uint32_t companion, uint32_t last)
    : CZRLoginPassportFunc() {
  CopyZRText(m_first, first);
  CopyZRText(m_second, second);
  SetPassport(passport, length);
  m_companion = companion;
  m_last = last;
}

CZRLoginPassportFunc::CZRLoginPassportFunc(const char16_t* first, const char16_t* second, uint32_t valueLow,
                                           uint32_t valueHigh, const uint8_t* passport, uint32_t length,
                                           uint32_t flags, uint32_t last)
    : CZRLoginPassportFunc() {
  CopyZRText(m_first, first);
  CopyZRText(m_second, second);
  m_value = MakeKey64(valueHigh, valueLow);
  SetPassport(passport, length);
  m_flags = flags;
  m_last = last;
}

CZRLoginPassportFunc::~CZRLoginPassportFunc() { explicit_bzero(m_passport, sizeof(m_passport)); }

void CZRLoginPassportFunc::SetPassport(const uint8_t* passport, uint32_t length) {
  m_passportLength = passport == nullptr ? 0 : std::min(length, kMaxPassport);
  if (m_passportLength > 0) std::copy(passport, passport + m_passportLength, m_passport);
}

bool CZRLoginPassportFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_first);
    encoder.WriteWideString(m_second);
    encoder.WriteU32(m_reserved);
    encoder.WriteU64(m_value);
    encoder.WriteBytes(m_passport, m_passportLength);
    encoder.WriteU32(m_flags);
    encoder.WriteU32(m_companion);
    encoder.WriteU32(m_last);
  }
  return true;
}

bool CZRLoginPassportFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_first);
    ReadZRText(decoder, m_second);
    m_reserved = decoder.ReadU32();
    m_value = decoder.ReadU64();
    m_passportLength = decoder.ReadBytes(m_passport, kMaxPassport);
    m_flags = decoder.ReadU32();
    m_companion = decoder.ReadU32();
    m_last = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRLoginMirevoPassportFunc::CZRLoginMirevoPassportFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginMirevoPassportFunc::CZRLoginMirevoPassportFunc(const char16_t* passport, uint32_t valueLow,
                                                       uint32_t valueHigh, uint32_t last)
    : CZRLoginMirevoPassportFunc() {
  CopyZRText(m_passport, passport);
  m_value = MakeKey64(valueHigh, valueLow);
  m_last = last;
}

CZRLoginMirevoPassportFunc::~CZRLoginMirevoPassportFunc() { WipeZRText(m_passport); }

bool CZRLoginMirevoPassportFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_passport);
    encoder.WriteU32(m_reserved);
    encoder.WriteU64(m_value);
    encoder.WriteU32(m_last);
  }
  return true;
}

bool CZRLoginMirevoPassportFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_passport);
    m_reserved = decoder.ReadU32();
    m_value = decoder.ReadU64();
    m_last = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRLoginMessengerFunc::CZRLoginMessengerFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginMessengerFunc::CZRLoginMessengerFunc(uint32_t companion) : CZRLoginMessengerFunc() {
  m_companion = companion;
}

bool CZRLoginMessengerFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU32(m_companion);
  return true;
}

bool CZRLoginMessengerFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_companion = decoder.ReadU32();
  return decoder.IsValid();
}

CZRLogoutMessengerFunc::CZRLogoutMessengerFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginVirtualFunc::CZRLoginVirtualFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginVirtualFunc::CZRLoginVirtualFunc(const char16_t* first, uint32_t value, const char16_t* text)
    : CZRLoginVirtualFunc() {
  CopyZRText(m_first, first);
  m_value = value;
  CopyZRText(m_text, text);
}

bool CZRLoginVirtualFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_first);
    encoder.WriteU32(m_reserved);
    encoder.WriteU32(m_value);
    encoder.WriteWideString(m_text);
  }
  return true;
}

bool CZRLoginVirtualFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_first);
    m_reserved = decoder.ReadU32();
    m_value = decoder.ReadU32();
    ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRLogoutVirtualFunc::CZRLogoutVirtualFunc() : CZRFunc(kCode, 1, 0) {}

CZRLogoutVirtualFunc::CZRLogoutVirtualFunc(uint32_t first, uint32_t second) : CZRLogoutVirtualFunc() {
  m_first = first;
  m_second = second;
}

bool CZRLogoutVirtualFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_first);
    encoder.WriteU32(m_second);
  }
  return true;
}

bool CZRLogoutVirtualFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_first = decoder.ReadU32();
    m_second = decoder.ReadU32();
  }
  return decoder.IsValid();
}
