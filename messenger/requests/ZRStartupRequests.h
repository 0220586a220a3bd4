#pragma once
// Requests that start the library for one game, set its locale and servers,
// and name the window that receives its event notices.
#include <cstdint>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRConnConfig.h"
#include "messenger/requests/ZRRequestValues.h"

class CZRInitializeFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1111;
  CZRInitializeFunc();
  CZRInitializeFunc(uint32_t gameCode, uint32_t companion);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRInitializeFunc"; }

  uint32_t m_gameCode = 0;
  uint32_t m_companion = kZRCompanionValue;
};

class CZRSetLocaleFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2104;
  CZRSetLocaleFunc();
  CZRSetLocaleFunc(uint32_t localeId, uint32_t regionCode);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSetLocaleFunc"; }

  uint32_t m_localeId = 1;
  uint32_t m_regionCode = 0;
};

class CZRGetConnConfigFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8012;
  CZRGetConnConfigFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetConnConfigFunc"; }

  CZRConnConfig m_config;
};

class CZRSetConnConfigFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8013;
  CZRSetConnConfigFunc();
  explicit CZRSetConnConfigFunc(const CZRConnConfig& config);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSetConnConfigFunc"; }

  CZRConnConfig m_config;
};

class CZRRegisterCallbackFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1002;
  CZRRegisterCallbackFunc();
  CZRRegisterCallbackFunc(uint32_t window, uint32_t message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRegisterCallbackFunc"; }

  uint32_t m_window = 0;
  uint32_t m_message = 0;
};

class CZRResetCallbackFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1003;
  CZRResetCallbackFunc();
  explicit CZRResetCallbackFunc(uint32_t window);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRResetCallbackFunc"; }

  uint32_t m_window = 0;
};

class CZRInitFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1001;
  CZRInitFunc();
  CZRInitFunc(uint32_t value, const char16_t* text, uint32_t companion);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRInitFunc"; }

  uint32_t m_value = 0;
  char16_t m_text[1024] = {};
  uint32_t m_companion = kZRCompanionValue;
};

class CZRInitClientObjectFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1008;
  CZRInitClientObjectFunc();
  CZRInitClientObjectFunc(uint32_t value, const char16_t* text, uint32_t companion, uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRInitClientObjectFunc"; }

  uint32_t m_value = 0;
  char16_t m_text[4096] = {};
  uint32_t m_companion = kZRCompanionValue;
  uint32_t m_option = 1;
};

class CZRAttachToZRCOServerFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1004;
  CZRAttachToZRCOServerFunc();
  CZRAttachToZRCOServerFunc(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4, uint32_t value5);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRAttachToZRCOServerFunc"; }

  uint32_t m_values[5] = {0, 0, 0, 1, 0};
};

class CZRDetachFromZRCOServerFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1005;
  CZRDetachFromZRCOServerFunc();
  explicit CZRDetachFromZRCOServerFunc(uint32_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRDetachFromZRCOServerFunc"; }

  uint32_t m_value = 0;
};
