#pragma once
// Requests that read and change the messenger options, local configuration,
// counters, statistics, versions and the domain text.
#include <cstdint>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRMyGameInfo.h"

// The mask travels both ways; the options it selects come back.
class CZRGetConfigFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2004;
  CZRGetConfigFunc();
  explicit CZRGetConfigFunc(uint32_t mask);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetConfigFunc"; }

  uint32_t m_mask = 0;
  uint32_t m_option1 = 0;
  uint32_t m_option2 = 0;
  uint32_t m_option3 = 0;
  uint32_t m_option4 = 0;
  CZRMyGameInfo m_gameInfo;
};

// Only the options with a non-zero value, and the game information when
// given, are sent.
class CZRChangeConfigFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2005;
  CZRChangeConfigFunc();
  CZRChangeConfigFunc(uint32_t option1, uint32_t option2, uint32_t option3, uint32_t option4,
                      const CZRMyGameInfo* gameInfo);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeConfigFunc"; }

  uint32_t m_mask = 0;
  uint32_t m_option1 = 0;
  uint32_t m_option2 = 0;
  uint32_t m_option3 = 0;
  uint32_t m_option4 = 0;
  CZRMyGameInfo m_gameInfo;
};

class CZRGetLocalConfigFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2006;
  CZRGetLocalConfigFunc();
  explicit CZRGetLocalConfigFunc(uint32_t key);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetLocalConfigFunc"; }

  uint32_t m_key = 0;
  char16_t m_text[1024] = {};
};

class CZRChangeLocalConfigFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2007;
  CZRChangeLocalConfigFunc();
  CZRChangeLocalConfigFunc(uint32_t key, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChangeLocalConfigFunc"; }

  uint32_t m_key = 0;
  char16_t m_text[1024] = {};
};

class CZRGetCountFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2008;
  CZRGetCountFunc();
  explicit CZRGetCountFunc(uint32_t kind);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetCountFunc"; }

  uint32_t m_kind = 0;
  uint32_t m_count = 0;
};

class CZRSetCountFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2009;
  CZRSetCountFunc();
  CZRSetCountFunc(uint32_t first, uint32_t second);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSetCountFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
};

class CZRSetStatInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2103;
  CZRSetStatInfoFunc();
  CZRSetStatInfoFunc(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4, uint32_t value5);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSetStatInfoFunc"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
};

class CZRGetVersionFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2102;
  CZRGetVersionFunc();
  explicit CZRGetVersionFunc(uint32_t selector);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetVersionFunc"; }

  uint32_t m_selector = 0;
  uint64_t m_version = 0;
};

class CZRGetDomainFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x2101;
  CZRGetDomainFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetDomainFunc"; }

  char16_t m_domain[1024] = {};
};
