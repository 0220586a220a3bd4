#pragma once
// Requests of the authentication connection: log-in by account or passport,
// log-out, matrix log-in and the passport that a log-in produced. Objects
// that held a password or passport wipe it when they go.
#include <cstdint>

#include "messenger/object/CZRFunc.h"
#include "messenger/text/CZRHeapText.h"

// The log-in result a request holds until a reply arrives.
constexpr uint32_t kZRLoginNoReply = 20000;

class CZRLoginAuthFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x110F;
  static constexpr uint32_t kByPassport = 1;
  static constexpr uint32_t kByAccount = 2;

  CZRLoginAuthFunc();
  CZRLoginAuthFunc(const char16_t* account, const char16_t* password, uint32_t option, const char16_t* extra);
  CZRLoginAuthFunc(const char16_t* account, const char16_t* password, uint32_t option);
  CZRLoginAuthFunc(const char16_t* passport, uint32_t option);
  ~CZRLoginAuthFunc() override;
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginAuthFunc"; }
  // Zeroes the password and the passport.
  void WipeSecrets();

  uint32_t m_kind = 0;
  char16_t m_passport[4096] = {};
  char16_t m_account[32] = {};
  char16_t m_password[64] = {};
  uint32_t m_secondary = 0;
  uint32_t m_option = 0;
  char16_t m_extra[1024] = {};
  uint32_t m_loginResult = kZRLoginNoReply;
};

class CZRLogoutAuthFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1110;
  CZRLogoutAuthFunc();
  CZRLogoutAuthFunc(uint32_t option, uint32_t secondary);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLogoutAuthFunc"; }

  uint32_t m_option = 0;
  uint32_t m_secondary = 0;
};

class CZRGetMatrixInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2106;
  CZRGetMatrixInfoFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetMatrixInfoFunc"; }

  CZRHeapText<1024> m_info;
};

class CZRLoginAuthMatrixFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1112;
  CZRLoginAuthMatrixFunc();
  CZRLoginAuthMatrixFunc(const char16_t* first, const char16_t* second);
  ~CZRLoginAuthMatrixFunc() override;
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginAuthMatrixFunc"; }

  CZRHeapText<4096> m_first;
  CZRHeapText<1024> m_second;
  uint32_t m_loginResult = kZRLoginNoReply;
};

class CZRGetMirevoPassportFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2105;
  CZRGetMirevoPassportFunc();
  explicit CZRGetMirevoPassportFunc(uint32_t selector);
  ~CZRGetMirevoPassportFunc() override;
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetMirevoPassportFunc"; }

  uint32_t m_selector = 0;
  char16_t m_passport[4096] = {};
};

class CZRIsGuestIDPassportFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x801B;
  CZRIsGuestIDPassportFunc();
  explicit CZRIsGuestIDPassportFunc(const char16_t* passport);
  ~CZRIsGuestIDPassportFunc() override;
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRIsGuestIDPassportFunc"; }

  char16_t m_passport[4096] = {};
};
