#pragma once
// Requests that open chat, file-upload and whiteboard sessions with other
// users, answer a session request, and keep named values in the library.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/object/ZRList.h"
#include "messenger/records/CZRFilePath.h"
#include "messenger/records/CZRFriendKey.h"
#include "messenger/records/CZRShortUserKey.h"
#include "messenger/requests/ZRKeyList.h"

// The plain requests name users by a short user key, their Ex forms by a
// friend key; otherwise the two forms are alike, so each shape is written
// once for both key types.

// A chat session with one user.
template <class Key>
class CZRUserChatSessionRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    if (IsRequest()) {
      m_userKey.Encode(encoder);
      encoder.WriteU32(m_extra);
    } else {
      encoder.WriteU32(m_reply1);
      encoder.WriteU32(m_reply2);
    }
    return true;
  }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZRFunc>(decoder, buffer);
    if (IsRequest()) {
      m_userKey.Decode(decoder);
      m_extra = decoder.ReadU32();
    } else {
      m_reply1 = decoder.ReadU32();
      m_reply2 = decoder.ReadU32();
    }
    return decoder.IsValid();
  }

  Key m_userKey;
  uint32_t m_extra = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;

 protected:
  CZRUserChatSessionRequest(uint32_t code, const Key& userKey, uint32_t extra)
      : CZRFunc(code, 1, 0), m_userKey(userKey), m_extra(extra) {}
};

// One chat session with several users; the key list travels last.
template <class Key>
class CZRMultiChatSessionRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    if (IsRequest()) {
      encoder.WriteU32(m_first);
      encoder.WriteU32(m_second);
      encoder.WriteU32(m_extra);
      EncodeZRKeyList(encoder, m_keys);
    } else {
      encoder.WriteU32(m_reply);
    }
    return true;
  }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZRFunc>(decoder, buffer);
    if (IsRequest()) {
      m_first = decoder.ReadU32();
      m_second = decoder.ReadU32();
      m_extra = decoder.ReadU32();
      DecodeZRKeyList(decoder, m_keys);
    } else {
      m_reply = decoder.ReadU32();
    }
    return decoder.IsValid();
  }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
  uint32_t m_extra = 0;
  std::vector<Key> m_keys;
  uint32_t m_reply = 0;

 protected:
  CZRMultiChatSessionRequest(uint32_t code, uint32_t first, uint32_t second, const std::vector<Key>& keys,
                             uint32_t extra)
      : CZRFunc(code, 1, 0), m_first(first), m_second(second), m_extra(extra), m_keys(keys) {}
};

// A file-upload session with one user for a set of files.
template <class Key>
class CZRUserUploadSessionRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    if (IsRequest()) {
      m_userKey.Encode(encoder);
      encoder.WriteU32(m_extra);
      EncodeZRList(encoder, buffer, m_files);
    } else {
      encoder.WriteU32(m_reply1);
      encoder.WriteU32(m_reply2);
    }
    return true;
  }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZRFunc>(decoder, buffer);
    if (IsRequest()) {
      m_userKey.Decode(decoder);
      m_extra = decoder.ReadU32();
      DecodeZRList(decoder, buffer, m_files, "upload files");
    } else {
      m_reply1 = decoder.ReadU32();
      m_reply2 = decoder.ReadU32();
    }
    return decoder.IsValid();
  }

  Key m_userKey;
  uint32_t m_extra = 0;
  std::vector<CZRFilePath> m_files;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;

 protected:
  CZRUserUploadSessionRequest(uint32_t code, const Key& userKey, uint32_t extra, const std::vector<CZRFilePath>& files)
      : CZRFunc(code, 1, 0), m_userKey(userKey), m_extra(extra), m_files(files) {}
};

// A whiteboard session with one user.
template <class Key>
class CZRUserWBSessionRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    if (IsRequest()) {
      m_userKey.Encode(encoder);
      encoder.WriteU32(m_extra1);
      encoder.WriteU32(m_extra2);
    } else {
      encoder.WriteU32(m_reply1);
      encoder.WriteU32(m_reply2);
    }
    return true;
  }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZRFunc>(decoder, buffer);
    if (IsRequest()) {
      m_userKey.Decode(decoder);
      m_extra1 = decoder.ReadU32();
      m_extra2 = decoder.ReadU32();
    } else {
      m_reply1 = decoder.ReadU32();
      m_reply2 = decoder.ReadU32();
    }
    return decoder.IsValid();
  }

  Key m_userKey;
  uint32_t m_extra1 = 0;
  uint32_t m_extra2 = 0;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;

 protected:
  CZRUserWBSessionRequest(uint32_t code, const Key& userKey, uint32_t extra1, uint32_t extra2)
      : CZRFunc(code, 1, 0), m_userKey(userKey), m_extra1(extra1), m_extra2(extra2) {}
};

class CZRRequestChatSessionFunc : public CZRUserChatSessionRequest<CZRShortUserKey> {
 public:
  static constexpr uint32_t kCode = 0xA001;
  CZRRequestChatSessionFunc() : CZRUserChatSessionRequest(kCode, CZRShortUserKey(), 0) {}
  CZRRequestChatSessionFunc(const CZRShortUserKey& userKey, uint32_t extra)
      : CZRUserChatSessionRequest(kCode, userKey, extra) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestChatSessionFunc"; }
};

class CZRRequestChatSessionExFunc : public CZRUserChatSessionRequest<CZRFriendKey> {
 public:
  static constexpr uint32_t kCode = 0xA00B;
  CZRRequestChatSessionExFunc() : CZRUserChatSessionRequest(kCode, CZRFriendKey(), 0) {}
  CZRRequestChatSessionExFunc(const CZRFriendKey& userKey, uint32_t extra)
      : CZRUserChatSessionRequest(kCode, userKey, extra) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestChatSessionExFunc"; }
};

class CZRRequestMultiChatSessionFunc : public CZRMultiChatSessionRequest<CZRShortUserKey> {
 public:
  static constexpr uint32_t kCode = 0xA002;
  CZRRequestMultiChatSessionFunc() : CZRMultiChatSessionRequest(kCode, 0, 0, {}, 0) {}
  CZRRequestMultiChatSessionFunc(uint32_t first, uint32_t second, const std::vector<CZRShortUserKey>& keys,
                                 uint32_t extra)
      : CZRMultiChatSessionRequest(kCode, first, second, keys, extra) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestMultiChatSessionFunc"; }
};

class CZRRequestMultiChatSessionExFunc : public CZRMultiChatSessionRequest<CZRFriendKey> {
 public:
  static constexpr uint32_t kCode = 0xA00C;
  CZRRequestMultiChatSessionExFunc() : CZRMultiChatSessionRequest(kCode, 0, 0, {}, 0) {}
  CZRRequestMultiChatSessionExFunc(uint32_t first, uint32_t second, const std::vector<CZRFriendKey>& keys,
                                   uint32_t extra)
      : CZRMultiChatSessionRequest(kCode, first, second, keys, extra) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestMultiChatSessionExFunc"; }
};

class CZRRequestFileUploadSessionFunc : public CZRUserUploadSessionRequest<CZRShortUserKey> {
 public:
  static constexpr uint32_t kCode = 0xA003;
  CZRRequestFileUploadSessionFunc() : CZRUserUploadSessionRequest(kCode, CZRShortUserKey(), 0, {}) {}
  CZRRequestFileUploadSessionFunc(const CZRShortUserKey& userKey, uint32_t extra, const std::vector<CZRFilePath>& files)
      : CZRUserUploadSessionRequest(kCode, userKey, extra, files) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestFileUploadSessionFunc"; }
};

class CZRRequestFileUploadSessionExFunc : public CZRUserUploadSessionRequest<CZRFriendKey> {
 public:
  static constexpr uint32_t kCode = 0xA00D;
  CZRRequestFileUploadSessionExFunc() : CZRUserUploadSessionRequest(kCode, CZRFriendKey(), 0, {}) {}
  CZRRequestFileUploadSessionExFunc(const CZRFriendKey& userKey, uint32_t extra, const std::vector<CZRFilePath>& files)
      : CZRUserUploadSessionRequest(kCode, userKey, extra, files) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestFileUploadSessionExFunc"; }
};

class CZRRequestWBSessionFunc : public CZRUserWBSessionRequest<CZRShortUserKey> {
 public:
  static constexpr uint32_t kCode = 0xA004;
  CZRRequestWBSessionFunc() : CZRUserWBSessionRequest(kCode, CZRShortUserKey(), 0, 0) {}
  CZRRequestWBSessionFunc(const CZRShortUserKey& userKey, uint32_t extra1, uint32_t extra2)
      : CZRUserWBSessionRequest(kCode, userKey, extra1, extra2) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestWBSessionFunc"; }
};

class CZRRequestWBSessionExFunc : public CZRUserWBSessionRequest<CZRFriendKey> {
 public:
  static constexpr uint32_t kCode = 0xA00E;
  CZRRequestWBSessionExFunc() : CZRUserWBSessionRequest(kCode, CZRFriendKey(), 0, 0) {}
  CZRRequestWBSessionExFunc(const CZRFriendKey& userKey, uint32_t extra1, uint32_t extra2)
      : CZRUserWBSessionRequest(kCode, userKey, extra1, extra2) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestWBSessionExFunc"; }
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
