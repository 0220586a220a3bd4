// The PvP lobby: the room records the server lists, the pages of the room
// list, the room items and the player's rank.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/world/objects/ClientServices.h"
#include "xui/widgets/CXUI_List2.h"
#include "rules/player/SPvPRoomInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/PvPLayouts.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using vtest::Bytes;
using vtest::HexBytes;

// Status 1, title "A", 2 of 6 players, 300 s, 1000 points, team room,
// type 1, ground 10, no password, levels 5 to 30, join key 0x12345678.
const std::string kRoomTail =
    "01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 0500 1E00 78563412 "
    "00000000000000000000000000000000";
// kRoomTail starts after the status byte, so one tail serves for waiting and playing rooms. Status
// 00 makes a record of that byte alone, and such a room is written "00" without the tail.
std::string Room(const char* status = "01") { return status + kRoomTail; }

// The four bytes as hex digits, in the order PutU32 appends them and with the high half of each
// byte first: 300 becomes 2C010000, the form of the game time in kRoomTail.
std::string U32(uint32_t value) {
  Bytes bytes;
  vtest::PutU32(bytes, value);
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

// A room map of rooms 1 to n, all of the status.
std::string RoomMap(uint32_t count, const char* status = "01") {
  std::string text = U32(count);
  for (uint32_t number = 1; number <= count; ++number) text += U32(number) + Room(status);
  return text;
}

class PvPLobbyTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    static const bool kLoaded = ReadLayouts(pvptest::LobbyLayout());
    ASSERT_TRUE(kLoaded);
    texts_.SetText(200001, L"waiting");
    texts_.SetText(200002, L"playing");
  }
  static void Receive(uint16_t type, const std::string& hex) { EXPECT_TRUE(ReceiveHex(type, hex)) << type; }
  // Rank 0, lobby 1, no notice, the rooms.
  static QdPvPGame* EnterLobby(const std::string& rooms) {
    Receive(30702, "00000000 01000000 00" + rooms);
    // The pointer is taken after the packet has been handled, and is null unless the mode then in
    // place is a QdPvPGame, so tests assert it before use.
    return dynamic_cast<QdPvPGame*>(g_pkContents);
  }
  static XUI::CXUI_Wnd* Lobby() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_LOBBY"); }
  static XUI::CXUI_Wnd* Page(const wchar_t* id) {
    return Lobby()->GetControl(L"SFRM_MAIN_BG")->GetControl(L"FRM_PAGE_CONTROL")->GetControl(id);
  }
  static XUI::CXUI_Wnd* Item(int i) { return Lobby()->GetControl(L"FRM_ROOMITEM_" + std::to_wstring(i)); }
  // The number buttons as "text" when visible, "-" when hidden, "*" marking
  // the current page's closed button.
  static std::string NumberButtons() {
    std::string text;
    for (int k = 0; k < 5; ++k) {
      XUI::CXUI_Wnd* button = Page((L"BTN_NUM_" + std::to_wstring(k)).c_str());
      text += !button->VIsVisible() ? "-" : std::string(button->IsClosed() ? "*" : "") + Narrow(button->Text());
      text += k < 4 ? " " : "";
    }
    return text;
  }
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
  // Reads the first two item cells only, which is enough to see where a page starts and whether it
  // holds more than one room: "16 -" is a page with room 16 alone.
  std::string Items() {
    std::string text;
    for (int i = 1; i <= 2; ++i) {
      XUI::CXUI_Wnd* item = Item(i);
      text += !item->VIsVisible() ? "-" : Narrow(item->GetControl(L"FRM_ROOM_NO")->Text());
      text += i < 2 ? " " : "";
    }
    return text;
  }
};

TEST_F(PvPLobbyTest, ARoomRecordReadsItsFieldsOrLeavesItCleared) {
  SPvPRoomInfo room;
  Kt::Stream packet = HexStream(Room());
  ASSERT_TRUE(room.ReadFromPacket(packet));
  // One status byte, four for the title's length, 26 for the fixed fields and 16 for the match id
  // make the 47; the title adds two bytes a character.
  EXPECT_EQ(packet.RemainSize(), 0u) << "47 bytes and two for the one character";
  EXPECT_EQ(room.title, L"A");
  EXPECT_EQ(room.users, 2);
  EXPECT_EQ(room.maxUsers, 6);
  EXPECT_EQ(room.gameTime, 300u);
  EXPECT_EQ(room.gamePoint, 1000u);
  EXPECT_EQ(room.pvpType, 1);
  EXPECT_EQ(room.ground, 10u);
  EXPECT_EQ(room.minLevel, 5);
  EXPECT_EQ(room.maxLevel, 30);
  EXPECT_EQ(room.joinKey, 0x12345678u);

  // The object still holds the first record, so the empty title and the levels 1 to 100 come from
  // clearing and not from a fresh room.
  Kt::Stream none = HexStream("00" + kRoomTail);
  ASSERT_TRUE(room.ReadFromPacket(none));
  EXPECT_EQ(none.RemainSize(), HexBytes(kRoomTail).size()) << "status 0 reads nothing more";
  EXPECT_TRUE(room.title.empty());
  EXPECT_EQ(room.minLevel, 1);
  EXPECT_EQ(room.maxLevel, 100);
  EXPECT_TRUE(room.IsLevelLimited());
  room.minLevel = 0xFFFB;  // -5
  room.maxLevel = 5;
  EXPECT_FALSE(room.IsLevelLimited());

  const std::string whole = Room();
  Kt::Stream cut = HexStream(whole.substr(0, whole.size() - 2));
  EXPECT_FALSE(room.ReadFromPacket(cut));
  EXPECT_EQ(room.ground, 10u) << "a record cut in its match id keeps the fields before it";
  EXPECT_TRUE(room.matchId.IsNull());

  CONT_PVP_ROOM rooms;
  // The count is 0x00FFFFFF, over 16 million, with one whole room behind it. The map is refused
  // and even that readable room is not taken, unlike the short lists further down, which keep what
  // was read.
  Kt::Stream tooMany = HexStream("FFFFFF00" + U32(1) + Room());
  EXPECT_FALSE(ReadPvPRoomMap(tooMany, rooms));
  EXPECT_TRUE(rooms.empty());
}

// A record cut short keeps the fields read and leaves the rest at their
// cleared values; a title that cannot be read leaves the record cleared.
// Each cut follows a whole record with a match id in the same object.
TEST_F(PvPLobbyTest, ARoomRecordCutShortKeepsTheFieldsItRead) {
  // Each field here differs from its cleared value and from the records in the cases, so a value
  // left over would show: status 2, title "B", 4 of 8 players, 600 s, 2000 points, levels 10 to
  // 40.
  const std::string earlier =
      "02 01000000 4200 04 08 58020000 D0070000 01 0200 0B000000 01 0A00 2800 44332211 "
      "11111111111111111111111111111111";
  struct Case {
    const char* name;
    std::string body;
    uint8_t status;
    const wchar_t* title;
    uint8_t users;
    uint32_t gamePoint;
    uint32_t ground;
    uint16_t minLevel;
    uint16_t maxLevel;
    uint32_t joinKey;
  };
  // A field counts only when all its bytes arrive. E803 already holds the low half of 1000, yet
  // the points stay 0; 1E is 30, yet the upper level stays 100. A title length of 65 is 101, one
  // over the limit, and clears the record together with the status already read, so status 0 is
  // expected there.
  const Case cases[] = {
      {"the status alone", "01", 1, L"", 0, 0, 0, 1, 100, 0},
      {"the title's character cut", "01 01000000 41", 0, L"", 0, 0, 0, 1, 100, 0},
      {"a title over 100 characters", "01 65000000 4100", 0, L"", 0, 0, 0, 1, 100, 0},
      {"cut inside the game point", "01 01000000 4100 02 06 2C010000 E803", 1, L"A", 2, 0, 0, 1, 100, 0},
      {"cut inside the upper level", "01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 0500 1E", 1, L"A", 2,
       1000, 10, 5, 100, 0},
      {"cut inside the match id",
       "01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 0500 1E00 78563412 2222222222222222222222222222",
       1, L"A", 2, 1000, 10, 5, 30, 0x12345678u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SPvPRoomInfo room;
    Kt::Stream first = HexStream(earlier);
    ASSERT_TRUE(room.ReadFromPacket(first));
    ASSERT_TRUE(room.matchId.IsNotNull());
    Kt::Stream cut = HexStream(c.body);
    // False does not mean an empty room: the fields read before the cut stay in the object.
    EXPECT_FALSE(room.ReadFromPacket(cut));
    EXPECT_EQ(room.status, c.status);
    EXPECT_EQ(room.title, c.title);
    EXPECT_EQ(room.users, c.users);
    EXPECT_EQ(room.gamePoint, c.gamePoint);
    EXPECT_EQ(room.ground, c.ground);
    EXPECT_EQ(room.minLevel, c.minLevel);
    EXPECT_EQ(room.maxLevel, c.maxLevel);
    EXPECT_EQ(room.joinKey, c.joinKey);
    EXPECT_TRUE(room.matchId.IsNull());
  }
}

// The rooms as "number:status:title:users:game point", in order.
std::string RoomsOf(const CONT_PVP_ROOM& rooms) {
  std::string text;
  for (const auto& [number, room] : rooms) {
    if (!text.empty()) text += " ";
    text += std::to_string(number) + ":" + std::to_string(room.status) + ":" +
            std::string(room.title.begin(), room.title.end()) + ":" + std::to_string(room.users) + ":" +
            std::to_string(room.gamePoint);
  }
  return text;
}

// A room cut short in a room list is listed or applied as far as it was
// read, and ends the list; a title that cannot be read gives a cleared
// room, which in the changes erases it. Changes whose count is cut draw
// nothing.
TEST_F(PvPLobbyTest, ARoomCutShortInAListIsTakenAsFarAsItWasRead) {
  struct Case {
    const char* name;
    uint16_t type;  // 30702 lobby entered with these rooms, 30706 changes to rooms 1 to 3
    std::string body;
    const char* rooms;
    bool drawn;
  };
  const std::string whole = "1:1:A:2:1000";
  // In the change cut after the users, two bytes of the following number complete the game time
  // and the three left cannot fill the game point. Room 2 therefore has 0 points, and the entry
  // that would erase room 3 is never reached. Room 9 has no status at all, is read as cleared and
  // so is not added.
  const Case cases[] = {
      {"a map's room cut inside the game point", 30702,
       U32(3) + U32(1) + Room() + U32(2) + "02 01000000 4200 03 06 2C010000 E803", "1:1:A:2:1000 2:2:B:3:0", true},
      {"a map's room whose title is cut", 30702, U32(2) + U32(1) + Room() + U32(2) + "01 02000000 4200",
       "1:1:A:2:1000 2:0::0:0", true},
      {"a map's room number cut", 30702, U32(2) + U32(1) + Room() + "0200", "1:1:A:2:1000", true},
      {"a change cut after the users", 30706, U32(2) + U32(2) + "02 01000000 4200 03 06 2C01" + U32(3) + "00",
       "1:1:A:2:1000 2:2:B:3:0 3:1:A:2:1000", true},
      {"a change whose title is cut", 30706, U32(2) + U32(1) + "00" + U32(3) + "01 02000000 4200", "2:1:A:2:1000",
       true},
      {"a change of a new room cut in its status", 30706, U32(1) + U32(9), "1:1:A:2:1000 2:1:A:2:1000 3:1:A:2:1000",
       true},
      {"changes whose count is cut", 30706, "0200", "1:1:A:2:1000 2:1:A:2:1000 3:1:A:2:1000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entering again resets the map to the same three rooms, so no case sees the changes of the
    // one before.
    QdPvPGame* game = EnterLobby(RoomMap(3));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(RoomsOf(game->GetRooms()), whole + " 2:1:A:2:1000 3:1:A:2:1000");
    // SetPage takes a page that does not exist without correcting it, so 7 stays until something
    // redraws the list.
    game->SetPage(7);
    // The rooms of a 30702 stand behind rank, lobby and notice, while a 30706 starts with its
    // count. Receive expects the cut packets to be reported as handled as well.
    Receive(c.type, c.type == 30702 ? "00000000 01000000 00" + c.body : c.body);
    EXPECT_EQ(RoomsOf(game->GetRooms()), c.rooms);
    EXPECT_EQ(game->GetPage() == 0, c.drawn) << "a drawing brings the page back to the one page of rooms";
  }
}

TEST_F(PvPLobbyTest, ThePagesFollowTheRoomCount) {
  struct Case {
    uint32_t rooms;
    uint32_t page;
    uint32_t shownPage;
    bool nextClosed;
    const char* numbers;
    const char* items;
  };
  // Fifteen rooms fill a page: 15 give one page, 16 two and 31 three. No rooms still give one page
  // with button 1. Page 7 of 31 rooms is brought down to the last, index 2, which starts at room 2
  // * 15 + 1 = 31.
  const Case cases[] = {
      {0, 0, 0, true, "*1 - - - -", "- -"},   {15, 0, 0, true, "*1 - - - -", "1 2"},
      {16, 0, 0, false, "*1 2 - - -", "1 2"}, {16, 1, 1, true, "1 *2 - - -", "16 -"},
      {31, 7, 2, true, "1 2 *3 - -", "31 -"},
  };
  for (const Case& c : cases) {
    QdPvPGame* game = EnterLobby(RoomMap(c.rooms));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetStatus(), 1);
    EXPECT_EQ(game->GetRooms().size(), c.rooms);
    game->SetPage(c.page);
    game->UpdateLobbyRoomList();
    EXPECT_EQ(game->GetPage(), c.shownPage) << c.rooms << " rooms, page " << c.page;
    EXPECT_EQ(Page(L"BTN_TO_FIRST")->IsClosed(), c.shownPage == 0) << c.rooms;
    EXPECT_EQ(Page(L"BTN_TO_NEXT")->IsClosed(), c.nextClosed) << c.rooms;
    EXPECT_EQ(NumberButtons(), c.numbers) << c.rooms << " rooms, page " << c.page;
    EXPECT_EQ(Items(), c.items) << c.rooms << " rooms, page " << c.page;
  }
}

TEST_F(PvPLobbyTest, WaitingOnlyListsTheWaitingRoomsAndChangesKeepTheMapInStep) {
  // Room 1 is playing and rooms 2 and 3 are waiting, so the filter moves room 2 into the first
  // cell.
  QdPvPGame* game = EnterLobby(U32(3) + U32(1) + Room("02") + U32(2) + Room() + U32(3) + Room());
  ASSERT_NE(game, nullptr);
  game->SetWaitingOnly(true);
  game->UpdateLobbyRoomList();
  EXPECT_EQ(Items(), "2 3");
  EXPECT_EQ(Narrow(Item(1)->GetControl(L"FRM_ROOM_STATE")->Text()), "waiting");
  EXPECT_EQ(Narrow(Item(1)->GetControl(L"FRM_ROOM_USERCOUNT")->Text()), "2 / 6");

  game->SetWaitingOnly(false);
  // "2 3" now comes from room 1 leaving the map, not from the filter. The next packet proves it:
  // were room 1 still there, the cells would then read "1 3".
  Receive(30705, U32(1));
  EXPECT_EQ(Items(), "2 3");
  // Two changes in one packet: status 00 erases room 2, and room 9, not in the map before, is
  // added.
  Receive(30706, U32(2) + U32(2) + "00" + U32(9) + Room("02"));
  EXPECT_EQ(Items(), "3 9");
  EXPECT_EQ(Narrow(Item(2)->GetControl(L"FRM_ROOM_STATE")->Text()), "playing");
}

// The exercise lobby names each room's ground; the others show the room's
// type where the ground would be.
TEST_F(PvPLobbyTest, TheExerciseLobbyNamesTheGroundOfEachRoom) {
  // Ground 10 leads to its name in two steps: the row of table 67 under key 10 holds the text
  // number 901501, and the string table turns that into "Arena". The rooms made by Room() have
  // ground 10.
  DefTables tables;
  tagTblDefTable067 row;
  row.f1[0] = 10;
  row.f1[1] = 1;
  row.f1[2] = 901501;
  tabletest::At<67>(tables)[tagTBL_KEY<int>(10)] = row;
  CTableDataManager& defs = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(defs, tables));
  TiXmlDocument strings;
  strings.Parse("<STRING_TABLE_LOCAL><TEXT ID=\"901501\" Text=\"Arena\"/></STRING_TABLE_LOCAL>");
  ASSERT_TRUE(defs.ParseDefStringNode(strings.FirstChild()));
  texts_.SetText(9001, L"deathmatch");
  Run("function GetPvPTypeTextTable(t) return 9000 + t end");
  struct Case {
    const char* lobby;
    const char* map;
  };
  // The rooms are the same in both rounds; the lobby number alone decides, 2 being the exercise
  // lobby. In lobby 1 the script turns type 1 into text 9000 + 1, "deathmatch".
  for (const Case& c : {Case{"02000000", "Arena"}, Case{"01000000", "deathmatch"}}) {
    Receive(30702, std::string("00000000 ") + c.lobby + " 00" + RoomMap(1));
    EXPECT_EQ(Narrow(Item(1)->GetControl(L"FRM_ROOM_MAP")->Text()), c.map) << c.lobby;
  }
  // The table manager is a singleton, so its rows would otherwise still be there for later tests.
  defs.Clear();
}

TEST_F(PvPLobbyTest, TheRankShowsItsDigitsFromTheUnitsUp) {
  ASSERT_NE(EnterLobby(RoomMap(0)), nullptr);
  XUI::CXUI_Wnd* ranking = Lobby()->GetControl(L"FRM_RANKING");
  Receive(30739, U32(105));
  std::vector<int32_t> cells;
  for (int n = 0; n < 4; ++n) {
    XUI::CXUI_Wnd* digit = ranking->GetControl(L"IMG_RANKING_NUM_" + std::to_wstring(n));
    EXPECT_TRUE(digit->VIsVisible());
    cells.push_back(digit->UVInfo().Index);
  }
  // Rank 105 padded to four digits is 0105, read from the units as 5, 0, 1, 0, and each cell is
  // the digit plus one.
  EXPECT_EQ(cells, (std::vector<int32_t>{6, 1, 2, 1}));
  EXPECT_FALSE(ranking->GetControl(L"FRM_RANKING_NONE")->VIsVisible());
  Receive(30739, U32(0));
  EXPECT_FALSE(ranking->GetControl(L"IMG_RANKING_NUM_0")->VIsVisible());
  EXPECT_TRUE(ranking->GetControl(L"FRM_RANKING_NONE")->VIsVisible());
}

// The lobby's community lists fed by the lobby-user packet.
class PvPLobbyUsersTest : public PvPLobbyTest {
 protected:
  SendServiceScope sendScope_;

  void SetUp() override {
    PvPLobbyTest::SetUp();
    // Stands in for the network: each packet is kept as hex for the tests to compare, and true
    // reports it as sent. The hook writes to this fixture, so it must not be called after the
    // fixture is gone.
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    texts_.SetText(400375, L"#NUM#.");
    // User 1 becomes the player's own character, the one that gets no row in the lists. He is
    // added first, since SetPlayerPilot is given only his GUID.
    ASSERT_NE(AddPlayer('1'), nullptr);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('1')));
  }
  void TearDown() override {
    // These managers are shared by all tests, so what SetUp and the tests put in them is taken out
    // here; the player is let go before his character is removed.
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidNo('1'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    QdFriendMgr::Instance().Clear();
    QdClientGuildMgr::Instance().Clear();
    PvPLobbyTest::TearDown();
  }
  // A lobby-user record: the position, the GUID GuidNo(guid), level 10,
  // class 1, a one-letter name, the guild GuidNo(guild) or none, a zero
  // report.
  static std::string User(char guid, const char* position = "FFFFFFFF", char name = 'A', char guild = 0) {
    // A one-letter name is a length of 1 and two bytes, low byte first: 'A' is 01000000 4100. The
    // report is 96 digits, 48 bytes, which makes the whole record 96 bytes.
    static const char digits[] = "0123456789ABCDEF";
    const std::string letter = {digits[name >> 4], digits[name & 15]};
    return std::string(position) + " " + GuidHex(guid) + " 0A00 01000000 01000000 " + letter + "00 " +
           (guild != 0 ? GuidHex(guild) : std::string(32, '0')) + " " + std::string(96, '0');
  }
  static XUI::CXUI_List2* Community(int i) {
    auto* game = dynamic_cast<QdPvPGame*>(g_pkContents);
    return game != nullptr ? game->GetCommunityList(i) : nullptr;
  }
  // The rows' names in list order.
  static std::string Rows(int i) {
    XUI::CXUI_List2* list = Community(i);
    // Keeps a missing list apart from an empty one, which gives "".
    if (list == nullptr) return "(none)";
    list->VDisplay();
    std::string text;
    for (XUI::CXUI_Wnd* row : list->VisibleRows()) text += Narrow(row->Text());
    return text;
  }

  std::vector<std::string> sent_;
};

TEST_F(PvPLobbyUsersTest, EntriesOfUnknownKindsAreSkippedAndTheOthersApplied) {
  ASSERT_NE(EnterLobby(RoomMap(0)), nullptr);
  // Kinds 1 (user 2), 2 (user 2 gone), 8 (the player himself), 5, 1 (user 4).
  Receive(30746, "05000000 01" + User('2', "FFFFFFFF", 'B') + " 02" + GuidHex('2') + " 08" + User('1') + " 05 01" +
                     User('4', "00000000", 'D'));
  // User 2 is added and removed within the packet, and kind 5 has no body, so reading goes on with
  // user 4 right after its kind byte.
  EXPECT_EQ(Rows(0), "D") << "the player gets no row";
  EXPECT_EQ(Community(0)->FindItem(GuidNo('4'))->Window()->GetControl(L"FRM_POS")->Text(), L"1.");

  // A cut last entry ends the reading; the one before stays.
  const std::string cut = User('5', "FFFFFFFF", 'E');
  // User 5 lacks the last four bytes of the report. The name was readable, yet no row is made: a
  // cut user is dropped, where a cut room is kept in part.
  Receive(30746, "02000000 01" + User('3', "FFFFFFFF", 'C') + " 01" + cut.substr(0, cut.size() - 8));
  EXPECT_EQ(Rows(0), "DC");
}

TEST_F(PvPLobbyUsersTest, FriendsAndGuildMembersAreListedTooAndRemovedFromEveryList) {
  SFriendItem friendItem;
  friendItem.guid = GuidNo('2');
  friendItem.characterName = L"B";
  QdFriendMgr::Instance().AddOrUpdate(friendItem);
  SGuildBasicInfo guild;
  guild.guild = GuidNo('9');
  QdClientGuildMgr::Instance().SetBasicInfo(guild);
  ASSERT_NE(EnterLobby(RoomMap(0)), nullptr);

  // Users 2 and 4 come as the same kind 1, so it is the GUID held by the friend manager that puts
  // user 2 in the second list. User 3 comes as kind 4 with the player's guild 9 and goes into the
  // third list as well as the first; guild 8 of user 4 is not the player's.
  Receive(30746, "03000000 01" + User('2', "FFFFFFFF", 'B') + " 04" + User('3', "FFFFFFFF", 'C', '9') + " 01" +
                     User('4', "FFFFFFFF", 'D', '8'));
  EXPECT_EQ(Rows(0), "BCD");
  EXPECT_EQ(Rows(1), "B");
  EXPECT_EQ(Rows(2), "C");
  Receive(30746, "02000000 02" + GuidHex('2') + " 02" + GuidHex('3'));
  EXPECT_EQ(Rows(0), "D");
  EXPECT_EQ(Rows(1), "");
  EXPECT_EQ(Rows(2), "");
}

TEST_F(PvPLobbyUsersTest, TheFirstListSortsByNameOrPositionAndSurvivesARefreshOfTheSameLobby) {
  EXPECT_FALSE(Is("SortLobbyList(true)")) << "no mode, no list";
  ASSERT_NE(EnterLobby(RoomMap(0)), nullptr);
  // FFFFFFFF is -1, user 3 has position 2 and user 4 position 0, so the orders by arrival, by name
  // and by position all differ.
  Receive(30746, "03000000 01" + User('2', "FFFFFFFF", 'c') + " 01" + User('3', "02000000", 'a') + " 01" +
                     User('4', "00000000", 'B'));
  EXPECT_TRUE(Is("SortLobbyList(true)"));
  EXPECT_EQ(Rows(0), "Bac") << "upper case first";
  EXPECT_TRUE(Is("SortLobbyList(false) == true"));
  EXPECT_EQ(Rows(0), "cBa") << "-1 first, then 0, then 2";

  Receive(30702, "00000000 01000000 00" + RoomMap(0));
  EXPECT_EQ(Rows(0), "cBa") << "the same lobby keeps its users";
  // Another lobby neither saves nor empties them: the rows stay until its
  // own user list comes.
  Receive(30702, "00000000 02000000 00" + RoomMap(0));
  EXPECT_EQ(Rows(0), "cBa") << "another lobby leaves the lists as they are";
  // User 3 is the row "a". The removal works on the rows kept from lobby 1, so c and B remain.
  Receive(30746, "01000000 02" + GuidHex('3'));
  EXPECT_EQ(Rows(0), "cB");
}

TEST_F(PvPLobbyUsersTest, TheRandomInvitationTakesTenUsersWhoAreInNoRoom) {
  ASSERT_NE(EnterLobby(RoomMap(0)), nullptr);
  Run("OnClickPvP_RandomInviteUser()");
  EXPECT_TRUE(sent_.empty()) << "nobody to invite";

  // 25 users in no room (GUIDs 02 to 1A) and one in a room (GUID 1B).
  std::string entries;
  // The first GUID byte is n and the rest are zero, so the 26 keys differ; only n = 27 has a
  // position other than -1.
  for (int n = 2; n <= 27; ++n) {
    const uint8_t first = static_cast<uint8_t>(n);
    const std::string hex = Hex(&first, 1) + std::string(30, '0');
    entries += "01" + std::string(n == 27 ? "00000000" : "FFFFFFFF") + hex + " 0A00 01000000 01000000 4100 " +
               std::string(32, '0') + std::string(96, '0');
  }
  Receive(30746, "1A000000" + entries);
  ASSERT_EQ(Community(0)->ItemCount(), 26u);
  Run("OnClickPvP_RandomInviteUser()");
  ASSERT_EQ(sent_.size(), 1u);
  const std::string& invite = sent_[0];
  ASSERT_EQ(invite.size(), (2 + 4 + 10 * 16) * 2u);
  EXPECT_EQ(invite.substr(0, 12), "0C780A000000");
  std::set<std::string> invited;
  // Which ten are taken is not fixed, so the test checks the count, that none repeats and that the
  // user in a room is left out. Each GUID is 32 digits, after the 12 of type and count.
  for (size_t i = 0; i < 10; ++i) invited.insert(invite.substr(12 + i * 32, 32));
  EXPECT_EQ(invited.size(), 10u) << "ten different users";
  EXPECT_EQ(invited.count("1B" + std::string(30, '0')), 0u) << "the user in a room is not asked";
}

TEST_F(PvPLobbyUsersTest, TheRankingWindowListsTheHeldRankingAndAsksForANewerOne) {
  ASSERT_NE(EnterLobby(RoomMap(0)), nullptr);
  auto* game = dynamic_cast<QdPvPGame*>(g_pkContents);
  // The player with fewer points comes first here, so the places below show an ordering by points:
  // 30 is place 1 and 10 is place 2.
  std::vector<SPvPRankingUser> players(2);
  players[0].kCharGuid = GuidNo('2');
  players[0].iPoints = 10;
  players[1].kCharGuid = GuidNo('3');
  players[1].iPoints = 30;
  game->GetRankingMgr().Init(players);

  Run("OnClickPvP_ViewRanking()");
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PVP_RANKING");
  ASSERT_NE(window, nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List2*>(window->GetControl(L"SFRM_MIDDLE")->GetControl(L"LST_LIST"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ItemCount(), 2u) << "empty places get no row";
  EXPECT_EQ(list->FindItem(GuidNo('3'))->Window()->GetControl(L"SFRM_RANK")->Text(), L"1");
  EXPECT_EQ(list->FindItem(GuidNo('2'))->Window()->GetControl(L"SFRM_RANK")->Text(), L"2");

  // The time is pushed through a Stream so that the expected bytes have the width and order of a
  // packet field. The request carries the time of the ranking already held, behind the type
  // 0x7811.
  Kt::Stream stamp;
  stamp.Push(game->GetRankingMgr().GetUpdateTime());
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], "1178" + Hex(stamp.Data().data(), stamp.Size()));
}

}  // namespace
