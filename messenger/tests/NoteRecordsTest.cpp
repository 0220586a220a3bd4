#include <gtest/gtest.h>

#include <string>

#include "messenger/records/CZRChannelInfo.h"
#include "messenger/records/CZRChannelMemberInfoList.h"
#include "messenger/records/CZRCustomNotifyData.h"
#include "messenger/records/CZRFileEvent.h"
#include "messenger/records/CZRFilePath.h"
#include "messenger/records/CZRGameCode.h"
#include "messenger/records/CZRGameListData.h"
#include "messenger/records/CZRGameServerCode.h"
#include "messenger/records/CZRGuildListExInfo.h"
#include "messenger/records/CZRGuildMemberLevelInfo.h"
#include "messenger/records/CZRGuildOnlineInfo.h"
#include "messenger/records/CZRGuildOnlineInfoEx.h"
#include "messenger/records/CZRMessageData.h"
#include "messenger/records/CZRMyGameInfo.h"
#include "messenger/records/CZRNoteInfo.h"
#include "messenger/records/CZRNoteInfo2.h"
#include "messenger/records/CZRNoteInfoEx.h"
#include "messenger/records/CZRReportInfo.h"
#include "messenger/object/ZRText.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/tests/RecordTestSupport.h"
#include "testing/Fixture.h"

namespace {

WireBuilder GuildMemberFrame(uint64_t userCode) {
  return WireBuilder().Frame(
      0x676D, 1, WireBuilder().U64(userCode).Str(u"t2").Str(u"nick").Raw(AvatarItemFrame().Get()).U8(5).U8(6).U32(7).U32(8));
}

WireBuilder GameInfoFrame(uint32_t first) {
  return WireBuilder().Frame(0x6766, 1,
                             WireBuilder()
                                 .U32(first)
                                 .U32(2)
                                 .Str(u"a")
                                 .Str(u"b")
                                 .Str(u"c")
                                 .Str(u"l1")
                                 .Str(u"l2")
                                 .Str(u"l3")
                                 .U8(9)
                                 .U32(10)
                                 .Str(u"l4")
                                 .Str(u"l5")
                                 .U32(13));
}

WireBuilder NoteDate() { return WireBuilder().U16(2024).U8(2).U8(29).U8(23).U8(59).U8(58); }

TEST(NoteRecordsTest, WireFormsMatchHandWrittenFields) {
  const RecordCase cases[] = {
      {"NoteInfo", Make<CZRNoteInfo>, 0x6E69, 1,
       WireBuilder().U32(1).U32(2).U32(3).U32(4).U32(5).U8(6).Raw(NoteDate().Get()).Str(u"a;b").Str(u"ct").Str(u"cn").Str(
           u"note").Str(u"x1").Str(u"x2").Raw(AvatarFullFrame().Get())},
      {"NoteInfo2", Make<CZRNoteInfo2>, 0x6E32, 1,
       WireBuilder().U32(1).U32(2).U32(3).Raw(NoteDate().Get()).U8(10).U8(11).Str(u"note").Str(u"x1").Str(u"x2").Raw(
           CharacterFrame(u"f", 4, 5, u"me").Get()).U32(2).Raw(CharacterFrame(u"", 4, 0, u"a").Get()).Raw(
           CharacterFrame(u"", 4, 0, u"b").Get())},
      {"NoteInfoEx", Make<CZRNoteInfoEx>, 0x6E65, 1, WireBuilder().U32(1).Str(u"long note")},
      {"MessageData", Make<CZRMessageData>, 0x6D64, 1, WireBuilder().U32(1).Str(u"message")},
      {"CustomNotifyData", Make<CZRCustomNotifyData>, 0x636E, 1,
       WireBuilder().U32(1).U64(2).U32(3).U32(4).U64(5).U32(6).U32(7).Str(u"a").Str(u"b").Str(u"notify").U32(2025).U8(6).U8(
           30).U32(14)},
      {"ReportInfo", Make<CZRReportInfo>, 0x7269, 1,
       WireBuilder().U8(1).U8(2).U32(3).U32(4).Str(u"t5").Str(u"long").Str(u"longest")},
      {"GuildInfoEx", Make<CZRGuildInfoEx>, 0x6765, 1,
       WireBuilder().U64(1).Str(u"first").Str(u"second").U32(4).Str(u"long").U32(6).U32(7).U8(8).U8(9)},
      {"GuildListExInfo", Make<CZRGuildListExInfo>, 0x656C, 1,
       WireBuilder().U32(1).Raw(WireBuilder()
                                    .Frame(0x6765, 1,
                                           WireBuilder().U64(1).Str(u"f").Str(u"s").U32(4).Str(u"l").U32(6).U32(7).U8(8).U8(
                                               9))
                                    .Get())},
      {"GuildMemberInfo", Make<CZRGuildMemberInfo>, 0x676D, 1,
       WireBuilder().U64(1).Str(u"t2").Str(u"nick").Raw(AvatarItemFrame().Get()).U8(5).U8(6).U32(7).U32(8)},
      {"GuildMemberLevelInfo", Make<CZRGuildMemberLevelInfo>, 0x6D65, 1, WireBuilder().U8(1).Str(u"level")},
      {"GuildOnlineInfo", Make<CZRGuildOnlineInfo>, 0x676F, 1,
       WireBuilder().U32(1).U32(2).U32(3).Str(u"t4").U16(5).U32(2).Raw(GuildMemberFrame(1).Get()).Raw(GuildMemberFrame(2).Get())},
      {"GuildOnlineInfoEx", Make<CZRGuildOnlineInfoEx>, 0x6F65, 1,
       WireBuilder().U64(1).U32(2).U32(3).Str(u"t4").U16(5).U32(1).Raw(GuildMemberFrame(1).Get()).U32(7)},
      {"GameCode", Make<CZRGameCode>, 0x6763, 1, WireBuilder().U32(0x01008206)},
      {"GameServerCode", Make<CZRGameServerCode>, 0x6773, 1, WireBuilder().U32(17)},
      {"GameInfo", Make<CZRGameInfo>, 0x6766, 1,
       WireBuilder().U32(1).U32(2).Str(u"a").Str(u"b").Str(u"c").Str(u"l1").Str(u"l2").Str(u"l3").U8(9).U32(10).Str(u"l4").Str(
           u"l5").U32(13)},
      {"GameListData", Make<CZRGameListData>, 0x6764, 1,
       WireBuilder().U32(2).Raw(GameInfoFrame(1).Get()).Raw(GameInfoFrame(2).Get())},
      {"MyGameInfo", Make<CZRMyGameInfo>, 0x6D67, 1,
       WireBuilder().U32(1).U32(2).U32(3).U32(4).U32(5).U32(6).U32(7).U32(8).U32(9).U32(10)},
      {"FileEvent", Make<CZRFileEvent>, 0x6665, 1, WireBuilder().U32(1).Str(u"file").U32(3).U32(4).U32(5).U8(6)},
      {"FilePath", Make<CZRFilePath>, 0x6670, 1, WireBuilder().Str(u"c:\\dir\\file")},
  };
  for (const RecordCase& c : cases) CheckRecordCase(c);
}

TEST(NoteRecordsTest, ReceiversJoinAndSplitAtSemicolons) {
  CZRNoteInfo2 note;
  note.m_character = CZRCharacter(4, 5, u"me", u"first");
  for (const char16_t* name : {u"a", u"b", u"c"}) note.m_receivers.push_back(CZRCharacter(0, 0, name, u""));
  CopyZRText(note.m_noteText, u"text");
  const CZRNoteInfo flat(note);
  EXPECT_EQ(std::u16string(flat.m_receivers), u"a;b;c");
  EXPECT_EQ(flat.m_firstKey, 4u);
  EXPECT_EQ(flat.m_secondKey, 5u);
  EXPECT_EQ(std::u16string(flat.m_characterName), u"me");
  EXPECT_EQ(std::u16string(flat.m_characterText), u"first");

  const CZRNoteInfo2 back(flat);
  ASSERT_EQ(back.m_receivers.size(), 3u);
  EXPECT_EQ(std::u16string(back.m_receivers[2].m_name), u"c");
  EXPECT_EQ(back.m_receivers[0].m_firstKey, 4u);
  EXPECT_EQ(std::u16string(back.m_noteText), u"text");
  EXPECT_TRUE(CZRNoteInfo2(CZRNoteInfo()).m_receivers.empty());

  CZRNoteInfo2 single;
  single.SetFirstReceiver(CZRCharacter(1, 0, u"x", u""));
  single.SetFirstReceiver(CZRCharacter(2, 0, u"y", u""));
  ASSERT_EQ(single.m_receivers.size(), 1u);
  EXPECT_EQ(std::u16string(single.m_receivers[0].m_name), u"y");
}

TEST(NoteRecordsTest, FlatNoteGivesItsSenderKeysOnlyAndEveryReceiverPartAsItStands) {
  CZRNoteInfo flat;
  CopyZRText(flat.m_characterName, u"sender");
  CopyZRText(flat.m_characterText, u"first");
  CopyZRText(flat.m_receivers, u"a;; b ");
  flat.m_firstKey = 8;
  flat.m_secondKey = 9;
  const std::u16string message(1000, u'm');
  CopyZRText(flat.m_noteText, message.c_str());

  const CZRNoteInfo2 converted(flat);
  EXPECT_EQ(std::u16string(converted.m_character.m_name), u"");
  EXPECT_EQ(std::u16string(converted.m_character.m_firstText), u"");
  EXPECT_EQ(converted.m_character.m_firstKey, 8u);
  EXPECT_EQ(converted.m_character.m_secondKey, 9u);
  EXPECT_EQ(std::u16string(converted.m_noteText), message);

  CZRNoteInfo2 existing;
  existing.m_flag10 = 1;
  CopyZRText(existing.m_character.m_name, u"old");
  for (const char16_t* name : {u"x", u"y", u"z", u"w"}) existing.m_receivers.push_back(CZRCharacter(0, 0, name, u""));
  existing = flat;
  ASSERT_EQ(existing.m_receivers.size(), 3u);
  EXPECT_EQ(std::u16string(existing.m_receivers[0].m_name), u"a");
  EXPECT_EQ(std::u16string(existing.m_receivers[1].m_name), u"");
  EXPECT_EQ(std::u16string(existing.m_receivers[2].m_name), u" b ");
  EXPECT_EQ(existing.m_receivers[2].m_firstKey, 8u);
  EXPECT_EQ(existing.m_flag10, 0u);
  EXPECT_EQ(std::u16string(existing.m_character.m_name), u"");

  CopyZRText(flat.m_receivers, u"a;b;c");
  const CZRNoteInfo2 three(flat);
  ASSERT_EQ(three.m_receivers.size(), 3u);
  EXPECT_EQ(std::u16string(three.m_receivers[2].m_name), u"c");
  EXPECT_EQ(std::u16string(CZRNoteInfo(three).m_receivers), u"a;b;c");
  CopyZRText(flat.m_receivers, u"");
  EXPECT_TRUE(CZRNoteInfo2(flat).m_receivers.empty());
}

TEST(NoteRecordsTest, JoinedReceiversStopAtTheFirstNameThatDoesNotFit) {
  CZRNoteInfo2 note;
  const std::u16string longName(30, u'n');
  for (int i = 0; i < 40; ++i) note.m_receivers.push_back(CZRCharacter(0, 0, longName.c_str(), u""));
  const CZRNoteInfo flat(note);
  // 33 names and 32 separators take 1,022 units; one more separator fits,
  // the 34th name does not, and the separator stays.
  const std::u16string receivers(flat.m_receivers);
  EXPECT_EQ(receivers.size(), 1023u);
  EXPECT_EQ(receivers.back(), u';');
}

TEST(NoteRecordsTest, LongNoteLosesOnlyWhatPassesItsLimit) {
  for (const size_t units : {32767u, 32768u}) {
    const std::u16string text(units, u'x');
    CZRNoteInfoEx note;
    ASSERT_TRUE(DecodeFrame(note, 0x6E65, 1, WireBuilder().U32(1).Str(text)));
    EXPECT_EQ(std::u16string(note.m_text.GetText()).size(), 32767u);
  }
}

TEST(NoteRecordsTest, GameCodeFrameIsHeaderLengthAndCode) {
  CZRStreamBuffer buffer;
  ASSERT_TRUE(CZRGameCode(0x01008206).Encode(buffer));
  EXPECT_EQ(WireBuilder::Bytes(buffer.GetBlock() + 8, buffer.GetBlock() + buffer.GetDataEnd()),
            vtest::HexBytes("01 01 63 67 04 00 00 00 06 82 00 01"));
  EXPECT_EQ(EncodedFields(CZRMyGameInfo()).size(), 40u);
}

TEST(NoteRecordsTest, GuildMemberOfAnotherTagIsAppendedAsADefaultMember) {
  CZRGuildOnlineInfo guild;
  WireBuilder fields;
  fields.U32(1).U32(2).U32(3).Str(u"").U16(5).U32(2).Raw(GuildMemberFrame(1).Get());
  fields.Raw(WireBuilder().Frame(0x1234, 1, WireBuilder()).Get());
  ASSERT_TRUE(DecodeFrame(guild, 0x676F, 1, fields));
  ASSERT_EQ(guild.m_members.size(), 2u);
  EXPECT_EQ(guild.m_members[0].m_userCode, 1u);
  EXPECT_EQ(guild.m_members[1].m_userCode, 0u);
  EXPECT_EQ(std::u16string(guild.m_members[1].m_nickname), u"");
  EXPECT_EQ(guild.m_members[1].m_value8, 1u);
}

TEST(NoteRecordsTest, GuildMemberFromAChannelMember) {
  CZRChannelMemberInfo member;
  member.m_serialNumber = 5;
  member.m_value2 = 77;
  member.m_nickname.Set(u"nick");
  const CZRGuildMemberInfo guildMember(member);
  EXPECT_EQ(guildMember.m_userCode, 0x0000000500010000ull);
  EXPECT_EQ(std::u16string(guildMember.m_nickname), u"nick");
  EXPECT_EQ(guildMember.m_value8, 77u);
  EXPECT_EQ(CZRGuildMemberInfo().m_value8, 1u);
}

TEST(NoteRecordsTest, GuildOnlineRecordsConvertBetweenForms) {
  CZRGuildOnlineInfoEx extended;
  extended.m_guildKey = 0x0000000100000002ull;
  extended.m_value3 = 3;
  extended.m_members.resize(2);
  const CZRGuildOnlineInfo plain(extended);
  EXPECT_EQ(plain.m_value1, 2u);
  EXPECT_EQ(plain.m_members.size(), 2u);
  const CZRGuildOnlineInfoEx again(plain);
  EXPECT_EQ(again.m_guildKey, 2u);
  EXPECT_EQ(again.m_value3, 3u);
  EXPECT_EQ(again.m_value7, 0u);

  CZRChannelInfo channel;
  channel.m_value1 = 11;
  channel.m_value4 = 44;
  channel.m_value5 = 5;
  channel.m_value10 = 10;
  CZRChannelMemberInfoList members;
  members.m_members.resize(3);
  members.m_members[2].m_serialNumber = 8;
  const CZRGuildOnlineInfoEx fromChannel(channel, members);
  EXPECT_EQ(fromChannel.m_guildKey, 0x000000050000000Aull);
  EXPECT_EQ(fromChannel.m_value2, 11u);
  EXPECT_EQ(fromChannel.m_value3, 3u);
  EXPECT_EQ(fromChannel.m_value7, 44u);
  ASSERT_EQ(fromChannel.m_members.size(), 3u);
  EXPECT_EQ(fromChannel.m_members[2].m_userCode, 0x0000000800010000ull);
}

TEST(NoteRecordsTest, MessageDataKeepsWhatFits) {
  const std::u16string text(5000, u'm');
  const CZRMessageData data(3, text.c_str());
  EXPECT_EQ(data.m_value1, 3u);
  EXPECT_EQ(std::u16string(data.m_message).size(), 4095u);
}

}  // namespace
