#pragma once
// Events about friends, users, notes, guilds and rejected users.
#include <cstdint>

#include "messenger/events/CZRRecordEvent.h"
#include "messenger/events/CZRSingleValueEvent.h"
#include "messenger/object/CZREvent.h"
#include "messenger/records/CZRAvatarFullInfo.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRFriendInfo.h"
#include "messenger/records/CZRGuildOnlineInfo.h"
#include "messenger/records/CZRGuildOnlineInfoEx.h"
#include "messenger/records/CZRNoteInfo.h"
#include "messenger/records/CZRNoteInfo2.h"
#include "messenger/records/CZRRealFriendInfo.h"
#include "messenger/records/CZRRealUserInfo.h"
#include "messenger/records/CZRRequestNewFriendData.h"
#include "messenger/records/CZRVirtualFriendInfo.h"

class CZRRequestNewFriendEvent : public CZRRecordEvent<CZRRequestNewFriendData> {
 public:
  static constexpr uint32_t kCode = 0x1005;
  explicit CZRRequestNewFriendEvent(const CZRRequestNewFriendData* request = nullptr)
      : CZRRecordEvent(kCode, request) {}
  const char16_t* GetTypeName() const override { return u"CZRRequestNewFriendEvent"; }
};

class CZRNoteInstantMsgEvent : public CZRRecordEvent<CZRNoteInfo> {
 public:
  static constexpr uint32_t kCode = 0x1008;
  explicit CZRNoteInstantMsgEvent(const CZRNoteInfo* note = nullptr) : CZRRecordEvent(kCode, note) {}
  // The instant message of a note in its second form.
  explicit CZRNoteInstantMsgEvent(const CZRNoteInfo2& note);
  const char16_t* GetTypeName() const override { return u"CZRNoteInstantMsgEvent"; }
};

// The reply value of a user search; the found users do not travel here.
class CZRFindUserReplyEvent : public CZRSingleValueEvent {
 public:
  static constexpr uint32_t kCode = 0x100A;
  explicit CZRFindUserReplyEvent(uint32_t value = 0) : CZRSingleValueEvent(kCode, value) {}
  const char16_t* GetTypeName() const override { return u"CZRFindUserReplyEvent"; }
};

// The event value stays with the object: it never travels and CopyFrom
// leaves the target's own.
class CZRInviteVirtualUserEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x100B;
  CZRInviteVirtualUserEvent();
  // Texts are cut to 31 units, null gives empty; the third text stays empty.
  CZRInviteVirtualUserEvent(uint32_t keyLow, uint32_t keyHigh, const uint32_t (&values)[6], const char16_t* firstText,
                            const char16_t* secondText);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRInviteVirtualUserEvent"; }
  uint32_t GetEventValue() const override { return m_eventValue; }
  void SetEventValue(uint32_t value) override { m_eventValue = value; }

  uint64_t m_key = 0;
  uint32_t m_value1 = 0;
  uint32_t m_value2 = 2;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  char16_t m_firstText[32] = {};
  char16_t m_secondText[32] = {};
  char16_t m_thirdText[256] = {};
  uint32_t m_eventValue = 0;
};

class CZRUserInfoEvent : public CZRRecordEvent<CZRRealUserInfo> {
 public:
  static constexpr uint32_t kCode = 0x100C;
  explicit CZRUserInfoEvent(const CZRRealUserInfo* user = nullptr) : CZRRecordEvent(kCode, user) {}
  const char16_t* GetTypeName() const override { return u"CZRUserInfoEvent"; }
};

class CZRGuildOnlineInfoEvent : public CZRRecordEvent<CZRGuildOnlineInfo> {
 public:
  static constexpr uint32_t kCode = 0x100D;
  explicit CZRGuildOnlineInfoEvent(const CZRGuildOnlineInfo* guild = nullptr) : CZRRecordEvent(kCode, guild) {}
  // The extended record in its plain form (the low half of its key).
  explicit CZRGuildOnlineInfoEvent(const CZRGuildOnlineInfoEx& guild);
  const char16_t* GetTypeName() const override { return u"CZRGuildOnlineInfoEvent"; }
};

// The avatar record follows only when the flag byte is non-zero; otherwise
// decoding keeps the avatar the event held.
void EncodeZRAvatarWithFlag(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer, uint32_t flag,
                            const CZRAvatarFullInfo& avatar);
void DecodeZRAvatarWithFlag(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer, uint32_t& flag,
                            CZRAvatarFullInfo& avatar);

class CZRRealFriendInfoChangedEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x100E;
  explicit CZRRealFriendInfoChangedEvent(uint32_t value = 0, const CZRRealFriendInfo* friendInfo = nullptr);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRRealFriendInfoChangedEvent"; }

  uint32_t m_value = 0;
  CZRRealFriendInfo m_friend;
  uint32_t m_avatarFlag = 0;
  CZRAvatarFullInfo m_avatar;
};

class CZRVirtualFriendInfoChangedEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x100F;
  explicit CZRVirtualFriendInfoChangedEvent(uint32_t value = 0, const CZRVirtualFriendInfo* friendInfo = nullptr);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRVirtualFriendInfoChangedEvent"; }

  uint32_t m_value = 0;
  CZRVirtualFriendInfo m_friend;
};

class CZRFriendInfoChangedEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x1010;
  CZRFriendInfoChangedEvent();
  // The avatar is copied only when the flag is set and one is given.
  CZRFriendInfoChangedEvent(const CZRFriendInfo& friendInfo, uint32_t avatarFlag, const CZRAvatarFullInfo* avatar);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRFriendInfoChangedEvent"; }

  CZRFriendInfo m_friend;
  uint32_t m_avatarFlag = 0;
  CZRAvatarFullInfo m_avatar;
};

// Drives the client's cached guild list, matched on the record's key.
class CZRGuildOnlineInfoExEvent : public CZRRecordEvent<CZRGuildOnlineInfoEx> {
 public:
  static constexpr uint32_t kCode = 0x1012;
  explicit CZRGuildOnlineInfoExEvent(const CZRGuildOnlineInfoEx* guild = nullptr) : CZRRecordEvent(kCode, guild) {}
  const char16_t* GetTypeName() const override { return u"CZRGuildOnlineInfoExEvent"; }
};

class CZRGuildChatMessageEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x1013;
  struct SKeys {
    uint64_t firstKey;
    uint64_t secondKey;
    uint8_t value;
  };

  CZRGuildChatMessageEvent();
  CZRGuildChatMessageEvent(const SKeys& keys, const CZRChatMessage& message);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGuildChatMessageEvent"; }

  uint64_t m_firstKey = 0;
  uint64_t m_secondKey = 0;
  uint32_t m_value = 0;
  CZRChatMessage m_message;
};

// Never built from a library block.
class CZRRejectedUserListChangedEvent : public CZREvent {
 public:
  static constexpr uint32_t kCode = 0x1015;
  CZRRejectedUserListChangedEvent() : CZREvent(kCode, 1) {}
  const char16_t* GetTypeName() const override { return u"CZRRejectedUserListChangedEvent"; }
};

class CZRNoteInfoEvent : public CZRRecordEvent<CZRNoteInfo2> {
 public:
  static constexpr uint32_t kCode = 0x1016;
  explicit CZRNoteInfoEvent(const CZRNoteInfo2* note = nullptr) : CZRRecordEvent(kCode, note) {}
  const char16_t* GetTypeName() const override { return u"CZRNoteInfoEvent"; }
};
