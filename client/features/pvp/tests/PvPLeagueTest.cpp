// The PvP league lobby: the league data as the server sends it, the team
// and group indexes, and the pages of the league window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/SPvPLeagueBattle.h"
#include "client/features/pvp/SPvPLeagueTeam.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/tables/PvPScheduleTables.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

// Named, as the test files are built together.
namespace league_test {

// Writes the value low byte first, as the packets carry it: 31 becomes "1F000000". The buffer
// holds the eight digits and the terminator.
std::string U32(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF,
                value >> 24);
  return text;
}

// The GUID whose first two bytes are the kind and the number, the rest 0.
std::string Guid(uint8_t kind, uint8_t number) {
  // Four digits and the terminator. With the 28 zeros the text is 32 digits, the 16 bytes of a
  // GUID.
  char text[5];
  std::snprintf(text, sizeof(text), "%02X%02X", kind, number);
  return text + std::string(28, '0');
}
// Different kinds keep a team, a member and a match of the same number apart: team 1 begins 7001,
// member 1 begins 6001 and match 1 begins 5001.
constexpr uint8_t kTeam = 0x70;
constexpr uint8_t kMember = 0x60;
constexpr uint8_t kMatch = 0x50;

// "Tn" as a two-character wide text.
std::string TeamName(uint32_t n) {
  char text[32];
  // The second letter comes from the number: team 1 is "TA", team 2 is "TB" and team 31 is "T_",
  // as 0x40 + 31 is 0x5F. The number must stay below 0xC0 for the letter to fit its two digits.
  std::snprintf(text, sizeof(text), "02000000 5400 %02X00", 0x40 + n);
  return text;
}

// Team n: one member "M" of GUID (kMember, n), number n, level 2.
std::string TeamRecord(uint32_t n) {
  return TeamName(n) + " 01000000 " + Guid(kMember, static_cast<uint8_t>(n)) + " 01000000 4D00 " +
         Guid(kTeam, static_cast<uint8_t>(n)) + U32(n) + "02000000 00000000";
}

// A count, then for each team its GUID as the key and the record, which carries the same GUID
// again. A count of 0 gives the empty list "00000000".
std::string Teams(uint32_t count) {
  std::string text = U32(count);
  for (uint32_t n = 1; n <= count; ++n) text += Guid(kTeam, static_cast<uint8_t>(n)) + TeamRecord(n);
  return text;
}

// A battle of the group between teams a and b (0 is none), 80 bytes.
std::string Battle(uint8_t id, uint8_t a, uint8_t b, uint32_t group) {
  // The sizes are 16 + 4 + 16 + 16 + 16 + 4 + 8 = 80 bytes, with the group at offset 68. A list of
  // battles needs the match GUID in front of this as its key.
  return Guid(kMatch, id) + "00000000" + Guid(kTeam, a) + Guid(kTeam, b) + std::string(32, '0') + U32(group) +
         std::string(16, '0');
}

// Schedule: one valid entry of level 2, day index 3, at 1601-01-01 20:05.
const std::string kSchedule = "01000000 03000000 01000000 02000000 007E2856A8000000 0000000000000000";
// 40 bytes: a GUID, the state that GetStatus later returns, and 20 zero bytes.
std::string Info(uint32_t state) { return Guid(0x10, 1) + U32(state) + "00000000" + std::string(32, '0'); }
// 32 bytes, of which the level in the first four is the part that the tests vary.
std::string ProgressHex(uint32_t level) { return U32(level) + std::string(24, '0') + std::string(32, '0'); }

// A waiting room of 2 of 6 players, levels 5 to 30, of the match.
std::string Room(uint8_t match, const char* type = "0100") {
  // The leading 01 marks a room that is there; a change that closes a room has 00 in its place and
  // nothing after it. The room number is not part of the text, so callers put U32(number) in
  // front. The type is two bytes, low byte first: "0201" is 0x0102. The match GUID at the end
  // links the room to its battle.
  return std::string("01 01000000 4100 02 06 2C010000 E8030000 00 ") + type +
         " 0A000000 00 0500 1E00 78563412 " + Guid(kMatch, match);
}

// Both ends are included, so 1 to 15 gives fifteen forms, each with its own copy of the inner
// layout.
std::string Numbered(const std::string& prefix, int from, int to, const std::string& inner = "") {
  std::string text;
  for (int i = from; i <= to; ++i) {
    text += "<FORM ID=\"" + prefix + std::to_string(i) + "\" W=\"10\" H=\"10\">" + inner + "</FORM>";
  }
  return text;
}

std::string Leaf(const char* id) { return std::string("<FORM ID=\"") + id + "\" W=\"1\" H=\"1\"/>"; }

std::string LeagueLayout() {
  const std::string schedule = Leaf("FRM_TODAY_SCEDULE");
  std::string pages = "<FORM ID=\"FRM_PAGE_CONTROL\" W=\"10\" H=\"10\">" + Leaf("BTN_TO_NEXT");
  // The number row has five buttons counted from 0, while the room and team items below count from
  // 1.
  for (int k = 0; k < 5; ++k) pages += "<BUTTON ID=\"BTN_NUM_" + std::to_string(k) + "\" W=\"1\" H=\"1\"/>";
  pages += "</FORM>";
  const std::string roomItem = Leaf("FRM_ROOM_NO") + Leaf("FRM_TEAM_NAME") + Leaf("SFRM_USER_COUNT") +
                               Leaf("SFRM_LEVEL") + Leaf("SFRM_MODE") + Leaf("SFRM_STATE");
  const std::string teamItem = Leaf("FRM_TEAM_NO") + Leaf("FRM_TEAM_NAME") + Leaf("SFRM_USER_NAME_1");
  const std::string box = Leaf("FRM_LEVEL_TEXT") + Leaf("FRM_TIME_TEXT");
  const std::string group =
      Numbered("FRM_TEAM_", 0, 3, Leaf("FRM_ROOM_NO") + Leaf("IMG_BOX_ITEM")) + Leaf("SFRM_CENTER_ITEM");
  // The explanation page, the room list and both tab buttons start hidden, so seeing one of them
  // in a test means the league window showed it. The team list and the tournament start visible,
  // which proves nothing by itself.
  return "<XUI><FORM ID=\"FRM_PVP_LEAGUE\" W=\"400\" H=\"400\">"
         "<FORM ID=\"SFRM_MAIN_BG_EXPLAIN\" W=\"10\" H=\"10\" IS_VISIBLE=\"0\">" + schedule + "</FORM>"
         "<FORM ID=\"SFRM_MAIN_BG_ROOM_LIST\" W=\"10\" H=\"10\" IS_VISIBLE=\"0\">" + schedule +
         Numbered("FRM_ROOMITEM_", 1, 15, roomItem) + "</FORM>"
         "<FORM ID=\"SFRM_MAIN_BG_TEAM_LIST\" W=\"10\" H=\"10\">" + schedule + pages +
         Numbered("FRM_ROOMITEM_", 1, 15, teamItem) + "</FORM>"
         "<FORM ID=\"SFRM_MAIN_BG_TOURNAMENT\" W=\"10\" H=\"10\">" + schedule +
         "<FORM ID=\"SFRM_PROGRESS_MAIN\" W=\"10\" H=\"10\">" + Leaf("FRM_TODAY_TEXT") +
         Numbered("IMG_BOX_", 1, 8, box) + Numbered("IMG_ARROW_", 1, 7) + "</FORM>" +
         Numbered("FRM_GROUP_", 1, 6, group) + "</FORM>"
         "<FORM ID=\"BTN_TAB_TEAM_LIST\" W=\"1\" H=\"1\" IS_VISIBLE=\"0\"/>"
         "<FORM ID=\"BTN_TAB_TOURNAMENT\" W=\"1\" H=\"1\" IS_VISIBLE=\"0\"/></FORM></XUI>";
}

// Cuts each wide character down to one char, which is enough for the ASCII texts used here.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class PvPLeagueTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    static const bool kLoaded = ReadLayouts(LeagueLayout());
    ASSERT_TRUE(kLoaded);
    texts_.SetText(560061, L"last #LEAGUE_LEVEL#");
    texts_.SetText(560066, L"semi");
    texts_.SetText(560067, L"final4");
    texts_.SetText(560075, L"final");
    texts_.SetText(560052, L" today");
    texts_.SetText(560032, L"no league");
    texts_.SetText(560072, L"next #WEEK# #HOUR#:#MINUET#");
    texts_.SetText(560073, L"#LEAGUE_LEVEL# #WEEK# #HOUR#:#MINUET#");
    texts_.SetText(560074, L"rooms of ");
    // Day names come from two ranges: the packet's schedule entry with day index 3 shows text
    // 11003, while a row of the schedule table with day 2 shows text 11012.
    texts_.SetText(11003, L"Wed");
    texts_.SetText(11012, L"Tue");
  }
  void TearDown() override {
    // The schedule tables are a singleton, so rows set by one test would otherwise show up in the
    // schedule lines of the next.
    Kt::TSingleton<PvPScheduleTables>::Instance().Clear();
    PvPFixture::TearDown();
  }
  // Lobby 4 entered with the rooms and the league.
  static QdPvPGame* Enter(const std::string& rooms, uint32_t state, uint32_t level, const std::string& teams,
                          const std::string& battles) {
    // After the result 0, the lobby number 4 and one zero byte, the parts must stand in this
    // order, as none of them is tagged: rooms, schedule, info, progress, teams, battles. Packet
    // 34005 has the same order from the rooms on.
    EXPECT_TRUE(ReceiveHex(34000, "00000000 04000000 00" + rooms + kSchedule + Info(state) + ProgressHex(level) +
                                      teams + battles));
    // Gives null when the current content is not a QdPvPGame, so the tests check the result before
    // they touch the window.
    return dynamic_cast<QdPvPGame*>(g_pkContents);
  }
  // Looks among the active windows and does not open one. Page and the helpers built on it use the
  // result unchecked, so the lobby must be entered first.
  static XUI::CXUI_Wnd* League() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_LEAGUE"); }
  static XUI::CXUI_Wnd* Page(const wchar_t* id) { return League()->GetControl(id); }
  static std::string TextOf(XUI::CXUI_Wnd* parent, const wchar_t* id) {
    return Narrow(parent->GetControl(id)->Text());
  }
  static XUI::CXUI_Wnd* Item(const wchar_t* page, int i) {
    return Page(page)->GetControl(L"FRM_ROOMITEM_" + std::to_wstring(i));
  }
  static XUI::CXUI_Wnd* Progress() { return Page(L"SFRM_MAIN_BG_TOURNAMENT")->GetControl(L"SFRM_PROGRESS_MAIN"); }
  static XUI::CXUI_Wnd* Group(int g) {
    return Page(L"SFRM_MAIN_BG_TOURNAMENT")->GetControl(L"FRM_GROUP_" + std::to_wstring(g));
  }
};

TEST_F(PvPLeagueTest, ATeamRecordReadsItsFieldsOrChangesNothing) {
  // "AB", members "C" and "DE", team id 07..., number 12, level 3.
  const std::string hex =
      "02000000 4100 4200 02000000 " + Guid(1, 0) + "01000000 4300 " + Guid(2, 0) + "02000000 4400 4500 " +
      Guid(7, 0) + "0C000000 03000000 09000000";
  SPvPLeagueTeam team;
  Kt::Stream packet = HexStream(hex);
  ASSERT_TRUE(team.ReadFromPacket(packet));
  // Nothing remains, so the four bytes after the level are consumed too, although no field is
  // compared with them.
  EXPECT_EQ(packet.RemainSize(), 0u);
  EXPECT_EQ(team.name, L"AB");
  ASSERT_EQ(team.members.size(), 2u);
  EXPECT_EQ(team.members[1].second, L"DE");
  EXPECT_EQ(team.number, 12);
  EXPECT_EQ(team.level, 3u);

  // The cuts are counted in hex digits: 2 leaves one byte of the name's length, 8 leaves the
  // length without its letters, and the last drops the final byte. Even then the name that was
  // already read must not reach the record.
  for (size_t cut : {size_t{2}, size_t{8}, hex.size() - 2}) {
    SPvPLeagueTeam kept;
    kept.name = L"kept";
    Kt::Stream shortPacket = HexStream(hex.substr(0, cut));
    EXPECT_FALSE(kept.ReadFromPacket(shortPacket)) << cut;
    EXPECT_EQ(kept.name, L"kept") << cut;
  }
  SPvPLeagueTeam huge;
  // The count is 0x7FFFFFFF with just 16 bytes behind it, so reading has to fail on the body's
  // size rather than trust the count.
  Kt::Stream tooMany = HexStream("00000000 FFFFFF7F" + Guid(1, 0));
  EXPECT_FALSE(huge.ReadFromPacket(tooMany)) << "a member count past the body";
}

TEST_F(PvPLeagueTest, LevelZeroDrawsOnlyTheExplanationWithTheNextLeague) {
  // Kind 2 rows: the last one, Tuesday, ends at 21:30.
  CONT_LEAGUE_SCHEDULE times = {{1, 2, 0, 1, 10}, {2, 2, 0, 1, 0xB435FEBC00LL}, {3, 1, 0, 1, 1}};
  Kt::TSingleton<PvPScheduleTables>::Instance().SetLeagueScheduleTable(times);
  QdPvPGame* game = Enter("00000000", 1, 2, Teams(2), "00000000");
  ASSERT_NE(game, nullptr);
  // The league is first drawn at level 2, then a text is planted and the tab is hidden by hand.
  // Data of level 0 that redrew the tournament would overwrite the one and show the other.
  Progress()->GetControl(L"FRM_TODAY_TEXT")->VSetText(L"mark");
  Page(L"BTN_TAB_TOURNAMENT")->VVisible(false);
  ASSERT_TRUE(ReceiveHex(34005, "00000000" + kSchedule + Info(1) + ProgressHex(0) + Teams(2) + "00000000"));
  ASSERT_NE(League(), nullptr);
  EXPECT_EQ(game->GetStatus(), 1u);
  EXPECT_EQ(game->GetLobbyId(), 4u);
  XUI::CXUI_Wnd* explain = Page(L"SFRM_MAIN_BG_EXPLAIN");
  EXPECT_TRUE(explain->VIsVisible());
  EXPECT_EQ(TextOf(explain, L"FRM_TODAY_SCEDULE"), "next Tue 21:30");
  EXPECT_FALSE(Page(L"BTN_TAB_TOURNAMENT")->VIsVisible());
  EXPECT_EQ(TextOf(Progress(), L"FRM_TODAY_TEXT"), "mark") << "the tournament is not touched";
  // Two teams of one member each give two entries.
  EXPECT_EQ(game->GetLeagueMemberIndex().size(), 2u) << "the indexes are built all the same";
}

TEST_F(PvPLeagueTest, ThirtyOneTeamsMakeThreePagesAndTheLastShowsOne) {
  QdPvPGame* game = Enter("00000000", 1, 2, Teams(31), "00000000");
  ASSERT_NE(game, nullptr);
  // A page holds 15 teams: 31 of them fill two pages and leave one team for the third.
  EXPECT_EQ(game->GetLeagueTeamPages(), 3u);
  EXPECT_EQ(TextOf(Item(L"SFRM_MAIN_BG_TEAM_LIST", 15), L"FRM_TEAM_NO"), "15");
  EXPECT_TRUE(Page(L"BTN_TAB_TEAM_LIST")->VIsVisible());
  EXPECT_TRUE(Page(L"BTN_TAB_TOURNAMENT")->VIsVisible());

  // Pages count from 0, so 2 is the third. The page is set first and the refresh then draws it,
  // starting with team 2 * 15 + 1 = 31.
  game->SetPage(2);
  game->RefreshLeagueLobby();
  XUI::CXUI_Wnd* first = Item(L"SFRM_MAIN_BG_TEAM_LIST", 1);
  EXPECT_TRUE(first->VIsVisible());
  EXPECT_EQ(TextOf(first, L"FRM_TEAM_NO"), "31");
  EXPECT_EQ(TextOf(first, L"FRM_TEAM_NAME"), "T_");
  EXPECT_EQ(TextOf(first, L"SFRM_USER_NAME_1"), "M");
  // These items were filled on the first page and must be hidden now, or old teams would stay
  // under the last one.
  for (int i = 2; i <= 15; ++i) EXPECT_FALSE(Item(L"SFRM_MAIN_BG_TEAM_LIST", i)->VIsVisible()) << i;
}

TEST_F(PvPLeagueTest, TheTournamentNamesLevelsAndTimesAndPadsALoneFinal) {
  QdPvPGame* game = Enter("00000000", 1, 2, Teams(2), U32(1) + Guid(kMatch, 1) + Battle(1, 1, 2, 1));
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->GetLeagueGroups().size(), 1u);
  // A group is drawn as two battles, four team places, so a single battle needs a partner even if
  // it names no teams.
  EXPECT_EQ(game->GetLeagueGroups().begin()->second.size(), 2u) << "the lone battle gets an empty one after it";
  EXPECT_EQ(TextOf(Progress(), L"FRM_TODAY_TEXT"), "[last 128] today");

  struct Case {
    int box;
    const char* level;
    uint32_t levelColour;
    uint32_t timeColour;
  };
  // Box n stands for level n, and the number halves with each: 256, 128, 64. At level 2 the
  // current box is yellow in both texts. The other level texts are grey, while their times are
  // white for a level already past and light blue for one to come.
  for (const Case& c : {Case{1, "last 256", 0xFFA0A0A0u, 0xFFFFFFFFu}, Case{2, "last 128", 0xFFFFFF00u, 0xFFFFFF00u},
                        Case{3, "last 64", 0xFFA0A0A0u, 0xFF8CF8F7u}, Case{7, "semi", 0xFFA0A0A0u, 0xFF8CF8F7u}}) {
    XUI::CXUI_Wnd* box = Progress()->GetControl(L"IMG_BOX_" + std::to_wstring(c.box));
    EXPECT_EQ(TextOf(box, L"FRM_LEVEL_TEXT"), c.level) << c.box;
    EXPECT_EQ(box->GetControl(L"FRM_LEVEL_TEXT")->FontColor(), c.levelColour) << c.box;
    EXPECT_EQ(box->GetControl(L"FRM_TIME_TEXT")->FontColor(), c.timeColour) << c.box;
    EXPECT_EQ(box->GetControl(L"FRM_TIME_TEXT")->OutlineColor(), 0xFF000000u) << c.box;
  }
  XUI::CXUI_Wnd* current = Progress()->GetControl(L"IMG_BOX_2");
  // The schedule entry holds 20:05, and the minutes are written without a leading zero.
  EXPECT_EQ(TextOf(current, L"FRM_TIME_TEXT"), "Wed 20:5") << "the valid entry of level 2";
  EXPECT_EQ(TextOf(Progress()->GetControl(L"IMG_BOX_3"), L"FRM_TIME_TEXT"), "") << "no entry of level 3";

  XUI::CXUI_Wnd* group = Group(1);
  EXPECT_TRUE(group->VIsVisible());
  EXPECT_EQ(TextOf(group->GetControl(L"FRM_TEAM_0"), L"FRM_ROOM_NO"), "1");
  EXPECT_EQ(TextOf(group->GetControl(L"FRM_TEAM_1"), L"IMG_BOX_ITEM"), "TB");
  // The places of the added empty battle are shown without a name rather than hidden, so that the
  // group keeps its four boxes.
  for (const wchar_t* empty : {L"FRM_TEAM_2", L"FRM_TEAM_3"}) {
    EXPECT_TRUE(group->GetControl(empty)->VIsVisible());
    EXPECT_EQ(TextOf(group->GetControl(empty), L"IMG_BOX_ITEM"), "");
  }
  // The centre names the level the group's winner goes on to, one after the current "last 128".
  EXPECT_EQ(TextOf(group, L"SFRM_CENTER_ITEM"), "last 64");
  EXPECT_FALSE(Group(2)->VIsVisible());
}

TEST_F(PvPLeagueTest, TheScheduleLinesNameTheDayAndTime) {
  // Level 2 on Wednesday from 20:00 (the first with both times set).
  CONT_LEAGUE_SCHEDULE times = {{5, 1, 2, 0, 1}, {3, 1, 2, 0xA7A3582000LL, 1}, {4, 1, 2, 1, 1}};
  Kt::TSingleton<PvPScheduleTables>::Instance().SetLeagueScheduleTable(times);
  texts_.SetText(11013, L"Wed");
  QdPvPGame* game = Enter("00000000", 1, 2, Teams(2), "00000000");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(TextOf(Page(L"SFRM_MAIN_BG_TEAM_LIST"), L"FRM_TODAY_SCEDULE"), "last 128 Wed 20:0");
  XUI::CXUI_Wnd* none = Page(L"SFRM_MAIN_BG_EXPLAIN");
  // With no matching row the method returns false. Level 0 is refused in the same way by the other
  // method, while level 9 is the final.
  EXPECT_FALSE(game->UpdateTodaySchedule(none, 5)) << "no row of level 5 leaves the line";
  EXPECT_FALSE(game->UpdateLeagueLevelSchedule(none, 0));
  EXPECT_TRUE(game->UpdateLeagueLevelSchedule(none, 9));
  EXPECT_EQ(TextOf(none, L"FRM_TODAY_SCEDULE"), "rooms of final");
}

// Room changes whose count cannot be read leave the league window as it
// was drawn; any readable count, none included, redraws it.
TEST_F(PvPLeagueTest, LeagueRoomChangesWhoseCountIsCutDrawNothing) {
  // Each case names the body of a room change packet and tells whether the window is expected to
  // be drawn again.
  const struct {
    const char* name;
    std::string body;
    bool drawn;
  } cases[] = {
      {"no body", "", false},
      {"a count cut after two bytes", "0100", false},
      {"no change", U32(0), true},
      {"a change cut in its room number", U32(1) + "0900", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lobby is entered anew for each case, so that a redraw in one case cannot carry over to
    // the next. State 3 is the one that shows the room list.
    QdPvPGame* game = Enter(U32(1) + U32(1) + Room(1), 3, 2, Teams(2), U32(1) + Guid(kMatch, 1) + Battle(1, 1, 2, 1));
    ASSERT_NE(game, nullptr);
    XUI::CXUI_Wnd* room = Item(L"SFRM_MAIN_BG_ROOM_LIST", 1);
    ASSERT_TRUE(room->VIsVisible());
    // Hidden by hand, so that its visibility afterwards tells whether a redraw took place.
    room->VVisible(false);
    // The packet counts as handled even when its count cannot be read. The number of rooms stays 1
    // in all four cases, so a change cut in its room number adds nothing.
    EXPECT_TRUE(ReceiveHex(34002, c.body));
    EXPECT_EQ(game->GetRooms().size(), 1u);
    EXPECT_EQ(Item(L"SFRM_MAIN_BG_ROOM_LIST", 1)->VIsVisible(), c.drawn) << "room 1 is shown again when redrawn";
  }
}

TEST_F(PvPLeagueTest, TheRoomPageShowsTheMatchesTeamsAndLaterDataReplacesTheLeagueAsFarAsItReads) {
  texts_.SetText(200001, L"waiting");
  texts_.SetText(450257, L"Lv %d-%d");
  texts_.SetText(9001, L"deathmatch");
  // The type 0x0102 is 258, so its text is 9258. If just the low byte were used the script would
  // be asked for type 2, and text 9002 is not set.
  texts_.SetText(9000 + 0x0102, L"wide type");
  Run("function GetPvPTypeTextTable(t) return 9000 + t end");
  // Room 1 plays match 1, which is among the battles; room 3 plays match 9, which is not, so its
  // team line stays empty while its mode is still named.
  QdPvPGame* game = Enter(U32(2) + U32(1) + Room(1) + U32(3) + Room(9, "0201"), 3, 2, Teams(2),
                          U32(1) + Guid(kMatch, 1) + Battle(1, 1, 2, 1));
  ASSERT_NE(game, nullptr);
  const wchar_t* rooms = L"SFRM_MAIN_BG_ROOM_LIST";
  EXPECT_TRUE(Page(rooms)->VIsVisible());
  EXPECT_EQ(TextOf(Page(rooms), L"FRM_TODAY_SCEDULE"), "rooms of last 128");
  EXPECT_EQ(TextOf(Item(rooms, 1), L"FRM_TEAM_NAME"), "TA : TB");
  EXPECT_EQ(TextOf(Item(rooms, 1), L"SFRM_USER_COUNT"), "2 / 6");
  EXPECT_EQ(TextOf(Item(rooms, 1), L"SFRM_LEVEL"), "Lv 5-30");
  EXPECT_EQ(TextOf(Item(rooms, 1), L"SFRM_STATE"), "waiting");
  // Items follow the room number and not the order of the rooms: rooms 1 and 3 leave a gap at item
  // 2.
  EXPECT_FALSE(Item(rooms, 2)->VIsVisible()) << "no room 2";
  EXPECT_EQ(TextOf(Item(rooms, 3), L"FRM_TEAM_NAME"), "") << "match 9 is not known";
  EXPECT_EQ(TextOf(Item(rooms, 1), L"SFRM_MODE"), "deathmatch");
  EXPECT_EQ(TextOf(Item(rooms, 3), L"SFRM_MODE"), "wide type") << "the whole type names the room";

  // Room 1 closes; room 2 opens.
  EXPECT_TRUE(ReceiveHex(34002, U32(2) + U32(1) + "00" + U32(2) + Room(1)));
  EXPECT_FALSE(Item(rooms, 1)->VIsVisible());
  EXPECT_TRUE(Item(rooms, 2)->VIsVisible());

  // The GUID is read back from a stream holding the bytes of Guid(kMatch, 1), so it equals the key
  // the packets gave without the test knowing how a GUID keeps its bytes.
  const auto matchOne = [] {
    const uint8_t bytes[16] = {kMatch, 1};
    Kt::Stream stream;
    stream.Push(bytes, sizeof(bytes));
    Kt::GUID id;
    stream.Pop(id);
    return id;
  }();
  SPvPLeagueBattle battle;
  EXPECT_TRUE(game->FindLeagueBattle(matchOne, battle));

  // League data cut inside the battles: the rooms, schedule, info,
  // progress and teams are replaced in that order, the battles end empty.
  const std::string data = U32(0) + kSchedule + Info(3) + ProgressHex(5) + Teams(1) + U32(1) + Guid(kMatch, 2);
  EXPECT_TRUE(ReceiveHex(34005, data));
  EXPECT_EQ(game->GetLeagueLevel(), 5u);
  SPvPLeagueTeam team;
  EXPECT_TRUE(game->FindLeagueTeamByNumber(1, team));
  EXPECT_FALSE(game->FindLeagueTeamByNumber(2, team)) << "the teams are replaced";
  EXPECT_FALSE(game->FindLeagueTeamByNumber(-1, team));
  // The old battles are dropped even though the new ones could not be read, so a match from the
  // earlier data is not found any more.
  EXPECT_FALSE(game->FindLeagueBattle(matchOne, battle));
  EXPECT_FALSE(Item(rooms, 2)->VIsVisible()) << "the room map is replaced";
}

// The number row of the team list.
class PvPLeaguePagingTest : public PvPLeagueTest {
 protected:
  static XUI::CXUI_Wnd* Row() { return Page(L"SFRM_MAIN_BG_TEAM_LIST")->GetControl(L"FRM_PAGE_CONTROL"); }
  static XUI::CXUI_Wnd* Number(int k) { return Row()->GetControl(L"BTN_NUM_" + std::to_wstring(k)); }
  static XUI::CXUI_Wnd* Next() { return Row()->GetControl(L"BTN_TO_NEXT"); }
  // "first/current" and the row's labels, the disabled one starred.
  static std::string State(const QdPvPGame* game) {
    // The first value is where the number row begins, the second the current page, both counted
    // from 0. The label of button k is first + k + 1, so "1/3 2 3 *4 5 6" has page 3 on the third
    // button.
    std::string text = std::to_string(game->GetLeagueFirstNumberPage()) + "/" + std::to_string(game->GetPage());
    for (int k = 0; k < 5; ++k) text += std::string(" ") + (Number(k)->IsEnable() ? "" : "*") + Narrow(Number(k)->Text());
    return text;
  }
};

TEST_F(PvPLeaguePagingTest, TheNumberRowMovesWithinTheTeamPages) {
  QdPvPGame* game = Enter("00000000", 1, 2, Teams(31), "00000000");
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->GetLeagueTeamPages(), 3u);
  // The steps are started from a known state, the row and the page both at 0. The star on 1 shows
  // that the current page's button is disabled.
  ASSERT_TRUE(game->LeagueBeginPage(Next()));
  EXPECT_EQ(State(game), "0/0 *1 2 3 4 5");
  // The button's place in the row gives the page: button 2 with the row beginning at 0 is page 2.
  // Pressing it again changes nothing and returns false.
  EXPECT_TRUE(game->LeagueChangePage(Number(2)));
  EXPECT_EQ(game->GetPage(), 2u);
  EXPECT_EQ(TextOf(Item(L"SFRM_MAIN_BG_TEAM_LIST", 1), L"FRM_TEAM_NO"), "31") << "the page is drawn";
  EXPECT_FALSE(game->LeagueChangePage(Number(2))) << "the current page's button";
  EXPECT_EQ(game->GetPage(), 2u);

  struct Step {
    bool (QdPvPGame::*step)(XUI::CXUI_Wnd*);
    bool done;
    const char* state;
  };
  // The steps build on each other, so their order matters. Next moves the row by one each time
  // until its start reaches 3, then refuses; the end step puts the start back to 0 but keeps page
  // 3, and with the start at 0 there is nothing before it.
  for (const Step& s : {Step{&QdPvPGame::LeagueNextPage, true, "1/3 2 3 *4 5 6"},
                        Step{&QdPvPGame::LeagueNextPage, true, "2/3 3 *4 5 6 7"},
                        Step{&QdPvPGame::LeagueNextPage, true, "3/3 *4 5 6 7 8"},
                        Step{&QdPvPGame::LeagueNextPage, false, "3/3 *4 5 6 7 8"},
                        Step{&QdPvPGame::LeagueEndPage, true, "0/3 1 2 3 *4 5"},
                        Step{&QdPvPGame::LeaguePrevPage, false, "0/3 1 2 3 *4 5"}}) {
    // The layout has no buttons for the previous and last steps, so each step is handed the next
    // button, a control of the same row.
    EXPECT_EQ((game->*s.step)(Next()), s.done);
    EXPECT_EQ(State(game), s.state);
  }
}

TEST_F(PvPLeaguePagingTest, TheAutoJoinAsksForTheRoomOfThePlayersTeamAtTheCurrentLevel) {
  // Declared before sendPacket is replaced, so that the callback holding the local vector is
  // installed within the scope.
  SendServiceScope sendScope;
  std::vector<std::string> sent;
  Kt::TSingleton<ClientServices>::Instance().sendPacket = [&sent](Kt::Stream& packet) {
    sent.push_back(Hex(packet.Data().data(), packet.Size()));
    return true;
  };
  // Team 1 of level 2 with the player '1'; team 2 of level 3 with '2'.
  const std::string teams = "02000000" + Guid(kTeam, 1) + TeamName(1) + " 01000000 " + GuidHex('1') +
                            " 01000000 4D00 " + Guid(kTeam, 1) + "01000000 02000000 00000000" + Guid(kTeam, 2) +
                            TeamName(2) + " 01000000 " + GuidHex('2') + " 01000000 4D00 " + Guid(kTeam, 2) +
                            "02000000 03000000 00000000";
  QdPvPGame* game = Enter("00000000", 1, 2, teams, "00000000");
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->AutoJoinLeagueRoom()) << "no player";
  for (char player : {'1', '2'}) {
    // The pilot goes again even when it could not be made the player's.
    const bool playing = AddPlayer(player) != nullptr && QdPilotMan::Get().SetPlayerPilot(GuidNo(player));
    EXPECT_TRUE(playing) << player;
    // Goes through the script function, so the script's way to the method is covered as well as
    // the method itself.
    if (playing) Run("OnClickPvP_AutoJoinRoom()");
    // The player is released before its pilot is removed, and both before the next pass makes the
    // other player the pilot.
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidNo(player));
  }
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  // D184 is 34001 with its low byte first, followed by the GUID of the player's team. The league
  // is at level 2, so player '1' sends the one request and player '2', whose team is of level 3,
  // sends none.
  EXPECT_EQ(sent, std::vector<std::string>{"D184" + Guid(kTeam, 1)}) << "team 2 plays another level";
}

}  // namespace league_test
