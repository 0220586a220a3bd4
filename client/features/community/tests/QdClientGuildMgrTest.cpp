/*
 * Drives the guild manager with packets written as hex text and checks what it stores, logs, asks
 * and sends. The helpers build the wire records, Read() passes them to the manager as a full list
 * or an update, and HaveGuild() supplies the guild record that many commands require. Tests then
 * look at the manager's getters, the chat lines, the question boxes and the packets in Sent().
 * Most tests use the fixture's own manager; the one for the installed port works on the shared
 * instance, which TearDown clears.
 */
#include "client/features/community/QdClientGuildMgr.h"

#include <gtest/gtest.h>

#include "client/app/QdOption.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/quest/QuestSeams.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Sent;

std::string Repeat(const char* byte, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += std::string(byte) + " ";
  return out;
}

using friendtest::Guid;

// Key and member: name of one letter, grade, level 7, class 3, the map
// number, no house.
std::string Member(const char* guidByte, const char* letter, const char* grade, const char* map) {
  // The same GUID is written twice, as the key and as the member's character. A text carries its
  // length in four bytes and two bytes per letter. The map decides the online state: "05 00" is
  // online, "00 00" is offline.
  return Guid(guidByte) + Guid(guidByte) + "01 00 00 00 " + letter + " 00 " + grade + " 07 00 03 " + map +
         " 00 00 " + Guid("00") + "02 00 00 00 00 00 00 00 ";
}

// Grade names of one block: guild 9..., five one-letter names, a time.
std::string GradeBlock(const char* block, const char* first) {
  // Five names follow the block number, the first chosen by the caller and the rest B, C, D and E.
  // The last four bytes are the time.
  return Guid("99") + block + " 01 00 00 00 " + first + " 00 01 00 00 00 42 00 01 00 00 00 43 00 " +
         "01 00 00 00 44 00 01 00 00 00 45 00 00 00 00 00 ";
}

class GuildMgrTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    texts.SetText(400627, L"%s on");
    texts.SetText(400628, L"%s off");
    texts.SetText(400618, L"kick %s?");
    texts.SetText(400619, L"leave?");
    texts.SetText(700081, L"not yourself");
    texts.SetText(400464, L"#COUNT# wait");
    texts.SetText(700083, L"not to yourself");
    texts.SetText(400845, L"not here");
    texts.SetText(700078, L"invited %s");
    texts.SetText(700106, L"bad name");
    QdChatMgrUtil::ChatFilterAdd(1, 6, L"LST_ALL");
  }
  void TearDown() override {
    // The installed port fills the shared manager, which outlives the test. The fixture's own
    // manager is new for each test.
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // The two forms start differently. A full list opens with one byte for the number of grade
  // blocks, then the blocks, then a four-byte member count; an update opens with the member count.
  // The flag must match the bytes, or the blocks are read as members.
  bool Read(const std::string& hex, bool update) {
    Kt::Stream packet = Packet(hex);
    return guild.ReadMemberList(packet, update);
  }
  // Guild 9..., owned by character 1...
  void HaveGuild() {
    // The other fields keep their defaults, so this guild has no usable inventory. Character 1...
    // is the owner, which matters to the leave test.
    SGuildBasicInfo info;
    info.guild = GuidOf(L'9');
    info.owner = GuidOf(L'1');
    guild.SetBasicInfo(info);
  }

  // The newest line of the main chat window; empty when there is none.
  std::wstring ChatLine() {
    // Walks to the end of the list because the newest line is the last item. The ChatOut window
    // must be active.
    auto* list = dynamic_cast<XUI::CXUI_List*>(manager->FindActive(L"ChatOut")->GetControl(L"LST_ALL"));
    std::wstring last;
    for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item))
      last = item->pWnd->Text();
    return last;
  }

  QdClientGuildMgr guild;
};

TEST_F(GuildMgrTest, BasicInfoIsReadInWireOrderWithTheSecondValueBeforeTheLevel) {
  // After the two GUIDs and the name "Va" come the second value 0x1234 and level 5, two bytes each
  // and low byte first. Then follow the experience 0x2710, which is 10000, the mark 0x2A, which is
  // 42, four more bytes, 200 bytes of skills, an eight-byte value and two tables of 40 bytes. The
  // last four bytes hold the two inventory rights.
  const std::string hex = Guid("99") + Guid("11") + "02 00 00 00 56 00 61 00 " + "34 12 05 00 " +
                          "10 27 00 00 00 00 00 00 " + "2A " + "78 56 34 12 " + "07 " + Repeat("00", 199) +
                          "01 00 00 00 00 00 00 00 " + "01 30 " + Repeat("00", 38) + "01 02 " + Repeat("00", 38) +
                          "00 0A 00 0B";
  Kt::Stream packet = Packet(hex);
  SGuildBasicInfo info;
  ASSERT_TRUE(info.ReadFromPacket(packet));
  EXPECT_EQ(info.guild, GuidOf(L'9'));
  EXPECT_EQ(info.owner, GuidOf(L'1'));
  EXPECT_EQ(info.name, L"Va");
  EXPECT_EQ(info.value16, 0x1234);
  EXPECT_EQ(info.level, 5);
  EXPECT_EQ(info.experience, 10000);
  EXPECT_EQ(info.mark, 42);
  EXPECT_EQ(info.skillBlock[0], 7);
  EXPECT_EQ(info.value64, 1);
  EXPECT_EQ(info.invSizes[1], 0x30);
  EXPECT_EQ(info.invSizes[3], 0);
  EXPECT_EQ(info.invExtensions[1], 2);
  guild.SetBasicInfo(info);
  EXPECT_EQ(guild.GetInvAuthorityIn(), 0x0A);
  EXPECT_EQ(guild.GetInvAuthorityOut(), 0x0B);
  EXPECT_TRUE(guild.HaveGuild());
  EXPECT_TRUE(guild.IsGuildOwner(GuidOf(L'1')));

  // Three characters are one byte with its space, so just the last byte is missing.
  Kt::Stream shortPacket = Packet(hex.substr(0, hex.size() - 3));
  SGuildBasicInfo kept;
  EXPECT_FALSE(kept.ReadFromPacket(shortPacket));
  // The level came early in the packet and was readable, yet the record still has its default 1. A
  // cut packet thus leaves the whole record as it was, including the size defaults of 1, 36 and
  // 20.
  EXPECT_EQ(kept.level, 1);
  EXPECT_EQ(kept.invSizes[0], 1);
  EXPECT_EQ(kept.invSizes[1], 36);
  EXPECT_EQ(kept.invSizes[39], 36);
  EXPECT_EQ(kept.invSizes[38], 20);
  EXPECT_EQ(kept.invExtensions[1], 0);
}

TEST_F(GuildMgrTest, FullMemberListReplacesMembersAndGradeNames) {
  // One grade block and two members: a is online on map 5 with grade 1, b is offline with grade 3.
  ASSERT_TRUE(Read("01 " + GradeBlock("00", "41") + "02 00 00 00 " + Member("11", "61", "01", "05 00") +
                       Member("22", "62", "03", "00 00"),
                   false));
  SGuildMember member;
  ASSERT_TRUE(guild.GetMemberInfo(GuidOf(L'1'), member));
  EXPECT_EQ(member.name, L"a");
  EXPECT_EQ(member.level, 7);
  EXPECT_EQ(member.classNo, 3);
  EXPECT_EQ(int32_t{member.location.iIndex}, 5);
  EXPECT_EQ(member.channel, 2);
  EXPECT_FALSE(member.HasHouse());
  // Grade 1 makes a master. Grade 3 does not, and a character outside the list does not either.
  EXPECT_TRUE(guild.IsGuildMaster(GuidOf(L'1')));
  EXPECT_FALSE(guild.IsGuildMaster(GuidOf(L'2')));
  EXPECT_FALSE(guild.IsGuildMaster(GuidOf(L'3')));
  ASSERT_TRUE(guild.FindMemberByName(L"b", member));
  EXPECT_EQ(member.character, GuidOf(L'2'));
  EXPECT_FALSE(guild.IsMyGuildMember(Kt::GUID::NullData(), member));
  // Only the online member became a guild contact.
  std::wstring name;
  EXPECT_TRUE(QdChatMgrClient::Instance().GuidToName(GuidOf(L'1'), name));
  EXPECT_FALSE(QdChatMgrClient::Instance().GuidToName(GuidOf(L'2'), name));

  // A second full list drops the members it no longer carries.
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("33", "63", "00", "00 00"), false));
  // The second list starts with 00, so it carries no grade block. The names of the first list go
  // as well, which the failing GetGradeName below shows.
  EXPECT_FALSE(guild.GetMemberInfo(GuidOf(L'1'), member));
  EXPECT_TRUE(guild.IsMyGuildMember(GuidOf(L'3'), member));
  EXPECT_FALSE(guild.GetGradeName(0, name));
}

TEST_F(GuildMgrTest, GradeNamesClampToTheLastKnownGrade) {
  // Block 1 comes before block 0, so the block number and not the order in the packet decides the
  // grades. Block 1 starts at grade 5, hence F for 5 and E for 9; grade 200 lies past the last
  // known name and gets that name, E.
  ASSERT_TRUE(Read("02 " + GradeBlock("01", "46") + GradeBlock("00", "41") + "00 00 00 00", false));
  const struct {
    int32_t grade;
    const wchar_t* name;
  } kCases[] = {{0, L"A"}, {4, L"E"}, {5, L"F"}, {9, L"E"}, {200, L"E"}};
  for (const auto& c : kCases) {
    std::wstring name;
    ASSERT_TRUE(guild.GetGradeName(c.grade, name)) << c.grade;
    EXPECT_EQ(name, c.name) << c.grade;
  }
}

// An update merges by key: member 1 changes from grade 1 to 4 and goes online on map 9, while
// member 2, who is not in the packet, stays.
TEST_F(GuildMgrTest, UpdateOverwritesOnlyTheMembersItCarries) {
  ASSERT_TRUE(Read("00 02 00 00 00 " + Member("11", "61", "01", "00 00") + Member("22", "62", "03", "00 00"), false));
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "04", "09 00"), true));
  SGuildMember member;
  ASSERT_TRUE(guild.GetMemberInfo(GuidOf(L'1'), member));
  EXPECT_EQ(member.grade, 4);
  EXPECT_TRUE(member.IsOnline());
  EXPECT_TRUE(guild.GetMemberInfo(GuidOf(L'2'), member));
  // A full list keeps the first of two entries under one key.
  ASSERT_TRUE(Read("00 02 00 00 00 " + Member("11", "61", "01", "00 00") + Member("11", "61", "03", "00 00"), false));
  // Here the two kinds of list differ. Within one full list the first entry under a key stays,
  // grade 1 and not 3, whereas an update overwrites what is stored.
  ASSERT_TRUE(guild.GetMemberInfo(GuidOf(L'1'), member));
  EXPECT_EQ(member.grade, 1);
}

TEST_F(GuildMgrTest, ListsThatEndEarlyKeepWhatWasThere) {
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("11", "61", "01", "00 00"), false));
  const std::string full = "00 02 00 00 00 " + Member("22", "62", "01", "00 00") + Member("33", "63", "01", "00 00");
  // Three ways to end early: the last byte is missing, the count promises 0x7FFFFFFF members and
  // none follow, and the packet announces three grade blocks but brings one.
  for (const std::string& hex : {full.substr(0, full.size() - 3), std::string("00 FF FF FF 7F"),
                                 std::string("03 ") + GradeBlock("00", "41")}) {
    EXPECT_FALSE(Read(hex, false));
    SGuildMember member;
    // Member 1 is still there and member 2 is not, although the first packet held his record in
    // full. The new list must therefore replace the old one after the whole packet has been read.
    EXPECT_TRUE(guild.GetMemberInfo(GuidOf(L'1'), member));
    EXPECT_FALSE(guild.GetMemberInfo(GuidOf(L'2'), member));
  }
}

TEST_F(GuildMgrTest, CommandsAreSentAsWrittenAndOnlyWhenAllowed) {
  // A null GUID is refused before a packet is built, and destroying needs a guild to name.
  EXPECT_FALSE(guild.ReqMemberList(Kt::GUID::NullData()));
  EXPECT_FALSE(guild.ReqGuildInfo(Kt::GUID::NullData()));
  EXPECT_FALSE(guild.ReqApplicantList(Kt::GUID::NullData()));
  EXPECT_FALSE(guild.ReqDestroyGuild());
  // No player to own the guild.
  EXPECT_FALSE(guild.SendChangeOwner(GuidOf(L'2')));
  EXPECT_TRUE(Sent().empty());

  HaveGuild();
  EXPECT_TRUE(guild.ReqMemberList(GuidOf(L'9')));
  EXPECT_TRUE(guild.ReqGuildInfo(GuidOf(L'9')));
  // The last byte of the answer is 01 for yes and 00 for no.
  EXPECT_TRUE(guild.ReqAnswerInvite(GuidOf(L'2'), true));
  EXPECT_TRUE(guild.ReqAnswerInvite(GuidOf(L'2'), false));
  EXPECT_TRUE(guild.ReqDestroyGuild());
  EXPECT_TRUE(guild.ReqApplicantList(GuidOf(L'9')));
  // Each packet starts with B5 C3 and the command's number, followed by its data. ReqDestroyGuild
  // takes no argument, so the GUID 99... in its packet comes from the stored guild record.
  const std::string kExpected[] = {"B5 C3 02 " + Guid("99"), "B5 C3 03 " + Guid("99"), "B5 C3 06 " + Guid("22") + "01",
                                   "B5 C3 06 " + Guid("22") + "00", "B5 C3 0E " + Guid("99"), "B5 C3 2B " + Guid("99")};
  // The sizes must agree first, because the loop uses the same index for both arrays.
  ASSERT_EQ(Sent().size(), std::size(kExpected));
  for (size_t i = 0; i < Sent().size(); ++i) EXPECT_EQ(Sent()[i], vtest::HexBytes(kExpected[i])) << i;
}

TEST_F(GuildMgrTest, InstalledPortAndSeamsAnswerFromTheGuildManager) {
  InstallCommunity();
  IUIChatGuildPort* port = FeaturePorts().chatGuild;
  ASSERT_NE(port, nullptr);
  // The installed port and seams work on this shared manager, so the test fills it and leaves the
  // fixture's own manager alone.
  QdClientGuildMgr& shared = QdClientGuildMgr::Instance();
  EXPECT_EQ(port->GuildGuid(), Kt::GUID::NullData());
  EXPECT_EQ(ChatSeams::Get().guildGuid(), Kt::GUID::NullData());
  SGuildBasicInfo info;
  info.guild = GuidOf(L'9');
  info.name = L"Vale";
  info.mark = 12;
  shared.SetBasicInfo(info);
  EXPECT_EQ(port->GuildGuid(), GuidOf(L'9'));
  EXPECT_EQ(port->GuildMark(), 12);
  EXPECT_EQ(ChatSeams::Get().guildGuid(), GuidOf(L'9'));
  EXPECT_EQ(QuestSeams::Get().guildName(), L"Vale");
  EXPECT_EQ(QuestSeams::Get().pendingGuildName(), L"");
  EXPECT_EQ(port->PendingRequestAmount(), 0);

  // Goes out as command 06 with a final 00, the same packet as ReqAnswerInvite with false.
  port->AnswerGuildRequest(GuidOf(L'2'), false);
  // The player, a master of the guild, buys a skill.
  FakePilotRegistry registry;
  FakeUnit unit;
  FakeActionPilot me;
  me.unit = &unit;
  registry.player = &me;
  unit.SetID(GuidOf(L'5'));
  // Grade 01 makes the player a master, which SendGuildCommand32 needs to go through.
  Kt::Stream members = Packet("00 01 00 00 00 " + Member("55", "6D", "01", "01 00"));
  ASSERT_TRUE(shared.ReadMemberList(members, false));
  port->SendGuildCommand32(5);
  // Not in the friend list: nothing goes.
  EXPECT_FALSE(port->SendFriendCommand(5, GuidOf(L'4')));
  // Exactly two packets: the invite answer and the skill. The friend command to someone not in the
  // list added nothing.
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 06 " + Guid("22") + "00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 20 05 00 00 00 01"));
}

}  // namespace

namespace {

TEST_F(GuildMgrTest, UpdatesLogMembersComingOnlineAndGoingOffline) {
  ASSERT_TRUE(Read("00 02 00 00 00 " + Member("11", "61", "01", "00 00") + Member("22", "62", "03", "04 00"), false));
  // Member a moves from map 0 to map 5, which counts as coming online. These lines appear without
  // a guild record, unlike the notices tested further down.
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "05 00"), true));
  EXPECT_TRUE(LastLineIs(L"a on"));
  ASSERT_TRUE(Read("01 00 00 00 " + Member("22", "62", "03", "00 00"), true));
  EXPECT_TRUE(LastLineIs(L"b off"));
  // Staying where they are says nothing.
  const size_t before = Lines().size();
  // The map changes from 5 to 6 and the grade from 1 to 2, but the member was online before and
  // still is, so no line may be added.
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "02", "06 00"), true));
  EXPECT_EQ(Lines().size(), before);
}

// Both requests put a question on the screen and send nothing themselves, so Sent() is still empty
// at the end. The refusals come first, and no box may be open after them.
TEST_F(GuildMgrTest, KickAndLeaveAskThePlayerFirst) {
  FakePilotRegistry registry;
  FakeActionPilot me;
  me.guid = GuidOf(L'1');
  registry.player = &me;
  EXPECT_FALSE(guild.ReqKickUser(GuidOf(L'2')));
  EXPECT_FALSE(guild.ReqLeaveGuild());
  HaveGuild();
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("22", "62", "03", "00 00"), false));
  EXPECT_FALSE(guild.ReqKickUser(GuidOf(L'1')));
  EXPECT_TRUE(LastLineIs(L"not yourself"));
  // Character 3... is not in the member list, so there is no one to name in a question.
  EXPECT_FALSE(guild.ReqKickUser(GuidOf(L'3')));
  // The owner stays.
  EXPECT_FALSE(guild.ReqLeaveGuild());
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr);

  ASSERT_TRUE(guild.ReqKickUser(GuidOf(L'2')));
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"kick b?");
  // The box's record keeps what the answer will need: its kind and, for a kick, the GUID of the
  // member.
  EXPECT_EQ(box->Record().kind, QdClientGuildMgr::BOX_KICK);
  EXPECT_EQ(box->Record().owner, GuidOf(L'2'));

  // The player becomes member 2..., who does not own the guild, so leaving is now allowed. The
  // kick question is still open, which is why the next box has number 1.
  me.guid = GuidOf(L'2');
  ASSERT_TRUE(guild.ReqLeaveGuild());
  box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"leave?");
  EXPECT_EQ(box->Record().kind, QdClientGuildMgr::BOX_LEAVE);
  EXPECT_EQ(box->Record().owner, Kt::GUID::NullData());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

namespace {

// First GUID 7..., the character, name "n", level 30, class 2, message
// "m", a time stamp, the state, value 1.
std::string ApplicantRecord(const char* guidByte, const char* state) {
  // "1E 00" is level 30 and 02 the class. The time stamp takes sixteen bytes, the state one and
  // the value eight.
  return Guid("77") + Guid(guidByte) + "01 00 00 00 6E 00 1E 00 02 01 00 00 00 6D 00 " +
         "EA 07 0C 00 1E 00 08 00 1E 00 00 00 00 00 00 00 " + state + " 01 00 00 00 00 00 00 00 ";
}

TEST_F(GuildMgrTest, ApplicantListIsReadAndMastersHearHowManyWait) {
  FakePilotRegistry registry;
  FakeUnit unit;
  FakeActionPilot me;
  me.unit = &unit;
  registry.player = &me;
  HaveGuild();
  // Two applicants have state 0 and one has state 1. The list stores all three, but the chat line
  // says "2 wait", since state 1 is not counted as waiting.
  const std::string list = "03 00 00 00 " + ApplicantRecord("22", "00") + ApplicantRecord("33", "01") + ApplicantRecord("44", "00");
  Kt::Stream packet = Packet(list);
  ASSERT_TRUE(guild.ReadApplicantList(packet));
  ASSERT_EQ(guild.GetApplicantMap().size(), 3u);
  // This is a copy, so it can be passed to AddApplicant later, after the list has been read again.
  const SGuildApplicant read = guild.GetApplicantMap().at(GuidOf(L'2'));
  EXPECT_EQ(read.first, GuidOf(L'7'));
  EXPECT_EQ(read.name, L"n");
  EXPECT_EQ(read.level, 30);
  EXPECT_EQ(read.classNo, 2);
  EXPECT_EQ(read.message, L"m");
  EXPECT_EQ(read.value, 1);
  EXPECT_EQ(guild.GetApplicantMap().at(GuidOf(L'3')).state, 1);
  // The player is no member, so no master: nothing is logged.
  EXPECT_EQ(ChatLine(), L"");

  const std::string me2 = "00 01 00 00 00 " + Member("55", "6D", "01", "01 00");
  ASSERT_TRUE(Read(me2, false));
  // The unit takes the GUID of the member with grade 1, so the player is now a master. Reading the
  // same bytes again logs the line that was absent before.
  unit.SetID(GuidOf(L'5'));
  Kt::Stream again = Packet(list);
  ASSERT_TRUE(guild.ReadApplicantList(again));
  EXPECT_NE(ChatLine().find(L"2 wait"), std::wstring::npos) << ChatLine();

  // The applicant is already stored under this character, so adding him is refused. Removing works
  // once and leaves two entries, the count checked after the failed reads.
  EXPECT_FALSE(guild.AddApplicant(read));
  EXPECT_TRUE(guild.RemoveApplicant(GuidOf(L'2')));
  EXPECT_FALSE(guild.RemoveApplicant(GuidOf(L'2')));

  // A list that ends early, or one without a player, keeps the old one.
  for (const std::string& hex : {list.substr(0, list.size() - 3), std::string("FF FF FF 7F")}) {
    // The first packet lacks its last byte, the second promises 0x7FFFFFFF applicants and ends
    // there. Both must leave the two stored entries alone.
    Kt::Stream cut = Packet(hex);
    EXPECT_FALSE(guild.ReadApplicantList(cut));
    EXPECT_EQ(guild.GetApplicantMap().size(), 2u);
  }
  registry.player = nullptr;
  Kt::Stream whole = Packet(list);
  EXPECT_FALSE(guild.ReadApplicantList(whole));
  EXPECT_EQ(guild.GetApplicantMap().size(), 2u);
}

}  // namespace

namespace {

// Creation takes two steps that must come in order: the name is checked and sent first, then the
// guild is created from the kept name and emblem. Without either of them ReqCreateGuild refuses
// and sends nothing.
TEST_F(GuildMgrTest, CreationSendsTheCheckedNameAndTheEmblemsLowByte) {
  EXPECT_FALSE(guild.ReqPreCreateGuild(L""));
  EXPECT_FALSE(guild.ReqCreateGuild());
  // A name holding a markup tag is refused.
  EXPECT_FALSE(guild.ReqPreCreateGuild(L"{C=1}"));
  EXPECT_TRUE(LastLineIs(L"bad name"));
  // A refused name is not kept, so a later ReqCreateGuild cannot pick it up.
  EXPECT_EQ(guild.GetTempGuildName(), L"");
  EXPECT_TRUE(Sent().empty());

  ASSERT_TRUE(guild.ReqPreCreateGuild(L"Va"));
  EXPECT_EQ(guild.GetTempGuildName(), L"Va");
  // No emblem chosen yet.
  EXPECT_FALSE(guild.ReqCreateGuild());
  // 0x105 does not fit one byte; its low byte 05 is what ends the second packet.
  guild.SetTempGuildEmblem(0x105);
  ASSERT_TRUE(guild.ReqCreateGuild());
  ASSERT_EQ(Sent().size(), 2u);
  // Both packets carry the name as its length 2 and two bytes per letter. Command 15 belongs to
  // the check, command 01 to the creation.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 15 02 00 00 00 56 00 61 00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 01 02 00 00 00 56 00 61 00 05"));
}

TEST_F(GuildMgrTest, InvitationsNeedAWorldAndAGroundThatTakesThem) {
  FakePilotRegistry registry;
  FakeActionPilot me;
  me.name = L"me";
  FakeActionPilot other;
  other.guid = GuidOf(L'2');
  other.name = L"bo";
  registry.pilots[other.guid] = &other;
  // Without a world both invitations are refused silently, so no line is expected either. The
  // refusals after this do log a reason.
  EXPECT_FALSE(guild.ReqJoinGuildByName(L"bo"));
  EXPECT_FALSE(guild.ReqJoinGuildByGuid(GuidOf(L'2')));
  EXPECT_TRUE(Lines().empty());

  FakeActionWorld world;
  // Without the player's own character the invitation by GUID is refused.
  EXPECT_FALSE(guild.ReqJoinGuildByGuid(GuidOf(L'2')));
  EXPECT_TRUE(LastLineIs(L"not to yourself"));
  registry.player = &me;
  EXPECT_FALSE(guild.ReqJoinGuildByName(L"me"));
  EXPECT_TRUE(LastLineIs(L"not to yourself"));
  // Either ground attribute blocks both ways of inviting; the same calls succeed once it is 0.
  for (const int32_t attr : {3, 35}) {
    world.attr = attr;
    EXPECT_FALSE(guild.ReqJoinGuildByName(L"bo")) << attr;
    EXPECT_TRUE(LastLineIs(L"not here")) << attr;
    EXPECT_FALSE(guild.ReqJoinGuildByGuid(GuidOf(L'2'))) << attr;
  }
  EXPECT_TRUE(Sent().empty());

  world.attr = 0;
  ASSERT_TRUE(guild.ReqJoinGuildByName(L"bo"));
  EXPECT_TRUE(LastLineIs(L"invited bo"));
  ASSERT_TRUE(guild.ReqJoinGuildByGuid(GuidOf(L'2')));
  EXPECT_TRUE(LastLineIs(L"invited bo"));
  // The chat contacts' name comes before the pilot's.
  QdChatMgrClient::Instance().AddUserInfo(2, L"bob", GuidOf(L'2'));
  // The name is needed just for the chat line. The contact list says "bob" and the pilot says
  // "bo", so the logged name shows which source was asked first.
  ASSERT_TRUE(guild.ReqJoinGuildByGuid(GuidOf(L'2')));
  EXPECT_TRUE(LastLineIs(L"invited bob"));
  ASSERT_EQ(Sent().size(), 3u);
  // An invitation by name sends command 05 with the text, one by GUID sends command 04 with the
  // sixteen bytes.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 05 02 00 00 00 62 00 6F 00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 04 " + Guid("22")));
}

// A notice needs four things at once: the option switched on, a guild record, an update instead of
// a full list, and a member who was offline before. The steps leave out one of them at a time
// before the case that counts.
TEST_F(GuildMgrTest, MembersComingOnlineAreAnnouncedWhenTheOptionIsOn) {
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("11", "61", "01", "00 00"), false));
  QdOption::Instance().SetValue("ETC", "NOTIFY_GUILD", 1, nullptr);
  // No guild record yet: no notice.
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "05 00"), true));
  EXPECT_EQ(chat.NotifyCount(), 0u);
  HaveGuild();
  // Puts the member offline again, so that the full list after it brings a real change from
  // offline to online and still adds no notice.
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "00 00"), true));
  // Going offline, and a full list, announce nothing.
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("11", "61", "01", "05 00"), false));
  EXPECT_EQ(chat.NotifyCount(), 0u);
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "00 00"), true));
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "06 00"), true));
  // The option belongs to a shared object, so it is switched off before the assertion, which would
  // leave the test on failure. It also sets up the last part, where the same change gives no
  // notice.
  QdOption::Instance().SetValue("ETC", "NOTIFY_GUILD", 0, nullptr);
  ASSERT_EQ(chat.NotifyCount(), 1u);
  EXPECT_EQ(chat.GetNotifyGuid(), GuidOf(L'1'));
  // Takes the one notice out, so that the final count of 0 speaks for the switched-off option.
  chat.PopNotifyList();
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "00 00"), true));
  ASSERT_TRUE(Read("01 00 00 00 " + Member("11", "61", "01", "06 00"), true));
  EXPECT_EQ(chat.NotifyCount(), 0u);
}

TEST_F(GuildMgrTest, ClearLeavesNoGuildAndTheDefaultInventory) {
  EXPECT_FALSE(guild.HaveGuildInventory());
  // The size table tells how many of a container's 36 slots the guild
  // lacks; by default all of them.
  SGuildBasicInfo info;
  info.guild = GuidOf(L'9');
  info.mark = 3;
  guild.SetBasicInfo(info);
  EXPECT_FALSE(guild.HaveGuildInventory());
  // A value of 24 leaves 36 - 24 = 12 slots, the number GetMaxIDX reports. With the default 36
  // nothing is left, so a guild alone does not mean an inventory.
  info.invSizes[1] = 24;
  guild.SetBasicInfo(info);
  EXPECT_TRUE(guild.HaveGuildInventory());
  EXPECT_EQ(guild.GetGuildInventory().GetMaxIDX(1), 12);
  // The number is larger than 32 bits can hold, so it shows that the experience keeps its full
  // width. A negative value becomes 0.
  guild.SetGuildExp(12345678901);
  EXPECT_EQ(guild.GetGuildExp(), 12345678901);
  guild.SetGuildExp(-5);
  EXPECT_EQ(guild.GetGuildExp(), 0);
  guild.SetGuildListMode(2);
  guild.SetTempGuildEmblem(4);
  ASSERT_TRUE(guild.ReqPreCreateGuild(L"Va"));
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("11", "61", "01", "05 00"), false));

  // Before this call the record, inventory, experience, list mode, emblem, name and members were
  // set to something other than their defaults, apart from the experience, already back at 0. The
  // checks below would otherwise pass without Clear doing anything.
  guild.Clear();
  EXPECT_FALSE(guild.HaveGuild());
  EXPECT_FALSE(guild.HaveGuildInventory());
  EXPECT_EQ(guild.GetGuildInventory().GetMaxIDX(1), 0);
  // The cleared list mode is 1 and the cleared emblem -1, not 0, so -1 is the mark for no emblem
  // chosen.
  EXPECT_EQ(guild.GetGuildListMode(), 1);
  EXPECT_EQ(guild.GetTempGuildEmblem(), -1);
  EXPECT_EQ(guild.GetTempGuildName(), L"");
  EXPECT_EQ(guild.GetMarkNo(), 0);
  SGuildMember member;
  EXPECT_FALSE(guild.GetMemberInfo(GuidOf(L'1'), member));
}

}  // namespace

namespace {

TEST_F(GuildMgrTest, OnlyAGuildMasterBuysSkills) {
  FakePilotRegistry registry;
  FakeUnit unit;
  FakeActionPilot me;
  unit.SetID(GuidOf(L'5'));
  // No guild, no player unit, not a member, not a master, skill 0.
  EXPECT_FALSE(guild.SendBuyGuildSkill(0x01020304));
  // From here one condition is added per step: the guild, the player's unit, membership, grade 1
  // instead of 2, and finally a skill other than 0. Each call before the last one must fail
  // without a packet.
  HaveGuild();
  EXPECT_FALSE(guild.SendBuyGuildSkill(0x01020304));
  me.unit = &unit;
  registry.player = &me;
  EXPECT_FALSE(guild.SendBuyGuildSkill(0x01020304));
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("55", "6D", "02", "01 00"), false));
  EXPECT_FALSE(guild.SendBuyGuildSkill(0x01020304));
  ASSERT_TRUE(Read("00 01 00 00 00 " + Member("55", "6D", "01", "01 00"), false));
  EXPECT_FALSE(guild.SendBuyGuildSkill(0));
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(guild.SendBuyGuildSkill(0x01020304));
  ASSERT_EQ(Sent().size(), 1u);
  // The skill goes out low byte first, so 0x01020304 becomes 04 03 02 01, followed by a single 01.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 20 04 03 02 01 01"));
}

}  // namespace

namespace {

// Command 29: the guild's emporia record of 27 bytes, whole or cut.
TEST_F(GuildMgrTest, TheEmporiaRecordAnswerReplacesTheRecordOnlyWhenWhole) {
  HaveGuild();
  // Emporia 7..., join value 5, state 1, a byte, battle time 0x0102.
  Kt::Stream whole = Packet("1D 01 " + Guid("77") + "05 01 00 02 01 00 00 00 00 00 00");
  // After 1D and 01 come sixteen bytes of GUID and eleven more, 27 in all. The bytes 02 01 give
  // the battle time 0x0102.
  ASSERT_TRUE(guild.Recv_GuildAnswer(whole));
  EXPECT_EQ(guild.GetEmporiaInfo().emporia, GuidOf(L'7'));
  EXPECT_EQ(guild.GetEmporiaInfo().joinValue, 5);
  EXPECT_EQ(guild.GetEmporiaInfo().state, 1);
  EXPECT_EQ(guild.GetEmporiaInfo().battleTime, 0x0102);
  // A record one byte short changes nothing: the battle stays joinable.
  Kt::Stream cut = Packet("1D 01 " + Guid("88") + "00 00 00 00 00 00 00 00 00 00");
  // This record has 26 bytes. Its GUID and state could be read in full, but the old GUID 7... and
  // state 1 must stay, so the record is replaced as a whole or not at all.
  EXPECT_FALSE(guild.Recv_GuildAnswer(cut));
  EXPECT_EQ(guild.GetEmporiaInfo().emporia, GuidOf(L'7'));
  EXPECT_EQ(guild.GetEmporiaInfo().state, 1);
}

}  // namespace
