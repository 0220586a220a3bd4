#pragma once
// Checks a record's wire form against fields written by hand: the frame
// decodes into a default object, the whole frame is consumed, and encoding
// the object gives the same bytes back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "messenger/object/CZRSerializable.h"
#include "messenger/tests/WireBuilder.h"

struct RecordCase {
  const char* name;
  std::function<std::unique_ptr<CZRSerializable>()> make;
  uint16_t tag;
  uint8_t version;
  WireBuilder fields;
};

template <class T>
std::unique_ptr<CZRSerializable> Make() {
  return std::make_unique<T>();
}

void CheckRecordCase(const RecordCase& c);

// Field bytes of a default-built object.
WireBuilder::Bytes EncodedFields(const CZRSerializable& object);
// Decodes the sealed frame of the given fields into the object.
bool DecodeFrame(CZRSerializable& object, uint16_t tag, uint8_t version, const WireBuilder& fields);

// Nested frames that many records carry.
WireBuilder AvatarItemFrame();
WireBuilder AvatarFullFrame();
WireBuilder CharacterFrame(const std::u16string& firstText, uint32_t firstKey, uint32_t secondKey,
                           const std::u16string& name);

// The frames of records as requests and events carry them, written from the
// records' field lists: each field at its default (0, an empty text, a zero
// date) unless a parameter gives it.
WireBuilder ChatMessageFrame(uint32_t value1 = 0, const std::u16string& sender = u"");
WireBuilder ChatRoomInfoFrame(uint32_t value1 = 0, const std::u16string& firstText = u"");
WireBuilder ChatRoomInfoExFrame(uint32_t value1 = 0);
WireBuilder ChatRoomMemberFrame(uint32_t value29 = 0);
WireBuilder RealUserInfoFrame(uint64_t userCode = 0, const std::u16string& nickname = u"");
WireBuilder RealFriendInfoFrame();
WireBuilder FriendInfoFrame(const std::u16string& nickname = u"");
WireBuilder VirtualFriendInfoFrame();
WireBuilder VirtualUserInfoFrame(uint32_t firstKey, uint32_t secondKey, const std::u16string& nickname);
WireBuilder SessionInfoFrame(uint32_t sessionType = 0, uint32_t firstKey = 0, uint32_t secondKey = 0,
                             uint32_t kind = 0);
WireBuilder SessionMemberInfoFrame(uint64_t userCode = 0, const std::u16string& nickname = u"");
WireBuilder ClientChannelInfoFrame();
WireBuilder ChannelMemberInfoFrame();
WireBuilder ChannelMessageFrame();
WireBuilder P2PMessageFrame();
WireBuilder NoteInfoFrame(uint32_t value1 = 0, uint32_t value3 = 0);
WireBuilder NoteInfo2Frame(uint32_t flag11 = 0);
WireBuilder NoteInfoExFrame();
WireBuilder ReportInfoFrame();
WireBuilder CustomNotifyDataFrame();
WireBuilder GuildListExInfoFrame();
WireBuilder GuildOnlineInfoFrame();
WireBuilder GuildOnlineInfoExFrame(uint64_t guildKey = 0, uint32_t last = 0);
// Values 3 to 7 in their order.
WireBuilder RequestNewFriendDataFrame(const std::u16string& firstText = u"", const uint32_t (&values)[5] = {},
                                      const std::u16string& message = u"");
WireBuilder RejectedUserFrame();
WireBuilder FindUserRequestInfoFrame();
WireBuilder FileEventFrame();
WireBuilder FilePathFrame();
