/*
 * Declares the events of uploads, downloads and whiteboard sessions, which carry a key, and those
 * of peer-to-peer links, which have no keyed base. Codes run by group: 0xA201 for uploads, 0xA301
 * for downloads, 0xA401 to 0xA403 for whiteboards and 0xE001 to 0xE004 for peer-to-peer links.
 * Most classes leave storage and encoding to a base; the whiteboard message and the log-in reply
 * hold their own fields and override both directions.
 */
#pragma once
// Events of file transfer and whiteboard sessions and of peer-to-peer links.
#include <cstdint>
#include <vector>

#include "messenger/events/CZRKeyedEvent.h"
#include "messenger/events/CZRKeyedValueEvent.h"
#include "messenger/events/CZRRecordEvent.h"
#include "messenger/events/CZRSingleValueEvent.h"
#include "messenger/events/CZRTwoValueEvent.h"
#include "messenger/records/CZRFileEvent.h"
#include "messenger/records/CZRKeyPair.h"
#include "messenger/records/CZRP2PMessage.h"

// The list base keeps the file events and encodes them. One event can carry several, and the
// default argument gives an empty list.
class CZRFUSFileUploadEventReceivedEvent : public CZRKeyedListEvent<CZRFileEvent> {
 public:
  static constexpr uint32_t kCode = 0xA201;
  explicit CZRFUSFileUploadEventReceivedEvent(uint32_t key = 0, const std::vector<CZRFileEvent>& events = {})
      : CZRKeyedListEvent(kCode, key, events) {}
  const char16_t* GetTypeName() const override { return u"CZRFUSFileUploadEventReceivedEvent"; }
};

// Has the same payload type as the upload event, so the code and the type name are what tell the
// two apart.
class CZRFDSFileDownloadEventReceivedEvent : public CZRKeyedListEvent<CZRFileEvent> {
 public:
  static constexpr uint32_t kCode = 0xA301;
  explicit CZRFDSFileDownloadEventReceivedEvent(uint32_t key = 0, const std::vector<CZRFileEvent>& events = {})
      : CZRKeyedListEvent(kCode, key, events) {}
  const char16_t* GetTypeName() const override { return u"CZRFDSFileDownloadEventReceivedEvent"; }
};

// Holds at most 32,768 bytes; a longer block is cut and consumed whole.
class CZRWSWhiteBoardMsgReceivedEvent : public CZRKeyedEvent {
 public:
  static constexpr uint32_t kCode = 0xA401;
  // Limit used by both the constructor and DecodeFields: 40,000 bytes given leave 32,768, and 100
  // stay 100.
  static constexpr uint32_t kMaxData = 32768;
  explicit CZRWSWhiteBoardMsgReceivedEvent(uint32_t key = 0, const uint8_t* data = nullptr, uint32_t length = 0);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRWSWhiteBoardMsgReceivedEvent"; }

  // Public, and EncodeFields passes no limit, so code that fills it directly has to keep within
  // kMaxData.
  std::vector<uint8_t> m_data;
};

class CZRWSWhiteBoardAckReceivedEvent : public CZRKeyedValueEvent {
 public:
  static constexpr uint32_t kCode = 0xA402;
  explicit CZRWSWhiteBoardAckReceivedEvent(uint32_t key = 0, uint32_t value = 0)
      : CZRKeyedValueEvent(kCode, key, value) {}
  const char16_t* GetTypeName() const override { return u"CZRWSWhiteBoardAckReceivedEvent"; }
};

// m_value is the serial key associated with the whiteboard session's own.
class CZRWSAssocSerialKeyEvent : public CZRKeyedValueEvent {
 public:
  static constexpr uint32_t kCode = 0xA403;
  explicit CZRWSAssocSerialKeyEvent(uint32_t key = 0, uint32_t assocKey = 0)
      : CZRKeyedValueEvent(kCode, key, assocKey) {}
  const char16_t* GetTypeName() const override { return u"CZRWSAssocSerialKeyEvent"; }
};

class CZRP2PLoginReplyEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0xE001;
  // The default peer is a temporary that ends with the constructing expression; m_peer holds a
  // copy of it, not a reference.
  explicit CZRP2PLoginReplyEvent(uint32_t reply = 0, const CZRKeyPair& peer = CZRKeyPair());
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRP2PLoginReplyEvent"; }

  // Needs no initialiser of its own, as the one constructor declared here sets it, to 0 by
  // default.
  uint32_t m_reply;
  CZRKeyPair m_peer;
};

class CZRP2PSendDataReplyEvent : public CZRTwoValueEvent {
 public:
  static constexpr uint32_t kCode = 0xE002;
  CZRP2PSendDataReplyEvent(uint32_t first = 0, uint32_t second = 0) : CZRTwoValueEvent(kCode, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRP2PSendDataReplyEvent"; }
};

class CZRP2PMessageEvent : public CZRRecordEvent<CZRP2PMessage> {
 public:
  static constexpr uint32_t kCode = 0xE003;
  explicit CZRP2PMessageEvent(const CZRP2PMessage* message = nullptr) : CZRRecordEvent(kCode, message) {}
  // The message built from its parts, at most kMaxData bytes of the data kept.
  CZRP2PMessageEvent(const CZRKeyPair& sender, const CZRKeyPair& receiver, const uint8_t* data, uint32_t length)
      : CZRRecordEvent(kCode, nullptr) {
    // The temporary message ends with this statement, so m_record must take over its contents
    // rather than point into it. The base was given a null message because the record is filled
    // here.
    m_record.CopyFrom(CZRP2PMessage(sender, receiver, data, length));
  }
  const char16_t* GetTypeName() const override { return u"CZRP2PMessageEvent"; }
};

class CZRP2PConnectionClosedEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0xE004;
  explicit CZRP2PConnectionClosedEvent(uint32_t closingCode = 0) : CZRSingleValueEvent(kCode, closingCode) {}
  const char16_t* GetTypeName() const override { return u"CZRP2PConnectionClosedEvent"; }
};
