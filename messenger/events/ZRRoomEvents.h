#pragma once
// Events of chat rooms and channels.
#include <cstdint>
#include <vector>

#include "messenger/events/CZRKeyedEvent.h"
#include "messenger/events/CZRKeyedValueEvent.h"
#include "messenger/records/CZRChannelMemberInfo.h"
#include "messenger/records/CZRChannelMessage.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRChatRoomInfo.h"
#include "messenger/records/CZRChatRoomInfoEx.h"
#include "messenger/records/CZRChatRoomMemberInfo.h"
#include "messenger/records/CZRClientChannelInfo.h"

class CZRCRChatRoomCreatedEvent : public CZRKeyedPairEvent<CZRChatRoomInfo, CZRChatRoomMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0x9001;
  explicit CZRCRChatRoomCreatedEvent(uint32_t key = 0, const CZRChatRoomInfo* first = nullptr, const CZRChatRoomMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomCreatedEvent"; }
};

class CZRCRChatRoomEstablishedEvent : public CZRKeyedPairEvent<CZRChatRoomInfo, CZRChatRoomMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0x9002;
  explicit CZRCRChatRoomEstablishedEvent(uint32_t key = 0, const CZRChatRoomInfo* first = nullptr, const CZRChatRoomMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomEstablishedEvent"; }
};

class CZRCRChatRoomErrorEvent : public CZRKeyedValueEvent {
 public:
  static constexpr uint32_t kCode = 0x9003;
  explicit CZRCRChatRoomErrorEvent(uint32_t key = 0, uint32_t errorCode = 0) : CZRKeyedValueEvent(kCode, key, errorCode) {}
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomErrorEvent"; }
};

// All five fields always travel; the kind says which the sender filled:
// 1 the list, 5 both members, 6 nothing but the key, others the first member.
class CZRCRChatRoomMemberEvent : public CZRKeyedEvent {
 public:
  static constexpr uint32_t kCode = 0x9004;
  CZRCRChatRoomMemberEvent();
  explicit CZRCRChatRoomMemberEvent(uint32_t key);
  CZRCRChatRoomMemberEvent(uint32_t key, const std::vector<CZRChatRoomMemberInfo>& members);
  CZRCRChatRoomMemberEvent(uint32_t key, const CZRChatRoomMemberInfo& first, const CZRChatRoomMemberInfo& second);
  CZRCRChatRoomMemberEvent(uint32_t key, uint32_t kind, const CZRChatRoomMemberInfo& member);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomMemberEvent"; }

  uint32_t m_kind = 0;
  std::vector<CZRChatRoomMemberInfo> m_members;
  CZRChatRoomMemberInfo m_first;
  CZRChatRoomMemberInfo m_second;
};

class CZRCRChatRoomInfoEvent : public CZRKeyedPairEvent<CZRChatRoomInfo, CZRChatRoomMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0x9005;
  explicit CZRCRChatRoomInfoEvent(uint32_t key = 0, const CZRChatRoomInfo* first = nullptr, const CZRChatRoomMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  // The flat form of an extended room.
  CZRCRChatRoomInfoEvent(uint32_t key, const CZRChatRoomInfoEx& room, const CZRChatRoomMemberInfo& member);
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomInfoEvent"; }
};

// The second flag is the event value; no accessor reaches the first.
class CZRCRChatRoomMessageReceivedEvent : public CZRKeyedEvent {
 public:
  static constexpr uint32_t kCode = 0x9006;
  CZRCRChatRoomMessageReceivedEvent();
  CZRCRChatRoomMessageReceivedEvent(uint32_t key, const CZRChatMessage& message, uint32_t firstFlag,
                                    uint32_t secondFlag);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomMessageReceivedEvent"; }
  uint32_t GetEventValue() const override { return m_secondFlag; }
  void SetEventValue(uint32_t value) override { m_secondFlag = value; }

  CZRChatMessage m_message;
  uint32_t m_firstFlag = 0;
  uint32_t m_secondFlag = 0;
};

class CZRCRChatRoomCreatedExEvent : public CZRKeyedPairEvent<CZRChatRoomInfoEx, CZRChatRoomMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0x9007;
  explicit CZRCRChatRoomCreatedExEvent(uint32_t key = 0, const CZRChatRoomInfoEx* first = nullptr, const CZRChatRoomMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomCreatedExEvent"; }
};

class CZRCRChatRoomEstablishedExEvent : public CZRKeyedPairEvent<CZRChatRoomInfoEx, CZRChatRoomMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0x9008;
  explicit CZRCRChatRoomEstablishedExEvent(uint32_t key = 0, const CZRChatRoomInfoEx* first = nullptr, const CZRChatRoomMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomEstablishedExEvent"; }
};

class CZRCRChatRoomInfoExEvent : public CZRKeyedPairEvent<CZRChatRoomInfoEx, CZRChatRoomMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0x9009;
  explicit CZRCRChatRoomInfoExEvent(uint32_t key = 0, const CZRChatRoomInfoEx* first = nullptr, const CZRChatRoomMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRCRChatRoomInfoExEvent"; }
};

class CZRChannelErrorEvent : public CZRKeyedValueEvent {
 public:
  static constexpr uint32_t kCode = 0xC001;
  explicit CZRChannelErrorEvent(uint32_t key = 0, uint32_t errorCode = 0) : CZRKeyedValueEvent(kCode, key, errorCode) {}
  const char16_t* GetTypeName() const override { return u"CZRChannelErrorEvent"; }
};

class CZRChannelCreatedEvent : public CZRKeyedPairEvent<CZRClientChannelInfo, CZRChannelMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xC002;
  explicit CZRChannelCreatedEvent(uint32_t key = 0, const CZRClientChannelInfo* first = nullptr, const CZRChannelMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRChannelCreatedEvent"; }
};

class CZRChannelEstablishedEvent : public CZRKeyedPairEvent<CZRClientChannelInfo, CZRChannelMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xC003;
  explicit CZRChannelEstablishedEvent(uint32_t key = 0, const CZRClientChannelInfo* first = nullptr, const CZRChannelMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRChannelEstablishedEvent"; }
};

class CZRChannelInfoEvent : public CZRKeyedPairEvent<CZRClientChannelInfo, CZRChannelMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xC004;
  explicit CZRChannelInfoEvent(uint32_t key = 0, const CZRClientChannelInfo* first = nullptr, const CZRChannelMemberInfo* second = nullptr)
      : CZRKeyedPairEvent(kCode, key, first, second) {}
  const char16_t* GetTypeName() const override { return u"CZRChannelInfoEvent"; }
};

class CZRChannelMemberInfoEvent : public CZRKeyedValueEvent {
 public:
  static constexpr uint32_t kCode = 0xC005;
  explicit CZRChannelMemberInfoEvent(uint32_t key = 0, uint32_t value = 0, const CZRChannelMemberInfo* member = nullptr);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRChannelMemberInfoEvent"; }

  CZRChannelMemberInfo m_member;
};

class CZRChannelMemberInfoListEvent : public CZRKeyedListEvent<CZRChannelMemberInfo> {
 public:
  static constexpr uint32_t kCode = 0xC006;
  explicit CZRChannelMemberInfoListEvent(uint32_t key = 0, const std::vector<CZRChannelMemberInfo>& members = {})
      : CZRKeyedListEvent(kCode, key, members) {}
  const char16_t* GetTypeName() const override { return u"CZRChannelMemberInfoListEvent"; }
};

class CZRChannelMessageEvent : public CZRKeyedRecordEvent<CZRChannelMessage> {
 public:
  static constexpr uint32_t kCode = 0xC007;
  explicit CZRChannelMessageEvent(uint32_t key = 0, const CZRChannelMessage* message = nullptr)
      : CZRKeyedRecordEvent(kCode, key, message) {}
  const char16_t* GetTypeName() const override { return u"CZRChannelMessageEvent"; }
};
