/*
 * Takes person-to-person chats through their windows: a small button, the chat dialog, the emporia
 * question and the guild war board. The chat manager keeps the conversations and shows them
 * through the window object set in SetUp; the script functions swap button and dialog or close a
 * chat, as the layout's scripts would. The tests therefore check both sides, the open windows and
 * the manager's list, since one without the other would leave a chat nobody can reach. Manager,
 * texts, timers and emporia state are global and are put back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/gamewindows/MToMChatScripts.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/pvp/tests/WorldSceneScope.h"
#include "client/features/gamewindows/QdMToMChatWindows.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/features/trade/tagMToMChatLine.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::GuidOf;

// The sizes matter to the tests: the list is 20 high with lines of 10, so a full chat has to
// scroll, and the buttons' 50 by 20 gives the steps between their places. The IDs are the names
// the window code looks up.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="MTOM_LINE" W="200" H="10"/>
  <FORM ID="SFRM_MTOM_CHAT_DLG" W="220" H="160">
    <FORM ID="FRM_NAME_TEXT" W="200" H="16"/>
    <LIST ID="LIST_CHAT_MSG" W="200" H="20" ELEMENT_ID="MTOM_LINE"/>
    <EDIT ID="EDT_CHAT_INPUT" W="200" H="16"/>
  </FORM>
  <FORM ID="SFRM_MTOM_QUESTION_DLG" W="220" H="100"><FORM ID="FRM_NAME_TEXT" W="200" H="60"/></FORM>
  <FORM ID="FRM_MTOM_CHAT_MINI" W="50" H="20"/>
  <FORM ID="FRM_GUILDWAR" W="300" H="200"/>
</XUI>)";

// The person-to-person chat windows in the program's window manager on a
// screen 100 pixels taller than the layout's, with the chat manager
// showing its conversations in them and the scripts' names registered.
class MToMChatWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // As in the program, whatever window test ran before.
    savedManager = XUI::Globals().manager;
    XUI::Globals().manager = &Manager();
    ASSERT_TRUE(Manager().Reader().ParseText(kLayout));
    // With the resolution not fixed, the 868 pixels count, 100 more than the 768 TearDown
    // restores, and what sits at the foot moves down by 100.
    XUI::Globals().fixedResolution = false;
    XUI::Globals().screenSize = POINT2(1024, 868);
    // 174 to 177 are the units of a time text, and #TIME# is where that text goes: 125 seconds
    // turn "Battle in #TIME#" into "Battle in 2m 5s ", with a blank after each unit.
    for (const auto& [number, text] : std::vector<std::pair<int32_t, std::wstring>>{
             {174, L"d"}, {175, L"h"}, {176, L"m"}, {177, L"s"}, {73099, L"Join?"}, {73100, L"Starts in #TIME#"},
             {73101, L"Started"}, {74018, L"Battle in #TIME#"}, {70090, L"Guild war"}, {71018, L"%d minutes"}}) {
      texts.SetText(number, text);
    }
    // Points at a member of the fixture, so TearDown must set it back to null before the fixture
    // is gone.
    g_pkTT = &texts;
    // Without this the manager would have no windows to show its conversations in.
    QdMToMChatMgr::Instance().SetWindows(&QdMToMChatWindows::Instance());
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
    {
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      lwUIWnd::Register(kGuard.GetState());
      lwGUID::RegisterWrapper(kGuard.GetState());
      RegisterMToMChatScripts(kGuard.GetState());
    }
    ASSERT_EQ(friendtest::RunScript(friendtest::RecordCallsChunk({"CommonMsgBoxByTextTable"})), "");
  }
  void TearDown() override {
    QdMToMChatMgr::Instance().Clear();
    QdMToMChatMgr::Instance().SetWindows(nullptr);
    // The callback set by the guild war test refers to a local variable of that test and must not
    // stay behind.
    QdMToMChatWindows::SetGuildWarBoard(nullptr);
    QdClientGuildMgr::Instance().GetEmporiaInfo() = SGuildEmporiaInfo();
    QdFriendMgr::Instance().Clear();
    for (wchar_t digit : {L'1', L'2', L'3', L'4'}) QdChatMgrClient::Instance().RemoveUserByGuid(GuidOf(digit));
    QdEventTimer::Instance().DelTimer("", MToMEmporiaNotice::kTimerName);
    QdEventTimer::Instance().Update(QdEventTimer::Now());
    QdScripting::Terminate();
    g_pkTT = nullptr;
    Manager().CloseAll();
    Manager().VDisplay();
    // The resolution goes back to set values, not to saved ones; only the window manager pointer
    // is saved by SetUp.
    XUI::Globals().fixedResolution = true;
    XUI::Globals().screenSize = POINT2(1024, 768);
    XUI::Globals().manager = savedManager;
  }

  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static std::string Run(const std::string& chunk) { return friendtest::RunScript(chunk); }
  // The text form of a GUID, for building the GUID('...') argument of a script chunk.
  static std::string GuidText(wchar_t digit) { return lwGUID(GuidOf(digit)).GetString(); }
  static XUI::CXUI_Wnd* Open(const wchar_t* id) { return Manager().FindOpen(id); }
  // The texts from the oldest line to the newest. The dialog must hold LIST_CHAT_MSG: the cast is
  // not checked, and the question dialog has no such list.
  static std::vector<std::wstring> Lines(XUI::CXUI_Wnd* dialog) {
    std::vector<std::wstring> lines;
    auto* list = dynamic_cast<XUI::CXUI_List*>(dialog->GetControl(L"LIST_CHAT_MSG"));
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      lines.push_back(item->pWnd->Text());
    }
    return lines;
  }
  // The emporia question open until the battle, that many seconds ahead on
  // the test's clock.
  static void OpenQuestion(int64_t seconds) {
    SGuildEmporiaInfo& emporia = QdClientGuildMgr::Instance().GetEmporiaInfo();
    // State 4 is what keeps the question open here; the test later sets 0 to end it.
    emporia.state = 4;
    // Times count in units of 100 ns, so a second is 10,000,000 of them and 125 seconds are
    // 1,250,000,000.
    emporia.battleTime = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1) + seconds * 10000000;
  }

  // No test moves it, so the time left stays exact and can be compared as text.
  Kt::ManualClock clock;
  QdTextLookup texts;
  // The manager that was in use before SetUp, given back at the end of TearDown.
  XUI::CXUI_Manager* savedManager = nullptr;
};

TEST_F(MToMChatWindowsTest, ADialogKeepsTheLastThirtyLinesInTheLineColourScrolledToTheEnd) {
  QdChatMgrClient::Instance().AddUserInfo(2, L"Ann", GuidOf(L'1'));
  XUI::CXUI_Wnd* dialog = QdMToMChatWindows::OpenMToMChatDlg(GuidOf(L'1'), 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ID(), L"SFRM_MTOM_CHAT_DLG0");
  EXPECT_EQ(dialog->OwnerGuid(), GuidOf(L'1'));
  EXPECT_EQ(dialog->GetControl(L"FRM_NAME_TEXT")->Text(), L"Ann");
  // One line more than a dialog keeps: L0 drops out, and L1 to L30 remain.
  for (int i = 0; i < 31; ++i) {
    // As an unsigned colour -16777216 is 0xFF000000, so line i has the colour 0xFF000000 + i and
    // the first kept line must show 0xFF000001.
    QdMToMChatWindows::AddMToMChatLine(dialog, tagMToMChatLine{L"Ann", L"L" + std::to_wstring(i), -16777216 + i});
  }
  const std::vector<std::wstring> lines = Lines(dialog);
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front(), L"[Ann] : L1");
  EXPECT_EQ(lines.back(), L"[Ann] : L30");
  auto* list = dynamic_cast<XUI::CXUI_List*>(dialog->GetControl(L"LIST_CHAT_MSG"));
  EXPECT_EQ(list->FirstItem()->pWnd->FontColor(), 0xFF000001u);
  EXPECT_GT(list->VGetTotalItemHeight(), list->Height());
  // The largest scroll value, the lines' total height less the visible part, which puts the newest
  // line in view.
  EXPECT_EQ(list->GetScrollValue(), list->VGetTotalItemHeight() - list->Height());
  // No user info was added for GUID 9, so there is no name to show and no dialog is made.
  EXPECT_EQ(QdMToMChatWindows::OpenMToMChatDlg(GuidOf(L'9'), 0), nullptr) << "a partner without a name";
}

TEST_F(MToMChatWindowsTest, TheSmallButtonsFillRowsOfSevenUpwardFromTheFoot) {
  std::vector<XUI::CXUI_Wnd*> minis;
  for (wchar_t digit = L'1'; digit <= L'8'; ++digit) {
    QdMToMChatMgr::Instance().CreateChat(GuidOf(digit), std::wstring(1, digit), 0);
    minis.push_back(QdMToMChatWindows::OpenMToMChatMini(GuidOf(digit), 0));
    ASSERT_NE(minis.back(), nullptr);
  }
  // 100 pixels below the layout's 660; a second row one button higher.
  const struct {
    // Button i stands at x = 634 + 50 * (i % 7): index 6 is at 934, and index 7 starts again at
    // 634, one button height up at 760 - 20 = 740.
    size_t index;
    int32_t x, y;
  } kPlaces[] = {{0, 634, 760}, {1, 684, 760}, {6, 934, 760}, {7, 634, 740}};
  for (const auto& place : kPlaces) {
    EXPECT_EQ(minis[place.index]->Location().x, place.x) << place.index;
    EXPECT_EQ(minis[place.index]->Location().y, place.y) << place.index;
  }
}

// A line arriving while only the button shows: the button blinks, opening
// the dialog replays the kept lines and reads them, and the dialog goes
// back to a button that no longer blinks.
TEST_F(MToMChatWindowsTest, AnUnreadLineBlinksUntilTheDialogShowsIt) {
  QdChatMgrClient::Instance().AddUserInfo(2, L"Bo", GuidOf(L'2'));
  QdMToMChatMgr::Instance().ReceiveChatLine(GuidOf(L'2'), L"Bo", 0, tagMToMChatLine{L"Bo", L"hi", -1}, false);
  // The 0 at the end is the window's number, not the chat's kind: the question of kind 3 also gets
  // MINI0 when no other button is open.
  XUI::CXUI_Wnd* mini = Open(L"FRM_MTOM_CHAT_MINI0");
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->OwnerGuid(), GuidOf(L'2'));
  // The picture flips within its pair, 1 with 2 and 3 with 4, so a blinking question button never
  // turns into a plain chat's.
  const struct {
    int32_t before, after;
  } kBlinks[] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}};
  for (const auto& blink : kBlinks) {
    mini->SetUVIndex(blink.before);
    ASSERT_EQ(Run("MToMMiniFlash(GetUIWnd('FRM_MTOM_CHAT_MINI0'))"), "");
    EXPECT_EQ(mini->UVInfo().Index, blink.after) << blink.before;
  }
  // The script acts on the window it is handed: a button turns into the dialog, and further down
  // the dialog turns back into a button.
  ASSERT_EQ(Run("MToMChatDlgStateChange(GetUIWnd('FRM_MTOM_CHAT_MINI0'))"), "");
  EXPECT_TRUE(mini->IsClosed());
  XUI::CXUI_Wnd* dialog = Open(L"SFRM_MTOM_CHAT_DLG0");
  ASSERT_NE(dialog, nullptr);
  // The line came before the dialog existed, so it can only be here if the manager kept it and
  // replayed it.
  EXPECT_EQ(Lines(dialog), std::vector<std::wstring>{L"[Bo] : hi"});
  EXPECT_FALSE(QdMToMChatMgr::Instance().IsNewMessage(GuidOf(L'2')));

  ASSERT_EQ(Run("MToMChatDlgStateChange(GetUIWnd('SFRM_MTOM_CHAT_DLG0'))"), "");
  EXPECT_TRUE(dialog->IsClosed());
  XUI::CXUI_Wnd* again = Open(L"FRM_MTOM_CHAT_MINI0");
  ASSERT_NE(again, nullptr);
  // Given a picture that would flip to 2 if the line still counted as unread.
  again->SetUVIndex(1);
  ASSERT_EQ(Run("MToMMiniFlash(GetUIWnd('FRM_MTOM_CHAT_MINI0'))"), "");
  EXPECT_EQ(again->UVInfo().Index, 1) << "read: no blink";

  // Closing ends the conversation as well as the window; GetChatList gives false once no chat is
  // left.
  ASSERT_EQ(Run("MToMChatClose(GetUIWnd('FRM_MTOM_CHAT_MINI0'))"), "");
  std::vector<std::pair<Kt::GUID, uint8_t>> chats;
  EXPECT_FALSE(QdMToMChatMgr::Instance().GetChatList(chats));
}

TEST_F(MToMChatWindowsTest, TheQuestionShowsItsTimeAndGoesOnceItIsClosed) {
  OpenQuestion(125);
  QdMToMChatMgr::Instance().CreateChat(GuidOf(L'3'), L"Q", QdMToMChatWindows::kQuestionKind);
  XUI::CXUI_Wnd* mini = QdMToMChatWindows::OpenMToMChatMini(GuidOf(L'3'), QdMToMChatWindows::kQuestionKind);
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->UVInfo().Index, 3);
  EXPECT_EQ(QdMToMChatWindows::KindOf(*mini, 0), 3);
  // The kind decides the text: 3 shows the time to the battle, 4 the fixed guild war text, and 0
  // the name the chat was made with, here "Q".
  EXPECT_EQ(MToMEmporiaNotice::MiniToolTipText(3, GuidOf(L'3')), L"Battle in 2m 5s ");
  EXPECT_EQ(MToMEmporiaNotice::MiniToolTipText(4, GuidOf(L'3')), L"Guild war");
  EXPECT_EQ(MToMEmporiaNotice::MiniToolTipText(0, GuidOf(L'3')), L"Q");

  ASSERT_EQ(Run("MToMChatDlgStateChange(GetUIWnd('FRM_MTOM_CHAT_MINI0'))"), "");
  XUI::CXUI_Wnd* question = Open(L"SFRM_MTOM_QUESTION_DLG");
  ASSERT_NE(question, nullptr);
  // Text 73099, an empty line, then 73100 with its #TIME# filled in.
  EXPECT_EQ(question->GetControl(L"FRM_NAME_TEXT")->Text(), L"Join?\n\nStarts in 2m 5s ");
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer(MToMEmporiaNotice::kTimerName)) << "no scene, no notice timer";
  {
    // Two minutes left: the one-minute notice waits for them, a timer of the scene.
    WorldSceneScope scene("w_emporia");
    // The same 125 seconds are left, but now a scene is there to own the timer.
    MToMEmporiaNotice::PostEmporiaBattleRemainTime(false);
    EXPECT_TRUE(QdEventTimer::Instance().IsTimer(MToMEmporiaNotice::kTimerName));
    QdEventTimer::Instance().DelWorldTimers("w_other");
    EXPECT_TRUE(QdEventTimer::Instance().IsTimer(MToMEmporiaNotice::kTimerName)) << "another scene's timers";
    QdEventTimer::Instance().DelWorldTimers("w_emporia");
    EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer(MToMEmporiaNotice::kTimerName)) << "it goes with its scene";
  }

  // With the question over, leaving its dialog must not bring the button back: the window closes
  // and the manager drops the chat.
  QdClientGuildMgr::Instance().GetEmporiaInfo().state = 0;
  ASSERT_EQ(Run("MToMChatDlgStateChange(GetUIWnd('SFRM_MTOM_QUESTION_DLG'))"), "");
  EXPECT_TRUE(question->IsClosed());
  std::vector<std::pair<Kt::GUID, uint8_t>> chats;
  EXPECT_FALSE(QdMToMChatMgr::Instance().GetChatList(chats));
  EXPECT_EQ(QdMToMChatWindows::OpenMToMChatMini(GuidOf(L'3'), 3), nullptr) << "no question, no button";
}

TEST_F(MToMChatWindowsTest, TheGuildWarButtonOpensTheBoardAndGoes) {
  int prepared = 0;
  QdMToMChatWindows::SetGuildWarBoard([&prepared] { ++prepared; });
  QdMToMChatMgr::Instance().CreateChat(GuidOf(L'4'), L"War", QdMToMChatWindows::kGuildWarKind);
  ASSERT_NE(QdMToMChatWindows::OpenMToMChatMini(GuidOf(L'4'), QdMToMChatWindows::kGuildWarKind), nullptr);
  ASSERT_EQ(Run("MToMChatDlgStateChange(GetUIWnd('FRM_MTOM_CHAT_MINI0'))"), "");
  // The board's callback ran exactly once; the window is then open, and both the button and its
  // chat are gone.
  EXPECT_EQ(prepared, 1);
  EXPECT_NE(Open(L"FRM_GUILDWAR"), nullptr);
  EXPECT_EQ(Open(L"FRM_MTOM_CHAT_MINI0"), nullptr);
  std::vector<std::pair<Kt::GUID, uint8_t>> chats;
  EXPECT_FALSE(QdMToMChatMgr::Instance().GetChatList(chats));
}

// A friend is talked to only while neither blocks the other and both list
// each other; anyone else may be.
TEST_F(MToMChatWindowsTest, ANewChatWithAFriendWhoCannotTalkIsRefused) {
  Kt::Stream list = friendtest::Packet("57 C3 03 00 03 00 00 00 " + friendtest::Entry("11", "40", "61 00", "01") +
                                       friendtest::Entry("22", "41", "62 00", "01") +
                                       friendtest::Entry("33", "00", "63 00", "01"));
  uint16_t type = 0;
  // The type is taken off first, because the friend manager reads on from what follows it.
  list.Pop(type);
  ASSERT_TRUE(QdFriendMgr::Instance().RecvFriend_Command(list));
  QdChatMgrClient::Instance().AddUserInfo(2, L"d", GuidOf(L'4'));
  // 1 to 3 are in the friend list just received; 4 is not, and stands for anyone who is no friend.
  const struct {
    wchar_t digit;
    bool opens;
  } kCases[] = {{L'1', true}, {L'2', false}, {L'3', false}, {L'4', true}};
  for (const auto& chat : kCases) {
    // The log is emptied in the same chunk, so each case sees only its own message box.
    ASSERT_EQ(Run("calls = '' MToMChatNewDlg(GUID('" + GuidText(chat.digit) + "'))"), "");
    std::wstring id;
    // The manager has a window ID only for a chat that was opened, so a refusal must leave none as
    // well as show message 551002.
    EXPECT_EQ(QdMToMChatMgr::Instance().GetWindowId(GuidOf(chat.digit), id), chat.opens) << chat.digit;
    EXPECT_EQ(friendtest::ScriptGlobal("calls"), chat.opens ? "" : "CommonMsgBoxByTextTable(551002,1)") << chat.digit;
  }
}

// A line without a partner opens nothing: no window could be closed again.
TEST_F(MToMChatWindowsTest, ALineWithoutAPartnerIsDropped) {
  // The default GUID is null, so the line has no partner whose chat could hold it.
  QdMToMChatMgr::Instance().ReceiveChatLine(Kt::GUID(), L"?", 0, tagMToMChatLine{L"?", L"lost", -1}, false);
  EXPECT_EQ(Open(L"FRM_MTOM_CHAT_MINI0"), nullptr);
  std::vector<std::pair<Kt::GUID, uint8_t>> chats;
  EXPECT_FALSE(QdMToMChatMgr::Instance().GetChatList(chats));
}

// Opening the dialog of a partner whose small button shows swaps the two.
TEST_F(MToMChatWindowsTest, ANewDialogTakesThePlaceOfItsButton) {
  QdChatMgrClient::Instance().AddUserInfo(2, L"Bo", GuidOf(L'2'));
  // With no dialog open the line brings up the button, which the next script call has to replace.
  QdMToMChatMgr::Instance().ReceiveChatLine(GuidOf(L'2'), L"Bo", 0, tagMToMChatLine{L"Bo", L"hi", -1}, false);
  XUI::CXUI_Wnd* mini = Open(L"FRM_MTOM_CHAT_MINI0");
  ASSERT_NE(mini, nullptr);
  ASSERT_EQ(Run("MToMChatNewDlg(GUID('" + GuidText(L'2') + "'))"), "");
  EXPECT_TRUE(mini->IsClosed());
  XUI::CXUI_Wnd* dialog = Open(L"SFRM_MTOM_CHAT_DLG0");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->OwnerGuid(), GuidOf(L'2'));
  std::wstring id;
  ASSERT_TRUE(QdMToMChatMgr::Instance().GetWindowId(GuidOf(L'2'), id));
  // The manager must now name the dialog; if it kept the button's ID, it would point at a closed
  // window.
  EXPECT_EQ(id, L"SFRM_MTOM_CHAT_DLG0");
}

}  // namespace
