// The guild's script functions on the program's script state.
#include "client/features/community/lwGuild.h"

#include <gtest/gtest.h>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/GuildMarkChange.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr const char* kGuildLayout = R"(<XUI>
  <FORM ID="SFRM_MAIN_GUILD" W="200" H="100"><FORM ID="FRM_NAME" W="100" H="20"/><FORM ID="FRM_LEVEL" W="100" H="20"/>
    <LIST ID="LST_GUILD_LIST" W="200" H="60" ELEMENT_ID="SFRM_GUILD_HELP"/></FORM>
  <FORM ID="SFRM_GUILD_HELP" W="200" H="100"/>
  <FORM ID="FRM_GUILD_EMBLEM_SELECT1" W="200" H="100"/>
  <MSG_BOX ID="OK_CANCEL_GUILD_MARK_CHANGE1" W="200" H="108"><IMG ID="IMG_MARK" W="32" H="32"/></MSG_BOX>
</XUI>)";

class GuildScriptTest : public friendtest::FriendTest {
 protected:
  // The base set-up runs first, as the layout and texts are loaded through what the fixture
  // inherits. The settings and both installs come before Init, and the tests call script functions
  // only after it. The guild manager is one instance for the whole process, so it is emptied
  // before the player is put in place.
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kGuildLayout));
    texts.SetText(400562, L"no guild");
    texts.SetText(400222, L"no level");
    QdClientGuildMgr::Instance().Clear();
    // The same id as the member that JoinGuild adds, which is what makes this player that member
    // and, when asked for, the guild's owner.
    player.SetID(friendtest::GuidOf(L'1'));
    me.unit = &player;
    registry.player = &me;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
  }
  // The script state ends first and the base fixture last. The second Clear keeps guild data out
  // of whichever test uses the shared manager next.
  void TearDown() override {
    QdScripting::Terminate();
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // Runs the expression inside tostring and reads it back from the script global, so a boolean
  // compares as "true" and a number as its digits. A script error is reported without stopping the
  // test, and the text returned is then whatever the global held before.
  std::string Evaluate(const std::string& expression) {
    EXPECT_EQ(friendtest::RunScript("result = tostring(" + expression + ")"), "");
    return friendtest::ScriptGlobal("result");
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

// The cases run in order on one manager, so a refused value must leave the mode of the case before
// it: 3 keeps the 1, 2 is taken, 7 keeps the 2, and 1 is taken again.
TEST_F(GuildScriptTest, TheListModeTakesOnlyItsTwoColumns) {
  const struct {
    const char* mode;
    int32_t kept;
  } cases[] = {{"0", 1}, {"3", 1}, {"2", 2}, {"7", 2}, {"1", 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(friendtest::RunScript(std::string("SetGuildListMode(") + c.mode + ")"), "");
    EXPECT_EQ(QdClientGuildMgr::Instance().GetGuildListMode(), c.kept) << c.mode;
  }
}

TEST_F(GuildScriptTest, WithoutAGuildTheHelpOpensAndTheWindowDrawsNoGuild) {
  EXPECT_EQ(Evaluate("HaveGuild()"), "false");
  EXPECT_EQ(Evaluate("AmIGuildMaster()"), "false");
  EXPECT_EQ(Evaluate("GetMaxGuildMarkCount()"), "105");
  // The call toggles: without a guild the first one opens the help in place of the main window,
  // and the second closes it again.
  ASSERT_EQ(friendtest::RunScript("CallGuildUI()"), "");
  EXPECT_NE(manager->FindOpen(L"SFRM_GUILD_HELP"), nullptr);
  EXPECT_EQ(manager->FindOpen(L"SFRM_MAIN_GUILD"), nullptr);
  ASSERT_EQ(friendtest::RunScript("CallGuildUI()"), "");
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_HELP"), nullptr);
  // Opened by hand, because CallGuildUI does not open this window for a player without a guild.
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_MAIN_GUILD", false, L"");
  ASSERT_NE(window, nullptr);
  // Evaluate takes only text, and a window cannot be written as an expression. The small script
  // function receives it as an argument and leaves the result in a global.
  ASSERT_EQ(friendtest::RunScript("function Draw(window) drawn = tostring(UpdateGuildUI(window)) end"), "");
  CallScript("Draw", lwUIWnd(window));
  EXPECT_EQ(friendtest::ScriptGlobal("drawn"), "true");
  EXPECT_EQ(window->GetControl(L"FRM_NAME")->Text(), L"no guild");
  EXPECT_EQ(window->GetControl(L"FRM_LEVEL")->Text(), L"no level");
}

// The player (character 1) in guild 9 at the grade; character 2 owns
// it unless the player does.
void JoinGuild(uint8_t grade, bool owner) {
  SGuildBasicInfo info;
  info.guild = friendtest::GuidOf(L'9');
  // Ownership and grade are set apart from each other, so grade 0 with another owner is a possible
  // state; the mark test relies on it.
  info.owner = friendtest::GuidOf(owner ? L'1' : L'2');
  QdClientGuildMgr::Instance().SetBasicInfo(info);
  SGuildMember member;
  member.character = friendtest::GuidOf(L'1');
  member.name = L"me";
  member.grade = grade;
  QdClientGuildMgr::Instance().AddMember(member);
}

// The packets are listed in the order of the script calls: level up, inventory, grade change. The
// owner sends three, the grade 1 member one, and the grade 3 member none.
TEST_F(GuildScriptTest, EachRankSendsOnlyWhatItMay) {
  const std::string member = friendtest::Guid("33");
  const struct {
    const char* name;
    uint8_t grade;
    bool owner;
    std::vector<std::string> sent;
  } cases[] = {
      {"owner", 0, true, {"B5 C3 1F 01", "B5 C3 2F 01", "B5 C3 0C " + member + " 04"}},
      {"master", 1, false, {"B5 C3 1F 01"}},
      {"member", 3, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager and the list of sent packets outlive a case. Without both clears a case would
    // start with the previous rank and its packets.
    QdClientGuildMgr::Instance().Clear();
    friendtest::Sent().clear();
    JoinGuild(c.grade, c.owner);
    // The result of the grade change is not kept, so only the packets show whether it was sent.
    // Its argument 4 is the closing 04 of the owner's third packet.
    ASSERT_EQ(friendtest::RunScript("lv = tostring(Send_ReqGuildLvUp()) inv = tostring(Send_ReqGuildInventoryCreate()) "
                                    "SendReqChangeMemberGrade(GUID('" +
                                    std::string(MB(friendtest::GuidOf(L'3').str())) + "'), 4)"),
              "");
    std::vector<vtest::Bytes> expected;
    for (const std::string& hex : c.sent) expected.push_back(vtest::HexBytes(hex));
    EXPECT_EQ(friendtest::Sent(), expected);
    // Level up follows the grade, so 0 and 1 pass; the inventory follows ownership, so grade 1
    // without it gets false.
    EXPECT_EQ(friendtest::ScriptGlobal("lv"), c.grade < 2 ? "true" : "false");
    EXPECT_EQ(friendtest::ScriptGlobal("inv"), c.owner ? "true" : "false");
  }
}

TEST_F(GuildScriptTest, TheNoticeGoesOnlyWhenAMasterChangesIt) {
  JoinGuild(1, false);
  // Sets the current notice to "hi": the length 2 in four bytes, low byte first, then 68 00 and 69
  // 00 for the two letters.
  Kt::Stream answer = friendtest::Packet("0F 01 02 00 00 00 68 00 69 00 " + friendtest::Guid("31"));
  ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(answer));
  // The first call repeats the current notice and sends nothing; the second changes it and
  // accounts for the single packet.
  ASSERT_EQ(friendtest::RunScript("SetGuildNotice(WideString('hi')) SetGuildNotice(WideString('ok'))"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("B5 C3 0F 02 00 00 00 6F 00 6B 00"));
  QdClientGuildMgr::Instance().Clear();
  JoinGuild(3, false);
  ASSERT_EQ(friendtest::RunScript("SetGuildNotice(WideString('ok'))"), "");
  // The count stays at 1: the text differs from the now empty notice, so it is the grade of 3 that
  // holds the packet back.
  EXPECT_EQ(friendtest::Sent().size(), 1u);
}

TEST_F(GuildScriptTest, KicksOwnerChangesAndCreationTestsWithoutTheirTarget) {
  texts.SetText(700091, L"no such member");
  texts.SetText(401086, L"applied already");
  QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
  JoinGuild(0, true);
  EXPECT_EQ(Evaluate("Send_ReqKickMemberName(WideString('nobody'))"), "false");
  EXPECT_TRUE(LastLineIs(L"no such member"));
  // The player is the only member added, so character 4 is no possible new owner even when the
  // owner asks.
  EXPECT_EQ(Evaluate("ReqChangeOwner(GUID('" + std::string(MB(friendtest::GuidOf(L'4').str())) + "'))"), "false");
  // Pending application: refused with a warning.
  QdClientGuildMgr::Instance().SetEntranceApplication(0, friendtest::GuidOf(L'8'), 100);
  ASSERT_EQ(friendtest::RunScript("Send_CreateGuildTest()"), "");
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_TRUE(LastLineIs(L"applied already"));
  QdClientGuildMgr::Instance().ClearEntranceApplication();
  // The same call as before the application was cleared. That it now sends shows that the pending
  // application alone had stopped it.
  ASSERT_EQ(friendtest::RunScript("Send_CreateGuildTest()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("B5 C3 22"));
}

TEST_F(GuildScriptTest, LevelTextsComeFromTheLevelRows) {
  DefTables tables;
  tagTblDefTable084 row;
  row.m0 = 2;
  // The first number of the row answers the intro text and the second the result text. Level 3 has
  // no row and so gives 0.
  row.m2[0] = 401;
  row.m2[1] = 402;
  tagTblShortKey key;
  key.key = 2;
  tables.At<84>()[key] = row;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  EXPECT_EQ(Evaluate("GetGuildLevelIntroText(2)"), "401");
  EXPECT_EQ(Evaluate("GetGuildLevelResultText(2)"), "402");
  EXPECT_EQ(Evaluate("GetGuildLevelIntroText(3)"), "0");
  // The table manager is shared by the whole process, so it is refilled with empty tables to keep
  // this row from later tests.
  tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
}

TEST_F(GuildScriptTest, IsHaveGuildAsksThePlayersGuild) {
  const std::string mine = "GUID('" + std::string(MB(friendtest::GuidOf(L'1').str())) + "')";
  // The script function finds a character through the registry and reads the guild from its unit;
  // the guild manager stays empty here. Character 2 is not registered, so the last question gives
  // false.
  registry.pilots[friendtest::GuidOf(L'1')] = &me;
  EXPECT_EQ(Evaluate("IsHaveGuild(" + mine + ")"), "false");
  player.SetGuildGuid(friendtest::GuidOf(L'9'));
  EXPECT_EQ(Evaluate("IsHaveGuild(" + mine + ")"), "true");
  EXPECT_EQ(Evaluate("IsHaveGuild(GUID('" + std::string(MB(friendtest::GuidOf(L'2').str())) + "'))"), "false");
  player.SetGuildGuid(Kt::GUID());
}

// The box's request bytes: item 0x01020304 at (1, 5), then the mark.
std::vector<uint8_t> BoxData(const XUI::CXUI_Wnd& box) {
  std::vector<uint8_t> data;
  box.GetCustomDataVector(data);
  return data;
}

TEST_F(GuildScriptTest, AChosenMarkIsAskedOfTheOwnerOnly) {
  texts.SetText(400854, L"owners only");
  // Not the owner: the choice does not open.
  JoinGuild(0, false);
  // With grade 0 and the guild set on the unit, ownership is the one thing lacking, and the second
  // JoinGuild changes just that.
  player.SetGuildGuid(friendtest::GuidOf(L'9'));
  GuildMarkChange::CallGuildEmblemSelect(0x01020304, SItemPos(1, 5));
  EXPECT_EQ(manager->FindActive(L"FRM_GUILD_EMBLEM_SELECT1"), nullptr);

  JoinGuild(0, true);
  GuildMarkChange::CallGuildEmblemSelect(0x01020304, SItemPos(1, 5));
  XUI::CXUI_Wnd* choice = manager->FindActive(L"FRM_GUILD_EMBLEM_SELECT1");
  ASSERT_NE(choice, nullptr);
  // The answer reaches the script as a number.
  EXPECT_EQ(CallScriptInt("CallChangeMarkYesNo", lwUIWnd(choice), 105), 0) << "past the marks";
  EXPECT_EQ(CallScriptInt("CallChangeMarkYesNo", lwUIWnd(choice), 0), 0) << "the guild's own mark";
  EXPECT_EQ(CallScriptInt("CallChangeMarkYesNo", lwUIWnd(choice), 256), 0) << "the low byte: the own mark";
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_GUILD_MARK_CHANGE1"), nullptr);
  // Only the low byte counts: 263 is 256 + 7, so it asks for mark 7, while 256 above came down to
  // 0.
  EXPECT_EQ(CallScriptInt("CallChangeMarkYesNo", lwUIWnd(choice), 263), 1) << "the low byte: mark 7";
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_GUILD_MARK_CHANGE1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Record().kind, 30);
  EXPECT_EQ(box->Record().owner, friendtest::GuidOf(L'1'));
  // The image index is one above the mark, so mark 7 shows image 8.
  EXPECT_EQ(box->GetControl(L"IMG_MARK")->UVInfo().Index, 8);
  // The item number lies low byte first, 04 03 02 01, followed by the position bytes 1 and 5 and
  // the mark 7.
  EXPECT_EQ(BoxData(*box), (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 0x01, 0x05, 0x07}));

  // A choice without its item asks nothing.
  manager->Close(L"OK_CANCEL_GUILD_MARK_CHANGE1");
  manager->VDisplay();
  choice->ClearCustomData();
  // Mark 7 was accepted a moment ago, so the 0 comes from the cleared data and not from the
  // number.
  EXPECT_EQ(CallScriptInt("CallChangeMarkYesNo", lwUIWnd(choice), 7), 0);
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_GUILD_MARK_CHANGE1"), nullptr);
  player.SetGuildGuid(Kt::GUID());
}

}  // namespace
