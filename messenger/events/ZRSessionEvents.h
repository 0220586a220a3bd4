/*
 * Declares the events of general sessions under the codes 0xA001 to 0xA00A and those of chat
 * sessions under 0xA101 and 0xA102. A class with a kCode hands it to its base together with a key.
 * Where a base already carries the payload, the class adds just the code, its constructors and a
 * type name; the others override EncodeFields and DecodeFields, which have to agree on the field
 * order. Constructed without arguments, an event has key 0 and can then be filled by DecodeFields.
 */
#pragma once
// Events of general sessions and chat sessions.
#include <cstdint>
#include <vector>

#include "messenger/events/CZRKeyedEvent.h"
#include "messenger/events/CZRKeyedValueEvent.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRSessionInfo.h"
#include "messenger/records/CZRSessionMemberInfo.h"

// The key, the session, its members and a flag that is the event value.
class CZRGSSessionMembersEvent : public CZRKeyedEvent {
 public:
  // The code comes from the derived class, as this shared base has no kCode and no type name of
  // its own.
  explicit CZRGSSessionMembersEvent(uint32_t code);
  CZRGSSessionMembersEvent(uint32_t code, uint32_t key, const CZRSessionInfo& session,
                           const std::vector<CZRSessionMemberInfo>& members, uint32_t flag);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  uint32_t GetEventValue() const override { return m_flag; }
  // Keeps all 32 bits in memory, while EncodeFields sends the low byte: after setting 0x1FF a
  // receiver reads 255.
  void SetEventValue(uint32_t value) override { m_flag = value; }

  CZRSessionInfo m_session;
  std::vector<CZRSessionMemberInfo> m_members;
  uint32_t m_flag = 0;
};

// A second flag follows the first; no accessor reaches it.
class CZRGSSessionCreatedEvent : public CZRGSSessionMembersEvent {
 public:
  static constexpr uint32_t kCode = 0xA001;
  CZRGSSessionCreatedEvent() : CZRGSSessionMembersEvent(kCode) {}
  CZRGSSessionCreatedEvent(uint32_t key, const CZRSessionInfo& session, const std::vector<CZRSessionMemberInfo>& members,
                           uint32_t flag, uint32_t secondFlag = 0)
      : CZRGSSessionMembersEvent(kCode, key, session, members, flag), m_secondFlag(secondFlag) {}
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSSessionCreatedEvent"; }

  // Sent as one byte after the base's fields, so values from 0 to 255 survive the trip.
  uint32_t m_secondFlag = 0;
};

// Same fields and byte order as its base, whose EncodeFields and DecodeFields it inherits; code
// and type name set it apart. A field added to the base therefore changes this event too.
class CZRGSSessionEstablishedEvent : public CZRGSSessionMembersEvent {
 public:
  static constexpr uint32_t kCode = 0xA002;
  CZRGSSessionEstablishedEvent() : CZRGSSessionMembersEvent(kCode) {}
  CZRGSSessionEstablishedEvent(uint32_t key, const CZRSessionInfo& session, const std::vector<CZRSessionMemberInfo>& members,
                              uint32_t flag)
      : CZRGSSessionMembersEvent(kCode, key, session, members, flag) {}
  const char16_t* GetTypeName() const override { return u"CZRGSSessionEstablishedEvent"; }
};

// The record base holds the session and does the encoding. The bare name CZRKeyedRecordEvent in
// the constructor is the base's injected class name, so its template argument need not be
// repeated.
class CZRGSSessionFailedEvent : public CZRKeyedRecordEvent<CZRSessionInfo> {
 public:
  static constexpr uint32_t kCode = 0xA003;
  // With no arguments this is the default constructor: key 0, and a null session pointer handed to
  // the base.
  explicit CZRGSSessionFailedEvent(uint32_t key = 0, const CZRSessionInfo* session = nullptr)
      : CZRKeyedRecordEvent(kCode, key, session) {}
  const char16_t* GetTypeName() const override { return u"CZRGSSessionFailedEvent"; }
};

class CZRGSSessionClosedEvent : public CZRKeyedRecordEvent<CZRSessionInfo> {
 public:
  static constexpr uint32_t kCode = 0xA004;
  explicit CZRGSSessionClosedEvent(uint32_t key = 0, const CZRSessionInfo* session = nullptr)
      : CZRKeyedRecordEvent(kCode, key, session) {}
  const char16_t* GetTypeName() const override { return u"CZRGSSessionClosedEvent"; }
};

class CZRGSSessionInfoChangedEvent : public CZRKeyedRecordEvent<CZRSessionInfo> {
 public:
  static constexpr uint32_t kCode = 0xA005;
  explicit CZRGSSessionInfoChangedEvent(uint32_t key = 0, const CZRSessionInfo* session = nullptr)
      : CZRKeyedRecordEvent(kCode, key, session) {}
  const char16_t* GetTypeName() const override { return u"CZRGSSessionInfoChangedEvent"; }
};

// Carries one member record and no session record; besides its code, the key is the one other
// thing this class passes on.
class CZRGSNewMemberJoinedEvent : public CZRKeyedRecordEvent<CZRSessionMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xA006;
  explicit CZRGSNewMemberJoinedEvent(uint32_t key = 0, const CZRSessionMemberInfo* member = nullptr)
      : CZRKeyedRecordEvent(kCode, key, member) {}
  const char16_t* GetTypeName() const override { return u"CZRGSNewMemberJoinedEvent"; }
};

class CZRGSMemberLeavedEvent : public CZRKeyedRecordEvent<CZRSessionMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xA007;
  explicit CZRGSMemberLeavedEvent(uint32_t key = 0, const CZRSessionMemberInfo* member = nullptr)
      : CZRKeyedRecordEvent(kCode, key, member) {}
  const char16_t* GetTypeName() const override { return u"CZRGSMemberLeavedEvent"; }
};

// Both records have the same type, so swapped arguments would compile unnoticed; they reach the
// base in the order first, second.
class CZRGSMemberInfoChangedEvent : public CZRKeyedPairEvent<CZRSessionMemberInfo, CZRSessionMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xA008;
  explicit CZRGSMemberInfoChangedEvent(uint32_t key = 0, const CZRSessionMemberInfo* first = nullptr,
                                       const CZRSessionMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRGSMemberInfoChangedEvent"; }
};

// Another event with the layout of CZRGSSessionMembersEvent: key, session, members and the
// one-byte flag, without the second flag of CZRGSSessionCreatedEvent.
class CZRGSSessionInfoEvent : public CZRGSSessionMembersEvent {
 public:
  static constexpr uint32_t kCode = 0xA009;
  CZRGSSessionInfoEvent() : CZRGSSessionMembersEvent(kCode) {}
  CZRGSSessionInfoEvent(uint32_t key, const CZRSessionInfo& session, const std::vector<CZRSessionMemberInfo>& members,
                       uint32_t flag)
      : CZRGSSessionMembersEvent(kCode, key, session, members, flag) {}
  const char16_t* GetTypeName() const override { return u"CZRGSSessionInfoEvent"; }
};

class CZRGSInviteRejectedEvent : public CZRKeyedEvent {
 public:
  static constexpr uint32_t kCode = 0xA00A;
  CZRGSInviteRejectedEvent();
  // Texts are cut to 31 units, null gives empty.
  CZRGSInviteRejectedEvent(uint32_t key, const CZRSessionInfo& session, const char16_t* firstText,
                           const char16_t* secondText, uint32_t value);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGSInviteRejectedEvent"; }

  CZRSessionInfo m_session;
  // Room for 31 units and the terminator; zero-filled, which makes both texts empty in an event
  // built without arguments.
  char16_t m_firstText[32] = {};
  char16_t m_secondText[32] = {};
  // This class does not override the event value accessors, so read and set the member itself.
  uint32_t m_value = 0;
};

// The flag after the message is the event value.
class CZRCSChatMessageReceivedEvent : public CZRKeyedEvent {
 public:
  static constexpr uint32_t kCode = 0xA101;
  CZRCSChatMessageReceivedEvent();
  CZRCSChatMessageReceivedEvent(uint32_t key, const CZRChatMessage& message, uint32_t flag);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCSChatMessageReceivedEvent"; }
  uint32_t GetEventValue() const override { return m_flag; }
  void SetEventValue(uint32_t value) override { m_flag = value; }

  CZRChatMessage m_message;
  // The event value accessors work on this same member, so setting it directly also changes what
  // GetEventValue returns.
  uint32_t m_flag = 0;
};

// Has no fields and no encoding of its own: key and value go to the base, which handles both.
class CZRCSMultiChatCreatedEvent : public CZRKeyedValueEvent {
 public:
  static constexpr uint32_t kCode = 0xA102;
  explicit CZRCSMultiChatCreatedEvent(uint32_t key = 0, uint32_t value = 0) : CZRKeyedValueEvent(kCode, key, value) {}
  const char16_t* GetTypeName() const override { return u"CZRCSMultiChatCreatedEvent"; }
};
