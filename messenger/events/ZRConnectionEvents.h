#pragma once
// Events about the library's connections, server and custom messages,
// notices, attendance and log reports.
#include <cstdint>

#include "messenger/events/CZRRecordEvent.h"
#include "messenger/events/CZRSingleValueEvent.h"
#include "messenger/events/CZRTwoValueEvent.h"
#include "messenger/object/CZREvent.h"
#include "messenger/records/CZRCustomNotifyData.h"
#include "messenger/records/CZRMessageData.h"

// m_value is the server's result code; 0 and 1 make the client read its own
// information again.
class CZRMessengerReplyEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x1001;
  explicit CZRMessengerReplyEvent(uint32_t resultCode = 0) : CZRSingleValueEvent(kCode, resultCode) {}
  const char16_t* GetTypeName() const override { return u"CZRMessengerReplyEvent"; }
  uint32_t GetSerialKey() const override { return m_value; }
};

class CZRMsgConnectionClosedEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x1002;
  explicit CZRMsgConnectionClosedEvent(uint32_t closingCode = 0) : CZRSingleValueEvent(kCode, closingCode) {}
  const char16_t* GetTypeName() const override { return u"CZRMsgConnectionClosedEvent"; }
};

// m_value names the data to read again (1 own information ... 6 game list).
class CZRRefreshEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x1003;
  explicit CZRRefreshEvent(uint32_t type = 0) : CZRSingleValueEvent(kCode, type) {}
  const char16_t* GetTypeName() const override { return u"CZRRefreshEvent"; }
};

class CZRSpecialEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x1004;
  CZRSpecialEvent();
  CZRSpecialEvent(uint32_t value, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSpecialEvent"; }

  uint32_t m_value = 0;
  char16_t m_text[256] = {};
};

class CZRServerMessageEvent : public CZRRecordEvent<CZRMessageData> {
 public:
  static constexpr uint32_t kCode = 0x1006;
  explicit CZRServerMessageEvent(const CZRMessageData* message = nullptr) : CZRRecordEvent(kCode, message) {}
  const char16_t* GetTypeName() const override { return u"CZRServerMessageEvent"; }
};

class CZRCustomMessageEvent : public CZRRecordEvent<CZRMessageData> {
 public:
  static constexpr uint32_t kCode = 0x1007;
  explicit CZRCustomMessageEvent(const CZRMessageData* message = nullptr) : CZRRecordEvent(kCode, message) {}
  const char16_t* GetTypeName() const override { return u"CZRCustomMessageEvent"; }
};

class CZRRefreshMessageEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x1009;
  explicit CZRRefreshMessageEvent(uint32_t value = 0) : CZRSingleValueEvent(kCode, value) {}
  const char16_t* GetTypeName() const override { return u"CZRRefreshMessageEvent"; }
};

class CZRNotifyEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x1011;
  CZRNotifyEvent();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRNotifyEvent"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint64_t m_wideValue1 = 0;
  uint64_t m_wideValue2 = 0;
  char16_t m_firstText[1024] = {};
  char16_t m_secondText[1024] = {};
};

class CZRCustomNotifyEvent : public CZRRecordEvent<CZRCustomNotifyData> {
 public:
  static constexpr uint32_t kCode = 0x1014;
  explicit CZRCustomNotifyEvent(const CZRCustomNotifyData* notice = nullptr) : CZRRecordEvent(kCode, notice) {}
  const char16_t* GetTypeName() const override { return u"CZRCustomNotifyEvent"; }
};

class CZRAuthConnectionClosedEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x1017;
  explicit CZRAuthConnectionClosedEvent(uint32_t closingCode = 1) : CZRSingleValueEvent(kCode, closingCode) {}
  const char16_t* GetTypeName() const override { return u"CZRAuthConnectionClosedEvent"; }
};

// The factory never builds this one from a library block.
class CZRAuthSecondaryConnectionClosedEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x1018;
  explicit CZRAuthSecondaryConnectionClosedEvent(uint32_t closingCode = 1) : CZRSingleValueEvent(kCode, closingCode) {}
  const char16_t* GetTypeName() const override { return u"CZRAuthSecondaryConnectionClosedEvent"; }
};

class CZRAttendanceEventEvent : public CZRTwoValueEvent {
 public:
  static constexpr uint32_t kCode = 0xB001;
  CZRAttendanceEventEvent(uint32_t first = 0, uint32_t second = 0) : CZRTwoValueEvent(kCode, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRAttendanceEventEvent"; }
};

class CZRLogReportSyncEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0xD001;
  explicit CZRLogReportSyncEvent(uint16_t value = 0);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRLogReportSyncEvent"; }

  uint16_t m_value;
};
