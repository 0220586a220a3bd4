// The daily quest window of an NPC and what the content-quest windows share:
// a quest's list line by state and selection, the information panel with
// its rewards and buttons, the selection kept in the window, the accept and
// report requests, and the quest dialog notices of these kinds.
#include "client/features/contentquest/QdDailyQuestWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/app/tests/PacketCapture.h"
#include "client/features/contentquest/ContentQuestDialog.h"
#include "client/features/contentquest/ContentQuestInstall.h"
#include "client/features/contentquest/ContentQuestRecords.h"
#include "client/features/contentquest/QdContentQuestState.h"
#include "client/features/contentquest/QdContentQuestView.h"
#include "client/features/contentquest/tests/ContentQuestTestSupport.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestPackets.h"
#include "client/features/quest/QuestSeams.h"
#include "client/script/ScriptRegistrations.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "rules/quest/QdQuestInfo.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace contentquest {
namespace {

// The tests drive the daily board through its static calls and read the outcome from the real
// window controls, from the record stored on the window and from the captured packets. A test
// first sets up quest states, either reported for the NPC to the quest manager or ended on the
// player, then calls the board, selects a line by index and sends the request for the selection.
// That order matters, because the board composes its lines from the states it finds when called.
// The last tests feed quest dialog notices instead and check the dialog numbers in the quest
// manager and the recorded message boxes.
constexpr int32_t kBoardTitle = 77;

// Gives null for a missing window, a missing control or a control that is not a list. The helpers
// below that walk a list need a non-null one.
XUI::CXUI_List* ControlList(XUI::CXUI_Wnd* pkWindow, const wchar_t* pwcID) {
  return pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(pwcID)) : nullptr;
}

// Follows the list's own links from the first item, so the texts come in list order and an empty
// list gives an empty vector.
std::vector<std::wstring> ItemTexts(XUI::CXUI_List* pkList) {
  std::vector<std::wstring> kTexts;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem))
    kTexts.push_back(pkItem->pWnd->Text());
  return kTexts;
}

// The index counts from zero. Past the end the walk stops at null and null is returned, so index 3
// of a list of three lines gives no window.
XUI::CXUI_Wnd* ItemAt(XUI::CXUI_List* pkList, int32_t iIndex) {
  XUI::tagListItem* pkItem = pkList->FirstItem();
  for (int32_t i = 0; i < iIndex && pkItem != nullptr; ++i) pkItem = pkList->NextItem(pkItem);
  return pkItem != nullptr ? pkItem->pWnd : nullptr;
}

// The marker text for a missing control keeps it apart from a control whose text is empty. The
// window itself must exist.
std::wstring ControlText(XUI::CXUI_Wnd* pkWindow, const wchar_t* pwcID) {
  XUI::CXUI_Wnd* pkControl = pkWindow->GetControl(pwcID);
  return pkControl != nullptr ? pkControl->Text() : L"<none>";
}

// A control that does not exist counts as not shown, the same as a hidden one.
bool Shown(XUI::CXUI_Wnd* pkWindow, const std::wstring& kID) {
  XUI::CXUI_Wnd* pkControl = pkWindow->GetControl(kID);
  return pkControl != nullptr && pkControl->VIsVisible();
}

class DailyQuestWindowTest : public WindowTest {
 protected:
  // The base set-up comes first because it loads the quests and windows. The recent dialog data
  // lives in the quest manager singleton, so it is emptied before a test reads dialog numbers from
  // it.
  void SetUp() override {
    WindowTest::SetUp();
    QdQuestMan::Instance().ClearRecentQuestInfo();
  }
  // The quest manager outlives the fixture. NPC states reported here would otherwise still be
  // there when the next test calls the board for the same NPC.
  void TearDown() override {
    QdQuestMan::Instance().ClearNpcQuestInfo();
    QdQuestMan::Instance().ClearRecentQuestInfo();
    WindowTest::TearDown();
  }
  // Hands the quest manager one state of one quest for the daily NPC. A later report for the same
  // quest takes the place of the earlier one, which the ordering test relies on when it reports
  // Wolves twice.
  static void Report(int32_t iQuestNo, uint8_t byState) {
    tagNPCQuestInfo kInfo;
    kInfo.iQuestNo = iQuestNo;
    kInfo.byState = byState;
    kInfo.kNpcGuid = DailyNpc();
    QdQuestMan::Instance().UpdateNpcQuestInfo(kInfo);
  }
  static void CallBoard() { QdDailyQuestWindow::CallDailyQuestUI(lwGUID(DailyNpc()), kBoardTitle); }
  // Looks the window up anew at each call, so it gives null once a request has closed the board.
  static XUI::CXUI_Wnd* Board() { return Open(L"FRM_ONEDAY_QUEST"); }
  static XUI::CXUI_List* BoardList() { return ControlList(Board(), L"LIST_ONEDAY_QUEST"); }
  // Selects as a click on the line would, by passing the item's window. The index is the place in
  // the sorted list, not the order in which states were reported: 0 is Bridge, 1 Herbs and 2
  // Wolves.
  static void Select(int32_t iIndex) { QdDailyQuestWindow::SelectDailyQuest(lwUIWnd(ItemAt(BoardList(), iIndex))); }

  // A quest dialog opens only inside a world.
  FakeWorld m_kWorld;
};

// One row of the line table: a state and selection going in, and the text, colour, picture cell,
// greying and number of stars expected out. The cell is the index in a picture of 1 by 4 cells.
struct SItemCase {
  int32_t iState;
  bool bSelected;
  std::wstring kText;
  uint32_t uiColor;
  int32_t iCell;
  bool bGrey;
  int iStars;
};

TEST_F(DailyQuestWindowTest, AListLineShowsItsStateAndSelection) {
  constexpr uint32_t kPlain = QdContentQuestView::kDefaultColor;
  constexpr uint32_t kPicked = QdContentQuestView::kSelectedColor;
  // States 0, 17 and the unlisted 77 hide the quest: question marks, grey, no stars. Selection
  // overrides colour and cell but not the greying or the text, so state 240 goes from cell 2 to
  // cell 3 and still reads as ready.
  const std::vector<SItemCase> kCases = {
      {0, false, L"???", kPlain, 4, true, 0},
      {0, true, L"???", kPicked, 3, true, 0},
      {1, false, L"Herbs", kPlain, 1, false, 2},
      {1, true, L"Herbs", kPicked, 3, false, 2},
      {3, false, L"Herbs (ing)", 0xFF1B48A2, 1, false, 2},
      {4, false, L"Herbs (failed)", 0xFFDD1900, 1, false, 2},
      {17, false, L"???", kPlain, 4, true, 0},
      {17, true, L"???", kPicked, 3, true, 0},
      {240, false, L"Herbs (ready)", 0xFF1A6C01, 2, false, 2},
      {240, true, L"Herbs (ready)", kPicked, 3, false, 2},
      {255, false, L"Herbs (done)", kPlain, 1, false, 2},
      {255, true, L"Herbs (done)", kPicked, 3, false, 2},
      {77, false, L"???", kPlain, 4, true, 0},
  };
  // The window is activated directly, without calling the board, so the line can be composed with
  // no NPC and no reported state.
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_ONEDAY_QUEST", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  XUI::tagListItem* pkEntry = ControlList(pkWindow, L"LIST_ONEDAY_QUEST")->AddItem(L"", 0);
  ASSERT_NE(pkEntry, nullptr);
  XUI::CXUI_Wnd* pkItem = pkEntry->pWnd;
  // All rows write to the same item, so each call must also undo what the row before left. The row
  // for state 3, for example, follows a selected one and has to take the outline off again.
  for (const SItemCase& kCase : kCases) {
    SCOPED_TRACE(testing::Message() << "state " << kCase.iState << " selected " << kCase.bSelected);
    QdContentQuestView::SetQuestListItem(pkItem, kHerbs, kCase.iState, kCase.bSelected,
                                         QdContentQuestState::IsShownQuestState(kCase.iState));
    EXPECT_EQ(pkItem->Text(), kCase.kText);
    EXPECT_EQ(pkItem->FontColor(), kCase.uiColor);
    EXPECT_EQ(pkItem->UVInfo(), XUI::SUVInfo(1, 4, kCase.iCell));
    EXPECT_EQ(pkItem->GrayScale(), kCase.bGrey);
    // The outline is one bit among the font flags, so it is masked out and the other flags do not
    // affect the comparison.
    EXPECT_EQ((pkItem->FontFlags() & XUI::FONT_OUTLINE) != 0, kCase.bSelected);
    // Star controls are numbered from 1 and the loop from 0. With two stars, i = 0 and 1 expect
    // IMG_STAR1 and IMG_STAR2 shown, and 3 and 4 hidden.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(pkItem, L"IMG_STAR" + std::to_wstring(i + 1)), i < kCase.iStars) << i;
  }
}

TEST_F(DailyQuestWindowTest, RandomQuestLinesShowNoStarsWhateverTheirGrade) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_ONEDAY_QUEST", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  XUI::CXUI_Wnd* pkItem = ControlList(pkWindow, L"LIST_ONEDAY_QUEST")->AddItem(L"", 0)->pWnd;
  // The stars as another quest's line left them.
  QdContentQuestView::SetQuestListItem(pkItem, kHerbs, 1, false, true);
  QdContentQuestView::SetQuestListItem(pkItem, kRandom, 1, false, true);
  EXPECT_EQ(pkItem->Text(), L"Dice");
  EXPECT_TRUE(Shown(pkItem, L"IMG_STAR1"));
  EXPECT_TRUE(Shown(pkItem, L"IMG_STAR2"));
  EXPECT_FALSE(Shown(pkItem, L"IMG_STAR3"));
  // A quest without a definition leaves the line as it was.
  QdContentQuestView::SetQuestListItem(pkItem, 9999, 1, true, true);
  EXPECT_EQ(pkItem->Text(), L"Dice");
}

TEST_F(DailyQuestWindowTest, TheBoardListsTheNpcsQuestsInOrderAndSelectsTheFirst) {
  // The states are reported out of list order, and Wolves twice, so the list must sort by the
  // definitions' order numbers and use the last state, 240.
  Report(kHerbs, 1);
  Report(kWolves, 3);
  Report(kWolves, 240);
  // Bridge gets no report from the NPC. Its completed state 255 comes from the player's ended
  // quests alone.
  Quests().AddEndQuest(kBridge, L"test");
  CallBoard();
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(ItemTexts(BoardList()), (std::vector<std::wstring>{L"Bridge (done)", L"Herbs", L"Wolves (ready)"}));
  EXPECT_EQ(ControlText(Board(), L"FRM_TITLE"), L"Daily board");
  EXPECT_EQ(ControlText(Board(), L"FRM_COUNT"), L"Cleared 1 done/3");
  // Cell 3 marks the selected line and cell 1 a plain one, which shows that the first line was
  // picked without a call to select.
  EXPECT_EQ(ItemAt(BoardList(), 0)->UVInfo().Index, 3);
  EXPECT_EQ(ItemAt(BoardList(), 1)->UVInfo().Index, 1);
  // The window's record holds the selection that the later request works from, while each line
  // carries a record of its own quest.
  const SDailyQuestRecord kRecord = ContentQuestRecords::ReadDailyQuestRecord(Board());
  EXPECT_EQ(kRecord.kNpc, DailyNpc());
  EXPECT_EQ(kRecord.iQuestNo, kBridge);
  EXPECT_EQ(kRecord.iState, 255);
  EXPECT_EQ(ContentQuestRecords::ReadDailyQuestRecord(ItemAt(BoardList(), 2)).iState, 240);
  // Completed: shown, but nothing to press, so the close button is centred.
  EXPECT_EQ(ControlText(Board(), L"FRM_INFO_TITLE"), L"Bridge");
  EXPECT_EQ(ItemTexts(ControlList(Board(), L"LIST_ONEDAY_QUEST_INFO")), (std::vector<std::wstring>{L"???"}));
  EXPECT_EQ(ControlText(Board(), L"FRM_REWARD_TITLE"), L"<Reward> :");
  EXPECT_FALSE(Shown(Board(), L"BTN_FUNC1"));
  const POINT3INT kClose = Board()->GetControl(L"BTN_CLOSE")->Location();
  // The layout's width of 400 and the button's width of 60 give x = 200 - 30 = 170.
  EXPECT_EQ(kClose.x, 400 / 2 - 60 / 2);
  EXPECT_EQ(kClose.y, 270);
  EXPECT_EQ(kClose.z, 2);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown(Board(), L"IMG_REWARD_BG" + std::to_wstring(i))) << i;
}

TEST_F(DailyQuestWindowTest, AReadyQuestIsReportedWithItsNpc) {
  Report(kWolves, 240);
  CallBoard();
  // Calling the board has selected Bridge, so Wolves at index 2 must be picked before its request
  // can be sent.
  Select(2);
  const std::vector<std::wstring> kTexts = ItemTexts(BoardList());
  ASSERT_EQ(kTexts.size(), 3u);
  EXPECT_EQ(kTexts[2], L"Wolves (ready)");
  XUI::CXUI_Wnd* pkSelected = ItemAt(BoardList(), 2);
  EXPECT_EQ(pkSelected->UVInfo().Index, 3);
  EXPECT_EQ(pkSelected->FontColor(), QdContentQuestView::kSelectedColor);
  // Bridge was neither reported nor ended here, so its line is a hidden one. It falls back from
  // the selected cell 3 to cell 4 when the selection moves away.
  EXPECT_EQ(ItemAt(BoardList(), 0)->UVInfo().Index, 4);
  EXPECT_EQ(ControlText(Board(), L"BTN_FUNC1"), L"Report!");
  EXPECT_TRUE(Shown(Board(), L"BTN_FUNC1"));
  // With the request button visible the close button stands beside it at 247 instead of at the
  // centred 170.
  EXPECT_EQ(Board()->GetControl(L"BTN_CLOSE")->Location().x, 247);
  // Money as gold, silver and copper, the experience and the second value; the third
  // value's text does not take a number, so it is left out.
  EXPECT_EQ(ControlText(Board(), L"FRM_REWARD_TITLE"), L"<Reward> : Gold[12s34c] Exp 500 Fame 7");
  // Clears what was captured so far, so the count of one below covers the request alone.
  m_kPackets.Sent().clear();
  QdDailyQuestWindow::SendDailyQuestPacket();
  // Sending closes the board, so the next lookup finds no window.
  EXPECT_EQ(Board(), nullptr);
  ASSERT_EQ(m_kPackets.Sent().size(), 1u);
  // The report carries the NPC before the quest number. 20 0C 00 00 is 3104, low byte first.
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes(std::string("13 3B ") + kDailyNpcHex + " 20 0C 00 00"));
}

TEST_F(DailyQuestWindowTest, AnAcceptableQuestShowsItsInfoAndRewardsAndIsAskedFor) {
  Report(kHerbs, 1);
  CallBoard();
  Select(1);
  EXPECT_EQ(ContentQuestRecords::ReadDailyQuestRecord(Board()).iQuestNo, kHerbs);
  EXPECT_EQ(ControlText(Board(), L"FRM_INFO_TITLE"), L"Herbs");
  EXPECT_EQ(ItemTexts(ControlList(Board(), L"LIST_ONEDAY_QUEST_INFO")), (std::vector<std::wstring>{L"Gather herbs"}));
  EXPECT_EQ(ControlText(Board(), L"BTN_FUNC1"), L"Accept!");
  EXPECT_TRUE(Shown(Board(), L"BTN_FUNC1"));
  // Herbs has three rewards, so places 0 to 2 show both picture and background and places 3 to 7
  // show neither.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Shown(Board(), L"REWARD_ITEM" + std::to_wstring(i)), i < 3) << i;
    EXPECT_EQ(Shown(Board(), L"IMG_REWARD_BG" + std::to_wstring(i)), i < 3) << i;
  }
  std::vector<uint8_t> kBytes;
  ASSERT_TRUE(Board()->GetControl(L"REWARD_ITEM1")->GetCustomDataVector(kBytes));
  // The item number comes first, low byte first: 22 4E is 0x4E22, or 20002. The value 2 follows
  // it, and the rest of the 24 bytes are zero.
  EXPECT_EQ(kBytes, vtest::HexBytes("22 4E 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  // A place without a reward holds no data at all, rather than a zero item.
  EXPECT_EQ(Board()->GetControl(L"REWARD_ITEM3")->GetCustomDataSize(), 0u);
  m_kPackets.Sent().clear();
  QdDailyQuestWindow::SendDailyQuestPacket();
  EXPECT_EQ(Board(), nullptr);
  ASSERT_EQ(m_kPackets.Sent().size(), 1u);
  // Accepting puts the quest number, 1D 0C for 3101, before the NPC and ends with a zero byte, so
  // the fields stand in the opposite order from the report.
  EXPECT_EQ(m_kPackets.Sent()[0], vtest::HexBytes(std::string("93 30 1D 0C 00 00 ") + kDailyNpcHex + " 00"));
}

TEST_F(DailyQuestWindowTest, AQuestNotOfferedShowsNeitherItsTextsNorTheButton) {
  Report(kHerbs, 17);
  CallBoard();
  Select(1);
  EXPECT_EQ(ItemAt(BoardList(), 1)->Text(), L"???");
  EXPECT_TRUE(ItemAt(BoardList(), 1)->GrayScale());
  EXPECT_EQ(ControlText(Board(), L"FRM_INFO_TITLE"), L"???");
  EXPECT_EQ(ItemTexts(ControlList(Board(), L"LIST_ONEDAY_QUEST_INFO")),
            (std::vector<std::wstring>{L"Come back later"}));
  EXPECT_EQ(ControlText(Board(), L"FRM_REWARD_TITLE"), L"???");
  EXPECT_FALSE(Shown(Board(), L"BTN_FUNC1"));
  // The rewards' places stay, their pictures do not show.
  EXPECT_TRUE(Shown(Board(), L"IMG_REWARD_BG0"));
  EXPECT_FALSE(Shown(Board(), L"REWARD_ITEM0"));
  m_kPackets.Sent().clear();
  // State 17 leaves nothing to ask for: the call sends no packet and, unlike a successful request,
  // keeps the board open.
  QdDailyQuestWindow::SendDailyQuestPacket();
  EXPECT_NE(Board(), nullptr);
  EXPECT_TRUE(m_kPackets.Sent().empty());
}

TEST_F(DailyQuestWindowTest, AStaleSelectionAndSurplusLinesGo) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_ONEDAY_QUEST", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  // The window starts with a record of quest 9999, which has no definition, and with five lines.
  // The call must replace the first by a quest in the list and cut the second down to three.
  ContentQuestRecords::WriteDailyQuestRecord(pkWindow, {DailyNpc(), 1, 9999});
  for (int i = 0; i < 5; ++i) ControlList(pkWindow, L"LIST_ONEDAY_QUEST")->AddItem(L"", 0);
  CallBoard();
  EXPECT_EQ(BoardList()->VGetItemCount(), 3);
  EXPECT_EQ(ContentQuestRecords::ReadDailyQuestRecord(Board()).iQuestNo, kBridge);
  EXPECT_EQ(ItemAt(BoardList(), 0)->UVInfo().Index, 3);
}

TEST_F(DailyQuestWindowTest, AnNpcWithoutDailyQuestsChangesNothing) {
  const lwGUID kStranger(Kt::GUID(std::string("11111111-2222-3333-4444-555555555555")));
  // Tried with the board closed and then open: the call neither opens it nor touches its title or
  // list.
  QdDailyQuestWindow::CallDailyQuestUI(kStranger, kBoardTitle);
  EXPECT_EQ(Board(), nullptr);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_ONEDAY_QUEST", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  pkWindow->GetControl(L"FRM_TITLE")->VSetText(L"kept");
  QdDailyQuestWindow::CallDailyQuestUI(kStranger, kBoardTitle);
  EXPECT_EQ(ControlText(pkWindow, L"FRM_TITLE"), L"kept");
  EXPECT_EQ(ControlList(pkWindow, L"LIST_ONEDAY_QUEST")->VGetItemCount(), 0);
}

// The definition's rewards grown past the eight places, for one test.
class RewardSetScope {
 public:
  // The count is remembered before the list grows. The set is initialised first because the count
  // is read through it, which depends on the order the two members are declared in. The added
  // items are numbered from 30000 up.
  explicit RewardSetScope(int32_t iExtra) : m_pkSet(SetOf()), m_uiCount(m_pkSet->kItemList.size()) {
    for (int32_t i = 0; i < iExtra; ++i) m_pkSet->kItemList.emplace_back(30000 + i, 1);
  }
  // Cuts the list back to its old length. The definition is shared by the whole program, so the
  // extra rewards would otherwise show in later tests.
  ~RewardSetScope() { m_pkSet->kItemList.resize(m_uiCount); }
  RewardSetScope(const RewardSetScope&) = delete;
  RewardSetScope& operator=(const RewardSetScope&) = delete;

 private:
  // Takes the constness off the shared definition to edit it in place. The quests must be loaded
  // and the quest must have a reward set, so the scope is created inside a test, after the set-up.
  static tagQuestRewardSet* SetOf() {
    auto* pkQuest = const_cast<QdQuestInfo*>(QdQuestMan::Instance().GetQuest(kHerbs));
    return &pkQuest->m_kReward.kRewardSet1.front();
  }
  tagQuestRewardSet* m_pkSet;
  size_t m_uiCount;
};

TEST_F(DailyQuestWindowTest, NineRewardsFillTheEightPlaces) {
  // Three rewards of its own and six added make nine, one more than the window has places.
  const RewardSetScope kNine(6);
  Report(kHerbs, 1);
  CallBoard();
  Select(1);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Shown(Board(), L"REWARD_ITEM" + std::to_wstring(i))) << i;
  std::vector<uint8_t> kBytes;
  ASSERT_TRUE(Board()->GetControl(L"REWARD_ITEM7")->GetCustomDataVector(kBytes));
  ASSERT_EQ(kBytes.size(), 24u);
  // Place 7 holds the fifth added item, since the added ones start at place 3: 30000 + 4 = 30004,
  // which is 0x7534. The ninth, 30005, has no place.
  EXPECT_EQ(std::vector<uint8_t>(kBytes.begin(), kBytes.begin() + 4), vtest::HexBytes("34 75 00 00"));
}

// The first three fields go into the notice. The others are what must follow, with 0 for a quest
// or dialog that was not opened.
struct SRouteCase {
  int32_t iType;
  uint8_t byState;
  int32_t iDialog;
  int32_t iOpenedQuest;
  int32_t iOpenedDialog;
  std::vector<int32_t> kBoxes;
};

TEST_F(DailyQuestWindowTest, DialogNoticesOpenTheNpcsDialogAndTheirMessageBoxes) {
  // Herbs is passed in each row, so the differences come from the type, state and dialog number
  // given. Type 5 opens the dialog, type 10 does nothing here, and type 13 answers 902 and 903
  // with a box each.
  const std::vector<SRouteCase> kCases = {
      {5, 3, 20, kHerbs, 20, {}},
      {7, 255, 902, kHerbs, 0, {3074}},
      {10, 1, 20, 0, 0, {}},
      {13, 3, 903, 0, 0, {700401}},
      {13, 2, 902, 0, 0, {3074}},
  };
  for (const SRouteCase& kCase : kCases) {
    SCOPED_TRACE(testing::Message() << "type " << kCase.iType << " state " << int{kCase.byState});
    // Dialog numbers and boxes pile up between rows, so both are cleared to keep one row's result
    // out of the next.
    QdQuestMan::Instance().ClearRecentQuestInfo();
    m_kReport.boxes.clear();
    RouteContentQuestDialog(DailyNpc(), kCase.byState, kHerbs, kCase.iType, kCase.iDialog);
    EXPECT_EQ(QdQuestMan::Instance().GetDialogQuestNo(), kCase.iOpenedQuest);
    EXPECT_EQ(QdQuestMan::Instance().GetDialogNo(), kCase.iOpenedDialog);
    EXPECT_EQ(m_kReport.boxes, kCase.kBoxes);
  }
}

// The quest seam and the script registrations as the installation found
// them.
class InstallScope {
 public:
  // Must be created before the installation runs, since it saves the seam and the registration
  // list as they stand at that moment.
  InstallScope() : m_kDialog(QuestSeams::Get().dailyQuestDialog), m_kScripts(ScriptRegistrationList()) {}
  // The seam and the registrations are global, so they are put back when the test ends, also when
  // an assertion leaves it early.
  ~InstallScope() {
    QuestSeams::Get().dailyQuestDialog = m_kDialog;
    SetScriptRegistrations(m_kScripts);
  }
  InstallScope(const InstallScope&) = delete;
  InstallScope& operator=(const InstallScope&) = delete;

 private:
  decltype(QuestSeams::dailyQuestDialog) m_kDialog;
  std::vector<ScriptRegistrationFn> m_kScripts;
};

// Takes the path from a raw packet through the installed seam to the box. The body has 16 + 16 + 1
// + 4 + 4 = 41 bytes and carries no quest type. 21 0C is 3105 and 86 03 is dialog 902.
TEST_F(DailyQuestWindowTest, TheQuestDialogNoticeOfAWantedQuestReachesItsMessageBox) {
  const InstallScope kScope;
  InstallContentQuest();
  // Talk object, NPC, state 3, quest 3105, dialog 902.
  Kt::Stream kPacket;
  const vtest::Bytes kBody = vtest::HexBytes(std::string("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ") +
                                             kDailyNpcHex + " 03 21 0C 00 00 86 03 00 00");
  kPacket.Push(kBody.data(), kBody.size());
  OnQuestDialog(kPacket);
  EXPECT_EQ(m_kReport.boxes, (std::vector<int32_t>{3074}));
  EXPECT_EQ(QdQuestMan::Instance().GetDialogQuestNo(), 0);
}

}  // namespace
}  // namespace contentquest
