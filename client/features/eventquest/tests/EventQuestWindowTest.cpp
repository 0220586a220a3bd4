// The event quest's windows as the state packets leave them: the first
// state opens the information window, its rewards fill the slots, the small
// button stays off grounds that forbid it.
#include "client/features/eventquest/QdEventQuestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dispatch/tests/DispatchPortsScope.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/eventquest/tests/EventQuestPackets.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/world/QdWorld.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace eventquest {
namespace {

// The IDs must match the names the window code looks up, since a control it cannot find is passed
// over silently and only the test would notice. ROW is the element both lists name for their
// items.
std::string EventQuestLayout() {
  std::string kSlots;
  for (int i = 0; i < 7; ++i) {
    // Slot and background come in pairs numbered 0 to 6, one pair for each reward slot the window
    // code fills or hides.
    kSlots += "<FORM ID='FRM_REWARD" + std::to_string(i) + "' W='20' H='20'/><FORM ID='FRM_REWARD_BG" +
              std::to_string(i) + "' W='20' H='20'/>";
  }
  return "<XUI><FORM ID='ROW' W='100' H='10'/><FORM ID='FRM_EVENT_QUEST' W='300' H='300'>"
         "<FORM ID='FRM_TITLE' W='100' H='20'/><FORM ID='FRM_REWARD_TEXT' W='100' H='20'/>"
         "<LIST ID='LST_PROLOGUE' W='100' H='50' ELEMENT_ID='ROW'/><LIST ID='LST_INFO' W='100' H='50' ELEMENT_ID='ROW'/>" +
         kSlots + "</FORM><BUTTON ID='BTN_EVENT_QUEST_MINI' W='20' H='20'/></XUI>";
}

// Not ended, no state byte; title "Fair", five empty texts; item 10001
// asked three times; rewards given by the test; no money.
std::string StatePacket(const std::string& kRewards) {
  // The rewards go in as a whole list: a four-byte count, then an item number and an amount of
  // four bytes each. "00 00 00 00" is a list without rewards. As no flag byte is sent, these
  // packets leave the complete flag as it was.
  return "00 00 04 00 00 00 46 00 61 00 69 00 72 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "01 00 00 00 11 27 00 00 03 00 00 00 " +
         kRewards + " 00 00 00 00 00 00 00 00";
}

class EventQuestWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The layout is parsed once for the whole program, because the manager that holds it is shared
    // by all tests here.
    static const bool s_bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(EventQuestLayout());
    ASSERT_TRUE(s_bLoaded);
    ASSERT_TRUE(DispatchReady());
    InstallDispatchPorts();
    m_pkSavedTexts = g_pkTT;
    m_kTexts.SetText(19931, L"Reward");
    // The global points into the fixture from here on, so TearDown sets it back before m_kTexts is
    // destroyed.
    g_pkTT = &m_kTexts;
  }
  void TearDown() override {
    QdEventQuestMan::Instance().ClearEventQuest();
    g_pkTT = m_pkSavedTexts;
    XUI::CXUI_Manager::Instance().CloseAll();
    // Run after each close, before a window is expected to be gone; here it keeps one test's
    // windows out of the next.
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  // Goes through the dispatcher, so the bytes begin with the ended byte.
  static void Dispatch(const std::string& kHex) {
    Kt::Stream kPacket = EventQuestPacket(17401, kHex);
    ASSERT_TRUE(HandlePacket(17401, kPacket));
  }
  static XUI::CXUI_Wnd* Active(const wchar_t* pwcID) { return XUI::CXUI_Manager::Instance().FindActive(pwcID); }

  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
  DispatchPortsScope m_kPorts;
};

TEST_F(EventQuestWindowTest, TheFirstStateOpensTheWindowWithItsRewards) {
  // Five rewards: 501 × 1, 502 × 5, 503, 504 and 505 once each.
  Dispatch(StatePacket("05 00 00 00 F5 01 00 00 01 00 00 00 F6 01 00 00 05 00 00 00 F7 01 00 00 01 00 00 00 "
                       "F8 01 00 00 01 00 00 00 F9 01 00 00 01 00 00 00"));
  XUI::CXUI_Wnd* pkWindow = Active(L"FRM_EVENT_QUEST");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_EQ(pkWindow->GetControl(L"FRM_TITLE")->Text(), L"Fair");
  // The packet carries no money, so the line is the label alone, without " : " and an amount.
  EXPECT_EQ(pkWindow->GetControl(L"FRM_REWARD_TEXT")->Text(), L"Reward");
  std::wstring kShown;
  for (int i = 0; i < 7; ++i) {
    const std::wstring kIndex = std::to_wstring(i);
    // Writes two marks per slot, one for the icon and one for its background, so a single
    // comparison covers all fourteen controls.
    kShown += std::wstring(pkWindow->GetControl(L"FRM_REWARD" + kIndex)->VIsVisible() ? L"S" : L"-") +
              (pkWindow->GetControl(L"FRM_REWARD_BG" + kIndex)->VIsVisible() ? L"B " : L"- ");
  }
  // Five rewards fill slots 0 to 4; slots 5 and 6 are hidden together with their backgrounds.
  EXPECT_EQ(kShown, L"SB SB SB SB SB -- -- ");
  EXPECT_EQ(pkWindow->GetControl(L"FRM_REWARD0")->Text(), L"") << "a count of 1 shows none";
  // This fixture builds no item definitions, so the lookup gives null and a count above 1 is
  // written out.
  EXPECT_EQ(pkWindow->GetControl(L"FRM_REWARD1")->Text(), L"5") << "an item without definition shows its count";
  EXPECT_NE(Active(L"BTN_EVENT_QUEST_MINI"), nullptr);

  // A later state refreshes the open window only.
  XUI::CXUI_Manager::Instance().CloseAll();
  // The closed windows must be gone before the next packet, or the information window could still
  // be found active and be refreshed.
  XUI::CXUI_Manager::Instance().VDisplay();
  Dispatch(StatePacket("00 00 00 00"));
  // The quest was already running when this packet came, so the player's closed window is not
  // forced open again.
  EXPECT_EQ(Active(L"FRM_EVENT_QUEST"), nullptr);
  EXPECT_NE(Active(L"BTN_EVENT_QUEST_MINI"), nullptr);
}

TEST_F(EventQuestWindowTest, AGroundThatForbidsItClosesTheButton) {
  // The world is not handed to anything: ShowEventQuestMiniButton finds it through
  // QdWorld::GetWorld and tests its ground attribute.
  QdWorld kWorld;
  kWorld.SetAttr(0x80);
  // The button is opened first, so the test shows that it is closed and not merely left unopened.
  XUI::CXUI_Manager::Instance().Activate(L"BTN_EVENT_QUEST_MINI", false, L"");
  Dispatch(StatePacket("00 00 00 00"));
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Active(L"BTN_EVENT_QUEST_MINI"), nullptr);
  // The ground forbids only the button; the information window opens all the same.
  EXPECT_NE(Active(L"FRM_EVENT_QUEST"), nullptr);
}

TEST_F(EventQuestWindowTest, AnEndedEventClosesBothWindows) {
  Dispatch(StatePacket("00 00 00 00"));
  // Makes sure there is an open window, so that finding none later means the ended packet closed
  // it.
  ASSERT_NE(Active(L"FRM_EVENT_QUEST"), nullptr);
  Dispatch("01");
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Active(L"FRM_EVENT_QUEST"), nullptr);
  EXPECT_EQ(Active(L"BTN_EVENT_QUEST_MINI"), nullptr);
  EXPECT_FALSE(QdEventQuestMan::Instance().IsNowEventQuest());
}

TEST_F(EventQuestWindowTest, OnceCompleteTheWindowGivesWayToAChatLine) {
  m_kTexts.SetText(450225, L"Done");
  Dispatch(StatePacket("00 00 00 00"));
  ASSERT_NE(Active(L"FRM_EVENT_QUEST"), nullptr);
  // Raises the flag directly instead of by packet, which also closes the information window.
  QdEventQuestMan::Instance().CompleteEventQuest();
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Active(L"FRM_EVENT_QUEST"), nullptr);
  nettest::ChatLineRecorder kChat;
  // Set after the first state was dispatched, so the recorder holds only what the two calls below
  // report.
  Ports().report = &kChat;
  QdEventQuestWindow::CallEventQuestInfoUI();
  QdEventQuestWindow::CheckEventQuest();
  XUI::CXUI_Manager::Instance().VDisplay();
  // The recorder writes the line's mode before its text, hence the 12. Two calls give one line,
  // because CheckEventQuest closes the window and offers the button without writing to the chat.
  EXPECT_EQ(kChat.lines, std::vector<std::wstring>{L"12 Done"});
  EXPECT_EQ(Active(L"FRM_EVENT_QUEST"), nullptr);
  EXPECT_NE(Active(L"BTN_EVENT_QUEST_MINI"), nullptr) << "the button stays for a complete event quest";
}

}  // namespace
}  // namespace eventquest
