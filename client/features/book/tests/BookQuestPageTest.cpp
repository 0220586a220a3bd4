// The book's quest page: the scenario list in its reward rows' order with
// unfinished quests hidden, the open list sorted by kind with a running
// quest once, the important groups with their progress, the details of a
// clicked quest and the switch between the lists.
#include "client/features/book/QdBookQuestDetails.h"
#include "client/features/book/QdBookQuestKinds.h"
#include "client/features/book/QdBookQuestPage.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/book/BookInstall.h"
#include "client/features/book/tests/BookInstallScope.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdResourceIcon.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_Tree.h"
#include "xui/widgets/tagListItem.h"

namespace book {
namespace {

// Builds a small invented quest world, lets the page fill real windows from it and reads the
// result back. RewardRows supplies the data tables and LoadBookQuests the quest manager's
// definitions, while the fixture's player has finished 4201 and is on 4214. The fixture's tests
// then call SetQuestPage, OnClickBookQuest or the list switch and compare texts, cells, colours
// and custom data. The two BookQuestScript tests use the installed book and the program's own
// window manager instead. The last test checks the numbers behind the open list's sorting and
// marks without any window.
constexpr const char* kQuestPageLayout =
    "<XUI><FORM ID='BK_QUEST_ROW' W='200' H='20'><BUTTON ID='BTN_QUEST' W='150' H='20'/>"
    "<FORM ID='IMG_MARK' W='20' H='20'/></FORM>"
    "<FORM ID='BK_QUEST_ITEM' W='200' H='20'/>"
    "<TREE ID='BK_QUEST_GROUP' W='200' H='20' ITEM_Y='20' ELEMENT_ID='BK_QUEST_ITEM'>"
    "<ANI_BAR ID='ANB_PERCENT' W='100' H='10'/><FORM ID='IMG_SELECT' W='100' H='20'/>"
    "<FORM ID='IMG_EX' W='10' H='10'/></TREE>"
    "<FORM ID='BK_QUEST_COMMENT' W='180' H='10'/>"
    "<FORM ID='FRM_BOOK_QUEST_TEST' W='600' H='400'><FORM ID='FRM_QUEST' W='600' H='400'>"
    "<LIST ID='LST_QUEST' W='200' H='300' ELEMENT_ID='BK_QUEST_ROW'/>"
    "<LIST ID='LST_IMPORTANCE_QUEST' W='200' H='300' ELEMENT_ID='BK_QUEST_GROUP'/>"
    "<ICON ID='ICN_NPC' W='40' H='40'/><LIST ID='LST_QUEST_COMMENT' W='180' H='100' ELEMENT_ID='BK_QUEST_COMMENT'/>"
    "<FORM ID='IMG_RIGHT_PAGE' W='300' H='400'><FORM ID='FRM_START_NPC' W='100' H='20'/>"
    "<BUTTON ID='BTN_REMOTE_ACCEPT' W='40' H='20'/></FORM></FORM></FORM></XUI>";

// Scenario quests (type 2): 4201 sorts last, 4202 and 4204 share the first
// sorting value, 4203 is for no class. Then one quest of each listed kind.
constexpr int32_t kLastScenario = 4201;
constexpr int32_t kFirstScenario = 4202;
constexpr int32_t kClasslessScenario = 4203;
constexpr int32_t kTiedScenario = 4204;
constexpr int32_t kEpisode = 4210;   // type 4
constexpr int32_t kDaily = 4211;     // type 5, its own book mark 20
constexpr int32_t kVillage = 4212;   // type 21
constexpr int32_t kWeekly = 4213;    // type 15
constexpr int32_t kRunning = 4214;   // type 1, taken by the player
// Body text of the INFO dialog that LoadBookQuests writes for 4201 alone; its words come from the
// fixture's text lookup.
constexpr int32_t kSummaryText = 6001;
// The start NPCs of 4201 (its name carries a label in brackets, its actor
// an icon) and of 4202 (neither).
constexpr const char* kElderGuid = "01234567-89AB-CDEF-0123-456789ABCDEF";
constexpr const char* kHermitGuid = "11234567-89AB-CDEF-0123-456789ABCDEF";
// Name numbers in the string table. The elder's number is also expected back as the key of the
// portrait's icon.
constexpr int32_t kElderName = 3201;
constexpr int32_t kHermitName = 3202;

// What varies between the test quests. RewardRows spreads these values over the columns of a
// reward row, and a sorting value other than 0 is given only to the quests of type 2.
struct SQuestRow {
  int32_t iQuestNo;
  int32_t iType;
  int32_t iOrder;
  bool bAnyClass;
  uint8_t byRemoteAccept;
};

// 4203 has the lowest sorting value, 5, so it would head the scenario list if its class column
// were ignored. Titles and quest definitions are made from these same rows, so a quest added here
// gets a definition and a title too, and the expected lists have to follow.
const SQuestRow kQuestRows[] = {
    {kLastScenario, 2, 30, true, 1}, {kFirstScenario, 2, 10, true, 0}, {kClasslessScenario, 2, 5, false, 0},
    {kTiedScenario, 2, 10, true, 0}, {kEpisode, 4, 0, true, 0},        {kDaily, 5, 0, true, 0},
    {kVillage, 21, 0, true, 0},         {kWeekly, 15, 0, true, 0},        {kRunning, 1, 0, true, 0}};

// Keeps title numbers apart from the other text numbers: 4201 gets title text 904201. The fixture
// sets that text to the quest's own number, so a row that reads "4201" proves the title was looked
// up through the reward row.
constexpr int32_t TitleOf(int32_t iQuestNo) { return 900000 + iQuestNo; }

// Makes the two tables these tests read, quest rewards and strings, for Fill to put into the data
// manager. The NPC names belong in the string table, while titles and labels come from the lookup
// behind g_pkTT, so a name set in the wrong place would not be found.
DefTables RewardRows() {
  DefTables kSlots;
  for (const SQuestRow& kQuest : kQuestRows) {
    tagTblDefQuestReward kRow;
    kRow.f2 = kQuest.iOrder;
    kRow.f4[1] = kQuest.iType;
    // With -1 in the first class column a quest is listed for this player, who has no class set;
    // with 0, as for 4203, it is missing from the scenario list and from the open list.
    kRow.f20[0] = kQuest.bAnyClass ? -1 : 0;
    kRow.f25[2] = TitleOf(kQuest.iQuestNo);
    kRow.f35 = kQuest.byRemoteAccept;
    tabletest::At<tablepos::kDefQuestReward>(kSlots).emplace(tagTBL_KEY<int>(kQuest.iQuestNo), kRow);
  }
  for (const auto& [iNo, pcName] : {std::pair{kElderName, L"Old Mara [Village Elder]"}, std::pair{kHermitName, L"Hermit"}}) {
    tagTblDefStrings kName;
    kName.textNo = iNo;
    kName.text = pcName;
    kSlots.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(iNo)] = kName;
  }
  return kSlots;
}

// Text that yields no root element returns false before the quest manager is touched. The document
// lives only for this call. One root element is passed at a time, and the manager tells quests,
// groups and markers apart by it.
bool ParseInto(const std::string& kXml) {
  TiXmlDocument kDocument;
  kDocument.Parse(kXml.c_str());
  return kDocument.RootElement() != nullptr && QdQuestMan::Instance().ParseXml(kDocument.RootElement());
}

// The quest manager keeps definitions, groups and marks for the program's
// life, so they are read once.
void LoadBookQuests() {
  // Survives from test to test, so the fixture's SetUp and the notice test can both call this in
  // whatever order they run.
  static bool s_bLoaded = false;
  if (s_bLoaded) return;
  for (const SQuestRow& kQuest : kQuestRows) {
    // Only the two quests the start NPC test clicks get a client; the GUIDs must match those that
    // test gives its placed NPCs.
    const std::string kClient = kQuest.iQuestNo == kLastScenario    ? kElderGuid
                                : kQuest.iQuestNo == kFirstScenario ? kHermitGuid
                                                                    : "";
    // A quest without a client gets no CLIENTS element at all, rather than one holding an empty
    // GUID.
    const std::string kClients =
        kClient.empty() ? "" : "<CLIENTS><CLIENT EVENTNO='1'>" + kClient + "</CLIENT></CLIENTS>";
    // The summary sits in the INFO dialog with number 20; clicking 4201 is expected to turn its
    // body into the one comment line.
    const std::string kDialog = kQuest.iQuestNo == kLastScenario
                                    ? "<DIALOGS><DIALOG ID='20' TYPE='INFO'><BODY TEXT='" +
                                          std::to_string(kSummaryText) + "'/></DIALOG></DIALOGS>"
                                    : "";
    ASSERT_TRUE(ParseInto("<QUEST><ID>" + std::to_string(kQuest.iQuestNo) + "</ID>" + kClients + kDialog + "</QUEST>"))
        << kQuest.iQuestNo;
  }
  // Three cases of progress: group 1 mixes a running, a finished and an untouched quest, group 2
  // has none, and group 3 has just the finished one. Group 1 names 4214 first on purpose, since
  // its rows are expected in the order 4201, 4210, 4214.
  ASSERT_TRUE(ParseInto("<IMPORTANCE_QUEST><QUEST_GROUP ID='1' TEXT_NO='7001'><QUEST NO='4214'/><QUEST NO='4201'/>"
                        "<QUEST NO='4210'/></QUEST_GROUP><QUEST_GROUP ID='2' TEXT_NO='7002'/>"
                        "<QUEST_GROUP ID='3' TEXT_NO='7003'><QUEST NO='4201'/></QUEST_GROUP></IMPORTANCE_QUEST>"));
  // Gives the daily quest a mark of its own. Its type 5 makes kind 68, whose usual cell is 5, so
  // cell 20 in the open list can only come from here.
  ASSERT_TRUE(ParseInto("<CUSTOM_QUEST_MARKER><CQM QUEST_ID='4211' BOOK_ICON_IDX='20'/></CUSTOM_QUEST_MARKER>"));
  // Set last: a failed ASSERT above returns early and leaves the flag false, so the next caller
  // tries again instead of running on half the data.
  s_bLoaded = true;
}

// A player unit whose quest log the tests can fill directly. The page reaches the same log through
// the pilot and GetMyQuest, so whatever is added to quests shows at the next SetQuestPage.
class QuestPlayer : public FakeUnit {
 public:
  QuestPlayer() : FakeUnit(UT_PLAYER, L"Hero") {}
  const QdMyQuest* GetMyQuest() const override { return &quests; }
  mutable QdMyQuest quests;
};

// One line of LST_QUEST as a user and a click handler see it: the button's text, the quest number
// in its custom data and the picture cell of its mark.
struct SRow {
  std::wstring kText;
  int32_t iQuestNo;
  int32_t iCell;
};

// Sets up tables, quests, windows, texts and player before each test. The page finds most of these
// through globals and singletons, so whatever SetUp points at a member of the fixture must be put
// back before the fixture is destroyed.
class BookQuestPageTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), RewardRows()));
    // An ASSERT inside LoadBookQuests leaves only that function; this wrapper makes the failure
    // end SetUp as well.
    ASSERT_NO_FATAL_FAILURE(LoadBookQuests());
    ASSERT_TRUE(Load(kQuestPageLayout));
    XUI::CXUI_Wnd* pkBook = manager->Activate(L"FRM_BOOK_QUEST_TEST", false, L"");
    ASSERT_NE(pkBook, nullptr);
    m_pkPage = pkBook->GetControl(L"FRM_QUEST");
    ASSERT_NE(m_pkPage, nullptr);
    for (const SQuestRow& kQuest : kQuestRows) m_kTexts.SetText(TitleOf(kQuest.iQuestNo), std::to_wstring(kQuest.iQuestNo));
    // The labels are split so that joined pieces show which texts were used: 40072 and 20008 give
    // "[ing]", 40073 and 401029 give "<done>", 40073 and 401031 give "<all>". Text 3066 is what an
    // unfinished scenario quest shows in place of its title.
    const std::vector<std::pair<int32_t, std::wstring>> kWords = {
        {3066, L"???"},  {40072, L"["},      {40073, L"<"},      {20008, L"ing]"},  {401029, L"done>"},
        {401031, L"all>"}, {7001, L"Road"},  {7002, L"Empty"},   {7003, L"First"}, {kSummaryText, L"Find the well"}};
    for (const auto& [iNo, kText] : kWords) m_kTexts.SetText(iNo, kText);
    g_pkTT = &m_kTexts;
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // 4201 is finished and 4214 is taken; the other quests stay untouched. The expected lists,
    // marks and group counts rest on this split.
    m_kPlayer.quests.AddEndQuest(kLastScenario, L"test");
    const tagUserQuestState kTaken(kRunning, 3);
    ASSERT_NE(m_kPlayer.quests.AddIngQuest(&kTaken, 1), nullptr);
  }
  // googletest runs this even when SetUp stopped at an ASSERT. The tables, NPCs and icons are
  // emptied because later tests share those singletons; the quest manager keeps its data, matching
  // the load-once flag.
  void TearDown() override {
    IPilotRegistry::SetCurrent(m_pkSavedRegistry);
    g_pkTT = m_pkSavedTexts;
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdWorldNpcMgr>::Instance() = QdWorldNpcMgr();
    QdResourceIcon::Instance().Clear();
    XuiTest::TearDown();
  }

  // Stays -1 when the button holds no data, which differs from the 0 carried by a hidden scenario
  // quest.
  static int32_t QuestNoOf(XUI::tagListItem* pkItem) {
    int32_t iQuestNo = -1;
    pkItem->pWnd->GetControl(L"BTN_QUEST")->CopyCustomDataTo(&iQuestNo, sizeof(iQuestNo));
    return iQuestNo;
  }
  // Casting to a reference makes a control of another class throw, so the test fails there instead
  // of going on with a null list.
  XUI::CXUI_List& List(const wchar_t* pwcId) { return dynamic_cast<XUI::CXUI_List&>(*m_pkPage->GetControl(pwcId)); }

  // Walks the list in display order, so comparing the result checks sorting as well as content.
  std::vector<SRow> QuestRows() {
    std::vector<SRow> kRows;
    XUI::CXUI_List& kList = List(L"LST_QUEST");
    for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
      XUI::CXUI_Wnd* pkButton = pkItem->pWnd->GetControl(L"BTN_QUEST");
      int32_t iQuestNo = -1;
      pkButton->CopyCustomDataTo(&iQuestNo, sizeof(iQuestNo));
      kRows.push_back({pkButton->Text(), iQuestNo, pkItem->pWnd->GetControl(L"IMG_MARK")->UVInfo().Index});
    }
    return kRows;
  }

  XUI::CXUI_Wnd* m_pkPage = nullptr;
  QdTextLookup m_kTexts;
  // Saved by the initializer, before SetUp replaces g_pkTT. TearDown therefore has the right
  // pointer even if SetUp stops early; the same holds for the saved registry below.
  QdTextLookup* m_pkSavedTexts = g_pkTT;
  QuestPlayer m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  IPilotRegistry* m_pkSavedRegistry = IPilotRegistry::GetCurrent();
};

// The size check returns from this helper on a mismatch, so the loop cannot index past the shorter
// vector. The streamed k names the row that differs.
void ExpectRows(const std::vector<SRow>& kActual, const std::vector<SRow>& kExpected) {
  ASSERT_EQ(kActual.size(), kExpected.size());
  for (size_t k = 0; k < kExpected.size(); ++k) {
    EXPECT_EQ(kActual[k].kText, kExpected[k].kText) << k;
    EXPECT_EQ(kActual[k].iQuestNo, kExpected[k].iQuestNo) << k;
    EXPECT_EQ(kActual[k].iCell, kExpected[k].iCell) << k;
  }
}

// Sorting values 10, 10 and 30 put 4202 and 4204 ahead of 4201. The two unfinished ones carry
// number 0 and mark cell 1, the finished one its real number and cell 2.
TEST_F(BookQuestPageTest, TheScenarioListFollowsTheRewardOrderAndHidesUnfinishedQuests) {
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kScenarioMode);
  // Equal sorting values keep the quest numbers' order; the classless quest
  // is left out; only the completed one names itself.
  ExpectRows(QuestRows(), {{L"???", 0, 1}, {L"???", 0, 1}, {L"4201", kLastScenario, 2}});
}

// The order follows the sort groups tested in BookQuestKinds: type 2 is kind 65, group 1; type 15
// is kind 129, group 2; then come the daily quest in group 3, the village quest in 4 and the
// episode in 5. The running quest is last with cell 10, the values of kind 3 in group 6, although
// its type 1 alone gives kind 1. The finished 4201 is not listed.
TEST_F(BookQuestPageTest, TheOpenListSortsByKindAndListsARunningQuestOnce) {
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kOpenMode);
  ExpectRows(QuestRows(), {{L"4202", kFirstScenario, 3},
                           {L"4204", kTiedScenario, 3},
                           {L"4213", kWeekly, 12},
                           {L"4211", kDaily, 20},
                           {L"4212", kVillage, 16},
                           {L"4210", kEpisode, 7},
                           {L"4214", kRunning, 10}});
}

TEST_F(BookQuestPageTest, ANegativeModeLeavesThePageAlone) {
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kOpenMode);
  XUI::CXUI_Wnd* pkStartNpc = m_pkPage->GetControl(L"IMG_RIGHT_PAGE")->GetControl(L"FRM_START_NPC");
  // Text and portrait are set by hand so that a page reset would show. The scenario call at the
  // end clears both, which proves that the negative mode skipped a step the other modes take.
  pkStartNpc->VSetText(L"Kept");
  m_pkPage->GetControl(L"ICN_NPC")->VVisible(true);
  QdBookQuestPage::SetQuestPage(m_pkPage, -1);
  EXPECT_EQ(QuestRows().size(), 7u);
  EXPECT_EQ(pkStartNpc->Text(), L"Kept");
  EXPECT_TRUE(m_pkPage->GetControl(L"ICN_NPC")->VIsVisible());
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kScenarioMode);
  EXPECT_EQ(pkStartNpc->Text(), L"");
  EXPECT_FALSE(m_pkPage->GetControl(L"ICN_NPC")->VIsVisible());
}

TEST_F(BookQuestPageTest, TheImportantGroupsShowTheirQuestsAndProgress) {
  XUI::CXUI_List& kGroups = List(L"LST_IMPORTANCE_QUEST");
  // Starts with more rows than there are groups: five rows must shrink to three, so a refill
  // neither appends to old rows nor leaves spare ones.
  for (int k = 0; k < 5; ++k) kGroups.AddItem(L"", 0);
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kScenarioMode);
  ASSERT_EQ(kGroups.VGetItemCount(), 3);
  struct SGroup {
    std::wstring kTitle;
    int32_t iNow;
    int32_t iMax;
    std::wstring kBar;
    std::vector<std::wstring> kItems;
  };
  // Only finished quests count as progress, so "Road" stands at 1 of 3 while 4214 is still
  // running. The empty group shows a plain "0/0" without the colour tag, and no "<all>" although 0
  // of 0 are done.
  const SGroup kExpected[] = {
      {L"Road[ing]", 1, 3, L"1{C=0xFFFFFFFF/}/3", {L"4201<done>", L"4210", L"4214[ing]"}},
      {L"Empty", 0, 0, L"0/0", {}},
      {L"First<all>", 1, 1, L"1{C=0xFFFFFFFF/}/1", {L"4201<done>"}}};
  XUI::tagListItem* pkRow = kGroups.FirstItem();
  for (const SGroup& kGroup : kExpected) {
    auto& kTree = dynamic_cast<XUI::CXUI_Tree&>(*pkRow->pWnd);
    auto& kBar = dynamic_cast<XUI::CXUI_AniBar&>(*kTree.GetControl(L"ANB_PERCENT"));
    EXPECT_EQ(kTree.GetControl(L"IMG_SELECT")->Text(), kGroup.kTitle);
    EXPECT_EQ(kBar.Now(), kGroup.iNow) << kGroup.kTitle;
    EXPECT_EQ(kBar.Max(), kGroup.iMax) << kGroup.kTitle;
    EXPECT_EQ(kBar.Text(), kGroup.kBar);
    std::vector<std::wstring> kItems;
    for (XUI::tagListItem* pkItem = kTree.FirstItem(); pkItem != nullptr; pkItem = kTree.NextItem(pkItem)) {
      kItems.push_back(pkItem->pWnd->Text());
      // 4210 is neither finished nor taken, so it alone is expected grey and in the idle colour.
      const bool bIdle = pkItem->pWnd->Text() == L"4210";
      EXPECT_EQ(pkItem->pWnd->GrayScale(), bIdle) << pkItem->pWnd->Text();
      EXPECT_EQ(pkItem->pWnd->FontColor(), bIdle ? QdBookQuestPage::kIdleColor : QdBookQuestPage::kActiveColor);
    }
    EXPECT_EQ(kItems, kGroup.kItems);
    pkRow = kGroups.NextItem(pkRow);
  }
}

TEST_F(BookQuestPageTest, AClickedQuestFillsTheRightPage) {
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kScenarioMode);
  XUI::CXUI_List& kList = List(L"LST_QUEST");
  XUI::CXUI_Wnd* pkRight = m_pkPage->GetControl(L"IMG_RIGHT_PAGE");
  XUI::CXUI_Wnd* pkAccept = pkRight->GetControl(L"BTN_REMOTE_ACCEPT");
  // Hidden beforehand, so that its being visible after the second click must come from 4201's
  // remote accept value of 1.
  pkAccept->VVisible(false);
  // A hidden scenario quest carries no number: only drawn again.
  QdBookQuestDetails::OnClickBookQuest(kList.FirstItem()->pWnd->GetControl(L"BTN_QUEST"));
  EXPECT_EQ(m_pkPage->GetCustomDataSize(), 0u);
  EXPECT_EQ(pkRight->Text(), L"");
  EXPECT_EQ(List(L"LST_QUEST_COMMENT").VGetItemCount(), 0);

  // The third row is 4201, behind the two hidden quests with the sorting value 10.
  XUI::tagListItem* pkLast = kList.NextItem(kList.NextItem(kList.FirstItem()));
  // Shown beforehand for the opposite reason: no NPC has been placed in this test, so the click
  // has to hide the portrait and leave the start line empty.
  m_pkPage->GetControl(L"ICN_NPC")->VVisible(true);
  QdBookQuestDetails::OnClickBookQuest(pkLast->pWnd->GetControl(L"BTN_QUEST"));
  int32_t iShown = 0;
  // The quest number is stored on the page and on the right page; both are checked, since they are
  // separate windows with their own data.
  ASSERT_TRUE(m_pkPage->CopyCustomDataTo(&iShown, sizeof(iShown)));
  EXPECT_EQ(iShown, kLastScenario);
  int32_t iRight = 0;
  ASSERT_TRUE(pkRight->CopyCustomDataTo(&iRight, sizeof(iRight)));
  EXPECT_EQ(iRight, kLastScenario);
  EXPECT_EQ(pkRight->Text(), L"4201");
  XUI::CXUI_List& kComment = List(L"LST_QUEST_COMMENT");
  ASSERT_EQ(kComment.VGetItemCount(), 1);
  EXPECT_EQ(kComment.FirstItem()->pWnd->Text(), L"Find the well");
  EXPECT_TRUE(pkAccept->VIsVisible());
  EXPECT_FALSE(m_pkPage->GetControl(L"ICN_NPC")->VIsVisible());
  EXPECT_EQ(pkRight->GetControl(L"FRM_START_NPC")->Text(), L"");
}

// The first start NPC as the world map places it: its portrait when its
// actor has an icon, and the line of text 3078 with the label its name
// carries in brackets; a name without one gives an empty line.
TEST_F(BookQuestPageTest, AClickedQuestShowsItsStartNpc) {
  // A click gets from quest to portrait in steps: the quest's client GUID finds the placed NPC,
  // the NPC's actor finds the icon, and its name number finds the string with the label in
  // brackets.
  QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
  for (const auto& [pcGuid, iName, pcActor] : {std::tuple{kElderGuid, kElderName, "npc_elder"},
                                               std::tuple{kHermitGuid, kHermitName, "npc_hermit"}}) {
    tagNpcPlacement kNpc;
    kNpc.iNameNo = iName;
    kNpc.kGuid.Set(std::string(pcGuid));
    kNpc.kActorID = pcActor;
    ASSERT_TRUE(kNpcs.AddNpc(kNpc));
  }
  ASSERT_TRUE(kNpcs.AddWorld("w_quest_town", 12));
  // Ties the actor to an icon name; the parsed XML then ties that name to cell 3 of an image. The
  // hermit's actor is left out here, which is what hides his portrait.
  QdResourceIcon::Instance().RegistObjectIcon(L"npc_elder", L"npc_elder.xml", L"ICON_ELDER");
  TiXmlDocument kIcons;
  kIcons.Parse("<RESOURCE_ICON><IMG_LIST><IMG ID='NPCS' MAX_X='4' MAX_Y='2'>npcs.dds</IMG></IMG_LIST>"
               "<ICON ID='ICON_ELDER' IMG_ID='NPCS' IDX='3'/></RESOURCE_ICON>");
  ASSERT_TRUE(QdResourceIcon::Instance().ParseXml(kIcons.FirstChild()));
  m_kTexts.SetText(3078, L"Start: ");
  // Unfinished, 4202 would carry number 0 and a click on it could not reach the hermit. Finishing
  // it before SetQuestPage gives its row the real number.
  m_kPlayer.quests.AddEndQuest(kFirstScenario, L"test");
  QdBookQuestPage::SetQuestPage(m_pkPage, QdBookQuestPage::kScenarioMode);
  XUI::CXUI_List& kList = List(L"LST_QUEST");
  XUI::CXUI_Wnd* pkPortrait = m_pkPage->GetControl(L"ICN_NPC");
  XUI::CXUI_Wnd* pkStartNpc = m_pkPage->GetControl(L"IMG_RIGHT_PAGE")->GetControl(L"FRM_START_NPC");

  QdBookQuestDetails::OnClickBookQuest(kList.NextItem(kList.NextItem(kList.FirstItem()))->pWnd->GetControl(L"BTN_QUEST"));
  EXPECT_TRUE(pkPortrait->VIsVisible());
  const uint32_t uiKey = dynamic_cast<XUI::CXUI_Icon*>(pkPortrait)->IconInfo().key;
  EXPECT_EQ(uiKey, static_cast<uint32_t>(kElderName));
  EXPECT_EQ(pkStartNpc->Text(), L"Start: Village Elder");

  // Looks the row up by quest number and starts again from the list's head after the first click,
  // instead of relying on a row pointer or position from before it.
  XUI::tagListItem* pkFirst = kList.FirstItem();
  while (pkFirst != nullptr && QuestNoOf(pkFirst) != kFirstScenario) pkFirst = kList.NextItem(pkFirst);
  ASSERT_NE(pkFirst, nullptr);
  QdBookQuestDetails::OnClickBookQuest(pkFirst->pWnd->GetControl(L"BTN_QUEST"));
  EXPECT_FALSE(pkPortrait->VIsVisible()) << "the hermit's actor has no icon";
  // The previous click left "Start: Village Elder" here, so the empty text shows that a name
  // without brackets clears the line.
  EXPECT_EQ(pkStartNpc->Text(), L"");
}

TEST_F(BookQuestPageTest, TheSwitchShowsExactlyOneList) {
  XUI::CXUI_Wnd* pkQuests = m_pkPage->GetControl(L"LST_QUEST");
  XUI::CXUI_Wnd* pkImportant = m_pkPage->GetControl(L"LST_IMPORTANCE_QUEST");
  // Both lists start visible, a state the switch itself never leaves behind: the first call
  // settles on the groups and the second goes back to the quests.
  pkQuests->VVisible(true);
  pkImportant->VVisible(true);
  QdBookQuestPage::OnClickQuestListTypeChange(m_pkPage);
  EXPECT_FALSE(pkQuests->VVisibleFlag());
  EXPECT_TRUE(pkImportant->VVisibleFlag());
  QdBookQuestPage::OnClickQuestListTypeChange(m_pkPage);
  EXPECT_TRUE(pkQuests->VVisibleFlag());
  EXPECT_FALSE(pkImportant->VVisibleFlag());
}

// The switch as the book's installed script function.
TEST(BookQuestScript, TheInstalledSwitchTurnsTheLists) {
  // Declared first so that it is destroyed last, after the calls below have used what InstallBook
  // put in place.
  BookInstallScope kInstall;
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::Globals().manager = &kManager;
  ASSERT_TRUE(kManager.Reader().ParseText(
      "<XUI><FORM ID='FRM_BOOK_QUEST_SWITCH_TEST' W='400' H='400'><LIST ID='LST_QUEST' W='200' H='300'/>"
      "<LIST ID='LST_IMPORTANCE_QUEST' W='200' H='300'/></FORM></XUI>"));
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  InstallBook();
  ASSERT_TRUE(QdScripting::Init());
  XUI::CXUI_Wnd* pkPage = kManager.Activate(L"FRM_BOOK_QUEST_SWITCH_TEST", false, L"");
  ASSERT_NE(pkPage, nullptr);
  pkPage->GetControl(L"LST_QUEST")->VVisible(true);
  pkPage->GetControl(L"LST_IMPORTANCE_QUEST")->VVisible(false);
  // Calls the switch by its script name with a window found by GetUIWnd, so the test covers the
  // registration and the passing of the window as well as the switch itself.
  QdScripting::DoString("OnClickQuestListTypeChange(GetUIWnd('FRM_BOOK_QUEST_SWITCH_TEST'))", EScriptSource::Literal);
  EXPECT_FALSE(pkPage->GetControl(L"LST_QUEST")->VVisibleFlag());
  EXPECT_TRUE(pkPage->GetControl(L"LST_IMPORTANCE_QUEST")->VVisibleFlag());
  QdScripting::Terminate();
  kManager.CloseAll();
  kManager.VDisplay();
}

// The new-quest notice's detail link opens the book and shows its quest
// through the details the book installs, whatever script the row's button
// carries.
TEST(BookQuestScript, TheNoticesDetailLinkShowsItsQuestOnTheRightPage) {
  BookInstallScope kInstall;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), RewardRows()));
  ASSERT_NO_FATAL_FAILURE(LoadBookQuests());
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::Globals().manager = &kManager;
  ASSERT_TRUE(kManager.Reader().ParseText(
      "<XUI><FORM ID='FRM_BOOK_LINK_NOTICE' W='100' H='50'><BUTTON ID='BTN_DETAIL' W='10' H='10'/></FORM>"
      "<FORM ID='BK_LINK_ROW' W='200' H='20'><BUTTON ID='BTN_QUEST' W='150' H='20'/></FORM>"
      "<FORM ID='FRM_BOOK_LINK_TEST' W='600' H='400'><CHECK_BUTTON ID='CBTN_TAB3' W='5' H='5'/>"
      "<FORM ID='FRM_PAGE2' W='600' H='400'><BUTTON ID='BTN_QUEST_TYPE_CHANGE1' W='10' H='10'/>"
      "<LIST ID='LST_QUEST' W='200' H='60' ELEMENT_ID='BK_LINK_ROW'/>"
      "<FORM ID='IMG_RIGHT_PAGE' W='300' H='400'/></FORM></FORM></XUI>"));
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  InstallBook();
  ASSERT_TRUE(QdScripting::Init());
  QdScripting::DoString("function OpenBookPage(n) return GetUIWnd('FRM_BOOK_LINK_TEST') end "
                        "function OnClickQuestViewListChange(w) end",
                        EScriptSource::Literal);
  XUI::CXUI_Wnd* pkBook = kManager.Activate(L"FRM_BOOK_LINK_TEST", false, L"");
  ASSERT_NE(pkBook, nullptr);
  XUI::CXUI_Wnd* pkPage = pkBook->GetControl(L"FRM_PAGE2");
  auto& kList = dynamic_cast<XUI::CXUI_List&>(*pkPage->GetControl(L"LST_QUEST"));
  // The rows get titles unlike those in the tables. "Old road" on the right page therefore shows
  // that the text came from the row's button.
  for (const auto& [iQuestNo, pcText] : {std::pair{kFirstScenario, L"Hermit's way"}, std::pair{kLastScenario, L"Old road"}}) {
    XUI::tagListItem* pkItem = kList.AddItem(L"", 0);
    ASSERT_NE(pkItem, nullptr);
    XUI::CXUI_Wnd* pkButton = pkItem->pWnd->GetControl(L"BTN_QUEST");
    pkButton->SetCustomData(&iQuestNo, sizeof(iQuestNo));
    pkButton->VSetText(pcText);
  }
  XUI::CXUI_Wnd* pkNotice = kManager.Activate(L"FRM_BOOK_LINK_NOTICE", false, L"");
  ASSERT_NE(pkNotice, nullptr);
  XUI::CXUI_Wnd* pkDetail = pkNotice->GetControl(L"BTN_DETAIL");
  // The link knows its quest only by this number on the detail button; it has to match the number
  // on one of the rows.
  pkDetail->SetCustomData(&kLastScenario, sizeof(kLastScenario));

  NewQuestNoticeGlobals::OnClickDetailQuestView(lwUIWnd(pkDetail));
  int32_t iShown = 0;
  EXPECT_TRUE(pkPage->CopyCustomDataTo(&iShown, sizeof(iShown)));
  EXPECT_EQ(iShown, kLastScenario);
  XUI::CXUI_Wnd* pkRight = pkPage->GetControl(L"IMG_RIGHT_PAGE");
  int32_t iRight = 0;
  EXPECT_TRUE(pkRight->CopyCustomDataTo(&iRight, sizeof(iRight)));
  EXPECT_EQ(iRight, kLastScenario);
  EXPECT_EQ(pkRight->Text(), L"Old road");
  // 4201 is the second row, so bringing it to the top scrolls by the 20 pixels of the row before
  // it.
  EXPECT_EQ(kList.GetScrollValue(), 20) << "one row of 20 pixels above it";
  QdScripting::Terminate();
  kManager.CloseAll();
  kManager.VDisplay();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

// Follows a quest from type to kind byte and from kind to sort group and mark cell. Type 2, for
// example, gives kind 65, which sorts in group 1 and shows cell 3, as the scenario quests do in
// the open list.
TEST(BookQuestKinds, KindsGroupsAndMarkCells) {
  struct SType {
    int32_t iType;
    uint8_t byKind;
  };
  for (const SType& kCase : {SType{2, 65}, {4, 33}, {5, 68}, {7, 68}, {10, 68}, {11, 68}, {101, 68}, {8, 132},
                             {9, 132}, {15, 129}, {21, 145}, {24, 145}, {25, 145}, {1, 1}, {3, 1}, {102, 1}})
    EXPECT_EQ(QdBookQuestKinds::OpenQuestKind(kCase.iType), kCase.byKind) << kCase.iType;
  struct SKind {
    uint8_t byKind;
    int32_t iGroup;
    int32_t iCell;
  };
  // Group and cell are separate results: kinds 34 and 145 share group 4 but show cells 8 and 16.
  // The values 0 and 255 check the ends of the byte, which give group 4 and cell 11.
  for (const SKind& kCase : {SKind{65, 1, 3}, {129, 2, 12}, {68, 3, 5}, {33, 5, 7}, {3, 6, 10}, {4, 7, 11},
                             {1, 4, 1}, {17, 4, 9}, {34, 4, 8}, {66, 4, 4}, {240, 4, 2}, {72, 4, 6}, {130, 4, 13},
                             {132, 4, 14}, {136, 4, 15}, {145, 4, 16}, {146, 4, 17}, {0, 4, 11}, {255, 4, 11}}) {
    EXPECT_EQ(QdBookQuestKinds::SortGroup(kCase.byKind), kCase.iGroup) << int(kCase.byKind);
    EXPECT_EQ(QdBookQuestKinds::MarkCell(kCase.byKind), kCase.iCell) << int(kCase.byKind);
  }
}

}  // namespace
}  // namespace book
