// The random and tactics random quest lists: which quests of a list show,
// the current one, the buttons that announce a quest, and the build, accept
// and report requests with their refusals.
#include "client/features/contentquest/QdRandomQuestWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/tests/PacketCapture.h"
#include "client/features/contentquest/ContentQuestRecords.h"
#include "client/features/contentquest/QdRandomQuestRules.h"
#include "client/features/contentquest/tests/ContentQuestTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/world/QdWorld.h"
#include "rules/quest/tagUserQuestState.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace contentquest {
namespace {

// The tests fill the player's random or tactics list and ended or running quests, then open the
// list window or its button and check lines, record, refusals and packets. Both kinds of list
// share the window FRM_RANDOM_QUEST, and the record stored on it names the selected quest that
// accept and report work from. The quest state has to be in place before a window call, because
// the lines and the current quest are worked out then. A world object created in a test applies
// its ground attributes while it lives.
XUI::CXUI_List* RandomList() {
  XUI::CXUI_Wnd* pkWindow = Open(L"FRM_RANDOM_QUEST");
  return pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_RANDOM_QUEST")) : nullptr;
}

// Collects the item windows in list order. The list window must be open, as the list is used
// without a check.
std::vector<XUI::CXUI_Wnd*> Items() {
  std::vector<XUI::CXUI_Wnd*> kItems;
  XUI::CXUI_List* pkList = RandomList();
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem))
    kItems.push_back(pkItem->pWnd);
  return kItems;
}

// Accepts a null window too, so a closed window gives the same marker text as a missing control.
std::wstring Text(XUI::CXUI_Wnd* pkWindow, const wchar_t* pwcID) {
  XUI::CXUI_Wnd* pkControl = pkWindow != nullptr ? pkWindow->GetControl(pwcID) : nullptr;
  return pkControl != nullptr ? pkControl->Text() : L"<none>";
}

class RandomQuestWindowTest : public WindowTest {
 protected:
  // The random list in number order, built, its first quests (in list
  // order: from 3119 down) cleared.
  void BuildRandomList(int32_t iCleared) {
    std::vector<int32_t> kList;
    // Ten quests, 3110 to 3119, are handed over in rising order although the window lists them
    // falling, so the tests also cover the sorting.
    for (int32_t k = 0; k < 10; ++k) kList.push_back(kFirstRandom + k);
    Quests().SetRandomQuest(kList);
    Quests().SetRandomQuestBuilt(true);
    // Clears from the top of the list: with 3 these are 3119, 3118 and 3117, which leaves 3116 as
    // the current quest. The count may be 0 to 10.
    for (int32_t k = 0; k < iCleared; ++k) Quests().AddEndQuest(kFirstRandom + 9 - k, L"test");
  }
  // Puts a quest among the running ones under type 10, in the given state. A quest already running
  // has to be dropped before it is taken in another state.
  void Take(int32_t iQuestNo, uint8_t byState) {
    tagUserQuestState kState(iQuestNo, byState);
    ASSERT_NE(Quests().AddIngQuest(&kState, 10), nullptr);
  }
};

TEST_F(RandomQuestWindowTest, AnEmptyListCountsAsClearedAndKeepsTheButtonClosed) {
  // The button is opened first, so that finding it gone afterwards shows that the call closes it
  // and does not merely fail to open it.
  XUI::CXUI_Manager::Instance().Activate(L"BTN_DAILY_RANDOM_QUEST", false, L"");
  EXPECT_FALSE(QdRandomQuestRules::IsCanRunRandomQuest());
  QdRandomQuestWindow::CallRandomQuestBtn(true);
  EXPECT_EQ(Open(L"BTN_DAILY_RANDOM_QUEST"), nullptr);
  QdRandomQuestWindow::CallRandomQuestUI(true);
  ASSERT_NE(RandomList(), nullptr);
  EXPECT_TRUE(Items().empty());
  // With no quests the cleared number still reads 10 while the total is 0.
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"FRM_COUNT"), L"Cleared 10 done/0");
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"FRM_TITLE"), L"Random");
}

TEST_F(RandomQuestWindowTest, TheListShowsTheClearedQuestsAndTheCurrentOne) {
  BuildRandomList(3);
  QdRandomQuestWindow::CallRandomQuestUI(true);
  const std::vector<XUI::CXUI_Wnd*> kItems = Items();
  ASSERT_EQ(kItems.size(), 10u);
  // The digit is the quest number less 3110. The three cleared quests are named, the fourth is the
  // current one, and those after it stay hidden.
  const std::vector<std::wstring> kTexts = {L"R9 (done)", L"R8 (done)", L"R7 (done)", L"R6", L"???",
                                            L"???",       L"???",       L"???",       L"???", L"???"};
  for (size_t j = 0; j < kItems.size(); ++j) {
    EXPECT_EQ(kItems[j]->Text(), kTexts[j]) << j;
    // The first line has no rate and shows dashes. From the second on the step is the place
    // counted from 1, so j = 1 gives step 2.
    EXPECT_EQ(Text(kItems[j], L"FRM_EXP_RATE"), j == 0 ? L"--" : L"Step " + std::to_wstring(j + 1)) << j;
  }
  // The current quest is the one selected on opening, not the first line.
  EXPECT_EQ(kItems[3]->UVInfo().Index, 3);
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"FRM_COUNT"), L"Cleared 3 done/10");
  const SRandomQuestRecord kRecord = ContentQuestRecords::ReadRandomQuestRecord(Open(L"FRM_RANDOM_QUEST"));
  EXPECT_EQ(kRecord.iQuestType, 10);
  // 3110 + 6 = 3116, the first quest in list order that is not cleared. State 1 below is why the
  // button offers to accept it.
  EXPECT_EQ(kRecord.iQuestNo, kFirstRandom + 6);
  EXPECT_EQ(kRecord.iState, 1);
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"FRM_INFO_TITLE"), L"R6");
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"BTN_FUNC1"), L"Accept!");
  // A hidden quest picked shows nothing of itself and cannot be taken.
  QdRandomQuestWindow::SelectRandomQuest(lwUIWnd(kItems[5]));
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"FRM_INFO_TITLE"), L"???");
  EXPECT_FALSE(Open(L"FRM_RANDOM_QUEST")->GetControl(L"BTN_FUNC1")->VIsVisible());
  // The items are collected again after the selection, and the hidden line still takes the
  // selected cell.
  EXPECT_EQ(Items()[5]->UVInfo().Index, 3);
}

TEST_F(RandomQuestWindowTest, TheButtonStaysClosedWhileARandomQuestRuns) {
  BuildRandomList(3);
  QdRandomQuestWindow::CallRandomQuestBtn(true);
  XUI::CXUI_Wnd* pkButton = Open(L"BTN_DAILY_RANDOM_QUEST");
  ASSERT_NE(pkButton, nullptr);
  // Called with true, the button blinks, and so does the glow picture inside it.
  EXPECT_TRUE(pkButton->Twinkle());
  EXPECT_EQ(pkButton->TwinkleTime(), 10000u);
  EXPECT_EQ(pkButton->TwinkleInterval(), 100u);
  EXPECT_TRUE(pkButton->GetControl(L"IMG_GLOW")->Twinkle());
  // State 240 is ready to report, so the button still has something to announce and stays open.
  Take(kFirstRandom + 6, 240);
  QdRandomQuestWindow::CallRandomQuestBtn(false);
  EXPECT_NE(Open(L"BTN_DAILY_RANDOM_QUEST"), nullptr);
  // The quest is dropped and taken again to change its state from 240 to 3. A quest merely under
  // way leaves nothing to accept or report, and the button closes.
  ASSERT_TRUE(Quests().DropIngQuest(kFirstRandom + 6));
  Take(kFirstRandom + 6, 3);
  QdRandomQuestWindow::CallRandomQuestBtn(false);
  EXPECT_EQ(Open(L"BTN_DAILY_RANDOM_QUEST"), nullptr);
}

TEST_F(RandomQuestWindowTest, TheTacticsListNeedsAGuild) {
  // The list is given as 3121, 3120 but shows 3120 first, so tactics quests are listed rising, the
  // reverse of the random list.
  Quests().SetTacticsRandomQuest({kFirstTactics + 1, kFirstTactics});
  Quests().SetTacticsRandomQuestBuilt(true);
  EXPECT_FALSE(QdRandomQuestRules::IsCanRunTacticsRandomQuest());
  // This test puts the player in no guild. That keeps the button closed, yet the list window below
  // still opens.
  QdRandomQuestWindow::CallRandomTacticsQuestBtn(true);
  EXPECT_EQ(Open(L"BTN_DAILY_TACTICS_RANDOM_QUEST"), nullptr);
  QdRandomQuestWindow::CallRandomTacticsQuestUI(false);
  const std::vector<XUI::CXUI_Wnd*> kItems = Items();
  ASSERT_EQ(kItems.size(), 2u);
  EXPECT_EQ(kItems[0]->Text(), L"T0");
  // Picking a tactics line refreshes the tactics list.
  QdRandomQuestWindow::SelectRandomQuest(lwUIWnd(kItems[1]));
  EXPECT_EQ(Text(Open(L"FRM_RANDOM_QUEST"), L"FRM_TITLE"), L"Tactics");
  // The picked line's quest, 3121, goes into the window's record.
  EXPECT_EQ(ContentQuestRecords::ReadRandomQuestRecord(Open(L"FRM_RANDOM_QUEST")).iQuestNo, kFirstTactics + 1);
}

TEST_F(RandomQuestWindowTest, ABuiltListIsNotAskedForAgainWithoutARebuildItem) {
  // No list has been built yet, so both build requests go out. They consist of the two opcode
  // bytes alone.
  EXPECT_TRUE(QdRandomQuestRules::IsCanBuildRandomQuest());
  QdRandomQuestWindow::SendReqBuildRandomQuest();
  QdRandomQuestWindow::SendReqBuildTacticsRandomQuest();
  ASSERT_EQ(m_kPackets.Sent().size(), 2u);
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes("14 3B"));
  EXPECT_EQ(m_kPackets.Sent()[1], vtest::HexBytes("17 3B"));
  // Marks the list as built with none of its quests cleared. From here a build request is refused
  // with a log line instead of a packet.
  BuildRandomList(0);
  EXPECT_FALSE(QdRandomQuestRules::IsCanBuildRandomQuest());
  m_kPackets.Sent().clear();
  QdRandomQuestWindow::SendReqBuildRandomQuest();
  EXPECT_TRUE(m_kPackets.Sent().empty());
  EXPECT_EQ(m_kReport.texts, (std::vector<int32_t>{799103}));
}

TEST_F(RandomQuestWindowTest, TheSelectedQuestIsAcceptedOrReportedWhereTheGroundAllows) {
  BuildRandomList(3);
  QdRandomQuestWindow::CallRandomQuestUI(true);
  XUI::CXUI_Wnd* pkWindow = Open(L"FRM_RANDOM_QUEST");
  QdRandomQuestWindow::SendReqRandomQuestFunc(lwUIWnd(pkWindow));
  EXPECT_EQ(Open(L"FRM_RANDOM_QUEST"), nullptr);
  ASSERT_EQ(m_kPackets.Sent().size(), 1u);
  // 2C 0C is 3116, the current quest after three cleared ones. A successful request also closes
  // the window.
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes("15 3B 2C 0C 00 00"));

  // The closed window leaves the active list at the next display.
  XUI::CXUI_Manager::Instance().VDisplay();
  Take(kFirstRandom + 6, 240);
  QdRandomQuestWindow::CallRandomQuestUI(true);
  pkWindow = Open(L"FRM_RANDOM_QUEST");
  m_kPackets.Sent().clear();
  {
    // The inner block limits the world's life, so its attribute stops applying at the closing
    // brace and the same call can then succeed.
    QdWorld kWorld;
    kWorld.SetAttr(0x04);
    QdRandomQuestWindow::SendReqRandomQuestFunc(lwUIWnd(pkWindow));
    EXPECT_TRUE(m_kPackets.Sent().empty());
    EXPECT_EQ(m_kReport.texts, (std::vector<int32_t>{400650}));
    // A refusal leaves the window open, so its pointer can be used again for the second try.
    EXPECT_NE(Open(L"FRM_RANDOM_QUEST"), nullptr);
  }
  QdRandomQuestWindow::SendReqRandomQuestFunc(lwUIWnd(pkWindow));
  ASSERT_EQ(m_kPackets.Sent().size(), 1u);
  // The same quest number as before under another opcode, because state 240 turns the request from
  // accept into report.
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes("16 3B 2C 0C 00 00"));
  // A record naming a quest of another kind asks for nothing.
  ContentQuestRecords::WriteRandomQuestRecord(pkWindow, {10, 1, kHerbs});
  m_kPackets.Sent().clear();
  QdRandomQuestWindow::SendReqRandomQuestFunc(lwUIWnd(pkWindow));
  EXPECT_TRUE(m_kPackets.Sent().empty());
}

TEST_F(RandomQuestWindowTest, NoRandomQuestRunsOnAGroundThatForbidsThem) {
  BuildRandomList(3);
  // The first check shows that the list alone would allow a quest, so the later refusal comes from
  // the ground attribute.
  EXPECT_TRUE(QdRandomQuestRules::IsCanRunRandomQuest());
  QdWorld kWorld;
  kWorld.SetAttr(0x80);
  EXPECT_FALSE(QdRandomQuestRules::IsCanRunRandomQuest());
}

}  // namespace
}  // namespace contentquest
