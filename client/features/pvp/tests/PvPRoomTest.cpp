// The PvP room: the creation form's request, the room windows of a joined
// room and its start request, and the result of a finished game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/PvPLayouts.h"
#include "client/features/pvp/tests/RecordingPvPWorld.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List2.h"

namespace {

// One layout text serves the whole fixture, with the community controls of
// pvptest::CommunityLayout() put into the attribute window. Most controls are one pixel in size
// because the tests look at presence, text and visibility. SUBJECT is different: 50 wide in the
// ten-pixel font, it has room for fewer than five letters and three dots. A team frame holds seats
// 0 and 1, the personal frame seats 0 to 5.
const std::string kRoomLayouts = R"(<XUI>
<FORM ID="FRM_PVP_CREATE_ROOM" W="200" H="100">
 <FORM ID="SFRM_INPUT" W="200" H="40"><EDIT ID="EDT_NAME" W="100" H="10"/><EDIT ID="EDT_PW" W="100" H="10"/></FORM>
 <FORM ID="SFRM_OPTION" W="200" H="40"><CHECK_BUTTON ID="CBTN_USE_ITEM" W="1" H="1"/>
  <CHECK_BUTTON ID="CBTN_HANDYCAP" W="1" H="1"/></FORM>
</FORM>
<FORM ID="FRM_PVP_ROOM_TEAM" W="100" H="100"><FORM ID="FRM_ROOMNO" W="50" H="10">
 <FORM ID="SUBJECT" W="50" H="10" FONT="PvPTenPixels"/></FORM>
 <FORM ID="FRM_PVP_SLOT_1" W="50" H="50"><FORM ID="SLOT_PVP_0" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM>
  <FORM ID="SLOT_PVP_1" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM></FORM>
 <FORM ID="FRM_ENTRY_BG" W="50" H="10"><BUTTON ID="BTN_ENTRY_1" W="1" H="1"/><BUTTON ID="BTN_ENTRY_2" W="1" H="1"/>
  <BUTTON ID="BTN_ENTRY_3" W="1" H="1"/></FORM>
 <FORM ID="FRM_PVP_SLOT_2" W="50" H="50"><FORM ID="SLOT_PVP_0" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM>
  <FORM ID="SLOT_PVP_1" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM></FORM></FORM>
<FORM ID="FRM_PVP_ROOM_PERSONAL" W="100" H="100"><FORM ID="FRM_PVP_SLOT" W="50" H="50">
 <FORM ID="SLOT_PVP_0" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM><FORM ID="SLOT_PVP_1" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM><FORM ID="SLOT_PVP_2" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM>
 <FORM ID="SLOT_PVP_3" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM><FORM ID="SLOT_PVP_4" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM><FORM ID="SLOT_PVP_5" W="10" H="10"><FORM ID="FRM_NAME" W="1" H="1"/><FORM ID="FRM_LEVEL" W="1" H="1"/><FORM ID="FRM_BATTLERECORD" W="1" H="1"/><IMG ID="IMG_READY" W="1" H="1"/><IMG ID="IMG_MASTER" W="1" H="1"/><IMG ID="IMG_CLOSE" W="1" H="1"/><FORM ID="OVER_SLOT" W="1" H="1"/><IMG ID="IMG_ENTRY" W="1" H="1"/></FORM></FORM></FORM>
<FORM ID="FRM_PVP_ROOM_ATTR" W="100" H="100">)" + pvptest::CommunityLayout() + R"(<FORM ID="SFRM_TAB_LEVELLIMIT" W="1" H="1"/>
 <FORM ID="SFRM_TAB_GAMETYPE" W="1" H="1"/><BUTTON ID="CBTN_GAMETYPE" W="1" H="1"/><FORM ID="SFRM_BTN" W="100" H="20">
 <BUTTON ID="BTN_START" W="10" H="10"/><BUTTON ID="BTN_EXIT" W="10" H="10"/></FORM></FORM>
<FORM ID="FRM_PVP_RESULT" W="100" H="100">
 <IMG ID="IMG_WINLOSE_0" W="1" H="1"/><IMG ID="IMG_WINLOSE_1" W="1" H="1"/><IMG ID="IMG_WINLOSE_2" W="1" H="1"/>
 <FORM ID="SFRM_BATTEL_POINT" W="1" H="1"/><FORM ID="FRM_BATTLE_POINT" W="1" H="1"/>
 <FORM ID="FRM_RANK_POINT" W="1" H="1"/><FORM ID="FRM_WIN_POINT" W="1" H="1"/>
 <FORM ID="FRM_SPECIAL_POINT" W="1" H="1"/><FORM ID="FRM_TOTAL_POINT" W="1" H="1"/><FORM ID="FRM_CP" W="1" H="1"/>
</FORM>
<FORM ID="FRM_PVP_RESULT_ITEM" W="100" H="20"><ICON ID="ICON_ITEM_1" W="1" H="1"/><ICON ID="ICON_ITEM_2" W="1" H="1"/>
 <ICON ID="ICON_ITEM_3" W="1" H="1"/></FORM>
</XUI>)";

// Lobby 2 or 1, rank 0, no notice, no rooms.
std::string LobbyEnter(char lobby) { return std::string("00000000 0") + lobby + "000000 00 00000000"; }

// Room 7 joined: "A", 2 of 6, team room, type 1, levels 5 to 30, key
// 0x12345678; password "1234", three rounds, items allowed; the player D
// (the master) and E, no open seats.
std::string JoinedRoom(const std::string& myFlags = "04") {
  // Numbers are little-endian hex: 2C010000 is 300 and E8030000 is 1000. Some tests edit this text
  // by its exact spelling: they look for "01000000 4100" (the title) or "0500 1E00" (the levels),
  // and cut the last eight characters (the count of open seats) to put their own set there. Keep
  // the spacing of those parts and the closing count when changing it.
  return "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 0500 1E00 78563412 " +
         std::string(32, '0') + " 04000000 31323334 03 02 02000000 " + GuidHex('D') + RoomUser('D', '1', myFlags) +
         GuidHex('E') + RoomUser('E', '2') + " 00000000";
}

// Shared ground for the room tests. Packets go in through ReceiveHex, what the game sends back is
// collected in sent_, and message boxes are collected in a Lua table, so a test can check windows,
// requests and messages without a server. The player is D, at level 5; the level bounds expected
// further down are worked out from that 5.
class PvPRoomTest : public PvPFixture {
 protected:
  // Members are built in the order they are declared and destroyed in reverse, so sent_, which the
  // send hook writes to, comes and goes within the lifetime of this scope. Keep it as the first
  // member.
  SendServiceScope sendScope_;  // first made, last gone
  // The creation window's script: ground 7, type 1, team room, 3 minutes,
  // no point goal, levels 10 either side, 2 players, 3 rounds.
  void SetUpAttributes() {
    // The table is local to the chunk but lives on inside the function that reads it. Calling this
    // again therefore gives a new function over a new table, which is how a test gets the plain
    // values back after it has replaced GetPvPAttribute. A name outside the table yields nil.
    Run("local attributes = {GROUNDNO = 7, TYPE = 1, MODE = 0, GAMETIME = 3, GAMEPOINT = 0, LIMITLEVEL = 10, "
        "  MAXUSER = 2, MAXROUND = 3} "
        "function GetPvPAttribute(name) return attributes[name] end");
  }
  // Runs the base set-up first, since the layouts, the Lua calls and the texts below use what it
  // prepares. Derived fixtures call this before adding windows or texts of their own.
  void SetUp() override {
    PvPFixture::SetUp();
    // A static local is set once per process, so the layouts are read by the first test and shared
    // by the later ones. The result is kept too: had the reading failed, each later test would
    // stop at the assertion below as well.
    static const bool kLoaded = ReadLayouts(kRoomLayouts) && ReadLayouts(pvptest::LobbyLayout());
    ASSERT_TRUE(kLoaded);
    // Room titles are fitted to their control: measured in a font of ten
    // pixels a character, known to this test program only.
    static const bool kFont = XUI::CXUI_FontManager::Instance().RegisterFont(
                                  L"PvPTenPixels", new uitest::TenPixelFont(L"PvPTenPixels")) != nullptr;
    // A fatal failure in SetUp makes GoogleTest skip the test body, but TearDown still runs.
    ASSERT_TRUE(kFont);
    // Lua keeps the shown messages in order; Messages() joins and then clears them. The table has
    // to be there before the first packet that may open a message box.
    Run("messages = {} "
        "function CommonMsgBox(text) messages[#messages + 1] = text end");
    SetUpAttributes();
    // These texts read as their own number, so an expectation such as "400335!" tells exactly
    // which text was chosen. The "!" is text 2200, which the start button puts after its label.
    for (int32_t text : {200000, 400406, 400335, 400336, 400337, 400414}) texts_.SetText(text, std::to_wstring(text));
    texts_.SetText(400329, L"Room %d");
    texts_.SetText(2200, L"!");
    // Takes the place of the real sending: the packet's bytes are stored as hex and true reports
    // it as sent. The message number leads, low byte first, so 30707 (0x77F3) is seen as "F377"
    // and 30717 as "FD77".
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    // The unit comes first, then its pilot is made the player's own, and the level is set last
    // through the player object. With level 5 and a span of 10, the creation form asks for levels
    // -5 to 15.
    player_ = AddPlayer('D');
    ASSERT_NE(player_, nullptr);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('D')));
    dynamic_cast<QdPlayer&>(*player_).SetClassOrLevelRaw(1, 5);
  }
  // Undoes SetUp from the inside out: the player's pilot is let go before that pilot is removed,
  // the units are released next, and the base goes last. A derived fixture cleans up its own part
  // before calling this.
  void TearDown() override {
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidNo('D'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    PvPFixture::TearDown();
  }
  // Gives null when the current contents are no PvP game. Ask anew after each lobby packet instead
  // of keeping the pointer: several tests delete the contents between two cases, and a kept
  // pointer would dangle.
  static QdPvPGame* Game() { return dynamic_cast<QdPvPGame*>(g_pkContents); }
  // Closed windows stay listed as active until the next display.
  static XUI::CXUI_Wnd* Active(const wchar_t* id) { return XUI::CXUI_Manager::Instance().FindOpen(id); }
  // Each wide character is cut down to one char, which is right for the plain ASCII texts used
  // here and for nothing beyond them.
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
  // A null parent or an unknown control gives "(none)", while a control without text gives "". The
  // difference matters to the seat tests, where "" proves that a seat is there and has been
  // emptied.
  static std::string TextOf(XUI::CXUI_Wnd* parent, const wchar_t* id) {
    XUI::CXUI_Wnd* control = parent != nullptr ? parent->GetControl(id) : nullptr;
    return control != nullptr ? Narrow(control->Text()) : "(none)";
  }
  // The creation form filled with the title and password, the use item box
  // ticked.
  static XUI::CXUI_Wnd* Form(const std::wstring& title, const std::wstring& password) {
    // Both check boxes are set outright, so the option byte does not depend on what the window
    // held before. Items ticked and handicap clear travel as 02.
    XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_CREATE_ROOM", false, L"");
    XUI::CXUI_Wnd* input = form->GetControl(L"SFRM_INPUT");
    dynamic_cast<XUI::CXUI_Edit&>(*input->GetControl(L"EDT_NAME")).SetEditText(title, false);
    dynamic_cast<XUI::CXUI_Edit&>(*input->GetControl(L"EDT_PW")).SetEditText(password, false);
    XUI::CXUI_Wnd* options = form->GetControl(L"SFRM_OPTION");
    dynamic_cast<XUI::CXUI_CheckButton&>(*options->GetControl(L"CBTN_USE_ITEM")).SetCheckState(true);
    dynamic_cast<XUI::CXUI_CheckButton&>(*options->GetControl(L"CBTN_HANDYCAP")).SetCheckState(false);
    return form;
  }
  // Reads and empties in one step, so in a loop each case sees just its own messages. Use the
  // result once: a second call gives an empty text.
  std::string Messages() {
    const std::string text = Joined("messages", " | ");
    Run("messages = {}");
    return text;
  }

  // Checked for null in SetUp and used there to set the level; TearDown releases the units, so it
  // is not to be used after that.
  CUnit* player_ = nullptr;
  // One hex text per packet, in the order sent. Entering a lobby or a room is part of the
  // preparation, so tests usually clear this just before the action they check.
  std::vector<std::string> sent_;
};

// The lobby kind decides where the level bounds come from. In lobby 2 they are the player's level
// less and plus the span: 5 - 10 = -5 (FBFF) and 5 + 10 = 15 (0F00). In lobby 1 the span is not
// used and the bounds are 1 and 100 (0100 6400). A password of three characters is refused with
// text 400406 before anything is sent.
TEST_F(PvPRoomTest, TheCreationFormAsksForItsRoomWithTheLobbysLevelBounds) {
  struct Case {
    char lobby;
    const wchar_t* password;
    std::string sent;  // empty: nothing goes out
    const char* message;
  };
  // After the message number come the status, the title "Duel" as a length of 4 and 16-bit
  // letters, users 0 of 2, time 3, point goal 0, mode 0, type 1 and ground 7. The lock byte and
  // the two level bounds differ per case and stand between head and tail.
  const std::string head = "F377 01 04000000 440075006500 6C00 00 02 03000000 00000000 00 0100 07000000";
  // The key is zero in a request for a new room, followed by 16 zero bytes. The password then goes
  // as a length and single bytes, unlike the title's 16-bit letters.
  const std::string tail = "00000000" + std::string(32, '0');
  const Case cases[] = {
      // Level 5 and a span of 10: the lower bound is -5 (signed 16-bit).
      {'2', L"1234", head + " 01 FBFF 0F00 " + tail + " 04000000 31323334 03 02", ""},
      {'2', L"", head + " 00 FBFF 0F00 " + tail + " 00000000 03 02", ""},
      {'1', L"", head + " 00 0100 6400 " + tail + " 00000000 03 02", ""},
      {'2', L"123", "", "400406"},
  };
  for (const Case& c : cases) {
    sent_.clear();
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter(c.lobby)));
    // The return value and the packet must agree: true goes with one packet, false with none. Both
    // are derived from the same field of the case, so a case cannot ask for contradicting results.
    const bool asked = Game()->CreateRoom(Form(L"Duel", c.password));
    EXPECT_EQ(asked, !c.sent.empty()) << c.lobby;
    // The expected text is turned into bytes and back, which drops the spaces that make the table
    // readable and gives it the same spelling as the recorded packets.
    const std::string expected = Hex(vtest::HexBytes(c.sent).data(), vtest::HexBytes(c.sent).size());
    EXPECT_EQ(sent_, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected}) << c.lobby;
    EXPECT_EQ(Messages(), c.message) << c.lobby;
  }
  // Once a room is joined the game has left the lobby state, and the same call is refused whatever
  // window it is given. Clearing sent_ after the join keeps packets of the join out of the check.
  ReceiveHex(30710, JoinedRoom());
  sent_.clear();
  EXPECT_FALSE(Game()->CreateRoom(Active(L"FRM_PVP_ROOM_ATTR"))) << "only in the lobby";
  EXPECT_TRUE(sent_.empty());
}

// A script value its wire field cannot hold refuses the room; the start
// goes only from a joined room.
TEST_F(PvPRoomTest, AValueItsFieldCannotHoldRefusesTheRoomAndTheLobbyStartsNothing) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  // The maximum of users is one byte on the wire, so 300 is above its 255. The other two values
  // are below zero. Each is tried alone while the remaining attributes keep their good values, so
  // the refusal can be put down to that one value.
  for (const char* value : {"MAXUSER = 300", "LIMITLEVEL = -1", "GROUNDNO = -7"}) {
    sent_.clear();
    // Wraps the script function: the pattern splits "MAXUSER = 300" into the name and the number,
    // that name is answered with the number, and other names go on to the former function. Holding
    // the former function in a local keeps the wrapper from calling itself.
    Run(std::string("local was = GetPvPAttribute "
                    "function GetPvPAttribute(name) local k, v = string.match('") + value +
        "', '(%w+) = (%-?%d+)') if name == k then return tonumber(v) end return was(name) end");
    EXPECT_FALSE(Game()->CreateRoom(Form(L"Duel", L""))) << value;
    EXPECT_TRUE(sent_.empty()) << value;
    // The wrapper is taken away before the next case; otherwise the wrappers would stack up and
    // the earlier bad value would still be answered.
    Run("GetPvPAttribute = nil");
    SetUpAttributes();
  }
  // The counter-check: the same form goes through with the plain attributes, so the refusals above
  // did not come from the title or the empty password.
  EXPECT_TRUE(Game()->CreateRoom(Form(L"Duel", L""))) << "the values as they were";
  sent_.clear();
  Game()->GameStart(1);
  ASSERT_EQ(sent_.size(), 1u) << "the start is asked for outside a joined room too";
  // Just the message number is compared: FD77 is 0x77FD, 30717, low byte first. The room record
  // behind it is checked in the test of the joined room.
  EXPECT_EQ(sent_[0].substr(0, 4), "FD77");
}

// Follows one room from the join to the start request. D is the master because of the 04 in his
// flags. The start button blinks only after E, the other member, has reported ready with flag 01.
TEST_F(PvPRoomTest, AJoinedRoomShowsItsWindowsAndStartsWithItsRecord) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  // Status 2 is what a joined room has in these tests; 7 is the state after the game end packet.
  ASSERT_EQ(Game()->GetStatus(), 2);
  XUI::CXUI_Wnd* slots = Active(L"FRM_PVP_ROOM_TEAM");
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(TextOf(slots, L"FRM_ROOMNO"), "Room 7");
  EXPECT_EQ(TextOf(slots->GetControl(L"FRM_ROOMNO"), L"SUBJECT"), "A");
  XUI::CXUI_Wnd* buttons = Active(L"FRM_PVP_ROOM_ATTR")->GetControl(L"SFRM_BTN");
  XUI::CXUI_Wnd* start = buttons->GetControl(L"BTN_START");
  // Text 400335 with text 2200 behind it. The master's button keeps its own label; players without
  // the master flag get 400336 or 400337 instead.
  EXPECT_EQ(Narrow(start->Text()), "400335!") << "the master's start";
  EXPECT_FALSE(start->Twinkle()) << "E is not ready";
  EXPECT_TRUE(Game()->AmIMaster());

  // E gets ready: the master's start blinks.
  ASSERT_TRUE(ReceiveHex(30715, GuidHex('E') + RoomUser('E', '2', "01")));
  ASSERT_TRUE(Game()->RefreshStartButton());
  EXPECT_TRUE(start->Twinkle());
  EXPECT_EQ(start->TwinkleInterval(), 500u);

  // Goes through the script function that the button uses, so the binding is tested together with
  // the request. sent_ has not been cleared in this test, so a count of one also shows that
  // entering and joining sent nothing.
  Run("OnClickPvP_GameStart(1)");
  ASSERT_EQ(sent_.size(), 1u);
  // The request carries the room record as it came in the join, from the status byte to the 16
  // zero bytes. The room number, the password, the rounds and the members are not part of it.
  const std::vector<uint8_t> room = vtest::HexBytes(
      "01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 0500 1E00 78563412" + std::string(32, '0'));
  EXPECT_EQ(sent_[0], "FD77" + Hex(room.data(), room.size())) << "30717 with the room record";
}

// The lobby and the room each have their own list control, so the entries must be carried over
// when the lobby's windows give way to the room's. The user is looked up by GUID in both lists.
TEST_F(PvPRoomTest, TheLobbysUsersComeIntoTheJoinedRoomsLists) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('1')));
  // One user, B of GUID 2, added to the lobby's list.
  ASSERT_TRUE(ReceiveHex(30746, "01000000 01 FFFFFFFF " + GuidHex('2') + " 0A00 01000000 01000000 4200 " +
                                    std::string(32 + 96, '0')));
  // Without this check the last expectation could fail for the wrong reason, namely that the user
  // had never been in the lobby's list.
  ASSERT_NE(Game()->GetCommunityList(0)->FindItem(GuidNo('2')), nullptr);
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  // The list is asked for again after the join, since the one from the lobby belongs to windows
  // that have been replaced.
  XUI::CXUI_List2* users = Game()->GetCommunityList(0);
  ASSERT_NE(users, nullptr) << "the room's own list";
  EXPECT_NE(users->FindItem(GuidNo('2')), nullptr);
}

TEST_F(PvPRoomTest, ATitleWiderThanItsControlIsCut) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  // "ABCDEFG" is 70 pixels in a control of 50: "A..." is the longest below.
  std::string joined = JoinedRoom();
  // 13 is the length of "01000000 4100", the title's count and its single letter. The replacement
  // must change both: a count of 7 and seven 16-bit letters. A wrong count would shift every field
  // after the title.
  joined.replace(joined.find("01000000 4100"), 13, "07000000 41004200430044004500460047 00");
  ASSERT_TRUE(ReceiveHex(30710, joined));
  XUI::CXUI_Wnd* number = Active(L"FRM_PVP_ROOM_TEAM")->GetControl(L"FRM_ROOMNO");
  // "AB..." would be 50 pixels, exactly the width of the control, and is not taken: the shortened
  // text has to be narrower than the control. "A..." with its 40 pixels is the first that is.
  EXPECT_EQ(TextOf(number, L"SUBJECT"), "A...");
  EXPECT_EQ(Narrow(Game()->GetMyRoom().title), "ABCDEFG") << "the record keeps the whole title";
}

// Without the 04 flag the start button becomes the ready button. Flag 00 means not ready yet: text
// 400336, blinking, and the way out open. Flag 01 means ready: text 400337, no blinking, and the
// exit button disabled, so he has to take back his readiness before he can leave by it.
TEST_F(PvPRoomTest, ThePlayerWhoIsNoMasterGetsReadyWithTheStartButton) {
  struct Case {
    const char* flags;
    const char* text;
    bool blink;
    bool exitEnabled;
  };
  for (const Case& c : {Case{"00", "400336!", true, true}, Case{"01", "400337!", false, false}}) {
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
    ASSERT_TRUE(ReceiveHex(30710, JoinedRoom(c.flags)));
    XUI::CXUI_Wnd* buttons = Active(L"FRM_PVP_ROOM_ATTR")->GetControl(L"SFRM_BTN");
    EXPECT_EQ(Narrow(buttons->GetControl(L"BTN_START")->Text()), c.text) << c.flags;
    EXPECT_EQ(buttons->GetControl(L"BTN_START")->Twinkle(), c.blink) << c.flags;
    EXPECT_EQ(buttons->GetControl(L"BTN_EXIT")->IsEnable(), c.exitEnabled) << c.flags;
  }
}

// 30514 with winner 1 and one record of D: 3 kills, 250 points, bonus 5,
// special 4, rank 20, win 30, CP 7, two rewards.
const std::string kGameEnd = "01000000 01000000 " + GuidHex('D') +
                             " 0300 0100 FA000000 05000000 00 00 0400 1400 1E00 07000000 02000000 "
                             "89130000 01000000 8A130000 02000000";

// The packet comes while no map is there, which changes the status to 7 but holds the window back.
// The script call shows it once a map exists, so the result has to be kept between the two.
TEST_F(PvPRoomTest, TheGameEndShowsThePlayersResultOnAMap) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  ASSERT_TRUE(ReceiveHex(30514, kGameEnd));
  EXPECT_EQ(Game()->GetStatus(), 7);
  EXPECT_EQ(Active(L"FRM_PVP_RESULT"), nullptr) << "no map, no result";
  // While this object lives the game finds a map to show the result on. It is made after the
  // packet on purpose: made earlier, it would spoil the check just above.
  FakeWorld world;
  Run("PvPResult(1)");
  XUI::CXUI_Wnd* result = Active(L"FRM_PVP_RESULT");
  ASSERT_NE(result, nullptr);
  // Without his character on the map he has no outcome to show.
  EXPECT_TRUE(result->GetControl(L"IMG_WINLOSE_0")->VIsVisible());
  EXPECT_FALSE(result->GetControl(L"IMG_WINLOSE_1")->VIsVisible());
  EXPECT_EQ(TextOf(result, L"SFRM_BATTEL_POINT"), "400414");
  EXPECT_EQ(TextOf(result, L"FRM_BATTLE_POINT"), "250");
  EXPECT_EQ(TextOf(result, L"FRM_SPECIAL_POINT"), "4");
  EXPECT_EQ(TextOf(result, L"FRM_RANK_POINT"), "20");
  EXPECT_EQ(TextOf(result, L"FRM_WIN_POINT"), "30");
  // 250 battle + 4 special + 20 rank + 30 win = 304. The record's bonus of 5 would make it 309; it
  // is left out for this type of game.
  EXPECT_EQ(TextOf(result, L"FRM_TOTAL_POINT"), "304") << "no bonus outside strongholds";
  // The record holds 7 and the window shows ten times that.
  EXPECT_EQ(TextOf(result, L"FRM_CP"), "70");
  XUI::CXUI_Wnd* rewards = Active(L"FRM_PVP_RESULT_ITEM");
  ASSERT_NE(rewards, nullptr);
  uint32_t entry[2] = {0, 0};
  // A reward icon carries two 32-bit numbers, the item and its count. 8A130000 is 0x138A, 5002,
  // and the count behind it is 2. The third icon has no reward, so there is nothing to copy and
  // the call gives false.
  ASSERT_TRUE(rewards->GetControl(L"ICON_ITEM_2")->CopyCustomDataTo(entry, sizeof(entry)));
  EXPECT_EQ(entry[0], 5002u);
  EXPECT_EQ(entry[1], 2u);
  EXPECT_FALSE(rewards->GetControl(L"ICON_ITEM_3")->CopyCustomDataTo(entry, sizeof(entry))) << "emptied";
}

// 30713 brings the room back with a new member map, but it counts only after a game end. The test
// sends it in the wrong state, then cut short, then whole, and each time looks at both the status
// and the members.
TEST_F(PvPRoomTest, AfterTheResultTheRoomComesBackWithItsNewMembers) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  // A count of 1, then the GUID and the seat data of D. Behind a complete map two more 32-bit
  // counts follow, both zero here, which are added where the packet is sent.
  const std::string me = "01000000 " + GuidHex('D') + RoomUser('D', '1', "04");
  const std::string onlyMe = me + " 00000000";
  ASSERT_TRUE(ReceiveHex(30713, onlyMe + " 00000000"));
  // The packet is received without an error and yet changes nothing: in status 2 the two members
  // of the join stay as they are.
  EXPECT_EQ(Game()->GetMembers().size(), 2u) << "not from the room itself";

  ASSERT_TRUE(ReceiveHex(30514, kGameEnd));
  ASSERT_EQ(Game()->GetStatus(), 7);
  // Two hex characters are one byte, so the only member lacks his last byte. He is dropped as a
  // whole, never kept half read, while the return to the room still takes place; a damaged packet
  // must not leave the player on the result.
  ASSERT_TRUE(ReceiveHex(30713, me.substr(0, me.size() - 2)));
  EXPECT_EQ(Game()->GetStatus(), 2) << "a cut member map brings the room back all the same";
  EXPECT_TRUE(Game()->GetMembers().empty()) << "the cut member is not taken";
  ASSERT_TRUE(ReceiveHex(30514, kGameEnd));
  ASSERT_EQ(Game()->GetStatus(), 7);
  ASSERT_TRUE(ReceiveHex(30713, onlyMe + " 00000000"));
  EXPECT_EQ(Game()->GetStatus(), 2);
  EXPECT_EQ(Game()->GetMembers().size(), 1u);
  // The results go when the room returns, so a later showing cannot pick up the records of the
  // game before.
  EXPECT_TRUE(Game()->GetResults().empty());
  XUI::CXUI_Wnd* slots = Active(L"FRM_PVP_ROOM_TEAM");
  ASSERT_NE(slots, nullptr);
  // RoomUser names its members "B" whatever their letter, so this is D, drawn again on the first
  // red seat.
  EXPECT_EQ(TextOf(slots->GetControl(L"FRM_PVP_SLOT_1")->GetControl(L"SLOT_PVP_0"), L"FRM_NAME"), "B");
  EXPECT_EQ(Active(L"FRM_PVP_RESULT"), nullptr);
}

// The member count is checked against the bytes left before any member is read. At 147 bytes a
// member at the least, a count of 2 needs 294. With 149 + 144 = 293 the whole map is refused, even
// its good first member. With 149 + 145 = 294 the check passes, the first member is kept and the
// second, filled with AA bytes, is not.
TEST_F(PvPRoomTest, AMemberMapWhoseMembersCannotFitInTheBytesLeftReadsNoMember) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  const std::string first = GuidHex('D') + " " + RoomUser('D', '1', "04");
  // 16 + 131 bytes a member at the least: the GUID, the lobby summary with
  // an empty name, the seat fields.
  const struct {
    const char* name;
    std::string body;
    size_t members;
  } cases[] = {
      {"two whole members", "02000000 " + first + " " + GuidHex('E') + " " + RoomUser('E', '2') + " 00000000 00000000", 2},
      {"the second cut after its name",
       "02000000 " + first + " " + GuidHex('E') + " FFFFFFFF " + GuidHex('E') + " 0A00 01000000 01000000 4200", 0},
      {"the second missing", "02000000 " + first + " 00000000", 0},
      // The first member takes 149 bytes (a one-letter name): 144 more are
      // one short of two members at the least.
      {"one byte short of two members", "02000000 " + first + " " + std::string(2 * 144, 'A'), 0},
      {"just the bytes of two members", "02000000 " + first + " " + std::string(2 * 145, 'A'), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new game end, because the case before has put the room back to status 2,
    // where 30713 would change nothing.
    ASSERT_TRUE(ReceiveHex(30514, kGameEnd));
    ASSERT_EQ(Game()->GetStatus(), 7);
    ASSERT_TRUE(ReceiveHex(30713, c.body));
    EXPECT_EQ(Game()->GetStatus(), 2) << "the room comes back all the same";
    EXPECT_EQ(Game()->GetMembers().size(), c.members);
  }
}

}  // namespace

namespace {

// The room record of JoinedRoom with the level bounds (two bytes each).
std::string JoinedRoomRecord(const char* minLevel, const char* maxLevel) {
  // The bounds are given as the hex they have on the wire, low byte first: "0100" and "0F00" are 1
  // and 15. With "0500" and "1E00" the text is the record of JoinedRoom itself.
  return std::string("01 01000000 4100 02 06 2C010000 E8030000 00 0100 0A000000 00 ") + minLevel + " " + maxLevel +
         " 78563412" + std::string(32, '0');
}

// The byte after FF77 (30719) tells which half of the settings follows: 01 the room record, 00 the
// password, rounds and option bits. Edits are refused without the master flag and in lobby 1. The
// ground edit in the list is refused to the master too.
TEST_F(PvPRoomTest, TheMastersEditsInTheExerciseLobbyAreToldTheServer) {
  struct Case {
    const char* lobby;
    const char* flags;
    const char* call;
    bool done;
    std::string sent;
  };
  // A span of 10 at level 5 gives 15 as the upper bound, and 5 - 10 = -5 for the lower one, which
  // is raised to 1 here. The creation form differs: it sends the -5 as it is.
  const std::string spanRoom = JoinedRoomRecord("0100", "0F00");
  for (const Case& c : {Case{"2", "04", "SetEditPvP_MaxLevel(10, false)", true, "FF77 01" + spanRoom},
                        Case{"2", "04", "SetEditPvP_RoundCount(5, false)", true, "FF77 00 04000000 31323334 05 02"},
                        Case{"2", "04", "SetEditPvP_UseItem(false)", true, "FF77 00 04000000 31323334 03 00"},
                        Case{"2", "04", "SetEditPvP_HandyCap(true)", true, ""},
                        Case{"2", "04", "SetEditPvP_Mode(1, false)", true,
                             "FF77 01 01 01000000 4100 02 06 2C010000 E8030000 01 0100 0A000000 00 0500 1E00 78563412" +
                                 std::string(32, '0')},
                        Case{"2", "04", "SetEditPvP_Ground(7, false)", false, ""},
                        Case{"2", "00", "SetEditPvP_Time(60, false)", false, ""},
                        Case{"1", "04", "SetEditPvP_Point(60, false)", false, ""}}) {
    // Each case starts from a new game, so an edit made by one cannot show in the packet of the
    // next. On the first round there may be no contents yet; deleting a null pointer does nothing.
    delete g_pkContents;
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter(c.lobby[0])));
    ASSERT_TRUE(ReceiveHex(30710, JoinedRoom(c.flags)));
    sent_.clear();
    // The result is left in a Lua global so that Is() can read it in a chunk of its own. It is
    // compared apart from the packet, because the handicap edit succeeds without sending anything.
    Run(std::string("done = ") + c.call);
    EXPECT_EQ(Is("done"), c.done) << c.call;
    const vtest::Bytes expected = vtest::HexBytes(c.sent);
    EXPECT_EQ(sent_, c.sent.empty() ? std::vector<std::string>{}
                                    : std::vector<std::string>{Hex(expected.data(), expected.size())})
        << c.call;
  }
  // Looks at the last case, a point goal of 60 refused in lobby 1. The record still has the
  // E8030000, 1000, it came with.
  EXPECT_EQ(Game()->GetMyRoom().gamePoint, 1000u) << "the refused edit changes nothing";
}

}  // namespace

namespace {

// A room of the lobby list: status 1, title "A", the users of the most,
// type 1, ground 10, the lock byte, levels (two bytes each), key 0x12345678.
std::string ListedRoom(const char* users, const char* locked, const char* levels) {
  // The texts come as wire hex: users are the present number and the most, as in "02 06", and
  // levels are the lower and upper bound. The key is the same in every listed room, so a join
  // packet alone does not tell which room was taken.
  return std::string("01 01000000 4100 ") + users + " 2C010000 E8030000 00 0100 0A000000 " + locked + " " + levels +
         " 78563412" + std::string(32, '0');
}

// The lobby with rooms 1 to 3: 1 locked, 2 full, 3 for levels 10 to 30
// (the player is at 5), and room 4 when given.
std::string LobbyWithRooms(char lobby, const std::string& fourth = "") {
  // The count before the rooms has to match what follows, hence the choice of 3 or 4 by whether a
  // fourth room is given. None of the first three is open to a level 5 player without a password,
  // so a test decides with the fourth whether there is a room to find.
  return std::string("00000000 0") + lobby + "000000 00 0" + (fourth.empty() ? "3" : "4") + "000000" +
         "01000000" + ListedRoom("02 06", "01", "0000 0000") + "02000000" + ListedRoom("06 06", "00", "0000 0000") +
         "03000000" + ListedRoom("02 06", "00", "0A00 1E00") + (fourth.empty() ? "" : "04000000" + fourth);
}

// The request a player sends for the default room, under the same number 30707 as the creation
// form. Its values do not come from GetPvPAttribute: title "Q" (5100), at most 8 users, time 3,
// type 4, ground 0, levels 1 to 100, no password, 9 rounds and option bits 0A.
const char* kQuickRoom =
    "F377 01 01000000 5100 00 08 03000000 00000000 00 0400 00000000 00 0100 6400 00000000"
    " 00000000000000000000000000000000 00000000 09 0A";

// Adds what the ways into a room and the master's questions need: the password, kick and hand-over
// boxes and their texts.
class PvPJoinTest : public PvPRoomTest {
 protected:
  void SetUp() override {
    PvPRoomTest::SetUp();
    static const bool kLoaded = ReadLayouts(
        "<XUI><FORM ID=\"FRM_PVP_JOIN_PASSWORD\" W=\"10\" H=\"10\"><BUTTON ID=\"BTN_OK\" W=\"1\" H=\"1\"/></FORM>"
        "<FORM ID=\"BOX_PVP_EXILE\" W=\"10\" H=\"10\"><FORM ID=\"FRM_MESSAGE\" W=\"1\" H=\"1\"/>"
        "<BUTTON ID=\"BTN_OK\" W=\"1\" H=\"1\"/></FORM>"
        "<FORM ID=\"BOX_PVP_ASKOUT\" W=\"100\" H=\"50\"><FORM ID=\"FRM_MESSAGE\" W=\"90\" H=\"10\"/>"
        "<BUTTON ID=\"BTN_OK\" W=\"1\" H=\"1\"/><BUTTON ID=\"BTN_CANCEL\" W=\"1\" H=\"1\"/>"
        "<BUTTON ID=\"BTN_CANCEL2\" W=\"1\" H=\"1\"/></FORM></XUI>");
    ASSERT_TRUE(kLoaded);
    // The four texts are the same letter, so the title in kQuickRoom is "Q" whichever of them the
    // game takes.
    for (int32_t text = 200010; text <= 200013; ++text) texts_.SetText(text, L"Q");
    texts_.SetText(400342, L"kick %s");
    texts_.SetText(400295, L"hand to %s");
    // Messages given by text number go into the same Lua table as the others, marked with "text ",
    // so a refusal with code 2 is read as "text 2".
    Run("function CommonMsgBoxByTextTable(text) messages[#messages + 1] = 'text ' .. text end");
  }
  // The boxes come in front: closing every window leaves them.
  void TearDown() override {
    for (const wchar_t* box : {L"FRM_PVP_JOIN_PASSWORD", L"BOX_PVP_EXILE", L"BOX_PVP_ASKOUT"}) {
      XUI::CXUI_Manager::Instance().Close(box);
    }
    // Closed windows remain listed as active until a display. Without this one, Active() in the
    // next test could still find a box from this test.
    XUI::CXUI_Manager::Instance().VDisplay();
    PvPRoomTest::TearDown();
  }
  // Brings spaced hex to the spelling of the recorded packets.
  static std::string Bytes(const std::string& hex) {
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    return Hex(bytes.data(), bytes.size());
  }
};

// Room 1 is locked, room 2 is full with 6 of 6, and room 3 begins at level 10. Lobby 1 then asks
// for the default room, while lobby 2 gives up and sends nothing. The fourth room has 5 of 6
// users, no lock and levels 1 to 10, so level 5 fits and its key goes out with an empty password.
TEST_F(PvPJoinTest, ARandomJoinTakesAnOpenRoomOfThePlayersLevelsOrAsksForTheDefaultRoom) {
  struct Case {
    char lobby;
    std::string fourth;
    bool asked;
    std::string sent;
  };
  for (const Case& c : {Case{'1', "", true, kQuickRoom}, Case{'2', "", false, ""},
                        Case{'2', ListedRoom("05 06", "00", "0100 0A00"), true, "F577 78563412 00000000 00"}}) {
    delete g_pkContents;
    ASSERT_TRUE(ReceiveHex(30702, LobbyWithRooms(c.lobby, c.fourth)));
    sent_.clear();
    EXPECT_EQ(Game()->RandomJoinRoom(), c.asked) << c.lobby;
    EXPECT_EQ(sent_, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{Bytes(c.sent)}) << c.lobby;
  }
}

TEST_F(PvPJoinTest, AChosenRoomIsJoinedWithItsKeyAndALockedOneAsksForThePassword) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyWithRooms('2')));
  sent_.clear();
  // A locked room without a password is no request yet: the call gives false, opens the password
  // box and leaves the room number with its OK button. The second call, with the password, is the
  // one that sends.
  EXPECT_FALSE(Game()->JoinRoomByNumber(1, ""));
  EXPECT_TRUE(sent_.empty());
  XUI::CXUI_Wnd* box = Active(L"FRM_PVP_JOIN_PASSWORD");
  ASSERT_NE(box, nullptr);
  uint32_t number = 0;
  ASSERT_TRUE(box->GetControl(L"BTN_OK")->CopyCustomDataTo(&number, sizeof(number)));
  EXPECT_EQ(number, 1u);
  EXPECT_TRUE(Game()->JoinRoomByNumber(1, "1234"));
  // The two literals join into one text: F577 (30709), the key, the length 4, "1234" as single
  // bytes, and a last byte 01. The random join above ends in 00 instead.
  EXPECT_EQ(sent_, std::vector<std::string>{"F5777856341204000000313233340" "1"});
  EXPECT_FALSE(Game()->JoinRoomByNumber(9, "1234")) << "no room 9";
}

// The second number of 30710 is the result, 0 for a join and 2 here. With the notice byte 00,
// lobby 1 answers the refusal by asking for the default room and shows no message. With 01, or in
// lobby 2, the player gets the text instead.
TEST_F(PvPJoinTest, ARefusedJoinShowsTheServersTextOrAsksForTheDefaultRoom) {
  struct Case {
    char lobby;
    const char* notice;
    std::string sent;
    const char* message;
  };
  for (const Case& c : {Case{'1', "00", kQuickRoom, ""}, Case{'1', "01", "", "text 2"}, Case{'2', "00", "", "text 2"}}) {
    delete g_pkContents;
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter(c.lobby)));
    sent_.clear();
    ASSERT_TRUE(ReceiveHex(30710, std::string("07000000 02000000 ") + c.notice));
    EXPECT_EQ(sent_, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{Bytes(c.sent)}) << c.lobby;
    EXPECT_EQ(Messages(), c.message) << c.lobby;
  }
}

TEST_F(PvPJoinTest, EntriesAreAskedForTheTeamAndNoticesAndRanksAreShown) {
  texts_.SetText(200129, L"%s calls");
  ReportRecorder report;
  Ports().report = &report;
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('1')));
  sent_.clear();
  // In the lobby there is no team to take an entry for, so the call is false. Inside a room
  // RequestEntry gives false as well although it sends, so the packet and not the return value is
  // what shows the request.
  Run("asked = OnClickPvP_RoomEntry(2)");
  EXPECT_TRUE(Is("asked == false"));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  sent_.clear();
  EXPECT_FALSE(Game()->RequestEntry(3));
  // 0678 is 30726, then come the player's team and the entry, one byte each.
  EXPECT_EQ(sent_, (std::vector<std::string>{"06780103"})) << "team 1, entry 3";
  ASSERT_TRUE(ReceiveHex(30754, "01000000 4100"));
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"warn A calls"});
  ASSERT_TRUE(ReceiveHex(30739, "07000000"));
  EXPECT_EQ(Game()->GetMyRank(), 7u);
  // The empty body stands for a ranking in which the player is not found. The rank of 7 from the
  // packet before must not live on.
  ASSERT_TRUE(ReceiveHex(30738, ""));
  EXPECT_EQ(Game()->GetMyRank(), 0u) << "a ranking without the player leaves him unranked";
}

// The second argument of KickUser tells asking from doing: false opens the question with the
// member's GUID on its OK button, true sends 30721. A GUID that belongs to no member opens
// nothing.
TEST_F(PvPJoinTest, TheMasterAsksBeforeAKickOrAHandOver) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  ASSERT_TRUE(ReceiveHex(30715, GuidHex('E') + RoomUser('E', '2', "01")));
  sent_.clear();
  EXPECT_FALSE(Game()->KickUser(GuidNo('9'), false)) << "no such member";
  ASSERT_TRUE(Game()->KickUser(GuidNo('E'), false));
  XUI::CXUI_Wnd* exile = Active(L"BOX_PVP_EXILE");
  ASSERT_NE(exile, nullptr);
  EXPECT_EQ(TextOf(exile, L"FRM_MESSAGE"), "kick B");
  EXPECT_EQ(exile->GetControl(L"BTN_OK")->OwnerGuid(), GuidNo('E'));
  EXPECT_TRUE(sent_.empty());
  ASSERT_TRUE(Game()->KickUser(GuidNo('E'), true));
  EXPECT_EQ(sent_, std::vector<std::string>{"0178" + GuidHex('E')});

  ASSERT_TRUE(Game()->EntrustMaster(GuidNo('E')));
  XUI::CXUI_Wnd* ask = Active(L"BOX_PVP_ASKOUT");
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(TextOf(ask, L"FRM_MESSAGE"), "hand to B");
  // 18 bytes are the two of the message number and the sixteen of the GUID. The OK button holds
  // the finished packet, so the member is settled when the question opens, not when it is
  // answered.
  std::vector<uint8_t> bytes(18);
  ASSERT_TRUE(ask->GetControl(L"BTN_OK")->CopyCustomDataTo(bytes.data(), bytes.size()));
  EXPECT_EQ(Hex(bytes.data(), bytes.size()), "0878" + GuidHex('E')) << "30728 as the box sends it";
}

}  // namespace

namespace {

// For the seats drawn in the room windows. Texts and a counting script function are added to
// PvPRoomTest, along with helpers that reach a seat by window, frame and number.
class PvPSeatTest : public PvPRoomTest {
 protected:
  void SetUp() override {
    PvPRoomTest::SetUp();
    texts_.SetText(400405, L"%d-%d-%d");
    // Counts the calls, so a test can tell that the ready mark was put on with its effect and how
    // often.
    Run("effects = 0 function SetReadyScaleEffect(w) effects = effects + 1 end");
  }
  // Walks from the window through the frame to the seat with no check on the way, so a wrong name
  // here is a null access and not a failed expectation. The seat is looked up on each call, which
  // keeps it right after the windows were made again.
  static XUI::CXUI_Wnd* Seat(const wchar_t* window, const std::wstring& frame, int slot) {
    return Active(window)->GetControl(frame)->GetControl(L"SLOT_PVP_" + std::to_wstring(slot));
  }
  static bool Shown(XUI::CXUI_Wnd* seat, const wchar_t* id) { return seat->GetControl(id)->VIsVisible(); }
  // The address of a seat is two bytes, team and number, kept on OVER_SLOT. The array starts at
  // zero, so a seat without an address is read as "0/0".
  static std::string Address(XUI::CXUI_Wnd* seat) {
    uint8_t address[2] = {};
    seat->GetControl(L"OVER_SLOT")->CopyCustomDataTo(address, sizeof(address));
    return std::to_string(address[0]) + "/" + std::to_string(address[1]);
  }
};

TEST_F(PvPSeatTest, SeatsNotOpenAreClosedAndTheMembersFillTheirs) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('1')));
  // D (red, seat 0) and E (blue, seat 0); only red seat 1 open.
  const std::string joined = JoinedRoom();
  // The closing count of zero is replaced by a count of 1 and the pair 0101: team 1, seat 1. Seats
  // with a member do not need to be in the set; an empty seat outside it gets the closed mark.
  ASSERT_TRUE(ReceiveHex(30710, joined.substr(0, joined.size() - 8) + "01000000 0101"));
  XUI::CXUI_Wnd* mine = Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_1", 0);
  EXPECT_EQ(TextOf(mine, L"FRM_NAME"), "B");
  EXPECT_EQ(mine->GetControl(L"FRM_NAME")->FontColor(), 0xFFFFFF00u) << "the player's own seat";
  EXPECT_EQ(TextOf(mine, L"FRM_LEVEL"), "10");
  EXPECT_EQ(TextOf(mine, L"FRM_BATTLERECORD"), "2-1-3") << "counters 1, 0 and 2";
  EXPECT_TRUE(Shown(mine, L"IMG_MASTER"));
  EXPECT_FALSE(Shown(mine, L"IMG_CLOSE"));
  EXPECT_EQ(mine->GetControl(L"OVER_SLOT")->OwnerGuid(), GuidNo('D'));
  EXPECT_FALSE(Shown(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_1", 1), L"IMG_CLOSE")) << "open";
  XUI::CXUI_Wnd* closed = Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 1);
  EXPECT_TRUE(Shown(closed, L"IMG_CLOSE"));
  // Team 2, seat 1: an empty seat needs its address too, because a click on it must be able to
  // name it to the server.
  EXPECT_EQ(Address(closed), "2/1");

  // E gets ready; then both blue seats open and the room takes 6.
  XUI::CXUI_Wnd* theirs = Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 0);
  EXPECT_FALSE(Shown(theirs, L"IMG_READY"));
  ASSERT_TRUE(ReceiveHex(30716, GuidHex('E') + "01"));
  EXPECT_TRUE(Shown(theirs, L"IMG_READY"));
  EXPECT_TRUE(Is("effects == 1"));
  // A ready report for someone who is not in the room. Nothing is expected of the return value;
  // the point is that the room goes on working with the next packet.
  ReceiveHex(30716, GuidHex('9') + "01");
  // 01 opens the seats that follow, here 2/1 and 2/0, and the last byte is the new maximum of
  // users. E sat on 2/0: opening a seat clears it, so its owner is the empty GUID afterwards.
  ASSERT_TRUE(ReceiveHex(30725, "01 0201 0200 06"));
  EXPECT_FALSE(Shown(closed, L"IMG_CLOSE"));
  EXPECT_EQ(Game()->GetMyRoom().maxUsers, 6);
  EXPECT_EQ(theirs->GetControl(L"OVER_SLOT")->OwnerGuid(), Kt::GUID()) << "an opened seat is emptied";
}

TEST_F(PvPSeatTest, ANewMasterLosesHisReadyMarkAndTheOldOneHisCrown) {
  texts_.SetText(400399, L"%s leads");
  ReportRecorder report;
  Ports().report = &report;
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('1')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  ASSERT_TRUE(ReceiveHex(30716, GuidHex('E') + "01"));
  XUI::CXUI_Wnd* theirs = Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 0);
  ASSERT_TRUE(Shown(theirs, L"IMG_READY"));
  // The new master comes first, the old one second. The crown passes from D to E, and E's ready
  // mark goes, since a master starts the game and does not report ready.
  ASSERT_TRUE(ReceiveHex(30729, GuidHex('E') + GuidHex('D')));
  EXPECT_FALSE(Shown(theirs, L"IMG_READY"));
  EXPECT_TRUE(Shown(theirs, L"IMG_MASTER"));
  EXPECT_FALSE(Shown(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_1", 0), L"IMG_MASTER"));
  EXPECT_FALSE(Game()->AmIMaster());
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"11 B leads"});
}

// Two conditions together make the panel editable: lobby 2 and the master flag. The cases drop one
// at a time. The texts and values have to be the same in each, so a player who may not edit still
// sees the whole setting.
TEST_F(PvPSeatTest, TheOptionPanelShowsTheRoomAndItsEditButtonsOnlyToTheExerciseMaster) {
  static const bool kLoaded = ReadLayouts(
      "<XUI><FORM ID=\"FRM_PVP_OPTION_PANEL\" W=\"100\" H=\"100\">"
      "<FORM ID=\"SFRM_TAB_GAMETYPE\" W=\"1\" H=\"1\"/><BUTTON ID=\"CBTN_GAMETYPE\" W=\"1\" H=\"1\"/>"
      "<FORM ID=\"SFRM_TAB_GAMEMODE\" W=\"1\" H=\"1\"/><BUTTON ID=\"CBTN_GAMEMODE\" W=\"1\" H=\"1\"/>"
      "<FORM ID=\"SFRM_TAB_TIMELIMIT\" W=\"1\" H=\"1\"/><FORM ID=\"SFRM_TAB_LEVELLIMIT\" W=\"1\" H=\"1\"/>"
      "<FORM ID=\"SFRM_TAB_ROUNDCOUNT\" W=\"1\" H=\"1\"/><BUTTON ID=\"CBTN_ROUNDCOUNT\" W=\"1\" H=\"1\"/>"
      "<FORM ID=\"SFRM_OPTION\" W=\"10\" H=\"10\"><CHECK_BUTTON ID=\"CBTN_USE_ITEM\" W=\"1\" H=\"1\"/></FORM>"
      "</FORM></XUI>");
  ASSERT_TRUE(kLoaded);
  texts_.SetText(450257, L"Lv %d-%d");
  texts_.SetText(9001, L"deathmatch");
  texts_.SetText(9002, L"team");
  // The room has type 1 and mode 0, so the script answers 9001, "deathmatch", and 9002, "team".
  // SetRoomBaseInfo keeps its arguments as one text, which checks their values and their order at
  // once.
  Run("function GetPvPTypeTextTable(t) return 9000 + t end "
      "function GetPvPModeTextTable(k) return 9002 + k end "
      "function SetRoomBaseInfo(...) base = table.concat({...}, ' ') end");
  struct Case {
    char lobby;
    const char* flags;
    bool editable;
  };
  for (const Case& c : {Case{'2', "04", true}, Case{'2', "00", false}, Case{'1', "04", false}}) {
    delete g_pkContents;
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter(c.lobby)));
    ASSERT_TRUE(ReceiveHex(30710, JoinedRoom(c.flags)));
    XUI::CXUI_Wnd* panel = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_OPTION_PANEL", false, L"");
    Game()->UpdateRoomOption(panel);
    EXPECT_EQ(TextOf(panel, L"SFRM_TAB_GAMETYPE"), "deathmatch");
    EXPECT_EQ(TextOf(panel, L"SFRM_TAB_GAMEMODE"), "team");
    EXPECT_EQ(TextOf(panel, L"SFRM_TAB_TIMELIMIT"), "300") << "type 1 plays for its time";
    EXPECT_EQ(TextOf(panel, L"SFRM_TAB_LEVELLIMIT"), "Lv 5-30");
    EXPECT_EQ(TextOf(panel, L"SFRM_TAB_ROUNDCOUNT"), "3");
    EXPECT_EQ(panel->GetControl(L"CBTN_GAMETYPE")->VIsVisible(), c.editable) << c.lobby << c.flags;
    EXPECT_EQ(panel->GetControl(L"CBTN_GAMEMODE")->VIsVisible(), c.editable) << "type 1 may change its kind";
    EXPECT_FALSE(panel->GetControl(L"CBTN_ROUNDCOUNT")->VIsVisible()) << "type 1 has no rounds";
    auto* useItem = dynamic_cast<XUI::CXUI_CheckButton*>(panel->GetControl(L"SFRM_OPTION")->GetControl(L"CBTN_USE_ITEM"));
    EXPECT_TRUE(useItem->GetCheckState());
    EXPECT_EQ(useItem->IsClickLock(), !c.editable);
    // Mode 0, type 1, ground 10, point goal 1000, time 300 and at most 6 users, in the order the
    // script receives them.
    EXPECT_TRUE(Is("base == '0 1 10 1000 300 6'"));
  }
  // The panel names the room's whole type, its high byte too.
  texts_.SetText(9000 + 0x0102, L"wide type");
  delete g_pkContents;
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom("04")));
  ASSERT_TRUE(Game()->SetRoomPvPType(0x0102, true));
  XUI::CXUI_Wnd* panel = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_OPTION_PANEL", false, L"");
  Game()->UpdateRoomOption(panel);
  EXPECT_EQ(TextOf(panel, L"SFRM_TAB_GAMETYPE"), "wide type");
}

// Here the panel is not refreshed by the test: the join and each change of master (30729) have to
// do it. The crown goes to E and back to D, so the edit button is seen to vanish and to return.
TEST_F(PvPSeatTest, TheRoomsOptionsAreDrawnOnAJoinAndAgainWhenTheMasterChanges) {
  texts_.SetText(450257, L"Lv %d-%d");
  Run("function GetPvPTypeTextTable(t) return 450257 end function GetPvPModeTextTable(k) return 0 end "
      "function SetRoomBaseInfo(...) base = table.concat({...}, ' ') end");
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  XUI::CXUI_Wnd* attributes = Active(L"FRM_PVP_ROOM_ATTR");
  EXPECT_EQ(TextOf(attributes, L"SFRM_TAB_LEVELLIMIT"), "Lv 5-30");
  EXPECT_TRUE(attributes->GetControl(L"CBTN_GAMETYPE")->VIsVisible()) << "the exercise master may edit";
  EXPECT_TRUE(Is("base == '0 1 10 1000 300 6'"));
  ASSERT_TRUE(ReceiveHex(30729, GuidHex('E') + GuidHex('D')));
  EXPECT_FALSE(attributes->GetControl(L"CBTN_GAMETYPE")->VIsVisible()) << "E leads now";
  ASSERT_TRUE(ReceiveHex(30729, GuidHex('D') + GuidHex('E')));
  EXPECT_TRUE(attributes->GetControl(L"CBTN_GAMETYPE")->VIsVisible());
}

// A span wider than the master's level leaves the lower bound under 0: it
// is shown as the signed number it is, never as its unsigned 16 bits.
TEST_F(PvPSeatTest, ALowerLevelBoundUnderZeroIsShownSigned) {
  texts_.SetText(450257, L"Levels %d to %d");
  Run("function GetPvPTypeTextTable(t) return 450257 end function GetPvPModeTextTable(k) return 0 end "
      "function SetRoomBaseInfo(...) end");
  std::string room = JoinedRoom();
  // Nine characters are the two bounds with their space. F7FF is 0xFFF7, which is -9 as a signed
  // 16-bit number and would be 65527 unsigned; 0B00 is 11.
  room.replace(room.find("0500 1E00"), 9, "F7FF 0B00");  // -9 and 11
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, room));
  EXPECT_EQ(TextOf(Active(L"FRM_PVP_ROOM_ATTR"), L"SFRM_TAB_LEVELLIMIT"), "Levels -9 to 11");
}

TEST_F(PvPSeatTest, TheEntriesHeldByThePlayersTeamAreDisabledWhenTheRoomIsDrawn) {
  // Red: D (entry 1) and F (seat 1, entry 3); blue: E (entry 2).
  const std::string members = "03000000 " + GuidHex('D') + RoomUser('D', '1', "04", '0', '1') + GuidHex('E') +
                              RoomUser('E', '2', "00", '0', '2') + GuidHex('F') + RoomUser('F', '1', "00", '1', '3') +
                              " 00000000";
  struct Case {
    const char* type;
    bool panel;
  };
  // 2000 is type 32 and 4000 type 64, which have the entry panel; type 1 does not, and its buttons
  // are not looked at. Entries 1 and 3 are held on the player's own team and disabled. Entry 2 is
  // held too, but by the other team, so it stays free for his.
  for (const Case& c : {Case{"2000", true}, Case{"4000", true}, Case{"0100", false}}) {
    delete g_pkContents;
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('1')));
    ASSERT_TRUE(ReceiveHex(30710, "07000000 00000000 00 01 01000000 4100 03 06 2C010000 E8030000 00 " +
                                      std::string(c.type) + " 0A000000 00 0500 1E00 78563412 " + std::string(32, '0') +
                                      " 00000000 01 00 " + members));
    XUI::CXUI_Wnd* panel = Active(L"FRM_PVP_ROOM_TEAM")->GetControl(L"FRM_ENTRY_BG");
    EXPECT_EQ(panel->VIsVisible(), c.panel) << c.type;
    if (!c.panel) continue;
    EXPECT_FALSE(panel->GetControl(L"BTN_ENTRY_1")->IsEnable()) << c.type;
    EXPECT_TRUE(panel->GetControl(L"BTN_ENTRY_2")->IsEnable()) << "the other team's entry";
    EXPECT_FALSE(panel->GetControl(L"BTN_ENTRY_3")->IsEnable()) << c.type;
  }
}

// A known member's join names his seat anew: the old seat empties, the new
// one is drawn, and the join alone redraws the master's start.
TEST_F(PvPSeatTest, AKnownMembersJoinMovesHimAndRedrawsTheStart) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  XUI::CXUI_Wnd* start = Active(L"FRM_PVP_ROOM_ATTR")->GetControl(L"SFRM_BTN")->GetControl(L"BTN_START");
  ASSERT_FALSE(start->Twinkle());
  ASSERT_EQ(TextOf(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 0), L"FRM_NAME"), "B");
  // E, now ready, on blue's seat 1.
  ASSERT_TRUE(ReceiveHex(30715, GuidHex('E') + RoomUser('E', '2', "01", '1')));
  EXPECT_EQ(TextOf(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 0), L"FRM_NAME"), "") << "his old seat";
  EXPECT_EQ(TextOf(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 1), L"FRM_NAME"), "B");
  // The GUID is known, so the record is replaced. Two members prove that he was not added a second
  // time.
  EXPECT_EQ(Game()->GetMembers().size(), 2u);
  EXPECT_TRUE(start->Twinkle()) << "every other member ready, one on the other team";
}

TEST_F(PvPSeatTest, RoomChangesAndEntriesFollowTheServer) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom()));
  Run("function GetPvPTypeTextTable(t) return 0 end function GetPvPModeTextTable(k) return 0 end "
      "function SetRoomBaseInfo() end");
  // The first byte 00 says that options follow: an empty password, 5 rounds and the bits 0A.
  ASSERT_TRUE(ReceiveHex(30720, "00 00000000 05 0A"));
  EXPECT_EQ(Game()->GetRoomOption().rounds, 5);
  EXPECT_TRUE(Game()->GetRoomOption().password.empty());
  // The byte of option bits is cut off. The rounds read before it are taken, and the bits become
  // 0; the 0A of the packet before is not kept.
  ASSERT_TRUE(ReceiveHex(30720, "00 00000000 07"));
  EXPECT_EQ(Game()->GetRoomOption().rounds, 7) << "a short change keeps what it read";
  EXPECT_EQ(Game()->GetRoomOption().bits, 0);

  // Type 32; E alone in the room now, the player gone from it.
  const std::string room = "01 01000000 4100 02 06 2C010000 E8030000 00 2000 0A000000 00 0500 1E00 78563412" +
                           std::string(32, '0');
  // Cut in the second member: the two members cannot fit in the bytes left,
  // so the room is taken with no member, and the slots are drawn again.
  ASSERT_GT(Game()->GetMembers().size(), 1u);
  // The count says two, but of the second member only the GUID is there. The room record before
  // the map is complete and still taken, so the type changes to 32 while the members end up empty.
  ASSERT_TRUE(ReceiveHex(30720, "01 " + room + " 00 01 02000000 " + GuidHex('E') + RoomUser('E', '2') + GuidHex('F')));
  EXPECT_EQ(Game()->GetPvPType(), 32);
  EXPECT_TRUE(Game()->GetMembers().empty());
  EXPECT_EQ(TextOf(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_1", 0), L"FRM_NAME"), "") << "the seat is emptied";
  EXPECT_EQ(Game()->GetRoomOption().rounds, 7) << "no options in this change";
  ASSERT_TRUE(ReceiveHex(30720, "01 " + room + " 00 01 01000000 " + GuidHex('E') + RoomUser('E', '2') + " 00000000"));
  EXPECT_EQ(Game()->GetPvPType(), 32);
  EXPECT_EQ(Game()->GetMembers().size(), 1u);
  EXPECT_EQ(TextOf(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_1", 0), L"FRM_NAME"), "") << "the seat is emptied";

  // The player back on red; a red member takes entry 3 from 1.
  ASSERT_TRUE(ReceiveHex(30715, GuidHex('D') + RoomUser('D', '1', "04")));
  XUI::CXUI_Wnd* panel = Active(L"FRM_PVP_ROOM_TEAM")->GetControl(L"FRM_ENTRY_BG");
  // After the packet red's seat 1 shows entry 3. For the player, who is on the same team, button 1
  // is free again and button 3 is disabled.
  ASSERT_TRUE(ReceiveHex(30727, "01000000 01000000 0101 0103"));
  XUI::CXUI_Wnd* entry = Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_1", 1)->GetControl(L"IMG_ENTRY");
  EXPECT_TRUE(entry->VIsVisible());
  EXPECT_EQ(Narrow(entry->Text()), "3");
  EXPECT_TRUE(panel->VIsVisible());
  EXPECT_TRUE(panel->GetControl(L"BTN_ENTRY_1")->IsEnable());
  EXPECT_FALSE(panel->GetControl(L"BTN_ENTRY_3")->IsEnable());
  ASSERT_TRUE(ReceiveHex(30727, "02000000 00000000 0201 0201"));
  EXPECT_FALSE(Seat(L"FRM_PVP_ROOM_TEAM", L"FRM_PVP_SLOT_2", 0)->GetControl(L"IMG_ENTRY")->VIsVisible())
      << "another team's entry is not drawn";
}

// Lobby 1 keeps the seats in pairs across the teams. Opening blue 1 is asked for with 01, as red 1
// is already open; closing red 1 brings the warning and no packet. Lobby 2 has no such rule and
// sends the close, 00. The seat where the master himself sits does nothing.
TEST_F(PvPSeatTest, TheMasterOpensAndClosesSeatsWhileTheirMirrorIsEmpty) {
  static const bool kLoaded = ReadLayouts("<XUI><FORM ID=\"FRM_PVP_INROOM_INFO\" W=\"10\" H=\"10\"/></XUI>");
  ASSERT_TRUE(kLoaded);
  texts_.SetText(200157, L"keep the pairs");
  ReportRecorder report;
  Ports().report = &report;
  const std::string joined = JoinedRoom();
  // Open: red 0 and 1, blue 0; blue 1 closed.
  const std::string seats = joined.substr(0, joined.size() - 8) + "03000000 0100 0101 0200";
  // Looks the control up at the moment of the click, because each case makes the room windows
  // anew.
  const auto over = [](const wchar_t* frame, int slot) {
    return Seat(L"FRM_PVP_ROOM_TEAM", frame, slot)->GetControl(L"OVER_SLOT");
  };
  struct Case {
    char lobby;
    const char* frame;
    int slot;
    std::string sent;
    const char* told;
  };
  for (const Case& c : {Case{'1', "FRM_PVP_SLOT_2", 1, "0478 01 0201", ""},
                        Case{'1', "FRM_PVP_SLOT_1", 1, "", "warn keep the pairs"},
                        Case{'2', "FRM_PVP_SLOT_1", 1, "0478 00 0101", ""},
                        Case{'2', "FRM_PVP_SLOT_1", 0, "", ""}}) {
    delete g_pkContents;
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter(c.lobby)));
    ASSERT_TRUE(ReceiveHex(30710, seats));
    sent_.clear();
    report.lines.clear();
    const std::wstring frame(c.frame, c.frame + std::strlen(c.frame));
    // A click that opens or closes a seat gives false even when a request goes out. True is for
    // the other use, with the second argument set, when the window about a member was opened.
    EXPECT_FALSE(Game()->OnClickRoomSlot(over(frame.c_str(), c.slot), false));
    const vtest::Bytes expected = vtest::HexBytes(c.sent);
    EXPECT_EQ(sent_, c.sent.empty() ? std::vector<std::string>{}
                                    : std::vector<std::string>{Hex(expected.data(), expected.size())})
        << c.lobby << " " << c.frame << " " << c.slot;
    EXPECT_EQ(report.lines, c.told[0] == 0 ? std::vector<std::wstring>{}
                                           : std::vector<std::wstring>{std::wstring(c.told, c.told + std::strlen(c.told))});
  }
  EXPECT_TRUE(Game()->OnClickRoomSlot(over(L"FRM_PVP_SLOT_2", 0), true)) << "E's window";
  EXPECT_EQ(Active(L"FRM_PVP_INROOM_INFO")->OwnerGuid(), GuidNo('E'));
  EXPECT_FALSE(Game()->OnClickRoomSlot(over(L"FRM_PVP_SLOT_1", 0), true)) << "not about himself";

  delete g_pkContents;
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, JoinedRoom("00")));
  sent_.clear();
  EXPECT_FALSE(Game()->OnClickRoomSlot(over(L"FRM_PVP_SLOT_2", 1), false));
  EXPECT_TRUE(sent_.empty()) << "only the master";
}

TEST_F(PvPSeatTest, APersonalRoomGivesEachOfItsSixSeatsATeamAndNoSetClosesThemAll) {
  ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
  ASSERT_TRUE(ReceiveHex(30710, "07000000 00000000 00 01 01000000 4100 00 06 2C010000 E8030000 01 0100 0A000000 00 "
                                "0500 1E00 78563412 " + std::string(32, '0') + " 00000000 01 00 00000000 00000000"));
  // In a personal room everyone is a side of his own: seat n belongs to team 101 + n, so the
  // addresses run from 101/0 to 106/5. The list of open seats has the count 0, which closes the
  // six seats rather than leaving them open.
  for (int n = 0; n < 6; ++n) {
    XUI::CXUI_Wnd* seat = Seat(L"FRM_PVP_ROOM_PERSONAL", L"FRM_PVP_SLOT", n);
    EXPECT_EQ(Address(seat), std::to_string(101 + n) + "/" + std::to_string(n));
    EXPECT_TRUE(Shown(seat, L"IMG_CLOSE")) << n;
  }
}

}  // namespace

namespace {

// The result on the map: every member's character on his side's spawn
// point with his win or lose action, the camera on the winner, the zoom
// given back when the room returns.
class PvPResultStageTest : public PvPRoomTest {
 protected:
  void SetUp() override {
    PvPRoomTest::SetUp();
    // Windows closed by an earlier test leave the active list at a display:
    // no end window of theirs holds the result back.
    XUI::CXUI_Manager::Instance().VDisplay();
    // Install gives back the world that was there, and TearDown puts it in again. Zoom and chat
    // settings are process-wide too and are remembered the same way before a known zoom of 1.5 is
    // set.
    before_ = IPvPWorld::Install(&world_);
    zoom_ = QdCameraMan::GetCameraZoom();
    chatMode_ = QdChatMgrClient::Instance().GetChatMode();
    chatStation_ = QdChatMgrClient::Instance().GetChatStation();
    QdCameraMan::SetCameraZoom(1.5f);
    for (char c : std::string("ABCDEF")) {
      // D was already added by PvPRoomTest and needs just his character. Each of the six gets one
      // under his own GUID, so the recorder can name who was moved.
      if (c != 'D') ASSERT_NE(AddPlayer(c), nullptr);
      NiPointer<QdActor> actor = new QdActor;
      actor->SetGuid(GuidNo(c));
      // The pilots are given the characters, and actors_ holds a counted reference to each of them
      // for the length of the test.
      QdPilotMan::Get().FindPilot(GuidNo(c))->SetWorldObject(actor);
      actors_.push_back(actor);
    }
  }
  void TearDown() override {
    // The characters are taken from the pilots before the references are dropped. D's pilot is
    // left for the base fixture, which removes him itself.
    for (char c : std::string("ABCDEF")) {
      QdPilotMan::Get().FindPilot(GuidNo(c))->SetWorldObject(nullptr);
      if (c != 'D') QdPilotMan::Get().RemovePilot(GuidNo(c));
    }
    actors_.clear();
    QdChatMgrClient::Instance().SetChatMode(chatMode_);
    QdChatMgrClient::Instance().SetChatStation(chatStation_);
    QdCameraMan::SetCameraZoom(zoom_);
    IPvPWorld::Install(before_);
    PvPRoomTest::TearDown();
  }
  // Room 7 of the kind ('0' team, '1' personal) and PvP type (two bytes)
  // with the members, each a GUID letter and a team digit; D is the master.
  static std::string Room(char kind, const std::string& type, const std::vector<std::string>& members) {
    std::string map = Hex32(members.size());
    // D gets the master flag wherever he stands in the list. The users in the record stay at "02
    // 06" however many members are given, since the tests here read the members and not that
    // number.
    for (const std::string& m : members) map += " " + GuidHex(m[0]) + RoomUser(m[0], m[1], m[0] == 'D' ? "04" : "00");
    return "07000000 00000000 00 01 01000000 4100 02 06 2C010000 E8030000 0" + std::string(1, kind) + " " + type +
           " 0A000000 00 0500 1E00 78563412 " + std::string(32, '0') + " 00000000 03 02 " + map + " 00000000";
  }
  static std::string Hex32(size_t n) {
    // Just the low byte is filled, so the number may be at most 255; the lists in these tests have
    // six entries or fewer.
    const uint8_t bytes[4] = {static_cast<uint8_t>(n), 0, 0, 0};
    return Hex(bytes, sizeof(bytes));
  }
  // 30514 for the winner team with a record per letter, its win byte the
  // digit after it; no points, no rewards.
  static std::string GameEnd(char winner, const std::vector<std::string>& records) {
    // The winner is one digit in the low byte, so teams 0 to 9 can be given. 0 stands for no
    // winning team.
    std::string body = "0" + std::string(1, winner) + "000000 " + Hex32(records.size());
    for (const std::string& r : records) {
      body += " " + GuidHex(r[0]) + " 0000 0000 00000000 00000000 0" + std::string(1, r[1]) +
              " 00 0000 0000 0000 00000000 00000000";
    }
    return body;
  }
  // Brings the game from the lobby to its end in one go. The ASSERT macros leave just this
  // function when they fail; the calling test runs on, and its own checks on the result window
  // then catch that.
  void Play(char kind, const std::string& type, const std::vector<std::string>& members, char winner,
            const std::vector<std::string>& records) {
    ASSERT_TRUE(ReceiveHex(30702, LobbyEnter('2')));
    ASSERT_TRUE(ReceiveHex(30710, Room(kind, type, members)));
    ASSERT_TRUE(ReceiveHex(30514, GameEnd(winner, records)));
  }

  // Writes down what the game asks of the map: who is put where, which action plays, what the
  // camera follows. Take() hands the text out and starts again empty.
  RecordingPvPWorld world_;
  IPvPWorld* before_ = nullptr;
  // Being a member, it gives the tests a map from the start, so the result shows as soon as the
  // game end arrives.
  FakeWorld map_;
  float zoom_ = 0.0f;
  uint32_t chatMode_ = 0;
  int32_t chatStation_ = 0;
  std::vector<NiPointer<QdActor>> actors_;
};

// The records set the order of the stage, not the member list. In a team room the winning team
// decides who wins: E wins with a win byte of 0. In a personal room it is each record's own byte,
// while the places go by position, so E, the fifth, stands on lose_spawn_1 although he has won.
// The camera goes to the first winner and, without one, is not moved.
TEST_F(PvPResultStageTest, EachSideTakesItsSpawnPointsInOrderAndTheCameraTheFirstWinner) {
  struct Case {
    const char* name;
    char kind;
    std::vector<std::string> members;
    char winner;
    std::vector<std::string> records;
    std::string staged;
    int shownOutcome;  // the player D's "IMG_WINLOSE_%d"
  };
  const Case cases[] = {
      {"personal room of six: the first four on the winners' points",
       '1',
       {"A0", "B0", "C0", "D0", "E0", "F0"},
       '0',
       {"A1", "B0", "C1", "D0", "E1", "F0"},
       "follow A; A at win_spawn_1; A plays a_pvp_win; B at win_spawn_2; B plays a_pvp_lose; "
       "C at win_spawn_3; C plays a_pvp_win; D at win_spawn_4; D plays a_pvp_lose; "
       "E at lose_spawn_1; E plays a_pvp_win; F at lose_spawn_2; F plays a_pvp_lose; ",
       2},
      {"team room won by team 2",
       '0',
       {"D1", "E2", "A2", "B1"},
       '2',
       {"D0", "E0", "A0", "B0"},
       "D at lose_spawn_1; D plays a_pvp_lose; follow E; E at win_spawn_1; E plays a_pvp_win; "
       "A at win_spawn_2; A plays a_pvp_win; B at lose_spawn_2; B plays a_pvp_lose; ",
       2},
      {"no winner: team 1 on the winners' points, everybody loses",
       '0',
       {"D1", "E2", "A2", "B1"},
       '0',
       {"D0", "E0", "A0", "B0"},
       "D at win_spawn_1; D plays a_pvp_lose; E at lose_spawn_1; E plays a_pvp_lose; "
       "A at lose_spawn_2; A plays a_pvp_lose; B at win_spawn_2; B plays a_pvp_lose; ",
       0},
      {"a record without a member is skipped",
       '0',
       {"D1", "E2"},
       '1',
       {"A0", "E0", "D0"},
       "E at lose_spawn_1; E plays a_pvp_lose; follow D; D at win_spawn_1; D plays a_pvp_win; ",
       1},
  };
  for (const Case& c : cases) {
    Play(c.kind, "0100", c.members, c.winner, c.records);
    EXPECT_EQ(world_.Take(), c.staged) << c.name;
    XUI::CXUI_Wnd* result = Active(L"FRM_PVP_RESULT");
    ASSERT_NE(result, nullptr) << c.name;
    // Exactly one of the three pictures may be visible: 0 for no outcome, 1 for a win and 2 for a
    // loss, always from the side of D.
    for (int shown = 0; shown < 3; ++shown) {
      EXPECT_EQ(result->GetControl(L"IMG_WINLOSE_" + std::to_wstring(shown))->VIsVisible(), shown == c.shownOutcome)
          << c.name << " " << shown;
    }
    // The fixture sets 1.5, and the showing lowers it to 1.
    EXPECT_EQ(QdCameraMan::GetCameraZoom(), 1.0f) << c.name << ": a zoom above 1 is brought in";
    delete g_pkContents;
  }
}

// One service region shows the result where everybody stands.
TEST_F(PvPResultStageTest, InTheRegionThatShowsTheResultInPlaceOnlyThePlayersCharacterActs) {
  // The region holds as long as this object does, so it must be in place before Play() brings the
  // result.
  const vtest::ServiceRegionScope region("AMERICA");
  Play('0', "0100", {"D1", "E2", "A2"}, '2', {"D0", "E0", "A0"});
  // D is the player and still plays his losing action on the spot. E and A have won, yet neither
  // of them acts, and there is no "follow" in the record.
  EXPECT_EQ(world_.Take(), "D plays a_pvp_lose; ") << "nobody moved, the camera left alone";
  EXPECT_NE(Active(L"FRM_PVP_RESULT"), nullptr);
}

TEST_F(PvPResultStageTest, TheRoomComingBackGivesTheZoomBackOnlyWhenAResultTookIt) {
  // The stronghold match's result looks close at the player; the window's
  // script may show it once more.
  Play('0', "0200", {"D1", "E2"}, '1', {"D0", "E0"});
  // Type 2, the stronghold match, comes much closer than the 1.0 of the other games.
  EXPECT_EQ(QdCameraMan::GetCameraZoom(), 0.15f);
  const std::string staged = world_.Take();
  // The second showing starts with the zoom already at 0.15. If it were remembered again, the
  // return to the room would bring back 0.15 in place of 1.5, which the check after the return
  // would show.
  Run("PvPResult(1)");
  EXPECT_EQ(world_.Take(), staged) << "shown again the same way";
  EXPECT_EQ(staged, "camera saved; follow D; D at win_spawn_1; D plays a_pvp_win; E at lose_spawn_1; "
                           "E plays a_pvp_lose; ")
      << "the camera stays on the player in a stronghold match";
  // Station 0 is set so that the change to 1 can be seen, and mode 2 so that one can see it is
  // left alone.
  QdChatMgrClient::Instance().SetChatMode(2);
  QdChatMgrClient::Instance().SetChatStation(0);
  ASSERT_TRUE(ReceiveHex(30713, Hex32(2) + " " + GuidHex('D') + RoomUser('D', '1', "04") + " " + GuidHex('E') +
                                    RoomUser('E', '2') + " 00000000 00000000"));
  EXPECT_EQ(Game()->GetStatus(), 2);
  EXPECT_EQ(world_.Take(), "D queues a_idle; E queues a_idle; follow me; ");
  EXPECT_EQ(QdCameraMan::GetCameraZoom(), 1.5f) << "the zoom from before the first showing";
  EXPECT_EQ(QdChatMgrClient::Instance().GetChatStation(), 1) << "the chat serves the room's screen";
  EXPECT_EQ(QdChatMgrClient::Instance().GetChatMode(), 2u) << "a line typed in the room is said, as on the map";
  EXPECT_EQ(Active(L"FRM_PVP_RESULT"), nullptr);

  // A game whose end came without a map shows no result: nothing to give back.
  QdCameraMan::SetCameraZoom(0.5f);
  // The station goes back to 0 to show that a plain join sets it as well, not just the return from
  // a result.
  QdChatMgrClient::Instance().SetChatStation(0);
  ASSERT_TRUE(ReceiveHex(30710, Room('0', "0100", {"D1", "E2"})));
  EXPECT_EQ(QdChatMgrClient::Instance().GetChatStation(), 1) << "a joined room's screen too";
  EXPECT_EQ(QdChatMgrClient::Instance().GetChatMode(), 2u);
  {
    // Takes the map away for just the one packet and puts it back before the room returns. The
    // game still ends, with status 7, but no result is shown and no zoom is remembered.
    IWorld* map = IWorld::GetCurrent();
    IWorld::SetCurrent(nullptr);
    ASSERT_TRUE(ReceiveHex(30514, GameEnd('1', {"D0", "E0"})));
    IWorld::SetCurrent(map);
  }
  ASSERT_EQ(Game()->GetStatus(), 7);
  ASSERT_TRUE(ReceiveHex(30713, Hex32(1) + " " + GuidHex('D') + RoomUser('D', '1', "04") + " 00000000 00000000"));
  // Giving back the zoom remembered in the first game would make this 1.5. It stays at 0.5, so the
  // remembered value was used up by the earlier return.
  EXPECT_EQ(QdCameraMan::GetCameraZoom(), 0.5f);
}

}  // namespace
