#include "messenger/tests/TestRequest.h"

#include "messenger/object/ZRText.h"

TestRequest::TestRequest() : CZRFunc(kCode, 1, 0) {}

TestRequest::TestRequest(const char16_t* account) : TestRequest() { CopyZRText(m_account, account); }

bool TestRequest::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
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

bool TestRequest::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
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
