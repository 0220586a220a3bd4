#pragma once
// Channel requests, the requests on an open channel (addressed by its serial
// key) and the stand-alone file transfers.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRChannelMemberInfo.h"
#include "messenger/records/CZRChannelMessage.h"
#include "messenger/records/CZRClientChannelInfo.h"
#include "messenger/text/CZRHeapText.h"

class CZRCreateChannelFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA010;
  CZRCreateChannelFunc();
  const char16_t* GetTypeName() const override { return u"CZRCreateChannelFunc"; }
};

class CZRJoinChannelFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xA011;
  CZRJoinChannelFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRJoinChannelFunc"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  CZRHeapText<1024> m_text1;
  CZRHeapText<256> m_text2;
  uint16_t m_value16 = 0;
  CZRClientChannelInfo m_channel;
  CZRChannelMemberInfo m_member;
  uint32_t m_joinFlag = 1;
  uint32_t m_reply1 = 0;
  uint32_t m_reply2 = 0;
};

class CZRCHCloseFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD001;
  CZRCHCloseFunc();
  explicit CZRCHCloseFunc(uint32_t serialKey);
  const char16_t* GetTypeName() const override { return u"CZRCHCloseFunc"; }
};

class CZRCHGetChannelInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD002;
  CZRCHGetChannelInfoFunc();
  explicit CZRCHGetChannelInfoFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHGetChannelInfoFunc"; }

  CZRClientChannelInfo m_channel;
};

class CZRCHChangeChannelInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD003;
  CZRCHChangeChannelInfoFunc();
  CZRCHChangeChannelInfoFunc(uint32_t serialKey, const CZRClientChannelInfo& channel);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHChangeChannelInfoFunc"; }

  CZRClientChannelInfo m_channel;
};

class CZRCHGetMemberInfoListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD004;
  CZRCHGetMemberInfoListFunc();
  explicit CZRCHGetMemberInfoListFunc(uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHGetMemberInfoListFunc"; }

  std::vector<CZRChannelMemberInfo> m_members;
};

class CZRCHChangeMyInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD005;
  CZRCHChangeMyInfoFunc();
  explicit CZRCHChangeMyInfoFunc(uint32_t serialKey);
  CZRCHChangeMyInfoFunc(uint32_t serialKey, const CZRChannelMemberInfo& member);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHChangeMyInfoFunc"; }

  CZRChannelMemberInfo m_member;
};

class CZRCHInviteUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD006;
  CZRCHInviteUserFunc();
  CZRCHInviteUserFunc(uint32_t serialKey, const char16_t* text1, const char16_t* text2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHInviteUserFunc"; }

  CZRHeapText<1024> m_text1;
  CZRHeapText<1024> m_text2;
};

class CZRCHBanUserFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD007;
  CZRCHBanUserFunc();
  CZRCHBanUserFunc(uint32_t serialKey, uint32_t member);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHBanUserFunc"; }

  uint32_t m_member = 0;
};

class CZRCHSendChannelMessageFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xD008;
  CZRCHSendChannelMessageFunc();
  explicit CZRCHSendChannelMessageFunc(uint32_t serialKey);
  CZRCHSendChannelMessageFunc(uint32_t serialKey, const CZRChannelMessage& message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCHSendChannelMessageFunc"; }

  CZRChannelMessage m_message;
};

class CZRUploadFileFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x800B;
  CZRUploadFileFunc();
  CZRUploadFileFunc(const char16_t* text1, const char16_t* text2, const char16_t* text3, uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRUploadFileFunc"; }

  char16_t m_text1[1024] = {};
  char16_t m_text2[256] = {};
  char16_t m_text3[256] = {};
  uint32_t m_option = 0;
  char16_t m_result[1024] = {};
};

class CZRDownloadFileFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x800A;
  CZRDownloadFileFunc();
  CZRDownloadFileFunc(const char16_t* text1, const char16_t* text2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRDownloadFileFunc"; }

  char16_t m_text1[256] = {};
  char16_t m_text2[256] = {};
};
