// The PvP league, the selector, the battle square and the hard-core dungeon.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using nettest::PutGuid;
using nettest::PutText;

// Builds a registration answer. An empty team writes nothing at all, not even an empty text, so
// the body ends after the GUID as it does for a refusal.
vtest::Bytes RegisterResult(uint32_t result, uint8_t player, const std::u16string& team) {
  vtest::Bytes body;
  vtest::PutU32(body, result);
  PutGuid(body, nettest::FilledGuid(player));
  if (!team.empty()) PutText(body, team);
  return body;
}

// Copies the packet up to its write position. Bytes the buffer may hold beyond that are not part
// of what was sent and would spoil the comparison.
std::vector<uint8_t> SentBytes(const Kt::Stream& packet) {
  return std::vector<uint8_t>(packet.Data().begin(), packet.Data().begin() + packet.WrPos());
}

// The player is GUID 01, so results naming 01 are the player's own and go to a message box, while
// those naming 02 concern someone else.
class LeagueCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    ports.playerGuid = nettest::FilledGuid(0x01);
    RecordScripts({"CommonMsgBox", "Recv_PT_N_C_NFY_PVPLEAGUE_NOTICE_MSG", "ActivateUI"});
    Texts({560056, 560057, 560058, 560059, 560060, 560064, 560065, 460077, 71061});
    Text(560018, L"team #TEAM_NAME# in");
  }
};

// Both invitation windows are open, yet one message gets one answer. EC 77 is type 30700, low byte
// first, followed by the u32 4. The first window is closed and the second stays, and the selector
// is not opened in that case.
TEST_F(LeagueCasesTest, InvitationWindowsAnswerOnceWithRefusal4) {
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  windows.Call(L"SFRM_INVITE_LEAGUE", false, L"");
  windows.Call(L"SFRM_JOIN_LEAGUE_LOBBY", false, L"");
  EXPECT_TRUE(Dispatch(30751));
  ASSERT_EQ(ports.sent.size(), 1u);
  EXPECT_EQ(SentBytes(ports.sent[0]), vtest::HexBytes("EC 77 04 00 00 00"));
  EXPECT_EQ(OpenWindow(L"SFRM_INVITE_LEAGUE"), nullptr);
  EXPECT_NE(OpenWindow(L"SFRM_JOIN_LEAGUE_LOBBY"), nullptr);
  EXPECT_EQ(OpenWindow(L"FRM_PVP_SELECTOR"), nullptr);
}

TEST_F(LeagueCasesTest, SelectorShowsWhetherTheBattleSquareIsOpen) {
  // The second round meets the selector left from the first, so the button must be able to go back
  // from checked to unchecked and grey. The exercise mode shows the same text both times, whatever
  // the battle square does.
  for (bool open : {true, false}) {
    ports.battleSquareOpen = open;
    Dispatch(30751);
    XUI::CXUI_Wnd* selector = OpenWindow(L"FRM_PVP_SELECTOR");
    ASSERT_NE(selector, nullptr);
    XUI::CXUI_Wnd* button = selector->GetControl(L"BTN_BATTLESQUARE_MODE");
    EXPECT_EQ(dynamic_cast<XUI::CXUI_CheckButton*>(button)->GetCheckState(), open);
    EXPECT_EQ(button->GrayScale(), !open);
    EXPECT_EQ(button->GetControl(L"FRM_TIME")->Text(), open ? L"T460077" : L"T71061");
    EXPECT_EQ(selector->GetControl(L"BTN_EXERCISE_MODE")->GetControl(L"FRM_TIME")->Text(), L"T71061");
  }
  EXPECT_TRUE(ports.sent.empty());
}

// Covers the player's own results, another player's result and a missing unit. Codes 0x80004CEC
// and 0x80001234 share a text, and the first closes the registration window. Success is the one
// case that puts the team name into its text.
TEST_F(LeagueCasesTest, RegistrationResultTexts) {
  XUI::CXUI_Manager::Instance().Call(L"SFRM_REGIST_TEAM", false, L"");
  Dispatch(33018, RegisterResult(0x80004CEC, 0x01, u""));
  EXPECT_EQ(OpenWindow(L"SFRM_REGIST_TEAM"), nullptr);
  Dispatch(33018, RegisterResult(0x80001234, 0x01, u""));
  Dispatch(33018, RegisterResult(0, 0x01, u"Reds"));
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(T560059,1) | CommonMsgBox(T560059,1) | CommonMsgBox(team Reds in,1)");
  // A name is appended on purpose to show that a refusal does not read it. Position 22 is type 2,
  // result 4 and GUID 16.
  vtest::Bytes failure = RegisterResult(0x80004CE9, 0x02, u"");
  PutText(failure, u"never read");
  Dispatch(33018, failure);
  EXPECT_EQ(ReadPosition(), 22u) << "no name is read after a refusal";
  EXPECT_EQ(ports.Log(), "warn(T560056|7,0)") << "another player's result is a warning";
  ports.hasPlayer = false;
  // The two bytes are too few for the GUID and answer this message needs. The log keeps its one
  // earlier entry, so nothing is reported for it.
  Dispatch(33021, {0x01, 0x01});
  EXPECT_EQ(ports.Log(), "warn(T560056|7,0)") << "nothing without the player's unit";
}

// The byte after the GUID picks the text, 560064 for 1 and 560065 for 0. In 33026 the byte picks
// the window: 1 opens the one for giving up a team and 0 the one for registering.
TEST_F(LeagueCasesTest, TeamAnswerAndTeamWindows) {
  vtest::Bytes answer;
  PutGuid(answer, nettest::FilledGuid(0x01));
  answer.push_back(1);
  Dispatch(33021, answer);
  answer.back() = 0;
  Dispatch(33021, answer);
  Dispatch(33026, {1});
  Dispatch(33026, {0});
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(T560064,1) | CommonMsgBox(T560065,1) | ActivateUI(SFRM_GIVEUP_TEAM) | "
                           "ActivateUI(SFRM_REGIST_TEAM)");
}

// Kind 1 is refused while a content runs, and Dispatch returns false to pass it on. The same
// packet is accepted while the content is idle, and kind 2 is accepted even while it runs, so both
// conditions must hold together.
TEST_F(LeagueCasesTest, KindOneNoticeDuringAContentIsLeftToTheFallback) {
  vtest::Bytes kindOne;
  vtest::PutU32(kindOne, 1);
  vtest::PutU32(kindOne, 7);
  vtest::Bytes kindTwo;
  vtest::PutU32(kindTwo, 2);
  vtest::PutU32(kindTwo, 8);
  nettest::RecordingContent content(0xFF, ports.log);
  EXPECT_TRUE(Dispatch(33022, kindOne)) << "an idle content";
  content.SetRunning(1);
  EXPECT_FALSE(Dispatch(33022, kindOne));
  // Though refused, the packet has been read to its end: 2 type bytes and 8 of the body. Whoever
  // takes it next finds the read position there and not at the start.
  EXPECT_EQ(ReadPosition(), 2u + kindOne.size()) << "the fallback gets the packet read";
  EXPECT_TRUE(Dispatch(33022, kindTwo));
  EXPECT_EQ(ScriptCalls(), "Recv_PT_N_C_NFY_PVPLEAGUE_NOTICE_MSG(1,league7) | "
                           "Recv_PT_N_C_NFY_PVPLEAGUE_NOTICE_MSG(2,league8)");
}

// The first two messages are decoded here, a GUID with a u64 and a lone u64. The other two are
// handed on to their readers, where the log shows type and first value.
TEST_F(LeagueCasesTest, HardCoreWindowsAndBattleSquarePackets) {
  vtest::Bytes boss;
  PutGuid(boss, nettest::FilledGuid(0x0C));
  vtest::PutU64(boss, 300);
  Dispatch(31014, boss);
  vtest::Bytes time;
  vtest::PutU64(time, 45);
  Dispatch(31015, time);
  Dispatch(17630, {9, 0, 0, 0});
  Dispatch(31003, {3, 0, 0, 0});
  EXPECT_EQ(ports.Log(), "hardcoreboss(0C,300) | hardcoretime(45) | " +
                             nettest::Received(EPacketReceiver::BattleSquare, 17630, 9) + " | " +
                             nettest::Received(EPacketReceiver::HardCoreVote, 31003, 3));
}

}  // namespace
