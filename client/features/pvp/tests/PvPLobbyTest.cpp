// The PvP lobby: the room records the server lists, the pages of the room
// list, the room items and the player's rank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/pvp/QdPvPGame.h"
#include "rules/player/SPvPRoomInfo.h"
#include "client/features/pvp/tests/PvPFixture.h"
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
std::string Room(const char* status = "01") { return status + kRoomTail; }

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

std::string RoomItem(int i) {
  return "<FORM ID=\"FRM_ROOMITEM_" + std::to_string(i) +
         "\" W=\"100\" H=\"10\"><FORM ID=\"FRM_DUMMY\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_ROOM_NO\" W=\"1\" H=\"1\"/>"
         "<FORM ID=\"FRM_ROOM_TITLE\" W=\"1\" H=\"1\"><FORM ID=\"FRM_LOCK\" W=\"1\" H=\"1\"/></FORM>"
         "<FORM ID=\"FRM_ROOM_USERCOUNT\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_ROOM_STATE\" W=\"1\" H=\"1\"/></FORM>";
}

std::string LobbyLayout() {
  std::string pages;
  for (const char* id : {"BTN_TO_FIRST", "BTN_TO_PREV", "BTN_TO_NEXT", "BTN_TO_END"}) {
    pages += std::string("<BUTTON ID=\"") + id + "\" W=\"1\" H=\"1\"/>";
  }
  for (int k = 0; k < 5; ++k) pages += "<BUTTON ID=\"BTN_NUM_" + std::to_string(k) + "\" W=\"1\" H=\"1\"/>";
  std::string digits;
  for (int n = 0; n < 4; ++n) digits += "<IMG ID=\"IMG_RANKING_NUM_" + std::to_string(n) + "\" W=\"1\" H=\"1\"/>";
  return "<XUI><FORM ID=\"FRM_PVP_BACKGROUND\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_PVP_LOBBY\" W=\"400\" H=\"400\">"
         "<CHECK_BUTTON ID=\"CBTN_LOBBYID_1\" W=\"1\" H=\"1\"/><CHECK_BUTTON ID=\"CBTN_LOBBYID_2\" W=\"1\" H=\"1\"/>"
         "<FORM ID=\"SFRM_MAIN_BG\" W=\"100\" H=\"100\"><FORM ID=\"FRM_PAGE_CONTROL\" W=\"100\" H=\"10\">" +
         pages + "</FORM></FORM>" + RoomItem(1) + RoomItem(2) + "<FORM ID=\"FRM_RANKING\" W=\"10\" H=\"10\">" +
         digits + "<FORM ID=\"FRM_RANKING_NONE\" W=\"1\" H=\"1\"/></FORM></FORM></XUI>";
}

class PvPLobbyTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    static const bool kLoaded = ReadLayouts(LobbyLayout());
    ASSERT_TRUE(kLoaded);
    texts_.SetText(200001, L"waiting");
    texts_.SetText(200002, L"playing");
  }
  static void Receive(uint16_t type, const std::string& hex) { EXPECT_TRUE(ReceiveHex(type, hex)) << type; }
  // Rank 0, lobby 1, no notice, the rooms.
  static QdPvPGame* EnterLobby(const std::string& rooms) {
    Receive(30702, "00000000 01000000 00" + rooms);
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
  EXPECT_EQ(room.ground, 0u) << "a short record is left cleared";

  CONT_PVP_ROOM rooms;
  Kt::Stream tooMany = HexStream("FFFFFF00" + U32(1) + Room());
  EXPECT_FALSE(ReadPvPRoomMap(tooMany, rooms));
  EXPECT_TRUE(rooms.empty());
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
  QdPvPGame* game = EnterLobby(U32(3) + U32(1) + Room("02") + U32(2) + Room() + U32(3) + Room());
  ASSERT_NE(game, nullptr);
  game->SetWaitingOnly(true);
  game->UpdateLobbyRoomList();
  EXPECT_EQ(Items(), "2 3");
  EXPECT_EQ(Narrow(Item(1)->GetControl(L"FRM_ROOM_STATE")->Text()), "waiting");
  EXPECT_EQ(Narrow(Item(1)->GetControl(L"FRM_ROOM_USERCOUNT")->Text()), "2 / 6");

  game->SetWaitingOnly(false);
  Receive(30705, U32(1));
  EXPECT_EQ(Items(), "2 3");
  Receive(30706, U32(2) + U32(2) + "00" + U32(9) + Room("02"));
  EXPECT_EQ(Items(), "3 9");
  EXPECT_EQ(Narrow(Item(2)->GetControl(L"FRM_ROOM_STATE")->Text()), "playing");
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
  EXPECT_EQ(cells, (std::vector<int32_t>{6, 1, 2, 1}));
  EXPECT_FALSE(ranking->GetControl(L"FRM_RANKING_NONE")->VIsVisible());
  Receive(30739, U32(0));
  EXPECT_FALSE(ranking->GetControl(L"IMG_RANKING_NUM_0")->VIsVisible());
  EXPECT_TRUE(ranking->GetControl(L"FRM_RANKING_NONE")->VIsVisible());
}

}  // namespace
