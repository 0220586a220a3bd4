// The log-in road: the switch hand-over, the switch log-in answer, the
// disconnection notice, entering the map, refused starts and channel moves.
#include <algorithm>
#include <string>

#include "client/net/state/LoginFailCount.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/realm/QdRealmManager.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;
using nettest::PutText;

// Builds a body from u32 fields. Text, GUIDs and 16-bit fields are added by the tests that need
// them.
vtest::Bytes LoginValues(std::initializer_list<uint32_t> values) {
  vtest::Bytes body;
  for (uint32_t value : values) vtest::PutU32(body, value);
  return body;
}

// The hand-over record, field by field: the log-in record (ID, password,
// area, two 30-byte versions, realm, channel, patch), the session key pair,
// address, 8-byte block, u32, flag, two u32; then u32, the switch address
// and the switch key.
vtest::Bytes HandOverRecord(const std::u16string& password) {
  // The fields have no tags or offsets, so their order and widths are the format. A field left out
  // or widened here would shift all that follow, and the switch port and key at the end would come
  // out wrong.
  vtest::Bytes body;
  PutText(body, u"Ann");
  PutText(body, password);
  vtest::PutU32(body, 0);
  body.insert(body.end(), 60, 0);
  vtest::PutU16(body, 1);
  vtest::PutU16(body, 2);
  vtest::PutU64(body, 3);
  body.insert(body.end(), 32, 0);
  body.insert(body.end(), 6, 0);
  body.insert(body.end(), 8, 0);
  vtest::PutU32(body, 4);
  body.push_back(1);
  vtest::PutU32(body, 5);
  vtest::PutU32(body, 6);
  vtest::PutU32(body, 7);
  // The loopback address in network byte order, written as one number. The port after it is the
  // 8080 seen in the log of the connection.
  vtest::PutU32(body, 0x0100007F);
  vtest::PutU16(body, 8080);
  PutGuid(body, FilledGuid(0x5A));
  return body;
}

// The count of failed log-ins lives outside the fixture, so it is set back before each test.
// Otherwise failures from an earlier test would bring the client's end forward.
class LoginCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    ResetLoginFailCount();
  }

  // The recorder holds the realm and channel state and the packets sent to the switch, so tests
  // both prepare and check the log-in through it.
  nettest::StateRecorder& Road() { return ports.state; }
};

// The key must be set before the connection is made, as the log order shows. The password has to
// disappear from the packet buffer once the record is read.
TEST_F(LoginCasesTest, HandOverConnectsTheSwitchAndLeavesNoPasswordBehind) {
  EXPECT_TRUE(Dispatch(10, HandOverRecord(u"secret")));
  EXPECT_EQ(ports.Log(), "switchkey(5A) | connectswitch(8080)");
  const auto& bytes = packet_.Data();
  // The check skips the two type bytes and covers the rest of the buffer to its end, not just the
  // place of the password.
  EXPECT_TRUE(std::all_of(bytes.begin() + 2, bytes.end(), [](uint8_t byte) { return byte == 0; }))
      << "the bytes read, password included, are wiped";
}

// Result 1 goes on to the switch with an empty packet: 24 10 is 4132, low byte first. Result 5
// gives up the channel change and shows a text. The script record is not cleared between them, so
// the second expectation repeats the first call.
TEST_F(LoginCasesTest, SwitchLogInAcceptedClosesTheLogInWindowsAndShowsTheLoadingImage) {
  RecordScripts({"LoadingImage", "CommonMsgBox"});
  XUI::CXUI_Manager::Instance().Activate(L"LoginDlg", false, std::wstring());
  Dispatch(12, LoginValues({1}));
  ASSERT_EQ(Road().switchSent.size(), 1u);
  EXPECT_EQ(Road().switchSent[0].Data(), vtest::HexBytes("24 10")) << "type 4132, no fields";
  EXPECT_EQ(ports.Log(), "") << "the log-in session stays open";
  EXPECT_EQ(OpenWindow(L"LoginDlg"), nullptr);
  EXPECT_NE(OpenWindow(L"FRM_LOADING_IMG"), nullptr);
  EXPECT_EQ(ScriptCalls(), "LoadingImage(0,16777215,0,0,0)");

  Texts({18005});
  Dispatch(12, LoginValues({5}));
  EXPECT_EQ(ports.Log(), "cancelchannelchange");
  EXPECT_EQ(ScriptCalls(), "LoadingImage(0,16777215,0,0,0) | CommonMsgBox(T18005,true)");
}

// Builds the notice as a code and an empty text. The text is part of the body even when it says
// nothing.
vtest::Bytes DisconnectNotice(uint32_t code) {
  vtest::Bytes body = LoginValues({code});
  PutText(body, u"");
  return body;
}

// The first two failures are forgotten by the reset. Then 12, 7 and 12 follow, of which 7 is not a
// log-in failure, so the count stands at two. The next 12 makes three and ends the client. Had 7
// counted, it would have ended one message earlier.
TEST_F(LoginCasesTest, ThirdLogInFailureSinceTheRealmListEndsTheClientWhenSwitchedOn) {
  RecordScripts({"ExitClient", "CommonMsgBox"});
  ports.loginFailExit = true;
  Dispatch(23, DisconnectNotice(12));
  Dispatch(23, DisconnectNotice(12));
  ResetLoginFailCount();
  Dispatch(23, DisconnectNotice(12));
  Dispatch(23, DisconnectNotice(7));
  Dispatch(23, DisconnectNotice(12));
  EXPECT_EQ(ScriptCalls().find("ExitClient"), std::string::npos) << "two since the realm list";
  Dispatch(23, DisconnectNotice(12));
  EXPECT_NE(ScriptCalls().find("ExitClient()"), std::string::npos);

  // The count is set back and the switch turned off. Four failures, one more than the limit, must
  // then leave the client running.
  ResetLoginFailCount();
  RunScript("scriptCalls = {}");
  ports.loginFailExit = false;
  for (int i = 0; i < 4; ++i) Dispatch(23, DisconnectNotice(12));
  EXPECT_EQ(ScriptCalls().find("ExitClient"), std::string::npos) << "nothing is counted with the switch off";
}

// Without a world the script is not called, although it is there to be recorded. The state still
// moves on: the selected realm 3 becomes the current one and is cleared, and the connection flags
// go from 4 to 2.
TEST_F(LoginCasesTest, ReadyToPlayWithoutAWorldCallsNoScriptAndEndsOnTheSwitch) {
  RecordScripts({"Net_AddReadyCharacter"});
  ports.hasWorld = false;
  Road().selectedRealm = 3;
  Road().selectedChannel = 0;
  Road().currentChannel = 9;
  Road().connectionFlags = 4;
  Dispatch(4120, {1, 2, 3});
  EXPECT_EQ(ports.Log(), "clearachievenotices | drawscene | cleanupscene() | addscene(w_char_sel) | connectiontime(0)");
  EXPECT_EQ(Road().currentRealm, 3);
  EXPECT_EQ(Road().currentChannel, 9) << "a selected channel of 0 keeps the current one";
  EXPECT_EQ(Road().selectedRealm, 0);
  EXPECT_EQ(Road().connectionFlags, 2);
  EXPECT_EQ(ScriptCalls(), "");
}

TEST_F(LoginCasesTest, ReadyToPlayLendsThePacketToTheWorldScriptOnlyForTheCall) {
  // The script stores the packet in a global on purpose. During the call it can read from it, and
  // the first byte is 7; afterwards the stored object must report itself as nil, since the packet
  // belongs to the dispatch and a later read would reach into memory no longer lent.
  RunScript("function Net_AddReadyCharacter(world, packet) seenWorld = world kept = packet first = packet:PopByte() end");
  Road().selectCharacter = FilledGuid(0xC1);
  Dispatch(4120, {7, 8});
  EXPECT_EQ(ports.Log(), "clearachievenotices | enterwith(C1)");
  // The values live in Lua globals. Passing them to a recorded function turns them into text that
  // can be compared in one line.
  RecordScripts({"Check"});
  RunScript("Check(seenWorld, first, kept:IsNil())");
  EXPECT_EQ(ScriptCalls(), "Check(world,7,true)");
}

// Neither map is known, so the box text is empty, yet the box must still appear with both answers.
// The "yes" packet carries map 702 and the "no" packet 0, both with type 4133.
TEST_F(LoginCasesTest, StartRefusedWithUnknownMapsStillOffersTheBoxWithMapB) {
  RunScript("function CommonNetBox(text, yes, no) boxText = text keptYes = yes keptNo = no return true end");
  XUI::CXUI_Wnd* list = XUI::CXUI_Manager::Instance().Activate(L"FRM_CHAR_LIST", false, std::wstring());
  ASSERT_NE(list, nullptr);
  XUI::CXUI_Wnd* button = list->GetControl(L"IMG_LOW")->GetControl(L"StartGame")->GetControl(L"btnStartGame");
  // The button starts closed, as after a press. If the refusal did not open it again, the player
  // could not make another attempt.
  button->SetClosed(true);
  Road().selectCharacter = FilledGuid(0xC1);
  Dispatch(4131, LoginValues({2, 701, 702}));
  RecordScripts({"Check"});
  // Here the packets are read after the dispatch has ended. Unlike the one lent to the world
  // script, they were handed over to the script and must still be valid.
  RunScript("Check(boxText, keptYes:PopWord(), keptYes:PopInt(), keptNo:PopWord(), keptNo:PopInt())");
  EXPECT_EQ(ScriptCalls(), "Check(,4133,702,4133,0)") << "the packets outlive the case";
  // Drops the last references in Lua and collects at once, so the two packets are released within
  // this test.
  RunScript("keptYes = nil keptNo = nil collectgarbage('collect')");
  EXPECT_FALSE(button->IsClosed());
  EXPECT_TRUE(Road().selectCharacter.IsNull());
}

// Result 0 opens the button but keeps the chosen character, which the results after it forget. For
// result 6 the second value is a wait in seconds: 3725 is 3600 + 2 * 60 + 5, shown as "1h 2m 5s "
// with a space after each part.
TEST_F(LoginCasesTest, StartRefusedByResultShowsItsTextAndClearsTheButton) {
  RecordScripts({"CommonMsgBox"});
  XUI::CXUI_Wnd* list = XUI::CXUI_Manager::Instance().Activate(L"FRM_CHAR_LIST", false, std::wstring());
  XUI::CXUI_Wnd* button = list->GetControl(L"IMG_LOW")->GetControl(L"StartGame")->GetControl(L"btnStartGame");
  Road().selectCharacter = FilledGuid(0xC1);
  button->SetClosed(true);
  Dispatch(4131, LoginValues({0}));
  EXPECT_FALSE(button->IsClosed());
  EXPECT_FALSE(Road().selectCharacter.IsNull()) << "result 0 keeps the character";
  Text(85, L"wait #RemainTime#");
  Text(175, L"h");
  Text(176, L"m");
  Text(177, L"s");
  Dispatch(4131, LoginValues({6, 3725}));
  Texts({700411});
  Dispatch(4131, LoginValues({7}));
  Dispatch(4131, LoginValues({8}));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(wait 1h 2m 5s ,true) | CommonMsgBox(T700411,true)");
  EXPECT_TRUE(Road().selectCharacter.IsNull());
}

// With no character list open, the handling stops before the step that clears the chosen
// character. Moving that step ahead of the window lookup would change this.
TEST_F(LoginCasesTest, StartRefusedWithoutTheCharacterListEndsBeforeTheCharacterIsForgotten) {
  Road().selectCharacter = FilledGuid(0xC1);
  Dispatch(4131, LoginValues({5}));
  EXPECT_FALSE(Road().selectCharacter.IsNull());
}

// The realm list starts empty, so channel 2 is unknown and the switch is asked. Channel 3 is then
// entered in the list and marked as down, which is what stops the request.
TEST_F(LoginCasesTest, ChannelMoveAsksTheSwitchUnlessTheChannelIsKnownDown) {
  Texts({18044});
  Road().currentRealm = 1;
  // The first two bytes are the channel, 2 as a u16. The four bytes of 9 do not turn up in the
  // request, which names the current realm. The target is remembered as the selected realm and
  // channel.
  Dispatch(15708, {2, 0, 9, 9, 9, 9});
  ASSERT_EQ(Road().switchSent.size(), 1u);
  EXPECT_EQ(Road().switchSent[0].Data(), vtest::HexBytes("5D 3D 01 01 00")) << "15709: u8 1, the current realm";
  EXPECT_EQ(Road().selectedRealm, 1);
  EXPECT_EQ(Road().selectedChannel, 2);

  TBL_SERVERLIST server;
  server.kIdentity = SERVER_IDENTITY{1, 3, 1, 1};
  ASSERT_TRUE(Road().realms.Init({{1, SRealmRow{1, L"A"}}}, {{server.kIdentity, server}}));
  Road().realms.SetAlive(1, 3, false);
  Dispatch(15708, {3, 0, 0, 0, 0, 0});
  // Still one packet: the move to the channel that is down ends in a warning and sends nothing.
  EXPECT_EQ(Road().switchSent.size(), 1u);
  EXPECT_EQ(ports.Log(), "warn(T18044|1,0)");
}

// Runs several short messages into one log, so the expected entries also show which of them stayed
// silent.
TEST_F(LoginCasesTest, RefusalsAndPlayTimeNotices) {
  RecordScripts({"CommonMsgBox"});
  Texts({18003});
  XUI::CXUI_Manager::Instance().Activate(L"SFRM_MSG_LOCK", false, std::wstring());
  Dispatch(15132, LoginValues({3}));
  EXPECT_EQ(OpenWindow(L"SFRM_MSG_LOCK"), nullptr);
  // The same message is sent with flags 4 and then 3, and one playtimewindow entry is expected, so
  // the connection flags decide whether the window appears.
  Road().connectionFlags = 4;
  Dispatch(13906);
  Road().connectionFlags = 3;
  Dispatch(13906);
  vtest::Bytes stamp;
  vtest::PutU16(stamp, 2024);
  // Fills the time stamp up to 16 bytes. Its first field is the year, which is the part the log
  // shows.
  stamp.insert(stamp.end(), 14, 0);
  Dispatch(13907, stamp);
  vtest::Bytes change;
  PutGuid(change, FilledGuid(0x77));
  Dispatch(116, change);
  EXPECT_EQ(ports.Log(), "cancelchannelchange | playtimewindow | playtime(2024) | beginchannelchange(77)");
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(T18003,true)");
}

}  // namespace
