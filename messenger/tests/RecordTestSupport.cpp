#include "messenger/tests/RecordTestSupport.h"

#include <gtest/gtest.h>

#include "messenger/stream/CZRStreamBuffer.h"

WireBuilder::Bytes EncodedFields(const CZRSerializable& object) {
  CZRStreamBuffer buffer;
  EXPECT_TRUE(object.Encode(buffer));
  return WireBuilder::Bytes(buffer.GetBlock() + 16, buffer.GetBlock() + buffer.GetDataEnd());
}

bool DecodeFrame(CZRSerializable& object, uint16_t tag, uint8_t version, const WireBuilder& fields) {
  const WireBuilder::Bytes block = WireBuilder().Frame(tag, version, fields).Sealed();
  CZRStreamBuffer buffer;
  if (!buffer.Attach(block.data(), true, block.size())) return false;
  const bool decoded = object.Decode(buffer);
  EXPECT_EQ(buffer.GetPosition(), buffer.GetDataEnd());
  return decoded;
}

void CheckRecordCase(const RecordCase& c) {
  SCOPED_TRACE(c.name);
  std::unique_ptr<CZRSerializable> object = c.make();
  EXPECT_EQ(object->GetClassTag(), c.tag);
  EXPECT_EQ(object->GetVersion(), c.version);
  EXPECT_EQ(object->GetMode(), 1);
  ASSERT_TRUE(DecodeFrame(*object, c.tag, c.version, c.fields));
  EXPECT_EQ(EncodedFields(*object), c.fields.Get());

  // A copy carries every travelling field.
  std::unique_ptr<CZRSerializable> copy = c.make();
  copy->CopyFrom(*object);
  EXPECT_EQ(EncodedFields(*copy), c.fields.Get());
}

WireBuilder AvatarItemFrame() { return WireBuilder().Frame(0x6169, 1, WireBuilder().U8(0).U32(0)); }

WireBuilder AvatarFullFrame() {
  WireBuilder fields;
  fields.U8(0).U32(0).U8(0).U16(0).U16(0);
  for (int i = 0; i < 38; ++i) fields.U32(0).U32(0);
  return WireBuilder().Frame(0x6169, 2, fields);
}

WireBuilder CharacterFrame(const std::u16string& firstText, uint32_t firstKey, uint32_t secondKey,
                           const std::u16string& name) {
  return WireBuilder().Frame(0x6372, 1, WireBuilder().Str(firstText).U32(firstKey).U32(secondKey).Str(name));
}

namespace {

// Rows 1 to 8 of the user records: ID, user code, value, long text, three
// values, a 16-bit value.
WireBuilder DefaultUserFields(uint64_t userCode) {
  return WireBuilder().Str(u"").U64(userCode).U32(0).Str(u"").U32(0).U32(0).U32(0).U16(0);
}

// Rows 9 to 25 of the real user record: the nickname second, a zero date.
WireBuilder RealUserFields(uint64_t userCode, const std::u16string& nickname) {
  return DefaultUserFields(userCode)
      .Str(u"")
      .Str(nickname)
      .U32(0)
      .U8(0)
      .U32(0)
      .U32(0)
      .Str(u"")
      .U32(0)
      .Str(u"")
      .U32(0)
      .U8(0)
      .U8(0)
      .Raw(AvatarFullFrame().Get())
      .U8(0)
      .U8(0)
      .U8(0)
      .U8(0);
}

// A date of year (32 bits), month and day, all zero.
WireBuilder ZeroShortDate() { return WireBuilder().U32(0).U8(0).U8(0); }

// A note date: year (16 bits), month, day, hour, minute, second, all zero.
WireBuilder ZeroNoteDate() { return WireBuilder().U16(0).U8(0).U8(0).U8(0).U8(0).U8(0); }

}  // namespace

WireBuilder ChatMessageFrame(uint32_t value1, const std::u16string& sender) {
  return WireBuilder().Frame(
      0x636D, 1,
      WireBuilder().U32(value1).U32(0).Raw(AvatarItemFrame().Get()).Str(sender).Str(u"").Str(u"").Str(u"").U32(0));
}

WireBuilder ChatRoomInfoFrame(uint32_t value1, const std::u16string& firstText) {
  WireBuilder fields;
  fields.U32(value1).U32(0).U32(0).Str(firstText).Str(u"").U32(0).U32(0).U32(0).Str(u"").U64(0).U32(0).U32(0);
  for (int level = 0; level < 5; ++level) fields.Str(u"");
  return WireBuilder().Frame(0x7269, 1, fields);
}

WireBuilder ChatRoomInfoExFrame(uint32_t value1) {
  return WireBuilder().Frame(0x7265, 1,
                             WireBuilder()
                                 .U32(value1)
                                 .U64(0)
                                 .U32(0)
                                 .U32(0)
                                 .Str(u"")
                                 .Str(u"")
                                 .U32(0)
                                 .U32(0)
                                 .U32(0)
                                 .Str(u"")
                                 .U64(0)
                                 .U32(0)
                                 .U32(0)
                                 .U32(0));  // no level names
}

WireBuilder ChatRoomMemberFrame(uint32_t value29) {
  return WireBuilder().Frame(
      0x7569, 3, RealUserFields(0, u"").Str(u"").U32(value29).U32(0).U32(0).Str(u"").U32(0).U32(0));
}

WireBuilder RealUserInfoFrame(uint64_t userCode, const std::u16string& nickname) {
  return WireBuilder().Frame(0x7569, 2, RealUserFields(userCode, nickname).U8(0).Str(u""));
}

WireBuilder RealFriendInfoFrame() {
  return WireBuilder().Frame(
      0x7569, 2, DefaultUserFields(0).U8(0).Raw(AvatarItemFrame().Get()).Raw(ZeroShortDate().Get()).U8(0));
}

WireBuilder FriendInfoFrame(const std::u16string& nickname) {
  return WireBuilder().Frame(0x7569, 3,
                             DefaultUserFields(0)
                                 .U8(0)  // blank text
                                 .Raw(AvatarItemFrame().Get())
                                 .U64(0)
                                 .U32(0)
                                 .U32(0)
                                 .U32(0)
                                 .U32(0)
                                 .Str(nickname)
                                 .Str(u"")
                                 .U8(0)
                                 .U32(0)
                                 .Raw(ZeroShortDate().Get())
                                 .U8(0)
                                 .Str(u"")
                                 .Str(u""));
}

WireBuilder VirtualFriendInfoFrame() {
  return WireBuilder().Frame(
      0x6676, 1,
      WireBuilder().U64(0).U32(0).U32(0).U32(0).U32(0).Str(u"").Str(u"").U32(0).U32(0).U32(0).Str(u"").Str(u""));
}

WireBuilder VirtualUserInfoFrame(uint32_t firstKey, uint32_t secondKey, const std::u16string& nickname) {
  return WireBuilder().Frame(
      0x7576, 1, WireBuilder().U32(firstKey).U32(secondKey).Str(nickname).Str(u"").U8(0).U8(0).U8(0).U32(0).Str(u""));
}

WireBuilder SessionInfoFrame(uint32_t sessionType, uint32_t firstKey, uint32_t secondKey, uint32_t kind) {
  return WireBuilder().Frame(0x7369, 1,
                             WireBuilder()
                                 .U32(sessionType)
                                 .U32(firstKey)
                                 .U32(secondKey)
                                 .U8(0)
                                 .U32(0)
                                 .U32(0)
                                 .U64(0)
                                 .U64(0)
                                 .U32(0)
                                 .U32(0)
                                 .U32(kind)
                                 .U32(0));
}

WireBuilder SessionMemberInfoFrame(uint64_t userCode, const std::u16string& nickname) {
  return WireBuilder().Frame(
      0x736D, 1,
      WireBuilder().U64(userCode).Str(u"").Str(u"").U32(0).U32(0).Str(nickname).U32(0).Raw(AvatarFullFrame().Get()));
}

WireBuilder ClientChannelInfoFrame() {
  WireBuilder fields;
  fields.U32(0).U32(0).U32(0).U32(0).U32(0).Str(u"").Str(u"").U32(0).U32(0).U32(0).U32(0).U32(0).Str(u"");
  return WireBuilder().Frame(0x6869, 2, fields.U32(4).U32(0));  // row 14 starts at 4
}

WireBuilder ChannelMemberInfoFrame() {
  return WireBuilder().Frame(0x686D, 1, WireBuilder().U32(0).U32(0).Str(u"").Str(u"").U32(0));
}

WireBuilder ChannelMessageFrame() {
  return WireBuilder().Frame(0x6873, 1,
                             WireBuilder().U32(0).U32(0).U32(0).Str(u"").U32(0).U32(0).Str(u"").Str(u"").U32(0));
}

WireBuilder P2PMessageFrame() {
  return WireBuilder().Frame(0x726D, 1, WireBuilder().U32(0).U32(0).U32(0).U32(0).U32(0).Count(0));
}

WireBuilder NoteInfoFrame(uint32_t value1, uint32_t value3) {
  WireBuilder fields;
  fields.U32(value1).U32(0).U32(value3).U32(0).U32(0).U8(0).Raw(ZeroNoteDate().Get());
  for (int text = 0; text < 6; ++text) fields.Str(u"");
  return WireBuilder().Frame(0x6E69, 1, fields.Raw(AvatarFullFrame().Get()));
}

WireBuilder NoteInfo2Frame(uint32_t flag11) {
  return WireBuilder().Frame(0x6E32, 1,
                             WireBuilder()
                                 .U32(0)
                                 .U32(0)
                                 .U32(0)
                                 .Raw(ZeroNoteDate().Get())
                                 .U8(0)
                                 .U8(static_cast<uint8_t>(flag11))
                                 .Str(u"")
                                 .Str(u"")
                                 .Str(u"")
                                 .Raw(CharacterFrame(u"", 0, 0, u"").Get())
                                 .U32(0));  // no receivers
}

WireBuilder NoteInfoExFrame() { return WireBuilder().Frame(0x6E65, 1, WireBuilder().U32(0).Str(u"")); }

WireBuilder ReportInfoFrame() {
  return WireBuilder().Frame(0x7269, 1, WireBuilder().U8(0).U8(0).U32(0).U32(0).Str(u"").Str(u"").Str(u""));
}

WireBuilder CustomNotifyDataFrame() {
  return WireBuilder().Frame(0x636E, 1,
                             WireBuilder()
                                 .U32(0)
                                 .U64(0)
                                 .U32(0)
                                 .U32(0)
                                 .U64(0)
                                 .U32(0)
                                 .U32(0)
                                 .Str(u"")
                                 .Str(u"")
                                 .Str(u"")
                                 .Raw(ZeroShortDate().Get())
                                 .U32(0));
}

WireBuilder GuildListExInfoFrame() { return WireBuilder().Frame(0x656C, 1, WireBuilder().U32(0)); }

WireBuilder GuildOnlineInfoFrame() {
  return WireBuilder().Frame(0x676F, 1, WireBuilder().U32(0).U32(0).U32(0).Str(u"").U16(0).U32(0));
}

WireBuilder GuildOnlineInfoExFrame(uint64_t guildKey, uint32_t last) {
  return WireBuilder().Frame(0x6F65, 1, WireBuilder().U64(guildKey).U32(0).U32(0).Str(u"").U16(0).U32(0).U32(last));
}

WireBuilder RequestNewFriendDataFrame(const std::u16string& firstText, const uint32_t (&values)[5],
                                      const std::u16string& message) {
  WireBuilder fields;
  fields.U32(0).Str(firstText);
  for (uint32_t value : values) fields.U32(value);
  return WireBuilder().Frame(0x7266, 1, fields.Str(u"").Str(u"").U32(0).Str(message).U8(0));
}

WireBuilder RejectedUserFrame() {
  return WireBuilder().Frame(0x7275, 1, WireBuilder().Raw(CharacterFrame(u"", 0, 0, u"").Get()).Str(u""));
}

WireBuilder FindUserRequestInfoFrame() {
  return WireBuilder().Frame(0x6672, 1, WireBuilder().U32(0).Str(u"").U32(0).U32(0).U32(0).U32(0).U32(0).U8(0));
}

WireBuilder FileEventFrame() {
  return WireBuilder().Frame(0x6665, 1, WireBuilder().U32(0).Str(u"").U32(0).U32(0).U32(0).U8(0));
}

WireBuilder FilePathFrame() { return WireBuilder().Frame(0x6670, 1, WireBuilder().Str(u"")); }
