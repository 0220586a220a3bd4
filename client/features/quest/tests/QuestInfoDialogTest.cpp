// The quest dialog window: one quest's sections stacked in the first item
// of its list, its answer buttons by dialog kind, the reward entries its
// icons carry, the reward choice, and the conversation's quest panel.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestMoney.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "engine/system/NiMessageBox.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// A row of the quest list as the layouts give it: every control the
// sections fill, numbered ones written out by the loops.
std::string RowLayout() {
  // The literal leaves QUEST_ROW open on purpose; the closing tag comes with the return below,
  // after the loops have added their controls. The heights matter to the stacking test: 20 for the
  // reward frame, 16 for the experience, 18 for the money and 14 for a set's caption are the terms
  // of its sums, so changing one here shifts the expected positions.
  std::string kRow = R"(<FORM ID="QUEST_ROW" W="300" H="10">
    <BUTTON ID="BTN_SHARE_QUEST" X="7" W="60" H="12"/>
    <FORM ID="FRM_TITLE_BG" W="300" H="15"/>
    <LIST ID="LIST_INFO_CONTENTS" W="300" H="40" ELEMENT_ID="QUEST_TEXT_ROW"/>
    <FORM ID="FRM_OBJECT_BG" W="300" H="10"/>
    <FORM ID="FRM_OBJECT" W="300" H="10"/>
    <FORM ID="FRM_REWARD_BG" W="300" H="20"/>
    <FORM ID="FRM_CHANGECLASS_BG" W="300" H="11"/>
    <FORM ID="FRM_EXP" X="3" W="100" H="16"><FORM ID="FRM_EXP_NUM" W="50" H="16"/></FORM>
    <FORM ID="FRM_GOLD" X="150" W="100" H="18"><FORM ID="FRM_GOLD_NUM" W="20" H="18"/>
      <FORM ID="FRM_SILVER_NUM" W="20" H="18"/><FORM ID="FRM_BRONZE_NUM" W="20" H="18"/></FORM>
    <ICON ID="REWARD_ITEM3_1" W="32" H="32"/><FORM ID="SFRM_REWARD_BG3_1" W="34" H="34"/>
    <FORM ID="SELECT_ONE3" W="100" H="14"/>
    <BUTTON ID="BTN_ACCEPT" W="40" H="14"/><BUTTON ID="BTN_REJECT" W="40" H="14"/>
    <BUTTON ID="BTN_COMPLETE" W="40" H="14"/><BUTTON ID="SELECT_2" W="40" H="14"/>
    <BUTTON ID="Giveup" W="40" H="14"/>
    <FORM ID="FORM_REMOTE" W="100" H="14"><BUTTON ID="BTN_COMPLETE_REMOTE" W="40" H="14"/>
      <BUTTON ID="BTN_GIVEUP_REMOTE" W="40" H="14"/></FORM>)";
  // Five icons, though 941 has two objectives, so that the first test can see the third one stay
  // hidden.
  for (int iIcon = 1; iIcon <= 5; ++iIcon)
    kRow += "<IMG ID=\"IMG_IconAllow" + std::to_string(iIcon) + "\" W=\"8\" H=\"8\"/>";
  // Sets 1 and 2 get five slots each. Set 3 has a single slot and no reward button, and stands in
  // the literal above.
  for (int iSet = 1; iSet <= 2; ++iSet) {
    const std::string kSet = std::to_string(iSet);
    kRow += "<FORM ID=\"SELECT_ONE" + kSet + "\" W=\"100\" H=\"14\"/><IMG ID=\"IMG_OVER" + kSet + "\" W=\"34\" H=\"34\"/>";
    for (int iSlot = 1; iSlot <= 5; ++iSlot) {
      const std::string kName = kSet + "_" + std::to_string(iSlot);
      // Slots lie 40 apart, so slot 3 of either set starts at x 120.
      const std::string kX = std::to_string(iSlot * 40);
      kRow += "<IMG ID=\"REWARD_ITEM" + kName + "\" X=\"" + kX + "\" W=\"32\" H=\"32\"/>";
      kRow += "<FORM ID=\"SFRM_REWARD_BG" + kName + "\" X=\"" + kX + "\" W=\"34\" H=\"34\"/>";
      // The button is given no X here, unlike its icon and frame. When the stacking test finds
      // BTN_REWARD1_3 at 120, the dialog itself must have moved it there.
      kRow += "<BUTTON ID=\"BTN_REWARD" + kName + "\" W=\"34\" H=\"34\"/>";
    }
  }
  return kRow + "</FORM>";
}

// FORM_QUEST_INFO appears twice: as a window of its own and as the panel inside the full-screen
// conversation. Both hold a list called QUEST_LIST built from QUEST_ROW, which lets Row() serve
// either one. The tag is not a built-in one, so its type has to be registered before this text is
// loaded.
std::string Layout() {
  return "<XUI>" + RowLayout() + R"(<FORM ID="QUEST_TEXT_ROW" W="300" H="10"/>
    <FORM_QUEST_INFO ID="MY_QUEST_INFO" W="300" H="400">
      <LIST ID="QUEST_LIST" W="300" H="400" ELEMENT_ID="QUEST_ROW"/>
    </FORM_QUEST_INFO>
    <FORM ID="FRM_QUEST_FULLSCREEN" W="1024" H="768">
      <FORM ID="IMG_ENTER" W="20" H="20"/>
      <FORM_QUEST_INFO ID="FRM_QUEST_REQ" W="300" H="400">
        <LIST ID="QUEST_LIST" W="300" H="400" ELEMENT_ID="QUEST_ROW"/>
      </FORM_QUEST_INFO>
    </FORM></XUI>)";
}

// 941: an INFO dialog (1) with two answers, a prologue (2) and a
// completion (3) whose first reward set asks for a choice among five
// entries; two objectives. 942: a prologue only, worth experience alone.
const char kFullQuest[] =
    "<OBJECTS><OBJECT1 COUNT='5' TEXT='6101'/><OBJECT2 COUNT='1' TEXT='6102'/></OBJECTS>"
    "<REWARD><SELECT1 COUNT='1'><ITEM COUNT='1'>11</ITEM><ITEM COUNT='1' RARITY='4' SEAL='1'>12</ITEM>"
    "<ITEM COUNT='2'>13</ITEM><ITEM COUNT='5' TIMETYPE='2' TIME='30'>14</ITEM><ITEM COUNT='0'>15</ITEM>"
    "</SELECT1></REWARD>"
    "<DIALOGS>"
    "<DIALOG ID='1' TYPE='INFO'><BODY TEXT='6001'/><BODY TEXT='6002'/>"
    "<SELECT ID='7' TYPE='NORMAL' TEXT='6201'/><SELECT ID='8' TYPE='NORMAL' TEXT='6202'/></DIALOG>"
    "<DIALOG ID='2' TYPE='PROLOG'><BODY TEXT='6003'/>"
    "<SELECT ID='21' TYPE='ACCEPT' TEXT='6201'/><SELECT ID='22' TYPE='REJECT' TEXT='6202'/></DIALOG>"
    "<DIALOG ID='3' TYPE='COMPLETE'><BODY TEXT='6003'/><SELECT ID='31' TYPE='COMPLETE' TEXT='6203'/></DIALOG>"
    "</DIALOGS>";
// There is no OBJECTS or REWARD element and no INFO dialog, so the title and objective sections
// have nothing to show. The single ACCEPT answer leaves the reject button unused.
const char kPrologOnly[] =
    "<DIALOGS><DIALOG ID='2' TYPE='PROLOG'><BODY TEXT='6003'/><SELECT ID='21' TYPE='ACCEPT' TEXT='6201'/>"
    "</DIALOG></DIALOGS>";

// Stands in for the real message box, so a box raised during a test neither appears nor waits for
// a click.
int IgnoreBox(const char*, const char*, unsigned int) { return 0; }

// The quest manager, the text table pointer, the current pilot registry and the message box hook
// are shared by the whole program. SetUp points them at members of this fixture and TearDown has
// to undo that before those members are destroyed, or the next test would start with dangling
// pointers or an old choice.
class QuestInfoDialogTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // Must come before Load, because the layout already uses the FORM_QUEST_INFO tag.
    manager->RegistCustomType(L"FORM_QUEST_INFO", m_kPrototype);
    ASSERT_TRUE(Load(Layout()));
    // Numbers in the 6000s are the ones the quest bodies and the title field refer to. 400089 is
    // the caption the dialog puts over a reward set with a choice. The trailing space in 6001 is
    // what separates the two body texts once they are joined.
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {6001, L"Wolves roam. "}, {6002, L"Drive them off."}, {6003, L"Help us!"}, {6101, L"Wolves"},
             {6102, L"Report back"}, {6301, L"Wolf hunt"}, {6201, L"Fine"}, {6202, L"Later"}, {6203, L"Done"},
             {400089, L"Choose one"}, {400090, L"You get"}}) {
      m_kTexts.SetText(iNo, kText);
    }
    g_pkTT = &m_kTexts;
    // The old hook is read before it is replaced, since TearDown needs it to put things back.
    m_pfnOldBox = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&IgnoreBox);
    LoadQuests();
    // The player is reached through a chain: current registry, its pilot, the pilot's unit, and
    // the unit's quests. Tests only change m_kPlayer, and the dialog sees it through this chain.
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // A reward choice made by an earlier test would still be in the shared manager.
    QdQuestMan::Instance().m_iSelect1 = 0;
  }
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    QdQuestMan::Instance().m_iSelect1 = 0;
    QdQuestMan::Instance().m_iSelect2 = 0;
    // The qualified name runs the conversation base class's own Clear, so what the panel test set
    // with SetDialog is not carried into later tests.
    QdQuestMan::Instance().QdQuestFullScreenDialog::Clear();
    questtest::ClearTestQuestTable();
    NiSetMessageBoxHook(m_pfnOldBox);
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }

  // The reward rows give 941 a shareable, remotely completable quest; 942
  // 300 experience and no money.
  static void LoadQuests() {
    // Rows are keyed by quest number, which is repeated in f2. In f4, index 2 holds the experience
    // and index 3 the money: 941 gets 1234567, later read as 123, 45 and 67, while 942 gets 300
    // and 0.
    DefTables kSlots;
    auto& kRows = tabletest::At<tablepos::kDefQuestReward>(kSlots);
    tagTblDefQuestReward kFull;
    kFull.f2 = 941;
    kFull.f4[1] = 1;
    kFull.f4[3] = 1234567;
    kFull.f17 = 1;
    kFull.f25[2] = 6301;  // title
    kFull.f35 = 1;
    kRows.emplace(tagTBL_KEY<int>(941), kFull);
    tagTblDefQuestReward kProlog;
    kProlog.f2 = 942;
    kProlog.f4[1] = 1;
    kProlog.f4[2] = 300;
    kProlog.f4[3] = 0;
    kProlog.f17 = 0;
    kRows.emplace(tagTBL_KEY<int>(942), kProlog);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kSlots));
    // The two constants hold only what goes inside a quest, so each is wrapped in a QUEST element
    // with its ID here and the root is handed to the manager.
    for (const auto& [iQuestNo, pcBody] : {std::pair<int, const char*>{941, kFullQuest}, {942, kPrologOnly}}) {
      TiXmlDocument kXml;
      kXml.Parse(("<QUEST><ID>" + std::to_string(iQuestNo) + "</ID>" + pcBody + "</QUEST>").c_str());
      // The program-wide manager keeps a quest once read.
      QdQuestMan::Instance().ParseXml(kXml.RootElement());
      // Stops at a quest that did not parse, instead of letting a later test fail on an empty
      // dialog.
      ASSERT_NE(QdQuestMan::Instance().GetQuest(iQuestNo), nullptr);
    }
  }

  // Gives null when the window cannot be activated or is not a quest dialog. The default is the
  // standalone window; the conversation's panel is reached through its parent instead.
  QdQUI_QuestDialog* Dialog(const wchar_t* pcId = L"MY_QUEST_INFO") {
    return dynamic_cast<QdQUI_QuestDialog*>(manager->Activate(pcId, false, L""));
  }
  // All sections of a quest live in the first list item. A missing or empty list gives null, which
  // is why callers assert on the result before using it.
  static XUI::CXUI_Wnd* Row(QdQUI_QuestDialog& kDialog) {
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(kDialog.GetControl(L"QUEST_LIST"));
    return pkList != nullptr && pkList->FirstItem() != nullptr ? pkList->FirstItem()->pWnd : nullptr;
  }
  // A control that is not in the row counts as not shown. An EXPECT_FALSE on a misspelt ID would
  // therefore pass, so IDs have to match RowLayout exactly.
  static bool Shown(XUI::CXUI_Wnd& kRow, const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWnd = kRow.GetControl(pcId);
    return pkWnd != nullptr && pkWnd->VIsVisible();
  }
  // Y and Text use the control without a null check, so they may only be asked for IDs the row
  // layout has.
  static int32_t Y(XUI::CXUI_Wnd& kRow, const wchar_t* pcId) { return kRow.GetControl(pcId)->Location().y; }
  static std::wstring Text(XUI::CXUI_Wnd& kRow, const wchar_t* pcId) { return kRow.GetControl(pcId)->Text(); }
  // Gives -1 when the window holds no data that can be copied, so a button never filled in cannot
  // pass for one holding a quest number or an answer ID.
  static int32_t IntData(XUI::CXUI_Wnd& kWnd) {
    int32_t iValue = 0;
    return kWnd.CopyCustomDataTo(&iValue, sizeof iValue) ? iValue : -1;
  }

  QdQUI_QuestDialog m_kPrototype;
  QdTextLookup m_kTexts;
  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  NiMessageBoxFunction m_pfnOldBox = nullptr;
};

TEST_F(QuestInfoDialogTest, AQuestInProgressShowsItsInfoDialogWithProgressAndGiveUp) {
  tagUserQuestState kState(941, 1);
  // Progress on the first objective; with its COUNT of 5 this becomes the "[2/5]" expected below.
  kState.byParam[0] = 2;
  m_kPlayer.quests.AddIngQuest(&kState, 1);
  QdQUI_QuestDialog* pkDialog = Dialog();
  ASSERT_NE(pkDialog, nullptr);
  // Dialog ID 0 with the first argument true picks the quest's INFO dialog, here 1. The same 0
  // with false is refused, as the test on unnamed dialogs shows.
  pkDialog->Show(true, 941, 0);
  EXPECT_EQ(pkDialog->ShownDialogId(), 1) << "the quest's INFO dialog";
  XUI::CXUI_Wnd* pkRow = Row(*pkDialog);
  ASSERT_NE(pkRow, nullptr);
  EXPECT_TRUE(Shown(*pkRow, L"BTN_SHARE_QUEST"));
  EXPECT_EQ(IntData(*pkRow->GetControl(L"BTN_SHARE_QUEST")), 941);
  EXPECT_EQ(Text(*pkRow, L"FRM_TITLE_BG"), L"Wolf hunt");
  auto* pkContents = dynamic_cast<XUI::CXUI_List*>(pkRow->GetControl(L"LIST_INFO_CONTENTS"));
  ASSERT_NE(pkContents->FirstItem(), nullptr);
  EXPECT_EQ(pkContents->FirstItem()->pWnd->Text(), L"Wolves roam. Drive them off.");
  EXPECT_EQ(Text(*pkRow, L"FRM_OBJECT"), L"Wolves [2/5]\nReport back\n") << "a target of 1 shows no count";
  EXPECT_TRUE(Shown(*pkRow, L"IMG_IconAllow1"));
  EXPECT_TRUE(Shown(*pkRow, L"IMG_IconAllow2"));
  EXPECT_FALSE(Shown(*pkRow, L"IMG_IconAllow3"));
  XUI::CXUI_Wnd& kGiveUp = *pkRow->GetControl(L"Giveup");
  EXPECT_TRUE(kGiveUp.VIsVisible());
  // The give-up button takes the ID and text of the dialog's first answer, 7 and "Fine", though
  // that answer is of type NORMAL in the quest.
  EXPECT_EQ(IntData(kGiveUp), 7);
  EXPECT_EQ(kGiveUp.Text(), L"Fine");
  EXPECT_EQ(IntData(*pkRow->GetControl(L"SELECT_2")), 8) << "the second answer is written in";
  // SELECT_2 already holds answer 8 and is hidden all the same: being filled in does not make a
  // button visible.
  for (const wchar_t* pcHidden : {L"SELECT_2", L"BTN_ACCEPT", L"BTN_REJECT", L"BTN_COMPLETE", L"FORM_REMOTE"})
    EXPECT_FALSE(Shown(*pkRow, pcHidden)) << pcHidden;
}

// The application's debug-text option: the title carries the quest's number.
TEST_F(QuestInfoDialogTest, TheDebugTextOptionNumbersTheTitle) {
  tagUserQuestState kState(941, 1);
  m_kPlayer.quests.AddIngQuest(&kState, 1);
  DecoratedTexts& kDisplay = TextNumberDisplay();
  // The option belongs to the whole program. It is put back right after Show, before any ASSERT
  // could leave the test early and keep it on for others. The title is composed during Show, so
  // resetting it then does not change the text checked below.
  const bool bWas = kDisplay.VisibleClassNo();
  kDisplay.SetVisibleClassNo(true);
  QdQUI_QuestDialog* pkDialog = Dialog();
  pkDialog->Show(true, 941, 0);
  kDisplay.SetVisibleClassNo(bWas);
  XUI::CXUI_Wnd* pkRow = Row(*pkDialog);
  ASSERT_NE(pkRow, nullptr);
  EXPECT_EQ(Text(*pkRow, L"FRM_TITLE_BG"), L"Wolf hunt 941");
}

TEST_F(QuestInfoDialogTest, AFinishedQuestCompletedFromAfarOffersTheRemoteButtons) {
  // State 0xF0 is a quest in progress whose goals are met, against the 1 used for a running one.
  // Together with 941's reward row this is what swaps the plain give-up button for FORM_REMOTE.
  tagUserQuestState kState(941, 0xF0);
  m_kPlayer.quests.AddIngQuest(&kState, 1);
  QdQUI_QuestDialog* pkDialog = Dialog();
  pkDialog->Show(true, 941, 0);
  XUI::CXUI_Wnd* pkRow = Row(*pkDialog);
  ASSERT_NE(pkRow, nullptr);
  XUI::CXUI_Wnd& kRemote = *pkRow->GetControl(L"FORM_REMOTE");
  EXPECT_TRUE(kRemote.VIsVisible());
  // The two remote buttons carry different kinds of number: completing holds the quest, 941, and
  // giving up holds the first answer, 7.
  EXPECT_EQ(IntData(*kRemote.GetControl(L"BTN_COMPLETE_REMOTE")), 941);
  EXPECT_EQ(IntData(*kRemote.GetControl(L"BTN_GIVEUP_REMOTE")), 7);
  EXPECT_FALSE(Shown(*pkRow, L"Giveup"));
}

TEST_F(QuestInfoDialogTest, ACompletionDialogsRewardsCarryTheirEntriesAndTakeAChoice) {
  QdQUI_QuestDialog* pkDialog = Dialog();
  // The player has not taken the quest here, so the first objective reads 0 of 5. Dialog 3 is
  // named outright, yet title and objectives still appear.
  pkDialog->Show(false, 941, 3);
  XUI::CXUI_Wnd* pkRow = Row(*pkDialog);
  ASSERT_NE(pkRow, nullptr);
  EXPECT_EQ(Text(*pkRow, L"FRM_OBJECT"), L"Wolves [0/5]\nReport back\n") << "the INFO dialog's objectives";
  EXPECT_TRUE(Shown(*pkRow, L"FRM_TITLE_BG"));
  EXPECT_EQ(Text(*pkRow, L"FRM_TITLE_BG"), L"Wolf hunt") << "the INFO dialog's title";
  EXPECT_FALSE(Shown(*pkRow, L"BTN_SHARE_QUEST")) << "sharing is for the player's own list";
  EXPECT_TRUE(Shown(*pkRow, L"BTN_COMPLETE"));
  EXPECT_EQ(IntData(*pkRow->GetControl(L"BTN_COMPLETE")), 31);
  EXPECT_FALSE(Shown(*pkRow, L"SELECT_2")) << "the dialog has one answer";
  EXPECT_FALSE(Shown(*pkRow, L"BTN_ACCEPT"));
  EXPECT_EQ(Text(*pkRow, L"SELECT_ONE1"), L"Choose one");
  // Counts as the icons print them for items 11 to 14: a single piece shows no number, so the
  // first two are empty, and the others show 2 and 5.
  const std::vector<std::wstring> kCounts = {L"", L"", L"2", L"5"};
  for (size_t i = 0; i < kCounts.size(); ++i) {
    const std::wstring kSlot = L"1_" + std::to_wstring(i + 1);
    EXPECT_TRUE(Shown(*pkRow, (L"REWARD_ITEM" + kSlot).c_str())) << i;
    EXPECT_EQ(Text(*pkRow, (L"REWARD_ITEM" + kSlot).c_str()), kCounts[i]) << i;
    EXPECT_TRUE(Shown(*pkRow, (L"BTN_REWARD" + kSlot).c_str())) << i;
  }
  EXPECT_FALSE(Shown(*pkRow, L"REWARD_ITEM1_5")) << "a count of 0 is no reward";
  EXPECT_FALSE(Shown(*pkRow, L"BTN_REWARD1_5"));
  // Item 12, one piece, rarity 4, sealed: the whole entry as the button holds it.
  std::vector<uint8_t> kEntry;
  ASSERT_TRUE(pkRow->GetControl(L"BTN_REWARD1_2")->GetCustomDataVector(kEntry));
  EXPECT_EQ(kEntry, vtest::HexBytes("0C 00 00 00 01 00 00 00 04 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"));
  // Read from the icon this time, not the button, since both carry the entry. The values are
  // little-endian 32-bit numbers: 0E is item 14, 05 its count, then no rarity and no seal, 02 the
  // TIMETYPE and 1E the TIME of 30.
  ASSERT_TRUE(pkRow->GetControl(L"REWARD_ITEM1_4")->GetCustomDataVector(kEntry));
  EXPECT_EQ(kEntry, vtest::HexBytes("0E 00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 1E 00 00 00"));

  struct tagChoice {
    int32_t iSet;
    uint32_t uiChoice;
    bool bTaken;
  };
  // Choices count from 1, so 0 and 6 fall outside the five entries of set 1. Sets 2 and 3 are
  // refused because 941 has only SELECT1. The two accepted choices come last, 5 and then 3, which
  // shows that a later choice replaces the earlier one.
  for (const tagChoice& kCase : {tagChoice{1, 0, false}, tagChoice{1, 6, false}, tagChoice{2, 1, false},
                                 tagChoice{3, 1, false}, tagChoice{1, 5, true}, tagChoice{1, 3, true}}) {
    EXPECT_EQ(pkDialog->OnRewardItemSelected_From_QuestInfo(kCase.iSet, kCase.uiChoice), kCase.bTaken)
        << kCase.iSet << "/" << kCase.uiChoice;
  }
  EXPECT_EQ(QdQuestMan::Instance().m_iSelect1, 3);
  // Same quest, and set 1 with entry 1 would be valid in dialog 3, so the refusal can only come
  // from the dialog now being a prologue.
  pkDialog->Show(false, 941, 2);
  EXPECT_FALSE(pkDialog->OnRewardItemSelected_From_QuestInfo(1, 1)) << "only a completion takes a choice";
}

TEST_F(QuestInfoDialogTest, TheSectionsStackTopToBottomWithTheirGaps) {
  QdQUI_QuestDialog* pkDialog = Dialog();
  pkDialog->Show(false, 942, 2);
  XUI::CXUI_Wnd* pkRow = Row(*pkDialog);
  ASSERT_NE(pkRow, nullptr);
  // No INFO dialog and no objectives: the reward frame opens the rows.
  EXPECT_FALSE(Shown(*pkRow, L"FRM_TITLE_BG"));
  EXPECT_FALSE(Shown(*pkRow, L"FRM_OBJECT"));
  EXPECT_EQ(Y(*pkRow, L"FRM_REWARD_BG"), 0);
  EXPECT_EQ(Y(*pkRow, L"FRM_EXP"), 25) << "20 high, a gap of 5";
  EXPECT_EQ(pkRow->GetControl(L"FRM_EXP")->Location().x, 3) << "the row keeps the x";
  EXPECT_EQ(pkRow->GetControl(L"FRM_EXP")->GetControl(L"FRM_EXP_NUM")->Text(), L"300");
  EXPECT_FALSE(Shown(*pkRow, L"FRM_GOLD"));
  // Experience alone takes its own row (16 + 2), then the two answer gaps.
  EXPECT_EQ(pkRow->Height(), 25 + 16 + 2 + 2 + 20);
  EXPECT_EQ(IntData(*pkRow->GetControl(L"BTN_ACCEPT")), 21);
  EXPECT_FALSE(Shown(*pkRow, L"BTN_REJECT")) << "one answer";

  // 941's completion: money beside no experience, then the reward set's
  // caption, its icons one lower than their frames.
  pkDialog->Show(false, 941, 3);
  // Positions are measured from the money row, which keeps the check free of how tall the title,
  // text and objectives above it are. pkRow is still the row found after the first Show, so the
  // test also relies on the second one refilling that row and not replacing it.
  const int32_t iGold = Y(*pkRow, L"FRM_GOLD");
  EXPECT_EQ(Y(*pkRow, L"SELECT_ONE1"), iGold + 18 + 2);
  // With the money at y, the caption is at y + 20, the frames at y + 36 and the icons at y + 37.
  EXPECT_EQ(Y(*pkRow, L"SFRM_REWARD_BG1_1"), iGold + 18 + 2 + 14 + 2);
  EXPECT_EQ(Y(*pkRow, L"REWARD_ITEM1_1"), Y(*pkRow, L"SFRM_REWARD_BG1_1") + 1);
  // Compared with the frame of slot 1 because the slots of a set share one line.
  EXPECT_EQ(Y(*pkRow, L"BTN_REWARD1_3"), Y(*pkRow, L"SFRM_REWARD_BG1_1"));
  EXPECT_EQ(pkRow->GetControl(L"BTN_REWARD1_3")->Location().x, 120) << "the button sits on its frame";
  const std::vector<std::wstring> kCoins = {L"123", L"45", L"67"};
  const wchar_t* apcCoins[] = {L"FRM_GOLD_NUM", L"FRM_SILVER_NUM", L"FRM_BRONZE_NUM"};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pkRow->GetControl(L"FRM_GOLD")->GetControl(apcCoins[i])->Text(), kCoins[i]);
}

TEST_F(QuestInfoDialogTest, ADialogNamingNoDialogIsRefusedAndChangesNothing) {
  QdQUI_QuestDialog* pkDialog = Dialog();
  pkDialog->Show(false, 942, 2);
  // Quest 941 exists, but ID 0 names no dialog when the first argument is false. The earlier Show
  // of 942 gives the window something to keep, so a partial change would be noticed.
  pkDialog->Show(false, 941, 0);
  EXPECT_EQ(pkDialog->ShownQuestNo(), 942);
  EXPECT_EQ(pkDialog->ShownDialogId(), 2);
  // Here it is the quest that does not exist; the flag that would pick an INFO dialog does not
  // help.
  pkDialog->Show(true, 0, 0);
  EXPECT_EQ(pkDialog->ShownQuestNo(), 942);
}

TEST_F(QuestInfoDialogTest, TheConversationShowsThePanelForAPrologueOnly) {
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(941);
  ASSERT_NE(pkQuest, nullptr);
  const tagQuestDialog* pkProlog = nullptr;
  const tagQuestDialog* pkInfo = nullptr;
  ASSERT_TRUE(pkQuest->GetDialog(2, pkProlog));
  ASSERT_TRUE(pkQuest->GetDialog(1, pkInfo));
  tagQuestFullDialogInfo kContent;
  kContent.iKind = 2;
  kContent.kText = L"Help us!";
  // Nothing in this test has activated the full-screen window. SetDialog does so itself, which is
  // why FindActive can find it on the next line.
  QdQuestMan::Instance().SetDialog(kContent, pkQuest, pkProlog);
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_FULLSCREEN");
  ASSERT_NE(pkWnd, nullptr);
  auto* pkPanel = dynamic_cast<QdQUI_QuestDialog*>(pkWnd->GetControl(L"FRM_QUEST_REQ"));
  ASSERT_NE(pkPanel, nullptr);
  EXPECT_TRUE(pkPanel->VIsVisible());
  EXPECT_EQ(pkPanel->ShownDialogId(), 2);
  XUI::CXUI_Wnd* pkRow = Row(*pkPanel);
  ASSERT_NE(pkRow, nullptr);
  EXPECT_EQ(IntData(*pkRow->GetControl(L"BTN_ACCEPT")), 21);
  EXPECT_EQ(IntData(*pkRow->GetControl(L"BTN_REJECT")), 22);
  EXPECT_FALSE(Shown(*pkRow, L"BTN_SHARE_QUEST")) << "sharing is for the player's own list";
  kContent.iKind = 4;
  // The window stays and only the content changes, from the prologue to dialog 1, so the panel
  // pointer from above is used again to see it hidden.
  QdQuestMan::Instance().SetDialog(kContent, pkQuest, pkInfo);
  EXPECT_FALSE(pkPanel->VIsVisible()) << "an INFO dialog talked about shows no panel";
}

TEST(QuestMoneyTest, MoneyPartsArePaddedAsTheRewardRowShowsThem) {
  struct tagCase {
    int64_t i64Money;
    std::vector<std::wstring> kParts;
  };
  // The parts are the amount over 10000, then two pairs of digits. Up to and including the first
  // part that is not zero, padding is a space; after it, a zero. So 4507 gives " 0", "45", "07",
  // while 7 gives " 0", " 0", " 7", and 1000000 keeps its zeros as "00".
  for (const tagCase& kCase : {tagCase{1234567, {L"123", L"45", L"67"}}, tagCase{4507, {L" 0", L"45", L"07"}},
                               tagCase{7, {L" 0", L" 0", L" 7"}}, tagCase{1000000, {L"100", L"00", L"00"}}}) {
    // Starts with an old entry to show that the function replaces the vector's content and does
    // not append to it.
    std::vector<std::wstring> kParts = {L"stale"};
    EXPECT_TRUE(FormatMoneyParts(kCase.i64Money, kParts));
    EXPECT_EQ(kParts, kCase.kParts) << kCase.i64Money;
  }
  // SplitMoney also drops what the vector held, and gives plain numbers without padding, largest
  // unit first.
  std::vector<int32_t> kSplit = {9};
  SplitMoney(1234567, kSplit);
  EXPECT_EQ(kSplit, (std::vector<int32_t>{123, 45, 67}));
}

}  // namespace
