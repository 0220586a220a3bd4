// The player's quest list window: scenario quests apart, the others under
// their groups' headers, the counters, the selection and its highlight,
// the line marks, and the boxes that follow quests in the mini list.
#include "client/features/quest/QdQUI_IngQuestList.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdSnapGroups.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_Tree.h"

namespace questlist {
namespace {

// QUEST_LINE serves both the scenario list and the lines inside a group's tree, so every line has
// the same highlight button and check box. The ID QUEST_LIST occurs twice in the window, once in
// the info panel and once in the list frame, so a lookup has to start from the right parent.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="QUEST_LINE" W="300" H="16" FONT="TenPixels"><BUTTON ID="BTN_SELECT" W="300" H="16"/>
    <CHECK_BUTTON ID="CHKBTN_CHK" W="10" H="10"/></FORM>
  <TREE ID="QUEST_GROUP" W="300" H="20" ITEM_Y="20" ELEMENT_ID="QUEST_LINE"><FORM ID="SFRM_QUEST_GROUP" W="200" H="20"/></TREE>
  <FORM ID="INFO_ROW" W="300" H="20"/>
  <QUEST_LIST_PANNEL ID="FORM_MY_QUEST_LIST" W="600" H="400">
    <FORM_QUEST_INFO ID="MY_QUEST_INFO" X="300" W="300" H="400">
      <LIST ID="QUEST_LIST" W="300" H="400" ELEMENT_ID="INFO_ROW"/></FORM_QUEST_INFO>
    <FORM ID="SFRM_MY_QUEST_LIST" W="300" H="400">
      <LIST ID="QUEST_LIST" W="300" H="300" ELEMENT_ID="QUEST_GROUP"/>
      <LIST ID="QUEST_SCENARIO_LIST" W="300" H="100" ELEMENT_ID="QUEST_LINE"/>
      <FORM ID="SFRM_TITLE_SCENARIO_COUNT" W="50" H="16"/><FORM ID="SFRM_TITLE_NORMAL_COUNT" W="50" H="16"/>
    </FORM>
  </QUEST_LIST_PANNEL>
</XUI>)";

class TextRecorder : public nettest::ChatLineRecorder {
 public:
  // Keeps the text numbers in the order they arrive and ignores the chat details, which is enough
  // to tell which refusal was reported.
  void AddLogMessageTT(int32_t textNo, const SChatLog&) override { texts.push_back(textNo); }
  std::vector<int32_t> texts;
};

// Rows: 2041 and 2042 of group 5001, 2043 of 5002 (level 7), 2044 a scenario,
// 2045 never listed; 2046 to 2052 more normal quests, 2053 and 2054 scenarios.
void LoadQuests() {
  DefTables kSlots;
  auto& kRows = tabletest::At<tablepos::kDefQuestReward>(kSlots);
  for (int32_t iQuestNo = 2041; iQuestNo <= 2054; ++iQuestNo) {
    tagTblDefQuestReward kRow;
    kRow.f2 = iQuestNo;
    // f4[0] is the group, whose number is also the text number of its header: 5001 is "Meadow" and
    // 5002 "Forest".
    kRow.f4[0] = iQuestNo == 2043 ? 5002 : 5001;
    // f4[1] is the quest's type: 2 for the scenarios, 12 for 2045, which the window leaves out,
    // and 1 for the rest. Take() repeats the scenario condition, so the two have to be changed
    // together.
    kRow.f4[1] = iQuestNo == 2044 || iQuestNo >= 2053 ? 2 : (iQuestNo == 2045 ? 12 : 1);
    // A level of 7 is printed in front of the title, as in "[7] Bridge"; a level of 0 prints
    // nothing.
    kRow.f4[4] = iQuestNo == 2043 ? 7 : 0;
    kRow.f25[2] = questtest::TestQuestTitle(iQuestNo);
    kRows.emplace(tagTBL_KEY<int>(iQuestNo), kRow);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kSlots));
  for (int32_t iQuestNo = 2041; iQuestNo <= 2054; ++iQuestNo) {
    TiXmlDocument kXml;
    // Only an ID: the list takes title, group, type and level from the table row, so no dialogs
    // are needed.
    kXml.Parse(("<QUEST><ID>" + std::to_string(iQuestNo) + "</ID></QUEST>").c_str());
    QdQuestMan::Instance().ParseXml(kXml.RootElement());
  }
}

// Like the dialog's fixture, this one lends its members to program-wide pointers, and also to the
// snap window finder and the report port. All of them are given back in TearDown while the members
// are still alive.
class QuestListWindowTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The lambda captures this fixture, so it must not stay installed after the test; TearDown
    // sets it to null.
    SetSnapWindowFinder([this](const std::wstring& kID) { return manager->FindOpen(kID); });
    manager->RegistCustomType(L"QUEST_LIST_PANNEL", m_kPrototype);
    manager->RegistCustomType(L"FORM_QUEST_INFO", m_kInfoPrototype);
    ASSERT_TRUE(Load(kLayout));
    LoadQuests();
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {questtest::TestQuestTitle(2041), L"Herbs"}, {questtest::TestQuestTitle(2042), L"Wolves"},
             {questtest::TestQuestTitle(2043), L"Bridge"}, {questtest::TestQuestTitle(2044), L"Story"},
             {5001, L"Meadow"}, {5002, L"Forest"}, {20001, L"Done"}}) {
      m_kTexts.SetText(iNo, kText);
    }
    g_pkTT = &m_kTexts;
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // Saved first, so that TearDown puts back the port that was there and does not just clear it.
    m_pkSavedReport = Ports().report;
    Ports().report = &m_kReport;
    // The mini list belongs to the shared quest manager. It is emptied on both sides of a test, so
    // followed quests neither come in from another test nor leak out.
    QdQuestMan::Instance().MiniQuestList().Reset();
  }
  void TearDown() override {
    QdQuestMan::Instance().MiniQuestList().Reset();
    Ports().report = m_pkSavedReport;
    IPilotRegistry::SetCurrent(nullptr);
    questtest::ClearTestQuestTable();
    g_pkTT = nullptr;
    SetSnapWindowFinder(nullptr);
    XuiTest::TearDown();
  }
  void Take(int32_t iQuestNo, uint8_t byState = 3) {
    tagUserQuestState kState(iQuestNo, byState);
    // 2045 is added as type 1 although its row says 12. That it still does not appear or count in
    // the window shows that the table row decides, not the type given here.
    const int32_t iType = iQuestNo == 2044 || iQuestNo >= 2053 ? 2 : 1;
    ASSERT_NE(m_kPlayer.quests.AddIngQuest(&kState, iType), nullptr) << iQuestNo;
  }
  QdQUI_IngQuestList* Window() {
    // Every call activates the window again. The tests chain calls such as Show, then
    // SelectedQuest, and so count on getting the same open window back with its selection kept.
    return dynamic_cast<QdQUI_IngQuestList*>(manager->Activate(L"FORM_MY_QUEST_LIST", false, L""));
  }
  XUI::CXUI_List* List(const wchar_t* pcId) {
    // Goes through the list frame because the info panel beside it has a QUEST_LIST too.
    XUI::CXUI_Wnd* pkFrame = Window()->GetControl(L"SFRM_MY_QUEST_LIST");
    return dynamic_cast<XUI::CXUI_List*>(pkFrame->GetControl(pcId));
  }
  std::wstring Counter(const wchar_t* pcId) { return Window()->GetControl(L"SFRM_MY_QUEST_LIST")->GetControl(pcId)->Text(); }
  // "header: line, line" for each group.
  std::vector<std::wstring> Groups() {
    // Header and lines are joined with single spaces, for example "Meadow: Herbs Wolves". List
    // items that are not trees are skipped.
    std::vector<std::wstring> kGroups;
    XUI::CXUI_List* pkList = List(L"QUEST_LIST");
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      auto* pkTree = dynamic_cast<XUI::CXUI_Tree*>(pkItem->pWnd);
      if (pkTree == nullptr) continue;
      std::wstring kGroup = pkTree->GetControl(L"SFRM_QUEST_GROUP")->Text() + L":";
      for (XUI::tagListItem* pkLine = pkTree->FirstItem(); pkLine != nullptr; pkLine = pkTree->NextItem(pkLine))
        kGroup += L" " + pkLine->pWnd->Text();
      kGroups.push_back(kGroup);
    }
    return kGroups;
  }
  XUI::CXUI_Wnd* LineOf(int32_t iQuestNo) {
    // Collects the scenario lines and then those of all groups, and finds the quest by the number
    // stored in the line. The text would not do, as it changes with the done mark and the level,
    // and some quests have no title at all. Null means the quest is not listed.
    std::vector<XUI::CXUI_Wnd*> kLines;
    XUI::CXUI_List* pkScenario = List(L"QUEST_SCENARIO_LIST");
    for (XUI::tagListItem* pkItem = pkScenario->FirstItem(); pkItem != nullptr; pkItem = pkScenario->NextItem(pkItem))
      kLines.push_back(pkItem->pWnd);
    XUI::CXUI_List* pkList = List(L"QUEST_LIST");
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      auto* pkTree = dynamic_cast<XUI::CXUI_Tree*>(pkItem->pWnd);
      for (XUI::tagListItem* pkLine = pkTree->FirstItem(); pkLine != nullptr; pkLine = pkTree->NextItem(pkLine))
        kLines.push_back(pkLine->pWnd);
    }
    for (XUI::CXUI_Wnd* pkLine : kLines) {
      int32_t iLineQuest = 0;
      if (pkLine->CopyCustomDataTo(&iLineQuest, sizeof iLineQuest) && iLineQuest == iQuestNo) return pkLine;
    }
    return nullptr;
  }

  QdQUI_IngQuestList m_kPrototype;
  QdQUI_QuestDialog m_kInfoPrototype;
  QdTextLookup m_kTexts;
  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  TextRecorder m_kReport;
  IDispatchReport* m_pkSavedReport = nullptr;
  questtest::TenPixelFontScope m_kFont;
};

TEST_F(QuestListWindowTest, WithoutQuestsTheListsAreEmptyAndTheCountersZero) {
  Window()->Show(0);
  EXPECT_EQ(List(L"QUEST_LIST")->FirstItem(), nullptr);
  EXPECT_EQ(List(L"QUEST_SCENARIO_LIST")->FirstItem(), nullptr);
  EXPECT_EQ(Counter(L"SFRM_TITLE_SCENARIO_COUNT"), L"0 / 3");
  EXPECT_EQ(Counter(L"SFRM_TITLE_NORMAL_COUNT"), L"0 / 10");
}

TEST_F(QuestListWindowTest, TheManagerHidesAndShowsTheOpenListButNeverOpensIt) {
  // Has to come before the first call of Window(), because that helper opens the list itself.
  QdQuestMan::Instance().ShowQuestList(true);
  EXPECT_EQ(manager->FindOpen(L"FORM_MY_QUEST_LIST"), nullptr) << "a closed list stays closed";
  XUI::CXUI_Wnd* pkList = Window();
  ASSERT_NE(pkList, nullptr);
  QdQuestMan::Instance().ShowQuestList(false);
  EXPECT_FALSE(pkList->VIsVisible());
  EXPECT_EQ(manager->FindOpen(L"FORM_MY_QUEST_LIST"), pkList) << "hidden, not closed";
  QdQuestMan::Instance().ShowQuestList(true);
  EXPECT_TRUE(pkList->VIsVisible());
}

TEST_F(QuestListWindowTest, GroupsHoldTheirLinesAndTheScenarioIsSelectedFirst) {
  // The scenario quest 2044 is taken after three normal ones, so its selection below cannot be a
  // matter of order.
  for (int32_t iQuestNo : {2041, 2042, 2043, 2044, 2045}) Take(iQuestNo);
  Window()->Show(0);
  EXPECT_EQ(Groups(), (std::vector<std::wstring>{L"Meadow: Herbs Wolves", L"Forest: [7] Bridge"}));
  ASSERT_NE(LineOf(2044), nullptr);
  EXPECT_EQ(LineOf(2044)->Text(), L"Story");
  EXPECT_EQ(LineOf(2045), nullptr) << "type 12 is never listed";
  EXPECT_EQ(Counter(L"SFRM_TITLE_SCENARIO_COUNT"), L"1 / 3");
  EXPECT_EQ(Counter(L"SFRM_TITLE_NORMAL_COUNT"), L"3 / 10");
  EXPECT_EQ(Window()->SelectedQuest(), 2044) << "the scenario quest, though others come first";
  EXPECT_TRUE(LineOf(2044)->GetControl(L"BTN_SELECT")->VIsVisible());
  EXPECT_FALSE(LineOf(2041)->GetControl(L"BTN_SELECT")->VIsVisible());
  Window()->SelectQuest(2041);
  EXPECT_EQ(Window()->SelectedQuest(), 2041);
  EXPECT_TRUE(LineOf(2041)->GetControl(L"BTN_SELECT")->VIsVisible()) << "the highlight moves";
  EXPECT_FALSE(LineOf(2044)->GetControl(L"BTN_SELECT")->VIsVisible());
}

TEST_F(QuestListWindowTest, AConfirmedGiveUpGivesTheShownQuestUpOnce) {
  PacketCapture kPackets;
  for (int32_t iQuestNo : {2041, 2044}) Take(iQuestNo);
  Window()->Show(0);
  // Moves the selection off 2044, which Show(0) had picked, so the packet proves that the shown
  // quest is the one given up.
  Window()->SelectQuest(2041);
  QuestListGlobals::OnGiveUpQuestConfirmed();
  QuestListGlobals::OnGiveUpQuestConfirmed();
  // 12438 of quest 2041, once: the dialog shows no quest after it.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("96 30 F9 07 00 00")}));
}

TEST_F(QuestListWindowTest, WithoutASelectionTheLastTakenQuestIsShownBeforeTheScenario) {
  for (int32_t iQuestNo : {2041, 2042, 2044}) Take(iQuestNo);
  // These entries live in the shared manager. 2042 is added last, and that is the one Show(0)
  // picks, ahead of the scenario quest 2044.
  QdQuestMan::Instance().AddItemQuest(2041);
  QdQuestMan::Instance().AddItemQuest(2042);
  Window()->Show(0);
  // Read before the two removals, which come ahead of the checks so that the manager is left as it
  // was found.
  const int32_t iSelected = Window()->SelectedQuest();
  QdQuestMan::Instance().RemoveItemQuest(2041);
  QdQuestMan::Instance().RemoveItemQuest(2042);
  EXPECT_EQ(iSelected, 2042);
  EXPECT_TRUE(LineOf(2042)->GetControl(L"BTN_SELECT")->VIsVisible());
  EXPECT_FALSE(LineOf(2044)->GetControl(L"BTN_SELECT")->VIsVisible());
}

TEST_F(QuestListWindowTest, AFinishedQuestsLineIsMarkedDone) {
  Take(2041, 0xF0);
  Window()->Show(2041);
  XUI::CXUI_Wnd* pkLine = LineOf(2041);
  ASSERT_NE(pkLine, nullptr);
  // The prefix is text 20001 in brackets, set before the title for a quest in state 0xF0.
  EXPECT_EQ(pkLine->Text(), L"[Done] Herbs");
  EXPECT_EQ(pkLine->FontColor(), 0xFF00A336u);
  // The debug-text option numbers the title.
  DecoratedTexts& kDisplay = TextNumberDisplay();
  const bool bWas = kDisplay.VisibleClassNo();
  kDisplay.SetVisibleClassNo(true);
  // The line's text is made when the window is shown, so Show has to run again while the option is
  // on. The line is then looked up anew and not taken from pkLine.
  Window()->Show(2041);
  kDisplay.SetVisibleClassNo(bWas);
  ASSERT_NE(LineOf(2041), nullptr);
  EXPECT_EQ(LineOf(2041)->Text(), L"[Done] Herbs 2041");
}

TEST_F(QuestListWindowTest, TheBoxFollowsTheQuestAndAnEleventhIsRefusedInTheChat) {
  // Takes thirteen quests: ten normal ones and the three scenarios, which are exactly the limits
  // the counters show.
  for (int32_t iQuestNo = 2041; iQuestNo <= 2054; ++iQuestNo)
    if (iQuestNo != 2045) Take(iQuestNo);
  // Leaving out 2045, this follows ten quests and fills the mini list. 2041 is kept out so that
  // its box becomes the eleventh.
  for (int32_t iQuestNo = 2042; iQuestNo <= 2052; ++iQuestNo)
    if (iQuestNo != 2045) ASSERT_TRUE(QdQuestMan::Instance().AddMiniQuest(iQuestNo)) << iQuestNo;
  Window()->Show(0);
  auto* pkBox = dynamic_cast<XUI::CXUI_CheckButton*>(LineOf(2041)->GetControl(L"CHKBTN_CHK"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_FALSE(pkBox->GetCheckState());
  // The click is refused: the box stays unchecked and a single text number goes to the chat.
  Window()->OnCheckBoxClick(pkBox);
  EXPECT_FALSE(pkBox->GetCheckState());
  EXPECT_EQ(m_kReport.texts, std::vector<int32_t>{450267});
  // One let go: the box follows it now.
  auto* pkFollowed = dynamic_cast<XUI::CXUI_CheckButton*>(LineOf(2042)->GetControl(L"CHKBTN_CHK"));
  EXPECT_TRUE(pkFollowed->GetCheckState());
  Window()->OnCheckBoxClick(pkFollowed);
  EXPECT_FALSE(pkFollowed->GetCheckState());
  // The same box as before, now accepted, because letting 2042 go has freed a place.
  Window()->OnCheckBoxClick(pkBox);
  EXPECT_TRUE(pkBox->GetCheckState());
  EXPECT_TRUE(QdQuestMan::Instance().IsInMiniQuestList(2041));
}

}  // namespace
}  // namespace questlist
