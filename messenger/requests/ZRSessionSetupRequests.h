#pragma once
// Requests that open chat, file-upload and whiteboard sessions with other
// users, answer a session request, and keep named values in the library.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRFilePath.h"
#include "messenger/records/CZRFriendKey.h"
#include "messenger/records/CZRShortUserKey.h"

class CZRRequestChatSessionFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA001;
  CZRRequestChatSessionFunc();
  CZRRequestChatSessionFunc(const CZRShortUserKey& userKey, uint32_t extra);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestChatSessionFunc"; }

  CZRShortUserKey m_userKey;
  uint32_t m_extra = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRRequestChatSessionExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA00B;
  CZRRequestChatSessionExFunc();
  CZRRequestChatSessionExFunc(const CZRFriendKey& userKey, uint32_t extra);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestChatSessionExFunc"; }

  CZRFriendKey m_userKey;
  uint32_t m_extra = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRRequestMultiChatSessionFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA002;
  CZRRequestMultiChatSessionFunc();
  CZRRequestMultiChatSessionFunc(uint32_t first, uint32_t second, const std::vector<CZRShortUserKey>& keys,
                                 uint32_t extra);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestMultiChatSessionFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
  uint32_t m_extra = 0;
  std::vector<CZRShortUserKey> m_keys;
  uint32_t m_reply = 0;
};

class CZRRequestMultiChatSessionExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA00C;
  CZRRequestMultiChatSessionExFunc();
  CZRRequestMultiChatSessionExFunc(uint32_t first, uint32_t second, const std::vector<CZRFriendKey>& keys,
                                   uint32_t extra);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestMultiChatSessionExFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
  uint32_t m_extra = 0;
  std::vector<CZRFriendKey> m_keys;
  uint32_t m_reply = 0;
};

class CZRRequestFileUploadSessionFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA003;
  CZRRequestFileUploadSessionFunc();
  CZRRequestFileUploadSessionFunc(const CZRShortUserKey& userKey, uint32_t extra,
                                  const std::vector<CZRFilePath>& files);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestFileUploadSessionFunc"; }

  CZRShortUserKey m_userKey;
  uint32_t m_extra = 0;
  std::vector<CZRFilePath> m_files;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRRequestFileUploadSessionExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA00D;
  CZRRequestFileUploadSessionExFunc();
  CZRRequestFileUploadSessionExFunc(const CZRFriendKey& userKey, uint32_t extra, const std::vector<CZRFilePath>& files);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestFileUploadSessionExFunc"; }

  CZRFriendKey m_userKey;
  uint32_t m_extra = 0;
  std::vector<CZRFilePath> m_files;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRRequestWBSessionFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA004;
  CZRRequestWBSessionFunc();
  CZRRequestWBSessionFunc(const CZRShortUserKey& userKey, uint32_t extra1, uint32_t extra2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestWBSessionFunc"; }

  CZRShortUserKey m_userKey;
  uint32_t m_extra1 = 0;
  uint32_t m_extra2 = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRRequestWBSessionExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA00E;
  CZRRequestWBSessionExFunc();
  CZRRequestWBSessionExFunc(const CZRFriendKey& userKey, uint32_t extra1, uint32_t extra2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestWBSessionExFunc"; }

  CZRFriendKey m_userKey;
  uint32_t m_extra1 = 0;
  uint32_t m_extra2 = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRRequestSessionToOtherFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA008;
  CZRRequestSessionToOtherFunc();
  CZRRequestSessionToOtherFunc(uint32_t type, uint32_t second, uint32_t number1, uint32_t number2, const char16_t* text,
                               uint32_t further, uint32_t last);
  CZRRequestSessionToOtherFunc(uint32_t type, uint32_t second, uint32_t number1, uint32_t number2, const char16_t* text,
                               uint32_t further, const std::vector<CZRFilePath>& files);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRequestSessionToOtherFunc"; }

  uint32_t m_type = 0;
  uint32_t m_second = 2;
  uint32_t m_reserved = 0;
  uint32_t m_number1 = 0;
  uint32_t m_number2 = 0;
  char16_t m_text[32] = {};
  uint32_t m_further = 0;
  std::vector<CZRFilePath> m_files;
  uint32_t m_last = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRReplySessionRequestFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA005;
  CZRReplySessionRequestFunc();
  CZRReplySessionRequestFunc(uint32_t valueLow, uint32_t valueHigh, uint32_t answer);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRReplySessionRequestFunc"; }

  uint64_t m_value = 0;
  uint32_t m_reserved = 0;
  uint32_t m_answer = 0;
};

class CZRGetSessionValueFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8007;
  CZRGetSessionValueFunc();
  explicit CZRGetSessionValueFunc(const char16_t* name);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetSessionValueFunc"; }

  char16_t m_name[32] = {};
  char16_t m_value[256] = {};
};

class CZRSetSessionValueFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8006;
  CZRSetSessionValueFunc();
  CZRSetSessionValueFunc(const char16_t* name, const char16_t* value, uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSetSessionValueFunc"; }

  char16_t m_name[32] = {};
  char16_t m_value[256] = {};
  uint32_t m_option = 1;
  uint32_t m_reserved = 0;
};

class CZRGameLogGetSessionIDFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xF014;
  CZRGameLogGetSessionIDFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGameLogGetSessionIDFunc"; }

  char16_t m_sessionId[32] = {};
};
