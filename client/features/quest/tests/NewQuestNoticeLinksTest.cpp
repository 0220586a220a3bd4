// The new-quest list's ways out: the detail button's quest opened in the
// book, and the tooltip of an item's map icon; and the tooltip of a reward's
// level, which the quest windows share.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestSeams.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// The windows of both ends of the link: the notice with its detail button and map icon, and the
// book with its quest list. The list is 50 high and its items 25, so two fit at a time and a later
// quest has to be scrolled to. The script on BTN_QUEST is there to reveal a simulated click.
constexpr const char* kNoticeLinksLayout = R"(<XUI>
  <FORM ID="SFRM_NFY_LINKS" W="200" H="100">
    <BUTTON ID="BTN_DETAIL" W="40" H="20"/>
    <FORM ID="ICON_NEAR_QUEST" X="40" Y="30" W="20" H="20"/>
  </FORM>
  <FORM ID="FRM_LINKS_BOOK" W="300" H="300">
    <CHECK_BUTTON ID="CBTN_TAB3" W="5" H="5"/>
    <FORM ID="FRM_PAGE2" W="300" H="300">
      <BUTTON ID="BTN_QUEST_TYPE_CHANGE1" W="10" H="10"/>
      <LIST ID="LST_QUEST" W="200" H="50" ELEMENT_ID="LINKS_BOOK_ITEM"/>
    </FORM>
  </FORM>
  <FORM ID="TOOLTIP2" W="230" H="40"/>
  <FORM ID="SFRM_REWARD_LEVEL" X="70" Y="50" W="20" H="20"/>
  <FORM ID="LINKS_BOOK_ITEM" W="200" H="25">
    <BUTTON ID="BTN_QUEST" W="100" H="20"><SCRIPT ID="ON_L_BTN_UP">ShowBookQuest()</SCRIPT></BUTTON>
  </FORM>
</XUI>)";

// Runs the notice's functions against the program's window manager and a script state in which
// each test defines the book's functions itself. The manager, the texts and the details seam are
// global, so SetUp saves what it replaces and TearDown puts it back.
class NewQuestNoticeLinksTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    // Lists make their items through the current manager.
    m_pkSavedManager = XUI::Globals().manager;
    XUI::Globals().manager = &Windows();
    ASSERT_TRUE(Windows().Reader().ParseText(kNoticeLinksLayout));
    InstallUIScriptLibrary();
    ScriptFixture::SetUp();
    xuitest::ScriptRuns().clear();
    m_pkSavedTexts = g_pkTT;
    g_pkTT = &m_kTexts;
    m_kSavedDetails = QuestSeams::Get().bookQuestDetails;
    // Notes the button in place of showing its details, so a test can tell which quest was asked
    // for and how often.
    QuestSeams::Get().bookQuestDetails = [this](XUI::CXUI_Wnd* pkButton) { m_kDetailed.push_back(pkButton); };
  }
  void TearDown() override {
    // The replacement holds a pointer to this fixture and must not outlive it.
    QuestSeams::Get().bookQuestDetails = m_kSavedDetails;
    g_pkTT = m_pkSavedTexts;
    xuitest::ScriptRuns().clear();
    // The windows are closed and a display pass is run while this manager is still the current
    // one.
    Windows().CloseAll();
    Windows().VDisplay();
    XUI::Globals().manager = m_pkSavedManager;
    ScriptFixture::TearDown();
  }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }
  // The detail button of an open list window, naming the quest.
  static lwUIWnd DetailButton(int32_t iQuestNo) {
    // Opens the notice if need be and returns an empty handle if the window or its button is
    // missing.
    XUI::CXUI_Wnd* pkWnd = Windows().Activate(L"SFRM_NFY_LINKS", false, L"");
    XUI::CXUI_Wnd* pkDetail = pkWnd != nullptr ? pkWnd->GetControl(L"BTN_DETAIL") : nullptr;
    if (pkDetail != nullptr) pkDetail->SetCustomData(&iQuestNo, sizeof(iQuestNo));
    return lwUIWnd(pkDetail);
  }
  // The book's quest list, one item a quest.
  static XUI::CXUI_List* BookList(std::initializer_list<int32_t> kQuests) {
    XUI::CXUI_Wnd* pkBook = Windows().Activate(L"FRM_LINKS_BOOK", false, L"");
    auto* pkList = pkBook != nullptr
                       ? dynamic_cast<XUI::CXUI_List*>(pkBook->GetControl(L"FRM_PAGE2")->GetControl(L"LST_QUEST"))
                       : nullptr;
    if (pkList == nullptr) return nullptr;
    // Starts from an empty list at the top, so a scroll value seen later comes from the call under
    // test.
    pkList->ClearList();
    pkList->SetScrollValue(0);
    for (int32_t iQuestNo : kQuests) {
      XUI::tagListItem* pkItem = pkList->AddItem(L"", 0);
      // A half-filled list is never handed out; callers check for null before they go on.
      if (pkItem == nullptr || pkItem->pWnd == nullptr) return nullptr;
      pkItem->pWnd->GetControl(L"BTN_QUEST")->SetCustomData(&iQuestNo, sizeof(iQuestNo));
    }
    return pkList;
  }
  // Counts how often the layout's own script ran on a quest button, which would mean that a click
  // was simulated.
  static int32_t ButtonScripts() {
    int32_t iClicks = 0;
    for (const xuitest::ScriptRun& kRun : xuitest::ScriptRuns()) iClicks += kRun.script == "ShowBookQuest()" ? 1 : 0;
    return iClicks;
  }

  // The buttons whose quest the book was asked to show.
  std::vector<XUI::CXUI_Wnd*> m_kDetailed;
  std::function<void(XUI::CXUI_Wnd*)> m_kSavedDetails;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
  XUI::CXUI_Manager* m_pkSavedManager = nullptr;
};

TEST_F(NewQuestNoticeLinksTest, TheDetailButtonClosesTheListAndShowsTheQuestOfTheBooksList) {
  // 1962 stands second, so a search that stopped at the first item would show the wrong quest.
  // Five items make 125 pixels in a list of 50, which leaves room to scroll.
  XUI::CXUI_List* pkList = BookList({5, 1962, 7, 8, 9});
  ASSERT_NE(pkList, nullptr);
  Run("function OpenBookPage(n) page = n return GetUIWnd('FRM_LINKS_BOOK') end "
      "function OnClickQuestViewListChange(w) changed = w:GetID():GetStr() end");
  NewQuestNoticeGlobals::OnClickDetailQuestView(DetailButton(1962));
  // The display pass comes before the check that the notice is gone.
  Windows().VDisplay();
  EXPECT_EQ(Windows().FindOpen(L"SFRM_NFY_LINKS"), nullptr);
  // The quest is looked for on page 3, after the list has been switched with the first type
  // button.
  EXPECT_TRUE(Is("page == 3 and changed == 'BTN_QUEST_TYPE_CHANGE1'"));
  ASSERT_EQ(m_kDetailed.size(), 1u);
  EXPECT_EQ(m_kDetailed[0], pkList->NextItem(pkList->FirstItem())->pWnd->GetControl(L"BTN_QUEST"));
  EXPECT_EQ(ButtonScripts(), 0) << "the book's details, not the button's layout script";
  EXPECT_EQ(pkList->GetScrollValue(), 25) << "one item of 25 pixels above it";
}

TEST_F(NewQuestNoticeLinksTest, AQuestMissingFromTheBookOrNoBookShowsNothing) {
  XUI::CXUI_List* pkList = BookList({5, 7});
  ASSERT_NE(pkList, nullptr);
  Run("function OpenBookPage(n) return GetUIWnd('FRM_LINKS_BOOK') end");
  NewQuestNoticeGlobals::OnClickDetailQuestView(DetailButton(1962));
  EXPECT_TRUE(m_kDetailed.empty());
  EXPECT_EQ(pkList->GetScrollValue(), 0);
  // The later definition replaces the earlier one. The book's window is still open and 5 is in its
  // list, so nothing is shown only because the script returned no window.
  Run("function OpenBookPage(n) return nil end");
  NewQuestNoticeGlobals::OnClickDetailQuestView(DetailButton(5));
  EXPECT_TRUE(m_kDetailed.empty());
  // A handle without a window has no quest number to read and must be passed over quietly.
  NewQuestNoticeGlobals::OnClickDetailQuestView(lwUIWnd());
  EXPECT_TRUE(m_kDetailed.empty());
}

TEST_F(NewQuestNoticeLinksTest, TheMapIconsTooltipNamesItsMapHereOrElsewhere) {
  // Map 40 named by definition string 9040; map 41 has no row and takes
  // the string of its own number.
  DefTables kTables;
  // The row is filed under the map's number, and the third entry of f2 holds the number of the
  // string that names the map.
  tagTblDefMap& kRow = tabletest::At<16>(kTables)[tagTBL_KEY<int>(40)];
  kRow.mapNo = 40;
  kRow.f2[2] = 9040;
  for (auto [iNo, pcText] : {std::pair{9040, L"Fen"}, std::pair{41, L"Dunes"}}) {
    tagTblDefStrings kName;
    kName.textNo = iNo;
    kName.text = pcText;
    tabletest::At<tablepos::kDefStrings>(kTables).emplace(tagTBL_KEY<int>(iNo), kName);
  }
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kManager, kTables));
  // Empties the table manager when the test ends, also when a failed assertion leaves it early.
  // The manager is a singleton, and the rows would otherwise stay for later tests.
  struct Emptied {
    ~Emptied() { tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()); }
  } kEmptied;
  m_kTexts.SetText(74999, L"Here: #DEF_STRING_MAP#");
  m_kTexts.SetText(75008, L"Go to #DEF_STRING_MAP#!");
  m_kTexts.SetText(114, L"Town");
  // A coloured icon takes text 74999 and a grey one 75008. Map 2 gets its name from text 114, map
  // 40 from string 9040 through its row, and map 41 from string 41. Map 42 has neither row nor
  // string, so its name is empty and the rest of the sentence stays.
  const struct {
    int32_t iMapNo;
    bool bGrey;
    const wchar_t* pcShown;
  } kCases[] = {{2, false, L"Here: Town"}, {40, true, L"Go to Fen!"}, {41, true, L"Go to Dunes!"},
                {42, true, L"Go to !"}};
  // The detail button serves only as a way to the notice: its parent is the window that also holds
  // the icon.
  XUI::CXUI_Wnd* pkIcon = DetailButton(0).GetWnd()->Parent()->GetControl(L"ICON_NEAR_QUEST");
  for (const auto& kCase : kCases) {
    pkIcon->SetGrayScale(kCase.bGrey);
    pkIcon->SetCustomData(&kCase.iMapNo, sizeof(kCase.iMapNo));
    NewQuestNoticeGlobals::CallToolTip_NearQuestIcon(lwUIWnd(pkIcon));
    XUI::CXUI_Wnd* pkTip = Windows().FindOpen(L"TOOLTIP2");
    ASSERT_NE(pkTip, nullptr) << kCase.iMapNo;
    EXPECT_EQ(pkTip->Text(), kCase.pcShown) << kCase.iMapNo;
    EXPECT_EQ(pkTip->Location().x, pkIcon->TotalLocation().x);
    // Closed after each case, so the next one cannot pass by finding the tooltip of the one
    // before.
    Windows().Close(L"TOOLTIP2");
    Windows().VDisplay();
  }
  const int32_t iNone = 0;
  pkIcon->SetCustomData(&iNone, sizeof(iNone));
  NewQuestNoticeGlobals::CallToolTip_NearQuestIcon(lwUIWnd(pkIcon));
  EXPECT_EQ(Windows().FindOpen(L"TOOLTIP2"), nullptr) << "no map, no tooltip";
}

TEST_F(NewQuestNoticeLinksTest, ARewardsLevelShowsAsItsTooltipAndNoLevelAsNone) {
  // The placeholder stands twice, to show that every occurrence is replaced and not only the
  // first.
  m_kTexts.SetText(460098, L"From level #LEVEL# (#LEVEL#+)");
  XUI::CXUI_Wnd* pkLevel = Windows().Activate(L"SFRM_REWARD_LEVEL", false, L"");
  ASSERT_NE(pkLevel, nullptr);
  const int32_t iNone = 0;
  // Level 0 stands for no level and opens no tooltip. It is tried first, while no tooltip from
  // another call could be open.
  pkLevel->SetCustomData(&iNone, sizeof(iNone));
  QuestListGlobals::OnCallQuestRewardLevelToolTip(lwUIWnd(pkLevel));
  EXPECT_EQ(Windows().FindOpen(L"TOOLTIP2"), nullptr) << "level 0";
  const int32_t iLevel = 35;
  pkLevel->SetCustomData(&iLevel, sizeof(iLevel));
  QuestListGlobals::OnCallQuestRewardLevelToolTip(lwUIWnd(pkLevel));
  XUI::CXUI_Wnd* pkTip = Windows().FindOpen(L"TOOLTIP2");
  ASSERT_NE(pkTip, nullptr);
  EXPECT_EQ(pkTip->Text(), L"From level 35 (35+)");
  // The tooltip lines up with the left edge of the control it belongs to.
  EXPECT_EQ(pkTip->Location().x, pkLevel->TotalLocation().x);
}

}  // namespace
