#include "messenger/requests/ZRNoteRequests.h"

#include <algorithm>

#include "messenger/object/ZRText.h"
#include "messenger/util/ZRClientUtil.h"

CZRSendNoteMsgFunc::CZRSendNoteMsgFunc() : CZRFunc(kCode, 1, 0) {}

CZRSendNoteMsgFunc::CZRSendNoteMsgFunc(uint32_t value2, uint32_t value3, const char16_t* receivers,
                                       const char16_t* noteText, const char16_t* extraText1, const char16_t* extraText2,
                                       uint32_t option)
    : CZRSendNoteMsgFunc(value2, value3, 0, 0, receivers, noteText, extraText1, extraText2, option) {}

CZRSendNoteMsgFunc::CZRSendNoteMsgFunc(uint32_t value2, uint32_t value3, uint32_t firstKey, uint32_t secondKey,
                                       const char16_t* receivers, const char16_t* noteText, const char16_t* extraText1,
                                       const char16_t* extraText2, uint32_t option)
    : CZRSendNoteMsgFunc() {
  m_option = option;
  m_note.m_value2 = value2;
  m_note.m_value3 = value3;
  m_note.m_firstKey = firstKey;
  m_note.m_secondKey = secondKey;
  CopyZRText(m_note.m_receivers, receivers);
  CopyZRText(m_note.m_noteText, noteText);
  CopyZRText(m_note.m_extraText1, extraText1);
  CopyZRText(m_note.m_extraText2, extraText2);
}

bool CZRSendNoteMsgFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU8(static_cast<uint8_t>(m_option));
    m_note.Encode(buffer);
  }
  return true;
}

bool CZRSendNoteMsgFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_option = decoder.ReadU8();
    m_note.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRSendNoteInfoFunc::CZRSendNoteInfoFunc() : CZRFunc(kCode, 1, 0) { m_note.m_flag11 = 1; }

CZRSendNoteInfoFunc::CZRSendNoteInfoFunc(const CZRNoteInfo2& note, uint32_t option) : CZRSendNoteInfoFunc() {
  m_option = option;
  m_note.CopyFrom(note);
  m_note.m_flag11 = 1;
}

bool CZRSendNoteInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU8(static_cast<uint8_t>(m_option));
    m_note.Encode(buffer);
  }
  return true;
}

bool CZRSendNoteInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_option = decoder.ReadU8();
    m_note.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRSendNoteExMsgFunc::CZRSendNoteExMsgFunc() : CZRFunc(kCode, 1, 0) {}

CZRSendNoteExMsgFunc::CZRSendNoteExMsgFunc(uint32_t number, const char16_t* text) : CZRSendNoteExMsgFunc() {
  char16_t cut[1024];
  CopyZRText(cut, text);
  m_note.m_value1 = number;
  m_note.m_text.Set(text == nullptr ? nullptr : cut);
}

bool CZRSendNoteExMsgFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_note.Encode(buffer);
  return true;
}

bool CZRSendNoteExMsgFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_note.Decode(buffer);
  return decoder.IsValid();
}

CZRProcessNoteFunc::CZRProcessNoteFunc() : CZRFunc(kCode, 1, 0) {}

CZRProcessNoteFunc::CZRProcessNoteFunc(uint32_t action, uint32_t note) : CZRProcessNoteFunc() {
  m_action = action;
  m_note = note;
}

bool CZRProcessNoteFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU8(static_cast<uint8_t>(m_action));
    encoder.WriteU32(m_note);
  }
  return true;
}

bool CZRProcessNoteFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_action = decoder.ReadU8();
    m_note = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRCheckNewsFunc::CZRCheckNewsFunc() : CZRFunc(kCode, 1, 0) {}

CZRCheckNewsFunc::CZRCheckNewsFunc(uint32_t value1, uint32_t value2, uint32_t value3) : CZRCheckNewsFunc() {
  m_value1 = value1;
  m_value2 = value2;
  m_value3 = value3;
}

bool CZRCheckNewsFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteU32(m_value3);
  }
  return true;
}

bool CZRCheckNewsFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    m_value3 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRRequestNewsFunc::CZRRequestNewsFunc() : CZRFunc(kCode, 1, 0) {}

CZRSendRefreshMessageFunc::CZRSendRefreshMessageFunc() : CZRFunc(kCode, 1, 0) {}

CZRSendRefreshMessageFunc::CZRSendRefreshMessageFunc(uint32_t value) : CZRSendRefreshMessageFunc() { m_value = value; }

bool CZRSendRefreshMessageFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU32(m_value);
  return true;
}

bool CZRSendRefreshMessageFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_value = decoder.ReadU32();
  return decoder.IsValid();
}

CZRSendReportMsgFunc::CZRSendReportMsgFunc() : CZRFunc(kCode, 1, 0) {}

CZRSendReportMsgFunc::CZRSendReportMsgFunc(uint32_t flag1, uint32_t flag2, const char16_t* text,
                                           const char16_t* longText, const char16_t* longestText, uint32_t value3,
                                           uint32_t value4)
    : CZRSendReportMsgFunc() {
  m_report.m_flag1 = flag1;
  m_report.m_flag2 = flag2;
  m_report.m_value3 = value3;
  m_report.m_value4 = value4;
  CopyZRText(m_report.m_text5, text);
  m_report.m_longText.Set(longText);
  m_report.m_longestText.Set(longestText);
}

bool CZRSendReportMsgFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_report.Encode(buffer);
  return true;
}

bool CZRSendReportMsgFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_report.Decode(buffer);
  return decoder.IsValid();
}

CZRCustomNotifyFunc::CZRCustomNotifyFunc() : CZRFunc(kCode, 1, 0) {}

CZRCustomNotifyFunc::CZRCustomNotifyFunc(const CZRCustomNotifyData& notice) : CZRCustomNotifyFunc() {
  m_notice.CopyFrom(notice);
}

CZRCustomNotifyFunc::CZRCustomNotifyFunc(uint32_t number, const char16_t* text, uint32_t last) : CZRCustomNotifyFunc() {
  m_notice.m_value1 = number;
  CopyZRText(m_notice.m_notifyText, text);
  m_notice.m_value14 = last;
}

bool CZRCustomNotifyFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) m_notice.Encode(buffer);
  return true;
}

bool CZRCustomNotifyFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_notice.Decode(buffer);
  return decoder.IsValid();
}

CZRRestrictedWordsFunc::CZRRestrictedWordsFunc() : CZRFunc(kCode, 1, 0) {}

CZRRestrictedWordsFunc::CZRRestrictedWordsFunc(uint32_t mode, uint32_t extra, const char16_t* text)
    : CZRRestrictedWordsFunc() {
  m_mode = mode;
  m_extra = extra;
  m_text.Set(text);
}

bool CZRRestrictedWordsFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_mode);
    encoder.WriteU32(m_extra);
    encoder.WriteWideString(m_text.GetText());
  } else {
    encoder.WriteU32(m_outcome);
    if (m_mode == 2) encoder.WriteWideString(m_text.GetText());
  }
  return true;
}

bool CZRRestrictedWordsFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_mode = decoder.ReadU32();
    m_extra = decoder.ReadU32();
    ReadZRText(decoder, m_text);
  } else {
    m_outcome = decoder.ReadU32();
    if (m_mode == 2) ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRLogReportSyncFunc::CZRLogReportSyncFunc() : CZRFunc(kCode, 1, 0) {}

CZRLogReportSyncFunc::CZRLogReportSyncFunc(uint16_t value) : CZRLogReportSyncFunc() { m_value = value; }

bool CZRLogReportSyncFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU16(m_value);
  return true;
}

bool CZRLogReportSyncFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_value = decoder.ReadU16();
  return decoder.IsValid();
}

CZRGetMyGuildListExFunc::CZRGetMyGuildListExFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRGetMyGuildListExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) m_guilds.Encode(buffer);
  return true;
}

bool CZRGetMyGuildListExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_guilds.Decode(buffer);
  return decoder.IsValid();
}

CZRMonitorGuildOnlineInfoFunc::CZRMonitorGuildOnlineInfoFunc() : CZRFunc(kCode, 1, 0) {}

CZRMonitorGuildOnlineInfoFunc::CZRMonitorGuildOnlineInfoFunc(uint32_t guild, uint32_t option, uint32_t extra)
    : CZRMonitorGuildOnlineInfoFunc() {
  m_guild = guild;
  m_option = option;
  m_extra = extra;
}

bool CZRMonitorGuildOnlineInfoFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_guild);
    encoder.WriteU8(static_cast<uint8_t>(m_option));
    encoder.WriteU32(m_extra);
  }
  return true;
}

bool CZRMonitorGuildOnlineInfoFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_guild = decoder.ReadU32();
    m_option = decoder.ReadU8();
    m_extra = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRMonitorGuildOnlineInfoExFunc::CZRMonitorGuildOnlineInfoExFunc() : CZRFunc(kCode, 1, 0) {}

CZRMonitorGuildOnlineInfoExFunc::CZRMonitorGuildOnlineInfoExFunc(uint32_t guildKeyLow, uint32_t guildKeyHigh,
                                                                 uint32_t option, uint32_t value1)
    : CZRMonitorGuildOnlineInfoExFunc(MakeKey64(guildKeyHigh, guildKeyLow), option, value1, 0, 0) {}

CZRMonitorGuildOnlineInfoExFunc::CZRMonitorGuildOnlineInfoExFunc(uint64_t guildKey, uint32_t option, uint32_t value1,
                                                                 uint32_t value2, uint32_t value3)
    : CZRMonitorGuildOnlineInfoExFunc() {
  m_guildKey = guildKey;
  m_option = option;
  m_value1 = value1;
  m_value2 = value2;
  m_value3 = value3;
}

bool CZRMonitorGuildOnlineInfoExFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU64(m_guildKey);
    encoder.WriteU8(static_cast<uint8_t>(m_option));
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteU32(m_value3);
  }
  return true;
}

bool CZRMonitorGuildOnlineInfoExFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_guildKey = decoder.ReadU64();
    m_option = decoder.ReadU8();
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    m_value3 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRSendGuildChatMessageFunc::CZRSendGuildChatMessageFunc() : CZRFunc(kCode, 1, 0) {}

CZRSendGuildChatMessageFunc::CZRSendGuildChatMessageFunc(uint64_t guildKey, uint32_t messageByte, const uint64_t* keys,
                                                         const CZRChatMessage& message)
    : CZRSendGuildChatMessageFunc() {
  m_guildKey = guildKey;
  if (keys != nullptr) std::copy(keys, keys + kKeyCount, m_keys);
  m_messageByte = messageByte;
  m_message.CopyFrom(message);
}

bool CZRSendGuildChatMessageFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU64(m_guildKey);
    for (uint64_t value : m_keys) encoder.WriteU64(value);
    encoder.WriteU8(static_cast<uint8_t>(m_messageByte));
    m_message.Encode(buffer);
  }
  return true;
}

bool CZRSendGuildChatMessageFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_guildKey = decoder.ReadU64();
    for (uint64_t& value : m_keys) value = decoder.ReadU64();
    m_messageByte = decoder.ReadU8();
    m_message.Decode(buffer);
  }
  return decoder.IsValid();
}

CZRDownloadGuildMarkFileFunc::CZRDownloadGuildMarkFileFunc() : CZRFunc(kCode, 1, 0) {}

CZRDownloadGuildMarkFileFunc::CZRDownloadGuildMarkFileFunc(uint32_t value, uint32_t keyLow, uint32_t keyHigh,
                                                           const char16_t* path)
    : CZRDownloadGuildMarkFileFunc() {
  m_value = value;
  m_guildKey = MakeKey64(keyHigh, keyLow);
  CopyZRText(m_path, path);
}

bool CZRDownloadGuildMarkFileFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value);
    encoder.WriteU64(m_guildKey);
    encoder.WriteWideString(m_path);
  }
  return true;
}

bool CZRDownloadGuildMarkFileFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value = decoder.ReadU32();
    m_guildKey = decoder.ReadU64();
    ReadZRText(decoder, m_path);
  }
  return decoder.IsValid();
}
