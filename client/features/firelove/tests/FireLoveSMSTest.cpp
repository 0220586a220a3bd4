// The fire-love messages: shown in turn in their window with the time they
// arrived, and cleared with the window, through the installed script
// functions.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "base/util/ClockService.h"
#include "client/features/firelove/FireLoveInstall.h"
#include "client/features/firelove/FireLoveMegaphone.h"
#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// The second form has no name controls, which lets a test make Fill fail on a window that does
// exist.
constexpr const char* kLayout = R"(<XUI><FORM ID="FRM_EVT_FIRELOVE_MSG" W="200" H="80">
  <FORM ID="FRM_BOY_NAME" W="90" H="20"/><FORM ID="FRM_GIRL_NAME" W="90" H="20"/>
  <FORM ID="SFRM_RECV_TIME" W="90" H="20"/></FORM>
<FORM ID="FRM_NO_NAMES" W="10" H="10"/></XUI>)";

// Minute and second are fixed at single digits so that the zero padding shows: hour 7 must read
// 07:05:09.
SFireLoveSMS Message(const wchar_t* pcFirst, const wchar_t* pcSecond, int32_t iValue, uint16_t wHour) {
  SFireLoveSMS kMessage;
  kMessage.kFirstName = pcFirst;
  kMessage.kSecondName = pcSecond;
  kMessage.iValue = iValue;
  kMessage.kReceived.wHour = wHour;
  kMessage.kReceived.wMinute = 5;
  kMessage.kReceived.wSecond = 9;
  return kMessage;
}

// Runs the queue against real windows and a real script state. Each test starts with an empty
// queue and no open window, because the manager singletons outlive the fixture and TearDown has to
// undo what the test left in them.
class FireLoveSMSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The static makes the layout parse once per process; later tests reuse the result, since the
    // manager that read it lives on.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kLayout);
    ASSERT_TRUE(bLoaded);
    texts_.SetText(790573, L"%02d:%02d:%02d");
    g_pkTT = &texts_;
    // Comes before Init so that the functions are already registered when the scripting starts.
    InstallFireLove();
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdFireLoveSMSMgr::Instance().Clear();
    QdScripting::Terminate();
    // The global points at this fixture's texts_ member, so it must be reset before the fixture is
    // destroyed.
    g_pkTT = nullptr;
    XUI::CXUI_Manager::Instance().CloseAll();
    // Runs a display pass after closing, so that the next test does not find the old window
    // active.
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // The script call's answer as text.
  static std::string Call(const char* pcCall) {
    // The lock is held for the whole exchange, because the Lua stack and the global "answer" are
    // used until the return.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    luaL_dostring(L, (std::string("answer = tostring(") + pcCall + ")").c_str());
    lua_getglobal(L, "answer");
    const char* pcAnswer = lua_tostring(L, -1);
    // Copied into a std::string before the pop, since Lua may free the text once it leaves the
    // stack. A null pointer, as for an unset global, reads as "nil".
    const std::string kAnswer = pcAnswer != nullptr ? pcAnswer : "nil";
    lua_pop(L, 1);
    return kAnswer;
  }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_EVT_FIRELOVE_MSG"); }
  // Puts all that Fill writes into one string, such as "Aed+Bry 07:05:09 3000": the names, the
  // arrival time and the alive time. Without an active window it is "closed".
  static std::wstring Shown() {
    XUI::CXUI_Wnd* pkWindow = Window();
    if (pkWindow == nullptr) return L"closed";
    return pkWindow->GetControl(L"FRM_BOY_NAME")->Text() + L"+" + pkWindow->GetControl(L"FRM_GIRL_NAME")->Text() +
           L" " + pkWindow->GetControl(L"SFRM_RECV_TIME")->Text() + L" " + std::to_wstring(pkWindow->AliveTime());
  }

  QdTextLookup texts_;
};

// Three messages are queued while one window stays open. The first two script calls leave two and
// then one in the queue and return true; the third empties it and returns false.
TEST_F(FireLoveSMSTest, ThreeMessagesShowInTurnThenTheWindowStays) {
  QdFireLoveSMSMgr& kMessages = QdFireLoveSMSMgr::Instance();
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_EVT_FIRELOVE_MSG", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_TRUE(kMessages.AddMessage(pkWindow, Message(L"Aed", L"Bry", 3000, 7)));
  EXPECT_TRUE(kMessages.AddMessage(pkWindow, Message(L"Cal", L"Dara", 4000, 8)));
  EXPECT_TRUE(kMessages.AddMessage(pkWindow, Message(L"Eon", L"Fay", 5000, 21)));
  EXPECT_EQ(Shown(), L"Aed+Bry 07:05:09 3000") << "the first stays shown while the others wait";
  EXPECT_EQ(Call("Show_FireLoveRemainSMS()"), "true");
  EXPECT_EQ(Shown(), L"Cal+Dara 08:05:09 4000");
  EXPECT_EQ(Call("Show_FireLoveRemainSMS()"), "true");
  EXPECT_EQ(Shown(), L"Eon+Fay 21:05:09 5000");
  EXPECT_EQ(Call("Show_FireLoveRemainSMS()"), "false");
  EXPECT_EQ(Shown(), L"Eon+Fay 21:05:09 5000") << "the window is left as it was";
  // The queue is already empty here, so this covers the guard that keeps pop_front from running on
  // an empty deque.
  EXPECT_EQ(Call("Show_FireLoveRemainSMS()"), "false");
}

// Clears twice: once with only the window open, once with two messages queued. The second part
// checks the queue through ShowRemain, which would return true if the second message had survived.
TEST_F(FireLoveSMSTest, ClearingEmptiesTheQueueAndClosesTheWindow) {
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"FRM_EVT_FIRELOVE_MSG", false, L""), nullptr);
  EXPECT_EQ(Call("Clear_FireLoveRemainSMS()"), "nil");
  // The window is looked up only after a display pass, as in TearDown.
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Window(), nullptr) << "closed with nothing queued";
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_EVT_FIRELOVE_MSG", false, L"");
  QdFireLoveSMSMgr::Instance().AddMessage(pkWindow, Message(L"Aed", L"Bry", 1, 7));
  QdFireLoveSMSMgr::Instance().AddMessage(pkWindow, Message(L"Cal", L"Dara", 2, 8));
  Call("Clear_FireLoveRemainSMS()");
  EXPECT_EQ(Call("Show_FireLoveRemainSMS()"), "false") << "nothing waits after a clear";
}

// Covers the failures in turn: no window, no name controls, and a time text that cannot be
// formatted. The first queues nothing, the second leaves its message in the queue, and the third
// still counts as shown.
TEST_F(FireLoveSMSTest, AMissingWindowOrNameFieldShowsNothing) {
  EXPECT_FALSE(QdFireLoveSMSMgr::Instance().AddMessage(nullptr, Message(L"Aed", L"Bry", 1, 7)));
  XUI::CXUI_Wnd* pkBare = XUI::CXUI_Manager::Instance().Activate(L"FRM_NO_NAMES", false, L"");
  ASSERT_NE(pkBare, nullptr);
  EXPECT_FALSE(QdFireLoveSMSMgr::Instance().AddMessage(pkBare, Message(L"Aed", L"Bry", 1, 7)));
  texts_.SetText(790573, L"%s");
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_EVT_FIRELOVE_MSG", false, L"");
  // The front is still the Aed message kept from the bare form, so this call draws that one and
  // Cal waits behind it.
  EXPECT_TRUE(QdFireLoveSMSMgr::Instance().AddMessage(pkWindow, Message(L"Cal", L"Dara", 2, 8)));
  // Drops the Aed message and draws Cal. The result is true although the time stays empty, because
  // Fill requires only the name controls.
  EXPECT_TRUE(QdFireLoveSMSMgr::Instance().ShowRemain());
  EXPECT_EQ(Window()->GetControl(L"SFRM_RECV_TIME")->Text(), L"") << "a format that does not fit its numbers";
}

TEST_F(FireLoveSMSTest, AMegaphoneOfTheFireLoveKindOpensTheWindowAndWaitsItsTurn) {
  ASSERT_EQ(Window(), nullptr);
  Kt::ManualClock kClock;
  // The record is stamped through ClockService, so a clock set by hand makes the expected text
  // exact: 7, 5 and 9 give 07:05:09.
  kClock.SetLocalTime(2024, 5, 6, 7, 5, 9);
  EXPECT_TRUE(ShowFireLoveMegaphone(L"Aed", L"Bry", 0));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetControl(L"SFRM_RECV_TIME")->Text(), L"07:05:09") << "the machine's local time";
  EXPECT_EQ(Window()->GetControl(L"FRM_BOY_NAME")->Text(), L"Aed");
  EXPECT_EQ(Window()->GetControl(L"FRM_GIRL_NAME")->Text(), L"Bry");
  EXPECT_EQ(Window()->AliveTime(), 0) << "no item definition gives no value";
  // The open window stands for the next one, which waits.
  EXPECT_TRUE(ShowFireLoveMegaphone(L"Cal", L"Dara", 12345));
  // The second notice was queued, but the front message was drawn again, so the first name is
  // unchanged until the script moves on.
  EXPECT_EQ(Window()->GetControl(L"FRM_BOY_NAME")->Text(), L"Aed");
  EXPECT_EQ(Call("Show_FireLoveRemainSMS()"), "true");
  EXPECT_EQ(Window()->GetControl(L"FRM_GIRL_NAME")->Text(), L"Dara");
}

}  // namespace
