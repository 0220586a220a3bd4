#include "messenger/requests/ZRChannelRequests.h"

#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"

CZRCreateChannelFunc::CZRCreateChannelFunc() : CZRFunc(kCode, 1, 0) {}

CZRJoinChannelFunc::CZRJoinChannelFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRJoinChannelFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteWideString(m_text1.GetText());
    encoder.WriteWideString(m_text2.GetText());
    encoder.WriteU16(m_value16);
    m_channel.Encode(buffer);
    m_member.Encode(buffer);
    encoder.WriteU8(static_cast<uint8_t>(m_joinFlag));
  } else {
    encoder.WriteU32(m_reply1);
    encoder.WriteU32(m_reply2);
  }
  return true;
}

bool CZRJoinChannelFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
    m_value16 = decoder.ReadU16();
    m_channel.Decode(buffer);
    m_member.Decode(buffer);
    m_joinFlag = decoder.ReadU8();
  } else {
    m_reply1 = decoder.ReadU32();
    m_reply2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRCHCloseFunc::CZRCHCloseFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHCloseFunc::CZRCHCloseFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

CZRCHGetChannelInfoFunc::CZRCHGetChannelInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHGetChannelInfoFunc::CZRCHGetChannelInfoFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRCHGetChannelInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) m_channel.Encode(buffer);
  return true;
}

bool CZRCHGetChannelInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_channel.Decode(buffer);
  return decoder.IsValid();
}

CZRCHChangeChannelInfoFunc::CZRCHChangeChannelInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHChangeChannelInfoFunc::CZRCHChangeChannelInfoFunc(uint32_t serialKey, const CZRClientChannelInfo& channel)
    : CZRFunc(kCode, 1, serialKey) {
  m_channel.CopyFrom(channel);
}

bool CZRCHChangeChannelInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_channel.Encode(buffer);
  return true;
}

bool CZRCHChangeChannelInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_channel.Decode(buffer);
  return decoder.IsValid();
}

CZRCHGetMemberInfoListFunc::CZRCHGetMemberInfoListFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHGetMemberInfoListFunc::CZRCHGetMemberInfoListFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

bool CZRCHGetMemberInfoListFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) EncodeZRList(encoder, buffer, m_members);
  return true;
}

bool CZRCHGetMemberInfoListFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) DecodeZRList(decoder, buffer, m_members, "CZRCHGetMemberInfoListFunc::m_members");
  return decoder.IsValid();
}

CZRCHChangeMyInfoFunc::CZRCHChangeMyInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHChangeMyInfoFunc::CZRCHChangeMyInfoFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

CZRCHChangeMyInfoFunc::CZRCHChangeMyInfoFunc(uint32_t serialKey, const CZRChannelMemberInfo& member)
    : CZRFunc(kCode, 1, serialKey) {
  m_member.CopyFrom(member);
}

bool CZRCHChangeMyInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_member.Encode(buffer);
  return true;
}

bool CZRCHChangeMyInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_member.Decode(buffer);
  return decoder.IsValid();
}

CZRCHInviteUserFunc::CZRCHInviteUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHInviteUserFunc::CZRCHInviteUserFunc(uint32_t serialKey, const char16_t* text1, const char16_t* text2)
    : CZRFunc(kCode, 1, serialKey) {
  m_text1.Set(text1);
  m_text2.Set(text2);
}

bool CZRCHInviteUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text1.GetText());
    encoder.WriteWideString(m_text2.GetText());
  }
  return true;
}

bool CZRCHInviteUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
  }
  return decoder.IsValid();
}

CZRCHBanUserFunc::CZRCHBanUserFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHBanUserFunc::CZRCHBanUserFunc(uint32_t serialKey, uint32_t member) : CZRFunc(kCode, 1, serialKey) {
  m_member = member;
}

bool CZRCHBanUserFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU32(m_member);
  return true;
}

bool CZRCHBanUserFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_member = decoder.ReadU32();
  return decoder.IsValid();
}

CZRCHSendChannelMessageFunc::CZRCHSendChannelMessageFunc() : CZRFunc(kCode, 1, 0) {}

CZRCHSendChannelMessageFunc::CZRCHSendChannelMessageFunc(uint32_t serialKey) : CZRFunc(kCode, 1, serialKey) {}

CZRCHSendChannelMessageFunc::CZRCHSendChannelMessageFunc(uint32_t serialKey, const CZRChannelMessage& message)
    : CZRFunc(kCode, 1, serialKey) {
  m_message.CopyFrom(message);
}

bool CZRCHSendChannelMessageFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_message.Encode(buffer);
  return true;
}

bool CZRCHSendChannelMessageFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_message.Decode(buffer);
  return decoder.IsValid();
}

CZRUploadFileFunc::CZRUploadFileFunc() : CZRFunc(kCode, 1, 0) {}

CZRUploadFileFunc::CZRUploadFileFunc(const char16_t* text1, const char16_t* text2, const char16_t* text3,
                                     uint32_t option)
    : CZRUploadFileFunc() {
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
  CopyZRText(m_text3, text3);
  m_option = option;
}

bool CZRUploadFileFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
    encoder.WriteWideString(m_text3);
    encoder.WriteU8(static_cast<uint8_t>(m_option));
  } else {
    encoder.WriteWideString(m_result);
  }
  return true;
}

bool CZRUploadFileFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
    ReadZRText(decoder, m_text3);
    m_option = decoder.ReadU8();
  } else {
    ReadZRText(decoder, m_result);
  }
  return decoder.IsValid();
}

CZRDownloadFileFunc::CZRDownloadFileFunc() : CZRFunc(kCode, 1, 0) {}

CZRDownloadFileFunc::CZRDownloadFileFunc(const char16_t* text1, const char16_t* text2) : CZRDownloadFileFunc() {
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
}

bool CZRDownloadFileFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
  }
  return true;
}

bool CZRDownloadFileFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
  }
  return decoder.IsValid();
}
