#pragma once
// A test-only request with the layout of the log-in request: kind, passport,
// account, password, secondary flag, option and extra text out; the log-in
// result back.
#include <cstdint>

#include "messenger/object/CZRFunc.h"

class TestRequest : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 4367;

  TestRequest();
  explicit TestRequest(const char16_t* account);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_kind = 2;
  char16_t m_passport[4096] = {};
  char16_t m_account[32] = {};
  char16_t m_password[64] = {};
  uint32_t m_secondary = 0;
  uint32_t m_option = 0;
  char16_t m_extra[1024] = {};
  uint32_t m_loginResult = 20000;
};
