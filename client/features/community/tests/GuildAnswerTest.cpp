// The guild answers (50102) that change who belongs to the guild, what it
// has and what the player is told, from bytes written by hand: a guild
// made, a character joining, leaving, expelled or left by a destroyed
// guild, the name check and the creation test, the emporia challenge, the
// level-up and the guild inventory made and changed.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Sent;
using friendtest::Zeros;

class CountingSkillTree : public ISkillTreePort {
 public:
  void Reanalyse(CUnit&) override { ++rebuilt; }
  void ResetNodeValues() override {}
  bool SetNodeValue(int32_t, int32_t) override { return false; }
  void SetRemainSkillPoint(int32_t) override {}
  bool FindBasicComboAlarm(int32_t, int32_t, int32_t, ScriptObject&) override { return false; }
  int rebuilt = 0;
};

// Guild 9..., the one-letter name "V", mark 3, flag 0.
const std::string kBrief = Guid("99") + "01 00 00 00 56 00 03 00 ";

// A member record: the character, a one-letter name, grade 2, level 7,
// class 3, on map 5, channel 1, no house.
std::string MemberRecord(const char* guidByte, const char* letter) {
  return Guid(guidByte) + "01 00 00 00 " + letter + " 00 02 07 00 03 05 00 00 00 " + Guid("00") + "01 00 " +
         Zeros(6);
}

// The guild's record: guild 9..., owner 1..., name "V", the level, the
// inventory tables at their defaults, no authority.
std::string BasicInfo(const char* level) {
  std::string tables;
  for (int type = 1; type <= 20; ++type) {
    char entry[8];
    std::snprintf(entry, sizeof(entry), "%02X 24 ", type);
    tables += entry;
  }
  std::string extensions;
  for (int type = 1; type <= 20; ++type) {
    char entry[8];
    std::snprintf(entry, sizeof(entry), "%02X 00 ", type);
    extensions += entry;
  }
  return Guid("99") + Guid("11") + "01 00 00 00 56 00 " + "00 00 " + level + " 00 " + Zeros(8 + 1 + 4 + 200 + 8) +
         tables + extensions + Zeros(4);
}

// One item-change event: the kind, no flags or GUIDs, the item after (GUID
// 7..., the item number, one piece) at its place, nothing before, the
// payload.
std::string Event(const char* kind, const char* itemNo, const char* place, const std::string& payload) {
  const std::string after = Guid("77") + itemNo + " 01 00 00 00 00 00 00 00 " + place + " 00 00 00 ";
  const std::string before = Zeros(16 + 4 + 2 + 1 + 4 + 1) + "00 00 00 00 00 ";
  return std::string(kind) + " 00 00 00 " + Zeros(8 + 32) + after + before + payload;
}

class GuildAnswerTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    // The random quest button lives in the program's window manager: made
    // before the test's, it does not take the window globals over later.
    XUI::CXUI_Manager::Instance();
    FriendTest::SetUp();
    QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
    ASSERT_TRUE(Load(R"(<XUI><FORM ID="SFRM_GUILD_INVENTORY" W="10" H="10"/><FORM ID="SFRM_GUILD_SETTING" W="10" H="10"/>
      <FORM ID="FRM_GUILDWAR" W="10" H="10"/></XUI>)"));
    for (const int32_t number :
         {400547, 400550, 400551, 400552, 400553, 400554, 400558, 400810, 400819, 400837, 400840, 400845, 400846,
          400847, 401071, 401078, 403078, 403408, 201506, 20025, 700077, 700079, 700080, 700081, 700082, 700084, 700085,
          700086, 700087, 700088, 700089, 700106, 700140, 700403, 71001, 71003, 71041, 71044, 71577, 71578, 71579, 3075}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    texts.SetText(400809, L"level %d");
    texts.SetText(400476, L"welcome to #GUILD#");
    texts.SetText(71056, L"#YEAR#-#MONTH#-#DAY#");
    texts.SetText(71057, L"#HOUR#:#MIN#");
    texts.SetText(71002, L"#CHALLENGE_POINT# points until #DAY#");
    me.SetID(GuidOf(L'1'));
    me.SetGuildGuid(GuidOf(L'9'));
    myPilot.unit = &me;
    myPilot.name = L"a";
    registry.player = &myPilot;
    registry.pilots[GuidOf(L'1')] = &myPilot;
    other.SetID(GuidOf(L'2'));
    other.SetGuildGuid(GuidOf(L'9'));
    otherPilot.unit = &other;
    registry.pilots[GuidOf(L'2')] = &otherPilot;
    // A name some other test left among the contacts would keep ours out.
    for (const wchar_t* name : {L"ga", L"gb", L"c"}) {
      Kt::GUID left;
      if (QdChatMgrClient::Instance().NameToGuid(name, left)) QdChatMgrClient::Instance().RemoveUserByGuid(left);
    }
    savedTree = Ports().skillTree;
    Ports().skillTree = &tree;
  }
  void TearDown() override {
    Ports().skillTree = savedTree;
    guild.Clear();
    FriendTest::TearDown();
  }

  bool Answer(const std::string& hex) {
    Kt::Stream packet = Packet(hex);
    return guild.Recv_GuildAnswer(packet);
  }
  // Guild 9... owned by the character, with the player (of the grade) and
  // b (grade 2) online.
  void InGuild(wchar_t owner, uint8_t myGrade = 0) {
    SGuildBasicInfo info;
    info.guild = GuidOf(L'9');
    info.owner = GuidOf(owner);
    info.name = L"V";
    guild.SetBasicInfo(info);
    guild.RemoveMember(GuidOf(L'1'));
    for (const auto& [digit, name, grade] : {std::tuple{L'1', L"ga", int{myGrade}}, std::tuple{L'2', L"gb", 2}}) {
      SGuildMember member;
      member.character = GuidOf(digit);
      member.name = name;
      member.grade = static_cast<uint8_t>(grade);
      member.location.iIndex = 5;
      guild.AddMember(member);
    }
  }
  // The system window holds a few dozen lines: each case starts it empty.
  void ClearLines() {
    dynamic_cast<XUI::CXUI_List*>(manager->FindActive(L"SysChatOut")->GetControl(L"LST_ALL"))->ClearList();
  }
  // The newest line's text, behind its colour and sender marks.
  std::wstring Told() {
    const std::vector<std::wstring> lines = Lines();
    if (lines.empty()) return std::wstring();
    const size_t marks = lines.back().rfind(L"/}");
    return marks == std::wstring::npos ? lines.back() : lines.back().substr(marks + 2);
  }
  bool IsContact(wchar_t digit) {
    std::wstring name;
    return QdChatMgrClient::Instance().GuidToName(GuidOf(digit), name);
  }

  QdClientGuildMgr guild;
  FakePilotRegistry registry;
  QdPlayer me;
  FakeActionPilot myPilot;
  QdPlayer other;
  FakeActionPilot otherPilot;
  CountingSkillTree tree;
  ISkillTreePort* savedTree = nullptr;
};

// Every refusal, and every answer that only has the player told, shows its
// text; nothing is sent and the guild stays. The guild NPC's answers come
// to the log: no NPC is talked to.
TEST_F(GuildAnswerTest, RefusalsAndPlainAnswersShowTheirText) {
  InGuild(L'1');
  const struct {
    const char* hex;
    int32_t text;  // 0: nothing is shown
  } cases[] = {
      {"01 11", 700106}, {"01 05", 400551},                   // creation
      {"15 01", 400550}, {"15 0E", 400553}, {"15 0F", 400554}, {"15 10", 400547}, {"15 11", 700106},
      {"15 03", 400551},                                      // name check
      {"22 01", 400837}, {"22 0E", 400553}, {"22 02", 400554},  // creation test
      {"06 02", 400847}, {"06 09", 400847}, {"06 0C", 700077}, {"06 19", 400845}, {"06 05", 0},
      {"1C 08", 700080}, {"1C 0D", 71003}, {"1C 0E", 71044}, {"1C 0F", 71577}, {"1C 15", 71041},
      {"1C 1E", 71579}, {"1C 20", 71578}, {"1C 02", 0},       // emporia challenge
      {"1F 0B", 0}, {"1F 0C", 400819}, {"38 15", 400840}, {"1F 03", 400810},  // level-up
      {"2F 0E", 401078}, {"2F 0F", 403078}, {"2F 02", 0},     // inventory made
      {"33 09", 403408}, {"33 0F", 403078}, {"33 1E", 201506}, {"33 1F", 20025}, {"33 02", 0},
  };
  for (const auto& c : cases) {
    ClearLines();
    EXPECT_TRUE(Answer(c.hex)) << c.hex;
    if (c.text == 0) {
      EXPECT_TRUE(Lines().empty()) << c.hex;
    } else {
      ASSERT_EQ(Lines().size(), 1u) << c.hex;
      EXPECT_EQ(Told(), L"T" + std::to_wstring(c.text)) << c.hex;
    }
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(guild.HaveGuild());
  EXPECT_EQ(tree.rebuilt, 0);
}

// A refused leave, kick or destroy names a character first; whoever it is,
// it stays in the guild, among the contacts, and the player keeps the
// guild's skills.
TEST_F(GuildAnswerTest, RefusedExitsKeepTheCharacter) {
  InGuild(L'1');
  const struct {
    const char* head;
    const char* guid;
    int32_t text;
  } cases[] = {
      {"07 00", "11", 700079}, {"0D 02", "22", 700082}, {"0E 09", "11", 700082}, {"0E 04", "11", 400558},
      {"07 08", "11", 700080}, {"0D 0A", "11", 700081}, {"0E 0B", "11", 700403}, {"07 18", "11", 700140},
      {"0D 19", "22", 400845}, {"0E 1A", "11", 400846}, {"07 05", "11", 0},
  };
  for (const auto& c : cases) {
    const size_t before = Lines().size();
    EXPECT_TRUE(Answer(std::string(c.head) + " " + Guid(c.guid))) << c.head;
    if (c.text != 0) {
      EXPECT_EQ(Told(), L"T" + std::to_wstring(c.text)) << c.head;
    } else {
      EXPECT_EQ(Lines().size(), before) << c.head;
    }
  }
  SGuildMember member;
  EXPECT_TRUE(guild.GetMemberInfo(GuidOf(L'2'), member));
  EXPECT_TRUE(IsContact(L'1'));
  EXPECT_TRUE(IsContact(L'2'));
  EXPECT_EQ(me.GetGuildGuid(), GuidOf(L'9'));
  EXPECT_EQ(tree.rebuilt, 0);
  // The character is read for every result.
  EXPECT_FALSE(Answer("07 08 " + Guid("11").substr(0, 45)));
}

TEST_F(GuildAnswerTest, AnotherMembersExitRemovesItAndTellsWhoLeftOrWasExpelled) {
  InGuild(L'1');
  const struct {
    const char* head;
    const wchar_t* line;  // null: nothing is shown
  } cases[] = {{"0D 03", L"bT700089"}, {"07 03", L"bT700088"}, {"0E 03", nullptr}};
  for (const auto& c : cases) {
    InGuild(L'1');
    other.SetGuildGuid(GuidOf(L'9'));
    const size_t before = Lines().size();
    ASSERT_TRUE(Answer(std::string(c.head) + " " + Guid("22") + "01 00 00 00 62 00")) << c.head;
    SGuildMember member;
    EXPECT_FALSE(guild.GetMemberInfo(GuidOf(L'2'), member)) << c.head;
    EXPECT_FALSE(IsContact(L'2')) << c.head;
    EXPECT_EQ(other.GetGuildGuid(), Kt::GUID::NullData()) << c.head;
    if (c.line != nullptr) {
      EXPECT_EQ(Told(), c.line) << c.head;
    } else {
      EXPECT_EQ(Lines().size(), before) << c.head;
    }
  }
  EXPECT_TRUE(guild.HaveGuild());
  EXPECT_EQ(tree.rebuilt, 0);
  // A character cut short leaves the member.
  InGuild(L'1');
  EXPECT_FALSE(Answer("0D 03 " + Guid("22").substr(0, 45)));
  SGuildMember member;
  EXPECT_TRUE(guild.GetMemberInfo(GuidOf(L'2'), member));
}

// The player left, was expelled or saw the guild destroyed: the guild is
// gone with its windows, the player's guild skills with it, and the player
// is told; the guild inventory's close finds no guild left to name.
TEST_F(GuildAnswerTest, ThePlayersOwnExitClearsTheGuildAndClosesItsWindows) {
  const struct {
    const char* command;
    const wchar_t* line;
  } cases[] = {{"07", L"T700085"}, {"0D", L"T700084"}, {"0E", L"T700086"}};
  for (const auto& c : cases) {
    InGuild(L'1');
    me.SetGuildGuid(GuidOf(L'9'));
    manager->Activate(L"SFRM_GUILD_INVENTORY", false, L"");
    manager->Activate(L"SFRM_GUILD_SETTING", false, L"");
    const int rebuilt = tree.rebuilt;
    ASSERT_TRUE(Answer(std::string(c.command) + " 01 " + Guid("11"))) << c.command;
    EXPECT_FALSE(guild.HaveGuild()) << c.command;
    SGuildMember member;
    EXPECT_FALSE(guild.GetMemberInfo(GuidOf(L'2'), member)) << c.command;
    EXPECT_EQ(me.GetGuildGuid(), Kt::GUID::NullData()) << c.command;
    EXPECT_FALSE(IsContact(L'1')) << c.command;
    EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_INVENTORY"), nullptr) << c.command;
    EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_SETTING"), nullptr) << c.command;
    EXPECT_EQ(Told(), c.line) << c.command;
    EXPECT_EQ(tree.rebuilt, rebuilt + 1) << c.command;
  }
  EXPECT_TRUE(Sent().empty());

  // Result 3 naming the player clears the guild without a word; result 1
  // naming someone else only takes that character's guild.
  InGuild(L'1');
  size_t before = Lines().size();
  ASSERT_TRUE(Answer("07 03 " + Guid("11")));
  EXPECT_FALSE(guild.HaveGuild());
  EXPECT_EQ(Lines().size(), before);
  InGuild(L'1');
  other.SetGuildGuid(GuidOf(L'9'));
  before = Lines().size();
  ASSERT_TRUE(Answer("0E 01 " + Guid("22")));
  EXPECT_TRUE(guild.HaveGuild());
  EXPECT_EQ(other.GetGuildGuid(), Kt::GUID::NullData());
  SGuildMember member;
  EXPECT_TRUE(guild.GetMemberInfo(GuidOf(L'2'), member));
  EXPECT_EQ(Lines().size(), before);
}

TEST_F(GuildAnswerTest, ANewGuildAsksForItsDataWhenItIsThePlayers) {
  me.SetGuildGuid(Kt::GUID());
  ASSERT_TRUE(Answer("01 01 " + Guid("11") + kBrief));
  SGuildBrief brief;
  ASSERT_TRUE(guild.FindGuildBrief(GuidOf(L'9'), brief));
  EXPECT_EQ(brief.name, L"V");
  EXPECT_EQ(brief.mark, 3);
  EXPECT_EQ(me.GetGuildGuid(), GuidOf(L'9'));
  EXPECT_EQ(Told(), L"T400552");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 03 " + Guid("99")));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 02 " + Guid("99")));

  // Another character's guild is only remembered over it.
  Sent().clear();
  other.SetGuildGuid(Kt::GUID());
  const size_t before = Lines().size();
  ASSERT_TRUE(Answer("01 01 " + Guid("22") + Guid("88") + "01 00 00 00 57 00 00 00 "));
  EXPECT_EQ(other.GetGuildGuid(), GuidOf(L'8'));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Lines().size(), before);
  // A brief cut short keeps nothing.
  EXPECT_FALSE(Answer("01 01 " + Guid("22") + Guid("66") + "01 00 00 00 57 00 00"));
  EXPECT_FALSE(guild.FindGuildBrief(GuidOf(L'6'), brief));
}

TEST_F(GuildAnswerTest, JoiningAsksForTheGuildAndEndsTheApplication) {
  me.SetGuildGuid(Kt::GUID());
  guild.SetEntranceApplication(0, GuidOf(L'9'), 100);
  ASSERT_TRUE(guild.HaveEntranceApplication());
  manager->Activate(L"FRM_GUILDWAR", false, L"");
  ASSERT_TRUE(Answer("06 01 " + Guid("11") + kBrief));
  EXPECT_EQ(me.GetGuildGuid(), GuidOf(L'9'));
  EXPECT_FALSE(guild.HaveEntranceApplication());
  EXPECT_EQ(manager->FindOpen(L"FRM_GUILDWAR"), nullptr);
  EXPECT_EQ(Told(), L"welcome to V");
  EXPECT_EQ(tree.rebuilt, 1);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 03 " + Guid("99")));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 02 " + Guid("99")));

  // With the guild's data here already nobody is warned.
  InGuild(L'1');
  const size_t before = Lines().size();
  ASSERT_TRUE(Answer("06 01 " + Guid("11") + kBrief));
  EXPECT_EQ(Lines().size(), before);

  // A new member of the player's guild: told and listed, a contact as it
  // is online.
  ASSERT_TRUE(Answer("06 03 " + MemberRecord("33", "63")));
  SGuildMember member;
  ASSERT_TRUE(guild.GetMemberInfo(GuidOf(L'3'), member));
  EXPECT_EQ(member.level, 7);
  EXPECT_EQ(Told(), L"cT700087");
  EXPECT_TRUE(IsContact(L'3'));
  QdChatMgrClient::Instance().RemoveUserByGuid(GuidOf(L'3'));
}

// 2024-05-07 07:08 in 100 ns since 1601; the challenge closes a day
// before. A cost of 50000 copper is 5 points.
const std::string kChallenged = Guid("77") + "05 02 00 00 08 79 4B 4D A0 DA 01 " + Zeros(8) + "50 C3 00 00 00 00 00 00";

TEST_F(GuildAnswerTest, TheEmporiaChallengeTellsWhenItCloses) {
  InGuild(L'1');
  ASSERT_TRUE(Answer("1C 01 " + kChallenged));
  EXPECT_EQ(guild.GetEmporiaInfo().state, 2);
  EXPECT_EQ(Told(), L"5 points until 2024-05-06 07:08");
  // Open for a challenge.
  ASSERT_TRUE(Answer("1C 01 " + Guid("77") + "05 00 00 " + Zeros(8 + 8 + 8)));
  EXPECT_EQ(Told(), L"T71001");
  // Result 28 only shows the record.
  const size_t before = Lines().size();
  ASSERT_TRUE(Answer("1C 1C " + kChallenged));
  EXPECT_EQ(guild.GetEmporiaInfo().state, 2);
  EXPECT_EQ(Lines().size(), before);
  // Without its cost the answer changes nothing.
  EXPECT_FALSE(Answer("1C 01 " + Guid("66") + "05 00 00 " + Zeros(8 + 8 + 7)));
  EXPECT_EQ(guild.GetEmporiaInfo().emporia, GuidOf(L'7'));
  // Without a player there is nobody to tell the date.
  registry.player = nullptr;
  ASSERT_TRUE(Answer("1C 01 " + kChallenged));
  EXPECT_EQ(Lines().size(), before);
}

// Every handled answer refreshes the guild window, and with it the emporia
// board's withdraw button by the relation the guild keeps, whether the answer
// brought a new emporia record or not; an answer that ends early refreshes nothing.
TEST_F(GuildAnswerTest, AHandledAnswerSetsTheWithdrawButtonByTheKeptRelation) {
  struct ThrowButton {
    explicit ThrowButton(std::vector<int>& kTold) {
      GuildSeams::Get().setThrowButton = [&kTold](uint8_t byRelation) { kTold.push_back(byRelation); };
    }
    ~ThrowButton() { GuildSeams::Get().setThrowButton = nullptr; }
  };
  std::vector<int> told;
  const ThrowButton button(told);
  InGuild(L'1');
  guild.GetEmporiaInfo().state = 4;
  const struct {
    std::string hex;
    bool bHandled;
    std::vector<int> kTold;
  } cases[] = {
      {"15 01", true, {4}},                                                             // a refusal
      {"1C 01 " + kChallenged, true, {2}},                                              // a new record
      {"1C 01 " + Guid("66") + "05 00 00 " + Zeros(8 + 8 + 7), false, {}},              // cut
      {"1D 01 " + Guid("77") + "02 04 00 " + Zeros(8), true, {4}},                      // the record alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    told.clear();
    EXPECT_EQ(Answer(c.hex), c.bHandled);
    EXPECT_EQ(told, c.kTold);
  }
}

TEST_F(GuildAnswerTest, ALevelUpStoresTheGuildAndTellsItsLevel) {
  InGuild(L'2');
  // Raised by b: the player reads the new level.
  ASSERT_TRUE(Answer("1F 01 " + Guid("22") + BasicInfo("03")));
  EXPECT_EQ(guild.GetGuildLevel(), 3);
  EXPECT_EQ(guild.GetGuildName(), L"V");
  EXPECT_EQ(Told(), L"level 3");
  // Raised by the player, a master: the guild NPC answers instead, with
  // the level's result text (none in these tables).
  const size_t before = Lines().size();
  ASSERT_TRUE(Answer("38 01 " + Guid("11") + BasicInfo("04")));
  EXPECT_EQ(guild.GetGuildLevel(), 4);
  EXPECT_EQ(Lines().size(), before);
  EXPECT_FALSE(Answer("1F 01 " + Guid("11") + BasicInfo("05").substr(3)));
  EXPECT_EQ(guild.GetGuildLevel(), 4);
}

TEST_F(GuildAnswerTest, AMadeInventoryTakesItsSlotsAndAuthorities) {
  InGuild(L'1');
  ASSERT_FALSE(guild.HaveGuildInventory());
  // Type 1 lacks 12 of its 36 slots, type 2 all; type 1 has 2 more; deposit
  // authority 1, withdrawal 2.
  const std::string sizes = "01 0C 02 24 " + Zeros(36);
  const std::string extensions = "01 02 " + Zeros(38);
  ASSERT_TRUE(Answer("2F 01 " + sizes + extensions + "00 01 00 02"));
  EXPECT_TRUE(guild.HaveGuildInventory());
  EXPECT_EQ(guild.GetGuildInventory().GetMaxIDX(1), 26);
  EXPECT_EQ(guild.GetInvAuthorityIn(), 1);
  EXPECT_EQ(guild.GetInvAuthorityOut(), 2);
  EXPECT_EQ(Told(), L"T401071");
  // A member below master grade hears nothing; a cut answer keeps the
  // authorities.
  InGuild(L'2', 3);
  const size_t before = Lines().size();
  ASSERT_TRUE(Answer("2F 01 " + sizes + extensions + "00 01 00 02"));
  EXPECT_EQ(Lines().size(), before);
  EXPECT_FALSE(Answer("2F 01 " + sizes + extensions + "00 00 00"));
  EXPECT_EQ(guild.GetInvAuthorityOut(), 2);
}

// 51: who moved what, then the item changes; the change of kind 99 carries
// the inventory's gold.
TEST_F(GuildAnswerTest, InventoryChangesAreAppliedAndAFailedOneAsksAgain) {
  InGuild(L'1');
  const std::string made = "2F 01 01 00 " + Zeros(38) + Zeros(40) + Zeros(4);
  ASSERT_TRUE(Answer(made));
  ASSERT_TRUE(guild.HaveGuildInventory());
  const std::string gold = Event("63", "00 00 00 00", "00 00", "08 00 00 00 40 42 0F 00 00 00 00 00");
  const std::string item = Event("01", "E8 03 00 00", "01 04", "00 00 00 00");
  ASSERT_TRUE(Answer("33 01 01 00 00 00 61 00 02 00 00 00 " + gold + item));
  EXPECT_EQ(guild.GetGuildInventory().GetMoney(), 1000000);
  QdBase_Item read;
  ASSERT_EQ(guild.GetGuildInventory().GetItem(SItemPos(1, 4), read), 0);
  EXPECT_EQ(read.ItemNo(), 1000);

  // A change to a container the inventory does not have: the answer fails
  // and type 99's container is asked for again.
  Sent().clear();
  const std::string lost = Event("01", "E9 03 00 00", "63 00", "00 00 00 00");
  EXPECT_FALSE(Answer("33 01 01 00 00 00 62 00 01 00 00 00 " + lost));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 31 " + Guid("99") + "63"));
  // Without a player the window closes with a warning.
  registry.player = nullptr;
  Sent().clear();
  manager->Activate(L"SFRM_GUILD_INVENTORY", false, L"");
  EXPECT_FALSE(Answer("33 01 01 00 00 00 62 00 01 00 00 00 " + lost));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_INVENTORY"), nullptr);
  EXPECT_EQ(Told(), L"T3075");
  // A list that ends early is read on: its event, short of its last two
  // bytes, still applies its item.
  EXPECT_TRUE(Answer("33 01 01 00 00 00 62 00 01 00 00 00 " + item.substr(0, item.size() - 6)));
  ASSERT_EQ(guild.GetGuildInventory().GetItem(SItemPos(1, 4), read), 0);
  EXPECT_EQ(read.ItemNo(), 1000);
  EXPECT_EQ(guild.GetGuildInventory().GetMoney(), 1000000);
}

// 49: an opened container replaces what the inventory held of it.
TEST_F(GuildAnswerTest, AnOpenedContainerReplacesItsItems) {
  InGuild(L'1');
  ASSERT_TRUE(Answer("2F 01 01 00 " + Zeros(38) + Zeros(40) + Zeros(4)));
  const std::string item = Event("01", "E8 03 00 00", "01 04", "00 00 00 00");
  ASSERT_TRUE(Answer("33 01 01 00 00 00 61 00 01 00 00 00 " + item));
  QdBase_Item read;
  ASSERT_EQ(guild.GetGuildInventory().GetItem(SItemPos(1, 4), read), 0);
  ASSERT_TRUE(Answer("31 01 01 00 00 00 00 00 00 05 00 00 00 00 00 00 00"));
  EXPECT_NE(guild.GetGuildInventory().GetItem(SItemPos(1, 4), read), 0);
  EXPECT_EQ(guild.GetGuildInventory().GetMoney(), 5);
}

}  // namespace

namespace {

// A member list whose member has a name of 25 characters is read whole,
// the other members with it.
TEST_F(GuildAnswerTest, AMemberListWithALongNameIsKept) {
  std::string longName = "19 00 00 00 ";
  for (int i = 0; i < 25; ++i) longName += "4C 00 ";
  const std::string longMember = Guid("44") + Guid("44") + longName + "02 07 00 03 " + Zeros(20 + 2 + 6);
  // One record of grade names: guild 9..., block 0, five empty names, a time.
  const std::string grades = "01 " + Guid("99") + "00 " + Zeros(5 * 4) + Zeros(4);
  ASSERT_TRUE(Answer("02 01 " + grades + "02 00 00 00 " + Guid("33") + MemberRecord("33", "63") + longMember));
  SGuildMember member;
  ASSERT_TRUE(guild.GetMemberInfo(GuidOf(L'4'), member));
  EXPECT_EQ(member.name, std::wstring(25, L'L'));
  EXPECT_TRUE(guild.GetMemberInfo(GuidOf(L'3'), member));
}

}  // namespace
