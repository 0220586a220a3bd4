#pragma once
// Requests for notes, news, refresh and report messages, notices, the
// restricted-word check, the log report and the guild features.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/object/ZRList.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRCustomNotifyData.h"
#include "messenger/records/CZRGuildListExInfo.h"
#include "messenger/records/CZRNoteInfo.h"
#include "messenger/records/CZRNoteInfo2.h"
#include "messenger/records/CZRNoteInfoEx.h"
#include "messenger/records/CZRReportInfo.h"
#include "messenger/text/CZRHeapText.h"

// The notes of a note box, in one of the two note forms; the list comes back
// before a closing byte.
template <class Note>
class CZRNoteBoxRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    if (IsRequest()) {
      encoder.WriteU8(static_cast<uint8_t>(m_box));
      encoder.WriteU32(m_first);
      encoder.WriteU32(m_second);
    } else {
      EncodeZRList(encoder, buffer, m_notes);
      encoder.WriteU8(static_cast<uint8_t>(m_closing));
    }
    return true;
  }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZRFunc>(decoder, buffer);
    if (IsRequest()) {
      m_box = decoder.ReadU8();
      m_first = decoder.ReadU32();
      m_second = decoder.ReadU32();
    } else {
      DecodeZRList(decoder, buffer, m_notes, "note box");
      m_closing = decoder.ReadU8();
    }
    return decoder.IsValid();
  }

  uint32_t m_box = 2;
  uint32_t m_first = 0xFFFFFFFF;
  uint32_t m_second = 0;
  std::vector<Note> m_notes;
  uint32_t m_closing = 0;

 protected:
  CZRNoteBoxRequest(uint32_t code, uint32_t box, uint32_t first, uint32_t second)
      : CZRFunc(code, 1, 0), m_box(box), m_first(first), m_second(second) {}
};

class CZRGetNoteBoxFunc : public CZRNoteBoxRequest<CZRNoteInfo> {
 public:
  static constexpr uint32_t kCode = 0x6001;
  CZRGetNoteBoxFunc() : CZRNoteBoxRequest(kCode, 2, 0xFFFFFFFF, 0) {}
  CZRGetNoteBoxFunc(uint32_t box, uint32_t first) : CZRNoteBoxRequest(kCode, box, first, 0) {}
  CZRGetNoteBoxFunc(uint32_t box, uint32_t first, uint32_t second) : CZRNoteBoxRequest(kCode, box, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRGetNoteBoxFunc"; }
};

class CZRGetNoteBox2Func : public CZRNoteBoxRequest<CZRNoteInfo2> {
 public:
  static constexpr uint32_t kCode = 0x6005;
  CZRGetNoteBox2Func() : CZRNoteBoxRequest(kCode, 2, 0xFFFFFFFF, 0) {}
  CZRGetNoteBox2Func(uint32_t box, uint32_t first, uint32_t second) : CZRNoteBoxRequest(kCode, box, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRGetNoteBox2Func"; }
};

class CZRSendNoteMsgFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x6002;
  CZRSendNoteMsgFunc();
  CZRSendNoteMsgFunc(uint32_t value2, uint32_t value3, const char16_t* receivers, const char16_t* noteText,
                     const char16_t* extraText1, const char16_t* extraText2, uint32_t option);
  CZRSendNoteMsgFunc(uint32_t value2, uint32_t value3, uint32_t firstKey, uint32_t secondKey, const char16_t* receivers,
                     const char16_t* noteText, const char16_t* extraText1, const char16_t* extraText2, uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSendNoteMsgFunc"; }

  uint32_t m_option = 0;
  CZRNoteInfo m_note;
};

// Sends its note with the note's last one-byte item set to 1.
class CZRSendNoteInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x6004;
  CZRSendNoteInfoFunc();
  CZRSendNoteInfoFunc(const CZRNoteInfo2& note, uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSendNoteInfoFunc"; }

  uint32_t m_option = 0;
  CZRNoteInfo2 m_note;
};

class CZRSendNoteExMsgFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x9004;
  CZRSendNoteExMsgFunc();
  CZRSendNoteExMsgFunc(uint32_t number, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSendNoteExMsgFunc"; }

  CZRNoteInfoEx m_note;
};

class CZRProcessNoteFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x6003;
  CZRProcessNoteFunc();
  CZRProcessNoteFunc(uint32_t action, uint32_t note);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRProcessNoteFunc"; }

  uint32_t m_action = 0;
  uint32_t m_note = 0;
};

class CZRCheckNewsFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x200D;
  CZRCheckNewsFunc();
  CZRCheckNewsFunc(uint32_t value1, uint32_t value2, uint32_t value3);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCheckNewsFunc"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
};

class CZRRequestNewsFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x200C;
  CZRRequestNewsFunc();
  const char16_t* GetTypeName() const override { return u"CZRRequestNewsFunc"; }
};

class CZRSendRefreshMessageFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1107;
  CZRSendRefreshMessageFunc();
  explicit CZRSendRefreshMessageFunc(uint32_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSendRefreshMessageFunc"; }

  uint32_t m_value = 0;
};

class CZRSendReportMsgFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x9005;
  CZRSendReportMsgFunc();
  CZRSendReportMsgFunc(uint32_t flag1, uint32_t flag2, const char16_t* text, const char16_t* longText,
                       const char16_t* longestText, uint32_t value3, uint32_t value4);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSendReportMsgFunc"; }

  CZRReportInfo m_report;
};

class CZRCustomNotifyFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x9006;
  CZRCustomNotifyFunc();
  explicit CZRCustomNotifyFunc(const CZRCustomNotifyData& notice);
  CZRCustomNotifyFunc(uint32_t number, const char16_t* text, uint32_t last);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCustomNotifyFunc"; }

  CZRCustomNotifyData m_notice;
};

// In mode 2 the reply carries a text in place of the one sent.
class CZRRestrictedWordsFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8018;
  CZRRestrictedWordsFunc();
  CZRRestrictedWordsFunc(uint32_t mode, uint32_t extra, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRestrictedWordsFunc"; }

  uint32_t m_mode = 1;
  uint32_t m_extra = 0;
  CZRHeapText<1024> m_text;
  uint32_t m_outcome = 0;
};

class CZRLogReportSyncFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x801A;
  CZRLogReportSyncFunc();
  explicit CZRLogReportSyncFunc(uint16_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLogReportSyncFunc"; }

  uint16_t m_value = 0;
};

class CZRGetMyGuildListExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x7003;
  CZRGetMyGuildListExFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetMyGuildListExFunc"; }

  CZRGuildListExInfo m_guilds;
};

class CZRMonitorGuildOnlineInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x7002;
  CZRMonitorGuildOnlineInfoFunc();
  CZRMonitorGuildOnlineInfoFunc(uint32_t guild, uint32_t option, uint32_t extra = 0);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRMonitorGuildOnlineInfoFunc"; }

  uint32_t m_guild = 0;
  uint32_t m_option = 0;
  uint32_t m_extra = 0;
};

class CZRMonitorGuildOnlineInfoExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x7004;
  CZRMonitorGuildOnlineInfoExFunc();
  CZRMonitorGuildOnlineInfoExFunc(uint32_t guildKeyLow, uint32_t guildKeyHigh, uint32_t option, uint32_t value1 = 0);
  CZRMonitorGuildOnlineInfoExFunc(uint64_t guildKey, uint32_t option, uint32_t value1, uint32_t value2,
                                  uint32_t value3);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRMonitorGuildOnlineInfoExFunc"; }

  uint64_t m_guildKey = 0;
  uint32_t m_option = 0;
  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
};

// Always sends all ten values of its key table.
class CZRSendGuildChatMessageFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x7005;
  CZRSendGuildChatMessageFunc();
  CZRSendGuildChatMessageFunc(uint64_t guildKey, uint32_t messageByte, const uint64_t* keys,
                              const CZRChatMessage& message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSendGuildChatMessageFunc"; }
  static constexpr size_t kKeyCount = 10;

  uint64_t m_guildKey = 0;
  uint64_t m_keys[10] = {};
  uint32_t m_messageByte = 0;
  CZRChatMessage m_message;
};

class CZRDownloadGuildMarkFileFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x801D;
  CZRDownloadGuildMarkFileFunc();
  CZRDownloadGuildMarkFileFunc(uint32_t value, uint32_t keyLow, uint32_t keyHigh, const char16_t* path);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRDownloadGuildMarkFileFunc"; }

  uint32_t m_value = 0;
  uint64_t m_guildKey = 0;
  char16_t m_path[256] = {};
};
