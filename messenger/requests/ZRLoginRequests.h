#pragma once
// Requests that log in to and out of the messenger and of virtual users.
#include <cstdint>

#include "messenger/object/CZRFunc.h"
#include "messenger/requests/ZRRequestValues.h"

class CZRLoginFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1101;
  CZRLoginFunc();
  CZRLoginFunc(const char16_t* first, const char16_t* second, uint32_t valueLow, uint32_t valueHigh, uint32_t flags);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginFunc"; }

  char16_t m_first[32] = {};
  char16_t m_second[32] = {};
  uint32_t m_reserved = 0;
  uint64_t m_value = 0;
  uint32_t m_flags = kZRLoginFlags;
};

// Its one byte travels in both directions.
class CZRLogoutFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1102;
  CZRLogoutFunc();
  explicit CZRLogoutFunc(uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLogoutFunc"; }

  uint32_t m_option = 0;
};

class CZRLoginPassportFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x110A;
  static constexpr uint32_t kMaxPassport = 4096;
  CZRLoginPassportFunc();
  // The form the client object sends.
  CZRLoginPassportFunc(const char16_t* first, const char16_t* second, const uint8_t* passport, uint32_t length,
                       uint32_t companion, uint32_t last);
  CZRLoginPassportFunc(const char16_t* first, const char16_t* second, uint32_t valueLow, uint32_t valueHigh,
                       const uint8_t* passport, uint32_t length, uint32_t flags, uint32_t last);
  ~CZRLoginPassportFunc() override;
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginPassportFunc"; }

  char16_t m_first[32] = {};
  char16_t m_second[32] = {};
  uint32_t m_reserved = 0;
  uint64_t m_value = 0;
  uint8_t m_passport[kMaxPassport] = {};
  uint32_t m_passportLength = 0;
  uint32_t m_flags = kZRLoginFlags;
  uint32_t m_companion = kZRCompanionValue;
  uint32_t m_last = 0;

 private:
  void SetPassport(const uint8_t* passport, uint32_t length);
};

class CZRLoginMirevoPassportFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x110C;
  CZRLoginMirevoPassportFunc();
  CZRLoginMirevoPassportFunc(const char16_t* passport, uint32_t valueLow, uint32_t valueHigh, uint32_t last);
  ~CZRLoginMirevoPassportFunc() override;
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginMirevoPassportFunc"; }

  char16_t m_passport[4096] = {};
  uint32_t m_reserved = 0;
  uint64_t m_value = 0;
  uint32_t m_last = 0;
};

class CZRLoginMessengerFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x110D;
  CZRLoginMessengerFunc();
  explicit CZRLoginMessengerFunc(uint32_t companion);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginMessengerFunc"; }

  uint32_t m_companion = kZRCompanionValue;
};

class CZRLogoutMessengerFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x110E;
  CZRLogoutMessengerFunc();
  const char16_t* GetTypeName() const override { return u"CZRLogoutMessengerFunc"; }
};

class CZRLoginVirtualFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1103;
  CZRLoginVirtualFunc();
  CZRLoginVirtualFunc(const char16_t* first, uint32_t value, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLoginVirtualFunc"; }

  char16_t m_first[32] = {};
  uint32_t m_reserved = 0;
  uint32_t m_value = 0;
  char16_t m_text[256] = {};
};

class CZRLogoutVirtualFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1104;
  CZRLogoutVirtualFunc();
  CZRLogoutVirtualFunc(uint32_t first, uint32_t second);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLogoutVirtualFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
};
