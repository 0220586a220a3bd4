#include "messenger/requests/ZRAuthRequests.h"

#include "messenger/object/ZRText.h"

namespace {

template <size_t N>
void WipeHeapText(CZRHeapText<N>& text) {
  if (text.IsAllocated()) WipeZRText(text.GetBuffer(), N);
}

}  // namespace

CZRLoginAuthFunc::CZRLoginAuthFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginAuthFunc::CZRLoginAuthFunc(const char16_t* account, const char16_t* password, uint32_t option,
                                   const char16_t* extra)
    : CZRLoginAuthFunc(account, password, option) {
  CopyZRText(m_extra, extra);
}

CZRLoginAuthFunc::CZRLoginAuthFunc(const char16_t* account, const char16_t* password, uint32_t option)
    : CZRLoginAuthFunc() {
  m_kind = kByAccount;
  CopyZRText(m_account, account);
  CopyZRText(m_password, password);
  m_option = option;
}

CZRLoginAuthFunc::CZRLoginAuthFunc(const char16_t* passport, uint32_t option) : CZRLoginAuthFunc() {
  m_kind = kByPassport;
  CopyZRText(m_passport, passport);
  m_option = option;
}

CZRLoginAuthFunc::~CZRLoginAuthFunc() { WipeSecrets(); }

void CZRLoginAuthFunc::WipeSecrets() {
  WipeZRText(m_password);
  WipeZRText(m_passport);
}

bool CZRLoginAuthFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_kind);
    encoder.WriteWideString(m_passport);
    encoder.WriteWideString(m_account);
    encoder.WriteWideString(m_password);
    encoder.WriteU32(m_secondary);
    encoder.WriteU32(m_option);
    encoder.WriteWideString(m_extra);
  } else {
    encoder.WriteU32(m_loginResult);
  }
  return true;
}

bool CZRLoginAuthFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_kind = decoder.ReadU32();
    ReadZRText(decoder, m_passport);
    ReadZRText(decoder, m_account);
    ReadZRText(decoder, m_password);
    m_secondary = decoder.ReadU32();
    m_option = decoder.ReadU32();
    ReadZRText(decoder, m_extra);
  } else {
    m_loginResult = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRLogoutAuthFunc::CZRLogoutAuthFunc() : CZRFunc(kCode, 1, 0) {}

CZRLogoutAuthFunc::CZRLogoutAuthFunc(uint32_t option, uint32_t secondary) : CZRLogoutAuthFunc() {
  m_option = option;
  m_secondary = secondary;
}

bool CZRLogoutAuthFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU8(static_cast<uint8_t>(m_option));
    encoder.WriteU32(m_secondary);
  }
  return true;
}

bool CZRLogoutAuthFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_option = decoder.ReadU8();
    m_secondary = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGetMatrixInfoFunc::CZRGetMatrixInfoFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetMatrixInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteWideString(m_info.GetText());
  return true;
}

bool CZRGetMatrixInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) ReadZRText(decoder, m_info);
  return decoder.IsValid();
}

CZRLoginAuthMatrixFunc::CZRLoginAuthMatrixFunc() : CZRFunc(kCode, 1, 0) {}

CZRLoginAuthMatrixFunc::CZRLoginAuthMatrixFunc(const char16_t* first, const char16_t* second)
    : CZRLoginAuthMatrixFunc() {
  m_first.Set(first);
  m_second.Set(second);
}

CZRLoginAuthMatrixFunc::~CZRLoginAuthMatrixFunc() {
  WipeHeapText(m_first);
  WipeHeapText(m_second);
}

bool CZRLoginAuthMatrixFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_first.GetText());
    encoder.WriteWideString(m_second.GetText());
  } else {
    encoder.WriteU32(m_loginResult);
  }
  return true;
}

bool CZRLoginAuthMatrixFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_first);
    ReadZRText(decoder, m_second);
  } else {
    m_loginResult = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRGetMirevoPassportFunc::CZRGetMirevoPassportFunc() : CZRFunc(kCode, 1, 0) {}

CZRGetMirevoPassportFunc::CZRGetMirevoPassportFunc(uint32_t selector) : CZRGetMirevoPassportFunc() {
  m_selector = selector;
}

CZRGetMirevoPassportFunc::~CZRGetMirevoPassportFunc() { WipeZRText(m_passport); }

bool CZRGetMirevoPassportFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_selector);
  } else {
    encoder.WriteWideString(m_passport);
  }
  return true;
}

bool CZRGetMirevoPassportFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_selector = decoder.ReadU32();
  } else {
    ReadZRText(decoder, m_passport);
  }
  return decoder.IsValid();
}

CZRIsGuestIDPassportFunc::CZRIsGuestIDPassportFunc() : CZRFunc(kCode, 1, 0) {}

CZRIsGuestIDPassportFunc::CZRIsGuestIDPassportFunc(const char16_t* passport) : CZRIsGuestIDPassportFunc() {
  CopyZRText(m_passport, passport);
}

CZRIsGuestIDPassportFunc::~CZRIsGuestIDPassportFunc() { WipeZRText(m_passport); }

bool CZRIsGuestIDPassportFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteWideString(m_passport);
  return true;
}

bool CZRIsGuestIDPassportFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) ReadZRText(decoder, m_passport);
  return decoder.IsValid();
}
