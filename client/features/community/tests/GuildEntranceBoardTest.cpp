// The guild entrance board: the open list's wire form and checks, the
// pages and their buttons, the top row and the guilds' rows.
#include <gtest/gtest.h>

#include <cstdio>

#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/GuildChatPort.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Sent;

// Drives the guild manager with hex packets and direct calls, then reads back the drawn windows,
// the packets sent and the warnings shown. Receiving an open list keeps it and draws the board at
// once; the player's application, held separately, then changes the top row and the button texts.
// Choosing a guild leads to the applicant form, whose hidden index tells the later request which
// listed guild is meant. The tests that go through a port work on the shared manager instance, the
// others on the fixture's own, so a list read into one is not seen by the other.
std::string EntranceBoardLayout() {
  std::string pages;
  // Ten page buttons, numbered from 0 in their IDs; a board with more pages reuses them with other
  // labels.
  for (int i = 0; i < 10; ++i) pages += "<CHECK_BUTTON ID=\"CBTN_PAGE" + std::to_string(i) + "\" W=\"20\" H=\"20\"/>";
  // The list's rows and the top row have the same controls under different IDs. The percent sign
  // marks where the prefix goes: FRM_%RANK becomes FRM_RANK in a list row and FRM_TOP_RANK in the
  // top row.
  const std::string row =
      "<FORM ID=\"FRM_%RANK\" W=\"20\" H=\"20\"/><FORM ID=\"FRM_%GUILD_MARK\" W=\"20\" H=\"20\">"
      "<IMG ID=\"IMG_%GUILD_MARK\" W=\"20\" H=\"20\"/></FORM><FORM ID=\"FRM_%GUILD_NAME\" W=\"20\" H=\"20\"/>"
      "<FORM ID=\"FRM_%GUILD_LEVEL\" W=\"20\" H=\"20\"/><FORM ID=\"FRM_%GUILD_MASTER\" W=\"20\" H=\"20\"/>"
      "<FORM ID=\"FRM_%GUILD_MEMBER\" W=\"20\" H=\"20\"/><FORM ID=\"FRM_%GUILD_PR\" W=\"20\" H=\"20\"/>"
      "<BUTTON ID=\"BTN_%APPLICATION\" W=\"20\" H=\"20\"/>";
  auto rowWith = [&row](const std::string& top) {
    std::string out = row;
    // The search starts from the beginning after each replacement, so it ends only because the
    // prefix itself holds no percent sign.
    for (size_t at = out.find('%'); at != std::string::npos; at = out.find('%')) out.replace(at, 1, top);
    return out;
  };
  // GUILD_OPEN_ITEM stands outside the board because the list names it in ELEMENT_ID as the
  // pattern for its rows.
  return "<XUI><FORM ID=\"GUILD_OPEN_ITEM\" W=\"300\" H=\"20\">" + rowWith("") +
         "</FORM><FORM ID=\"FRM_GUILDWAR\" W=\"400\" H=\"400\"><FORM ID=\"FRM_ENTRANCE_BOARD\" W=\"400\" H=\"400\">"
         "<FORM ID=\"FRM_PAGE\" X=\"5\" Y=\"300\" W=\"300\" H=\"20\"><FORM ID=\"FRM_HIDDEN_CURRENT_PAGE\" W=\"1\" "
         "H=\"1\"/>"
         "<BUILD ID=\"BLD_PAGE\" X_GAB=\"30\"/>" +
         pages + "</FORM><FORM ID=\"FRM_TOP_GUILD\" W=\"300\" H=\"20\">" + rowWith("TOP_") +
         "<FORM ID=\"FRM_TOP_RECOMMEND\" W=\"20\" H=\"20\"><IMG ID=\"IMG_TOP_RECOMMEND\" W=\"20\" H=\"20\"/></FORM>"
         "</FORM><LIST ID=\"LST_GUILD_OPEN\" W=\"300\" H=\"200\" ELEMENT_ID=\"GUILD_OPEN_ITEM\"/></FORM></FORM>"
         "<FORM ID=\"SFRM_GUILD_APPLICANT\" W=\"100\" H=\"100\"><FORM ID=\"FRM_HIDDEN_CUSTOMDATA\" W=\"1\" H=\"1\"/>"
         "<FORM ID=\"FRM_NAME_TITLE\" W=\"9\" H=\"9\"><FORM ID=\"FRM_NAME\" W=\"9\" H=\"9\"/></FORM>"
         "<FORM ID=\"FRM_LEVEL_TITLE\" W=\"9\" H=\"9\"><FORM ID=\"FRM_LEVEL\" W=\"9\" H=\"9\"/></FORM>"
         "<FORM ID=\"FRM_CLASS_TITLE\" W=\"9\" H=\"9\"><IMG ID=\"IMG_CLASS_FIGHTER\" W=\"5\" H=\"5\"/><IMG "
         "ID=\"IMG_CLASS_MAGICIAN\" W=\"5\" H=\"5\"/><IMG ID=\"IMG_CLASS_ARCHER\" W=\"5\" H=\"5\"/><IMG "
         "ID=\"IMG_CLASS_THIEF\" W=\"5\" H=\"5\"/><IMG ID=\"IMG_CLASS_SHAMAN\" W=\"5\" H=\"5\"/></FORM>"
         "<FORM ID=\"FRM_FEE_TITLE\" W=\"9\" H=\"9\"><FORM ID=\"FRM_GOLD_TEXT\" W=\"9\" H=\"9\"/></FORM>"
         "<EDIT_MULTI ID=\"MEDT_CONTENTS\" W=\"100\" H=\"50\"/></FORM></XUI>";
}

// The guild of the given rank: GUID bytes of the rank, minimum level 20,
// the fighter classes, a fee of 10000, public text "P", mark 3, a
// one-letter name, level 5, master "M", 12 members.
std::string OpenGuild(int rank, const char* letter = "56") {
  // The rank is written as one byte followed by three zero bytes, so it has to stay below 256; the
  // longest list here, 150 guilds, ends with 96 00 00 00.
  char head[16];
  std::snprintf(head, sizeof(head), "%02X 00 00 00 ", rank);
  char guid[4];
  std::snprintf(guid, sizeof(guid), "%02X", rank);
  // Numbers are little-endian: 14 00 is level 20, and the eight bytes 10 27 00 and so on are the
  // fee 0x2710, or 10000. Each text is a four-byte length in characters followed by two bytes per
  // character. The trailing space lets guilds be joined, and it means that cutting three
  // characters removes exactly one byte.
  return std::string(head) + Guid(guid) + "14 00 62 60 60 00 00 00 00 00 10 27 00 00 00 00 00 00 " +
         "01 00 00 00 50 00 03 01 00 00 00 " + letter + " 00 05 00 01 00 00 00 4D 00 0C 00 00 00 ";
}

// Builds a whole open list: a four-byte count, guilds ranked from 1 to count, then the four-byte
// position of the player's own guild. The position counts from 1, so 02 names the guild at index
// 1, and the default 0 names none.
std::string OpenList(int count, const char* position = "00 00 00 00") {
  char head[16];
  std::snprintf(head, sizeof(head), "%02X 00 00 00 ", count);
  std::string out = head;
  for (int rank = 1; rank <= count; ++rank) out += OpenGuild(rank);
  return out + position;
}

// Holds a fake player, reached through the registry, and a guild manager of its own. The player's
// unit supplies the name, money, level and class that an application is checked against.
class GuildEntranceBoardTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(EntranceBoardLayout()));
    texts.SetText(400467, L"#COUNT# members");
    texts.SetText(400466, L"mine");
    texts.SetText(401080, L"cancel");
    texts.SetText(401081, L"finish");
    texts.SetText(403407, L"gone");
    texts.SetText(400486, L"applied");
    me.unit = &unit;
    registry.player = &me;
    // Warnings go to the system window.
    QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
  }
  void TearDown() override {
    // The shared instance outlives the fixture, so a list or an application left in it would reach
    // the next test.
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  bool Receive(const std::string& hex) {
    Kt::Stream packet = Packet(hex);
    return guild.Recv_EntranceOpenList(packet);
  }
  XUI::CXUI_Wnd* Board() { return manager->FindActive(L"FRM_GUILDWAR")->GetControl(L"FRM_ENTRANCE_BOARD"); }
  XUI::CXUI_Wnd* Top(const wchar_t* id) { return Board()->GetControl(L"FRM_TOP_GUILD")->GetControl(id); }
  XUI::CXUI_CheckButton* PageButton(int i) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        Board()->GetControl(L"FRM_PAGE")->GetControl(L"CBTN_PAGE" + std::to_wstring(i)));
  }
  // Collects the row windows in list order. The vector is a snapshot, so call this again after
  // anything that redraws the board.
  std::vector<XUI::CXUI_Wnd*> Rows() {
    auto* list = dynamic_cast<XUI::CXUI_List*>(Board()->GetControl(L"LST_GUILD_OPEN"));
    std::vector<XUI::CXUI_Wnd*> out;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      out.push_back(item->pWnd);
    }
    return out;
  }
  // Gives the list index stored in a button's custom data. The -99 marks a button whose data could
  // not be copied, so that it is not mistaken for a stored index.
  static int32_t Index(XUI::CXUI_Wnd* button) {
    int32_t index = -1;
    return button->CopyCustomDataTo(&index, sizeof(index)) ? index : -99;
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  FakeUnit unit;
  QdClientGuildMgr guild;
};

TEST_F(GuildEntranceBoardTest, AnOpenGuildIsReadInWireOrder) {
  Kt::Stream bytes = Packet(OpenGuild(7, "56"));
  SGuildEntranceOpenInfo info;
  ASSERT_TRUE(info.ReadFromPacket(bytes));
  EXPECT_EQ(info.rank, 7);
  EXPECT_EQ(info.guild, friendtest::GuidFilled(0x07));
  EXPECT_EQ(info.minLevel, 20);
  EXPECT_EQ(info.classMask, 0x606062u);
  EXPECT_EQ(info.fee, 10000);
  EXPECT_EQ(info.publicText, L"P");
  EXPECT_EQ(info.mark, 3);
  EXPECT_EQ(info.name, L"V");
  EXPECT_EQ(info.level, 5);
  EXPECT_EQ(info.master, L"M");
  EXPECT_EQ(info.memberCount, 12);
  // Nothing may be left over: in a list the next guild starts right here, and a field read too
  // short would shift all that follow.
  EXPECT_EQ(bytes.RemainSize(), 0u);
  // One byte short: nothing read.
  const std::string whole = OpenGuild(7);
  Kt::Stream cut = Packet(whole.substr(0, whole.size() - 3));
  SGuildEntranceOpenInfo kept;
  EXPECT_FALSE(kept.ReadFromPacket(cut));
  // The rank's own bytes were complete, yet it stays 0: a guild is taken over whole or not at all.
  EXPECT_EQ(kept.rank, 0);
}

TEST_F(GuildEntranceBoardTest, OpenListsWhoseCountsTheBytesCannotHoldAreRefused) {
  ASSERT_TRUE(Receive(OpenList(2)));
  EXPECT_EQ(Rows().size(), 2u);
  // A negative count; three guilds claimed in the bytes of one; a guild
  // cut short; no position after the guilds.
  const std::string cut = OpenList(2);
  // The list ends in eleven characters of position with a space before them. Cutting 12 characters
  // therefore leaves two whole guilds and no position, while cutting 15 also takes the last byte
  // of the second guild's member count.
  for (const std::string& hex : {std::string("FF FF FF FF ") + OpenGuild(1), "03 00 00 00 " + OpenGuild(1),
                                 cut.substr(0, cut.size() - 15), cut.substr(0, cut.size() - 12)}) {
    EXPECT_FALSE(Receive(hex));
  }
  // The list read before stands.
  EXPECT_EQ(guild.UpdateEntranceBoard(1), 1);
  EXPECT_EQ(guild.UpdateEntranceBoard(0), 2);
  // Without a player nothing is read.
  registry.player = nullptr;
  // The list itself is well formed, so the refusal comes from the absent player alone.
  EXPECT_FALSE(Receive(OpenList(1)));
}

TEST_F(GuildEntranceBoardTest, APageShowsTenGuildsAndItsButtons) {
  ASSERT_TRUE(Receive(OpenList(25)));
  // Pages count from 0, so page 2 starts at index 20 and draws indexes 20 to 24. The result 25 is
  // the end of that range, not the number of rows.
  EXPECT_EQ(guild.UpdateEntranceBoard(2), 25);
  std::vector<XUI::CXUI_Wnd*> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->GetControl(L"FRM_RANK")->Text(), L"21");
  // The button carries the index in the whole list, not the row on the page. That index is what
  // finds the guild again when an application is made.
  EXPECT_EQ(Index(rows[0]->GetControl(L"BTN_APPLICATION")), 20);
  EXPECT_EQ(rows[4]->GetControl(L"FRM_GUILD_MEMBER")->Text(), L"12 members");
  // The image index is the guild's mark plus one, so mark 3 gives 4.
  EXPECT_EQ(rows[4]->GetControl(L"FRM_GUILD_MARK")->GetControl(L"IMG_GUILD_MARK")->UVInfo().Index, 4);
  int32_t shown = -1;
  // The board remembers its page, counted from 0, in the custom data of a hidden form rather than
  // as visible text.
  ASSERT_TRUE(Board()->GetControl(L"FRM_PAGE")->GetControl(L"FRM_HIDDEN_CURRENT_PAGE")->CopyCustomDataTo(&shown, 4));
  EXPECT_EQ(shown, 2);
  // Three buttons, centred: 400 / 2 - (30 / 2) x 2 - 20 / 2.
  EXPECT_EQ(Board()->GetControl(L"FRM_PAGE")->Location().x, 160);
  // The labels are set on all ten buttons, also on the seven hidden ones. The current page's
  // button is checked and locked against clicks.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PageButton(i)->VIsVisible(), i < 3) << i;
    EXPECT_EQ(PageButton(i)->GetCheckState(), i == 2) << i;
    EXPECT_EQ(PageButton(i)->IsClickLock(), i == 2) << i;
    EXPECT_EQ(PageButton(i)->Text(), std::to_wstring(i + 1));
  }
  // Past the last page: the page count, nothing drawn.
  EXPECT_EQ(guild.UpdateEntranceBoard(3), 3);
  // The five rows of page 2 are still there, so a page out of range is refused before the list is
  // cleared.
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_EQ(guild.UpdateEntranceBoard(-1), 3);
}

TEST_F(GuildEntranceBoardTest, PageTwelveOfFifteenNumbersElevenToTwentyAndSelectsNone) {
  ASSERT_TRUE(Receive(OpenList(150)));
  // Page 12, counted from 0, draws the guilds at indexes 120 to 129, hence 130. The labels start
  // at the ten the page belongs to: 12 / 10 x 10 + 1 = 11.
  EXPECT_EQ(guild.UpdateEntranceBoard(12), 130);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(PageButton(i)->VIsVisible()) << i;
    EXPECT_FALSE(PageButton(i)->GetCheckState()) << i;
    EXPECT_EQ(PageButton(i)->Text(), std::to_wstring(11 + i));
  }
}

TEST_F(GuildEntranceBoardTest, TheTopRowShowsMyListedGuild) {
  // My guild is second; a position past the list names none.
  ASSERT_TRUE(Receive(OpenList(3, "02 00 00 00")));
  // The rank field and the recommend mark take turns: the player's own listed guild shows the
  // mark, while a guild applied to shows its rank.
  EXPECT_FALSE(Top(L"FRM_TOP_RANK")->VIsVisible());
  EXPECT_TRUE(Top(L"FRM_TOP_RECOMMEND")->VIsVisible());
  EXPECT_EQ(Top(L"FRM_TOP_GUILD_NAME")->Text(), L"V");
  EXPECT_EQ(Top(L"BTN_TOP_APPLICATION")->Text(), L"mine");
  EXPECT_EQ(Index(Top(L"BTN_TOP_APPLICATION")), 1);
  // A text the manager would never write serves as a marker: if the next list redrew the top row,
  // it would be gone.
  Top(L"BTN_TOP_APPLICATION")->VSetText(L"kept");
  ASSERT_TRUE(Receive(OpenList(3, "09 00 00 00")));
  EXPECT_EQ(Top(L"BTN_TOP_APPLICATION")->Text(), L"kept");
  // In a guild the buttons take no clicks.
  SGuildBasicInfo info;
  info.guild = GuidOf(L'9');
  guild.SetBasicInfo(info);
  EXPECT_EQ(guild.UpdateEntranceBoard(0), 3);
  // Membership disables the application buttons in both places, the top row and the list rows.
  EXPECT_FALSE(Top(L"BTN_TOP_APPLICATION")->IsEnable());
  EXPECT_FALSE(Rows()[0]->GetControl(L"BTN_APPLICATION")->IsEnable());
}

TEST_F(GuildEntranceBoardTest, TheAppliedGuildLeadsTheBoardUntilItLeavesIt) {
  ASSERT_TRUE(Receive(OpenList(3)));
  // No redraw is asked for here: setting the application updates the top row and the matching list
  // row by itself. Guild 02 is the second in the list, so the top button stores index 1.
  guild.SetEntranceApplication(1, friendtest::GuidFilled(0x02), 500);
  EXPECT_TRUE(Top(L"FRM_TOP_RANK")->VIsVisible());
  EXPECT_EQ(Top(L"FRM_TOP_RANK")->Text(), L"2");
  EXPECT_FALSE(Top(L"FRM_TOP_RECOMMEND")->VIsVisible());
  EXPECT_EQ(Top(L"BTN_TOP_APPLICATION")->Text(), L"finish");
  EXPECT_EQ(Index(Top(L"BTN_TOP_APPLICATION")), 1);
  EXPECT_EQ(Rows()[1]->GetControl(L"BTN_APPLICATION")->Text(), L"finish");
  // A later state without a fee keeps the fee known.
  guild.SetEntranceApplication(2, friendtest::GuidFilled(0x02), 0);
  EXPECT_EQ(guild.GetEntranceApplication().fee, 500);
  EXPECT_EQ(guild.GetEntranceApplication().state, 2);
  // As long as the guild applied to is on the board, changes of state are only kept and shown;
  // nothing goes to the server.
  EXPECT_TRUE(Sent().empty());

  // A guild no longer on the board: the application is cancelled.
  guild.SetEntranceApplication(0, friendtest::GuidFilled(0x09), 100);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("CB C3"));
  EXPECT_FALSE(guild.HaveEntranceApplication());
  EXPECT_TRUE(LastLineIs(L"gone"));
  // With no application and the player's guild not listed, the top row
  // keeps what it showed.
  EXPECT_EQ(Top(L"BTN_TOP_APPLICATION")->Text(), L"finish");
}

// Either answer closes the applicant form, but only a refusal drops the application. Each round
// sets the application and opens the form again, because the round before may have changed both.
TEST_F(GuildEntranceBoardTest, ARefusedApplicationEndsAndTheFormCloses) {
  ASSERT_TRUE(Receive(OpenList(2)));
  for (bool accepted : {true, false}) {
    guild.SetEntranceApplication(0, friendtest::GuidFilled(0x01), 100);
    manager->Activate(L"SFRM_GUILD_APPLICANT", false, L"");
    guild.Recv_EntranceApplyResult(accepted);
    EXPECT_EQ(guild.HaveEntranceApplication(), accepted);
    // A closed form may or may not still be found among the active windows, so both outcomes count
    // as closed.
    const XUI::CXUI_Wnd* form = manager->FindActive(L"SFRM_GUILD_APPLICANT");
    EXPECT_TRUE(form == nullptr || form->IsClosed()) << accepted;
  }
}

TEST_F(GuildEntranceBoardTest, ASearchShowsTheGuildsWhoseNameHoldsTheText) {
  ASSERT_TRUE(Receive("03 00 00 00 " + OpenGuild(1, "41") + OpenGuild(2, "42") + OpenGuild(3, "41") + "00 00 00 00"));
  guild.SearchGuild(L"A");
  std::vector<XUI::CXUI_Wnd*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The row keeps the guild's rank from the full list: the second match is the third guild, not
  // number 2.
  EXPECT_EQ(rows[1]->GetControl(L"FRM_RANK")->Text(), L"3");
  // Case matters; no match leaves the board as it is until the next
  // redraw, which shows the whole list again.
  guild.SearchGuild(L"a");
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(guild.UpdateEntranceBoard(0), 3);
  EXPECT_EQ(Rows().size(), 3u);
}

// The box answers redraw the board through the guild port: a cancelled
// application's board is drawn again from the kept list.
TEST_F(GuildEntranceBoardTest, TheGuildPortRedrawsTheBoardsPage) {
  Kt::Stream packet = Packet(OpenList(3));
  // The port works on the shared instance, so the list must be read into that one; the fixture's
  // own manager would not be redrawn.
  ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_EntranceOpenList(packet));
  ASSERT_EQ(Rows().size(), 3u);
  // The rows are removed behind the manager's back. If three come back after RefreshView, they
  // were drawn from the kept list without a new packet.
  dynamic_cast<XUI::CXUI_List*>(Board()->GetControl(L"LST_GUILD_OPEN"))->ClearList();
  GuildChatPort().RefreshView(0);
  EXPECT_EQ(Rows().size(), 3u);
  QdClientGuildMgr::Instance().Clear();
}

TEST_F(GuildEntranceBoardTest, TheInstalledCommunityPortKeepsTheApplicationAndTheApplicants) {
  // The port table is shared by the whole program, so the entry is kept here and put back at the
  // end.
  ICommunityPort* saved = Ports().community;
  InstallCommunity();
  ASSERT_NE(Ports().community, nullptr);
  // No open list is read in this test, and the application is kept although no board shows guild
  // 05.
  Ports().community->SetEntranceApplication(1, friendtest::GuidFilled(0x05), 700);
  const SGuildEntranceApply& application = QdClientGuildMgr::Instance().GetEntranceApplication();
  EXPECT_EQ(application.guild, friendtest::GuidFilled(0x05));
  EXPECT_EQ(application.fee, 700);
  Ports().community->ClearEntranceApplication();
  EXPECT_FALSE(QdClientGuildMgr::Instance().HaveEntranceApplication());
  Ports().community->SetEntranceApplication(0, friendtest::GuidFilled(0x05), 700);
  Ports().community->RecvEntranceApplyResult(0);
  EXPECT_FALSE(QdClientGuildMgr::Instance().HaveEntranceApplication());
  // An applicant to the player's guild: character 2..., "n", level 30,
  // class 2, message "m", a time stamp, state 0, value 1.
  const std::string applicant = Guid("77") + Guid("22") + "01 00 00 00 6E 00 1E 00 02 01 00 00 00 6D 00 " +
                                "EA 07 0C 00 1E 00 08 00 1E 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00";
  // The last byte of the value is missing. The applicant must not enter the map even though the
  // name and message before it are complete.
  Kt::Stream cut = Packet(applicant.substr(0, applicant.size() - 3));
  EXPECT_FALSE(Ports().community->RecvApplicant(cut));
  EXPECT_TRUE(QdClientGuildMgr::Instance().GetApplicantMap().empty());
  Kt::Stream whole = Packet(applicant);
  EXPECT_TRUE(Ports().community->RecvApplicant(whole));
  // The map's key is the applicant's character GUID, the second one in the packet, not the
  // guild's.
  ASSERT_EQ(QdClientGuildMgr::Instance().GetApplicantMap().count(GuidOf(L'2')), 1u);
  EXPECT_EQ(QdClientGuildMgr::Instance().GetApplicantMap().at(GuidOf(L'2')).name, L"n");
  Ports().community->RecvApplicantRemoved(GuidOf(L'2'));
  EXPECT_TRUE(QdClientGuildMgr::Instance().GetApplicantMap().empty());
  Ports().community = saved;
}

TEST_F(GuildEntranceBoardTest, AnApplicationGoesOnlyWhenThePlayerMeetsTheGuildsTerms) {
  // Guild 1 asks level 20, a fighter class (bits 1, 5, 6, 13, 14, 21, 22)
  // and 10000 copper.
  ASSERT_TRUE(Receive(OpenList(2)));
  QdCilentFilterString::Instance().AddBadWord(L"zzbadzz");
  XUI::CXUI_Wnd* form = manager->Activate(L"SFRM_GUILD_APPLICANT", false, L"");
  const int32_t index = 0;
  // The request finds its guild through this hidden index into the open list; index 0 is the guild
  // of rank 1.
  form->GetControl(L"FRM_HIDDEN_CUSTOMDATA")->SetCustomData(&index, sizeof(index));
  auto* message = dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(L"MEDT_CONTENTS"));
  unit.SetName(L"Al");
  // Each case breaks one term and meets the others, so the warning shows which check refused it.
  // Money and level miss by one. The class number is a bit position in the mask 0x606062: bits 0
  // and 2 are not set, and 64 lies past the last bit of a 64-bit mask, where a plain shift would
  // be undefined in C++.
  const struct {
    int64_t money;
    int32_t level;
    int32_t classNo;
    const wchar_t* text;
    int32_t warning;
  } refused[] = {
      {9999, 20, 1, L"hi", 403078},         {10000, 19, 1, L"hi", 400482},  {10000, 20, 0, L"hi", 400483},
      {10000, 20, 2, L"hi", 400483},        {10000, 20, 64, L"hi", 400483}, {10000, 20, 1, L"", 400485},
      {10000, 20, 1, L"a zzbadzz", 600037},
  };
  for (const auto& c : refused) {
    // The text is made from its own number, so the last chat line tells exactly which warning was
    // given.
    texts.SetText(c.warning, L"no " + std::to_wstring(c.warning));
    unit.GetInven()->SetMoney(c.money);
    unit.SetAbil(1, c.level, false, false);
    unit.SetAbil(2, c.classNo, false, false);
    message->SetEditText(c.text, false);
    EXPECT_FALSE(guild.ReqGuildEntrance()) << c.warning;
    EXPECT_TRUE(LastLineIs(L"no " + std::to_wstring(c.warning))) << c.warning;
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(guild.HaveEntranceApplication());

  // Exactly the fee and the level: the application goes and is kept, but
  // only once it went.
  unit.GetInven()->SetMoney(10000);
  unit.SetAbil(1, 20, false, false);
  unit.SetAbil(2, 21, false, false);
  message->SetEditText(L"hi", false);
  // This sender reports failure. Were the application stored before sending, the board would show
  // one that the server never received.
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_FALSE(guild.ReqGuildEntrance());
  EXPECT_FALSE(guild.HaveEntranceApplication());
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream& packet) {
    Sent().emplace_back(packet.Data().begin(), packet.Data().end());
    return true;
  });
  ASSERT_TRUE(guild.ReqGuildEntrance());
  ASSERT_EQ(Sent().size(), 1u);
  // After the two header bytes come the guild, the name "Al" with its length 2, level 20 (14 00),
  // class 21 (15), the message "hi" and the fee 10000 in eight bytes. Class 21 is a higher bit of
  // the same mask, so it passes like class 1.
  EXPECT_EQ(Sent()[0],
            vtest::HexBytes("C7 C3 " + Guid("01") + "02 00 00 00 41 00 6C 00 14 00 15 02 00 00 00 68 00 69 00 " +
                            "10 27 00 00 00 00 00 00"));
  EXPECT_EQ(guild.GetEntranceApplication().guild, friendtest::GuidFilled(0x01));
  EXPECT_EQ(guild.GetEntranceApplication().fee, 10000);
  EXPECT_NE(manager->FindActive(L"SFRM_GUILD_APPLICANT"), nullptr);

  // A form index past the open list sends nothing.
  const int32_t past = 2;
  form->GetControl(L"FRM_HIDDEN_CUSTOMDATA")->SetCustomData(&past, sizeof(past));
  EXPECT_FALSE(guild.ReqGuildEntrance());
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(GuildEntranceBoardTest, ChoosingAGuildOpensItsFormOrAnswersTheOwnApplication) {
  // The questions go to the program's window manager; made first, it would
  // take the place of this test's.
  XUI::CXUI_Manager::Instance();
  XUI::Globals().manager = manager.get();
  ASSERT_TRUE(Receive(OpenList(2)));
  for (int32_t number : {400494, 400475}) texts.SetText(number, L"no " + std::to_wstring(number));
  texts.SetText(400469, L"from #LEVEL#");
  // No application: the form, for guild 1 (fighters only).
  guild.CallGuildApplicationUI(0);
  XUI::CXUI_Wnd* form = manager->FindActive(L"SFRM_GUILD_APPLICANT");
  ASSERT_NE(form, nullptr);
  int32_t index = -1;
  ASSERT_TRUE(form->GetControl(L"FRM_HIDDEN_CUSTOMDATA")->CopyCustomDataTo(&index, sizeof(index)));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(form->GetControl(L"FRM_NAME_TITLE")->GetControl(L"FRM_NAME")->Text(), L"V");
  EXPECT_EQ(form->GetControl(L"FRM_LEVEL_TITLE")->GetControl(L"FRM_LEVEL")->Text(), L"from 20");
  XUI::CXUI_Wnd* classes = form->GetControl(L"FRM_CLASS_TITLE");
  // A class picture stays coloured if the guild's mask admits that class and turns grey otherwise.
  EXPECT_FALSE(classes->GetControl(L"IMG_CLASS_FIGHTER")->GrayScale());
  EXPECT_TRUE(classes->GetControl(L"IMG_CLASS_MAGICIAN")->GrayScale());
  EXPECT_TRUE(classes->GetControl(L"IMG_CLASS_SHAMAN")->GrayScale());
  // The fee of 10000 copper is shown as 1 gold.
  EXPECT_EQ(form->GetControl(L"FRM_FEE_TITLE")->GetControl(L"FRM_GOLD_TEXT")->Text(), L" 1") << "the quest windows' padding";

  // Applied and waiting (state 0): asked first, nothing sent yet. Accepted
  // without a fee (state 1): the invitation is answered. Withdrawn by the
  // guild (state 2): cancelled.
  guild.SetEntranceApplication(0, friendtest::GuidFilled(0x01), 0);
  guild.CallGuildApplicationUI(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(guild.HaveEntranceApplication());
  // This case has to come before the one with a fee of 30000. A fee of 0 leaves the known fee in
  // place for the same guild, so afterwards state 1 would ask the question instead of answering at
  // once.
  guild.SetEntranceApplication(1, friendtest::GuidFilled(0x01), 0);
  guild.CallGuildApplicationUI(0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 06 " + Guid("01") + "01"));
  // Accepted with a fee: the question is asked, nothing sent.
  guild.SetEntranceApplication(1, friendtest::GuidFilled(0x01), 30000);
  guild.CallGuildApplicationUI(0);
  EXPECT_EQ(Sent().size(), 1u);
  guild.SetEntranceApplication(2, friendtest::GuidFilled(0x01), 0);
  guild.CallGuildApplicationUI(0);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], vtest::HexBytes("CB C3"));
  EXPECT_FALSE(guild.HaveEntranceApplication());
  EXPECT_TRUE(LastLineIs(L"no 400475"));

  // Another guild applied to: no form for this one.
  form->Close(false);
  guild.SetEntranceApplication(0, friendtest::GuidFilled(0x02), 0);
  guild.CallGuildApplicationUI(0);
  const XUI::CXUI_Wnd* again = manager->FindActive(L"SFRM_GUILD_APPLICANT");
  EXPECT_TRUE(again == nullptr || again->IsClosed());
  // An index past the list redraws the board; in a guild nothing opens.
  Rows()[0]->GetControl(L"FRM_RANK")->VSetText(L"x");
  // The list has indexes 0 and 1. The marker "x" is replaced by the real rank, which proves the
  // redraw.
  guild.CallGuildApplicationUI(2);
  EXPECT_EQ(Rows()[0]->GetControl(L"FRM_RANK")->Text(), L"1");
  SGuildBasicInfo info;
  info.guild = GuidOf(L'9');
  guild.SetBasicInfo(info);
  guild.CallGuildApplicationUI(0);
  EXPECT_TRUE(LastLineIs(L"no 400494"));
  // Membership is answered with a warning alone: the application to guild 02 is still set, yet no
  // packet about it goes out.
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace
