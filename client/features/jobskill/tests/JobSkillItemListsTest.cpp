// The job-skill lists: pages of the gathering list (what the player can do
// first), the crafting list's order, the gather-type pickers and the
// script functions that page and filter them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/features/jobskill/tests/JobSkillTestSupport.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using jobskilltest::DefineGatherSkill;
using jobskilltest::FillJobSkillTables;
using jobskilltest::SEntry;

class JobSkillItemListsTest : public jobskilltest::JobSkillTest {
 protected:
  void SetUp() override {
    JobSkillTest::SetUp();
    // Short patterns for the page label, the need line and the type picker, where "G:" stands
    // before gathering skills and "C:" before crafting skills.
    texts.SetText(799506, L"%d/%d");
    texts.SetText(799509, L" needs %d");
    texts.SetText(799501, L"All");
    texts.SetText(799583, L"G:");
    texts.SetText(799585, L"C:");
  }
  // The gathering and the crafting window use the same control names inside, so the window's id
  // alone decides which list is read.
  static XUI::CXUI_Wnd* Slot(const wchar_t* pwcId, int n) {
    return Window(pwcId)->GetControl(L"SFRM_ITEM_SHADOW")->GetControl(L"FRM_ITEM" + std::to_wstring(n));
  }
  static XUI::CXUI_Icon* SlotIcon(const wchar_t* pwcId, int n) {
    return dynamic_cast<XUI::CXUI_Icon*>(Slot(pwcId, n)->GetControl(L"SFRM_ICON")->GetControl(L"JS_Icon"));
  }
  static std::wstring SlotLine(const wchar_t* pwcId, int n, const wchar_t* pwcLine) {
    return Slot(pwcId, n)->GetControl(L"SFRM_TEXT")->GetControl(pwcLine)->Text();
  }
  // The save index each slot shows (the book's number less 5000), 0 when empty.
  static std::vector<int32_t> Shown(const wchar_t* pwcId, int iSlots) {
    // Key 0 marks an empty slot and is kept as 0; subtracting 5000 from it would give a false
    // index.
    std::vector<int32_t> kShown;
    for (int n = 0; n < iSlots; ++n) {
      const uint32_t uiKey = SlotIcon(pwcId, n)->IconInfo().key;
      kShown.push_back(uiKey == 0 ? 0 : static_cast<int32_t>(uiKey) - 5000);
    }
    return kShown;
  }
  // What the number means depends on the window: the gathering list stores the resource number,
  // the crafting list the save index.
  static int32_t IconData(const wchar_t* pwcId, int n) {
    int32_t iData = -1;
    SlotIcon(pwcId, n)->CopyCustomDataTo(&iData, sizeof iData);
    return iData;
  }
  static std::wstring Label(const wchar_t* pwcId) { return Window(pwcId)->GetControl(L"FRM_PAGE_BG")->Text(); }
  // Row texts of a window's type picker, each with "~" when greyed and its type.
  static std::vector<std::wstring> TypeRows(const wchar_t* pwcId) {
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(
        Window(pwcId)->GetControl(L"SFRM_SELECT_ITEMTYPE_LIST")->GetControl(L"LST_SELECT_TYPE"));
    std::vector<std::wstring> kRows;
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      // The type stands directly behind the text, so a row reading "C:S4004" is skill S400 with
      // type 4, and "G:S100~1" is a greyed S100 with type 1.
      int32_t iType = -1;
      pkItem->pWnd->CopyCustomDataTo(&iType, sizeof iType);
      kRows.push_back(pkItem->pWnd->Text() + (pkItem->pWnd->GrayScale() ? L"~" : L"") + std::to_wstring(iType));
    }
    return kRows;
  }
};

// Save indices 1-13 gather with skill 100: the odd ones, 12 and 13 ask for
// no expertness, the even ones up to 10 for 5 (the player has 1); 14 is not
// listed.
std::vector<SEntry> ThirteenGatherEntries() {
  std::vector<SEntry> kEntries;
  // The table counts expertness in ten-thousandths: 50000 is shown as 5, and a player with 10000
  // has 1. Entry 14 is kept off the list by its fourth value, 0.
  for (int32_t i = 1; i <= 13; ++i) kEntries.push_back({i, 100, (i % 2 == 0 && i <= 10) ? 50000 : 0});
  kEntries.push_back({14, 100, 0, 0});
  return kEntries;
}

TEST_F(JobSkillItemListsTest, GatheringPagesShowWhatThePlayerCanDoFirst) {
  FillJobSkillTables(ThirteenGatherEntries());
  player.record.expertness[100] = 10000;
  struct Case {
    int32_t iPage;
    std::vector<int32_t> kShown;
    const wchar_t* pwcLabel;
  };
  // Eight entries can be done (1, 3, 5, 7, 9, 11, 12, 13) and five cannot, which makes 13 entries
  // on three pages of six. The order carries over the page break, so page 2 opens with 12 and 13.
  // Page 7 falls back to the last page.
  const Case akCases[] = {{1, {1, 3, 5, 7, 9, 11}, L"1/3"},
                          {2, {12, 13, 2, 4, 6, 8}, L"2/3"},
                          {3, {10, 0, 0, 0, 0, 0}, L"3/3"},
                          {7, {10, 0, 0, 0, 0, 0}, L"3/3"}};
  for (const Case& kCase : akCases) {
    ASSERT_TRUE(ShowJobSkillItemPage(kCase.iPage, 0, false)) << kCase.iPage;
    EXPECT_EQ(Shown(L"SFRM_JOB_SKILL_ITEM", 6), kCase.kShown) << kCase.iPage;
    EXPECT_EQ(Label(L"SFRM_JOB_SKILL_ITEM"), kCase.pwcLabel) << kCase.iPage;
    // The page remembered is the one really shown, so after a request for 7 it is 3, and paging
    // goes on from there.
    EXPECT_EQ(g_iJobSkillPage, std::min(kCase.iPage, 3));
  }
  // A page number too high is brought back into range, but page 0 is refused.
  EXPECT_FALSE(ShowJobSkillItemPage(0, 0, false));
  ASSERT_TRUE(ShowJobSkillItemPage(2, 0, false));
  // On page 2, slot 1 holds entry 13, the last one the player can do, and slot 2 holds entry 2,
  // the first one he cannot.
  EXPECT_FALSE(SlotIcon(L"SFRM_JOB_SKILL_ITEM", 1)->GrayScale());
  EXPECT_TRUE(SlotIcon(L"SFRM_JOB_SKILL_ITEM", 2)->GrayScale());
  EXPECT_EQ(IconData(L"SFRM_JOB_SKILL_ITEM", 2), 602) << "the gathering icon keeps the resource number";
  EXPECT_EQ(SlotLine(L"SFRM_JOB_SKILL_ITEM", 2, L"FRM_TEXT_TITLE"), L"B2");
  EXPECT_EQ(SlotLine(L"SFRM_JOB_SKILL_ITEM", 1, L"FRM_TEXT_INFO"), L"") << "doable: no need line";
  // The last argument leaves out what the player cannot do; eight entries then need two pages.
  ASSERT_TRUE(ShowJobSkillItemPage(1, 0, true));
  EXPECT_EQ(Label(L"SFRM_JOB_SKILL_ITEM"), L"1/2") << "only the eight doable entries";
}

TEST_F(JobSkillItemListsTest, TheNeedLineNamesTheSkillAndItsExpertness) {
  // The player is given no expertness here, so the entry cannot be done and its need line appears,
  // with 50000 written as 5.
  FillJobSkillTables({{2, 100, 50000}});
  DefineGatherSkill();
  ASSERT_TRUE(ShowJobSkillItemPage(1, 0, false));
  EXPECT_EQ(SlotLine(L"SFRM_JOB_SKILL_ITEM", 0, L"FRM_TEXT_INFO"), L"S100 needs 5");
}

TEST_F(JobSkillItemListsTest, TheGatheringScriptsPageFilterAndCloseTheWindow) {
  FillJobSkillTables(ThirteenGatherEntries());
  player.record.expertness[100] = 10000;
  Run("CallJobSkillItemUI()");
  auto* pkOnlyDoable =
      dynamic_cast<XUI::CXUI_CheckButton*>(Window(L"SFRM_JOB_SKILL_ITEM")->GetControl(L"CBTN_FILTER_ONLY_LEARN"));
  pkOnlyDoable->SetCheckState(false);  // a window made before keeps its state
  Run("before = JobSkillItem_BeforePage()");
  EXPECT_EQ(Global("before"), "true");
  EXPECT_EQ(g_iJobSkillPage, 1) << "the page before page 1 is page 1";
  // The first two calls lead to pages 2 and 3. The third stays on page 3 and still returns true,
  // because a page is shown.
  Run("next = JobSkillItem_NextPage() JobSkillItem_NextPage() last = JobSkillItem_NextPage()");
  EXPECT_EQ(Global("last"), "true");
  EXPECT_EQ(g_iJobSkillPage, 3);
  // Page 3 was the current one, but the filter leaves two pages, so the next call ends on page 2
  // of 2.
  pkOnlyDoable->SetCheckState(true);
  Run("filtered = JobSkillItem_NextPage()");
  EXPECT_EQ(Global("filtered"), "true");
  EXPECT_EQ(Label(L"SFRM_JOB_SKILL_ITEM"), L"2/2");
  // No entry has type 99, so there is no page to show and the call returns false.
  Run("SetGatherType(WideString('none'), 99) closed = JobSkillItem_NextPage()");
  EXPECT_EQ(Global("closed"), "false");
  // The window is looked for only after the manager has run a display pass.
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Window(L"SFRM_JOB_SKILL_ITEM"), nullptr) << "an empty page closes the gathering list";
  // Closing also resets the type and the page, so the list is back to all types and its first
  // page.
  EXPECT_EQ(g_iJobSkillGatherType, 0);
  EXPECT_EQ(g_iJobSkillPage, 1);
}

TEST_F(JobSkillItemListsTest, CraftingEntriesOrderBySkillExpertnessAndIndex) {
  FillJobSkillTables({{21, 400, 10000}, {22, 200, 30000}, {23, 200, 20000}, {24, 200, 20000}, {25, 400, 0},
                      {26, 100, 0}, {27, 200, 0, 0}});
  ASSERT_TRUE(ShowJobSkill3SelectPage(1, 0));
  // Entry 25 needs no expertness and comes first as the only one the player can do. Of the others
  // skill 200 comes before 400, then 20000 before 30000, and 23 before 24 by index. Entry 26
  // belongs to a gathering skill, and 27 is not listed.
  EXPECT_EQ(Shown(L"SFRM_JL3_ITEM_SELECT", 6), (std::vector<int32_t>{25, 23, 24, 22, 21, 0}));
  EXPECT_EQ(IconData(L"SFRM_JL3_ITEM_SELECT", 1), 23) << "the crafting icon keeps the save index";
  EXPECT_EQ(Label(L"SFRM_JL3_ITEM_SELECT"), L"1/1");
  // Setting the filter and showing the list are two calls here; the second one brings the slots up
  // to date.
  Run("JobSkillItem3_FilterOnlyLearn(true) JobSkillItem3_ShowSelectItemList()");
  EXPECT_EQ(Shown(L"SFRM_JL3_ITEM_SELECT", 6), (std::vector<int32_t>{25, 0, 0, 0, 0, 0}));
  // The filter is still on. Type 2 is skill 200, and the player can do none of its entries, so
  // nothing remains.
  Run("JobSkillItem3_SetGatherType(WideString('S200'), 2)");
  EXPECT_EQ(Window(L"SFRM_JL3_ITEM_SELECT")->GetControl(L"SFRM_JOB_SELECT_SHADOW")->Text(), L"S200");
  EXPECT_EQ(Shown(L"SFRM_JL3_ITEM_SELECT", 6), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Label(L"SFRM_JL3_ITEM_SELECT"), L"0/0") << "nothing to show: the slots stay cleared";
  Run("before = JobSkillItem3_BeforePage()");
  EXPECT_EQ(Global("before"), "false");
  EXPECT_NE(Window(L"SFRM_JL3_ITEM_SELECT"), nullptr) << "the crafting list stays open";
}

TEST_F(JobSkillItemListsTest, TypePickersListThePlayersSkillsFirstAndNamedSkillsOnly) {
  FillJobSkillTables({{1, 400, 0}, {2, 100, 50000}, {3, 300, 0}, {4, 500, 0}, {5, 200, 40000}});
  Run("CallJobSkillItemUI() CallJobSkill3ItemUI()");
  // S400 leads because it is the only skill not greyed; the greyed ones follow. Skills 300 and 500
  // get no row, and the crafting window below leaves out the gathering skill S100.
  EXPECT_EQ(TypeRows(L"SFRM_JOB_SKILL_ITEM"), (std::vector<std::wstring>{L"All0", L"C:S4004", L"G:S100~1", L"C:S200~2"}));
  EXPECT_EQ(TypeRows(L"SFRM_JL3_ITEM_SELECT"), (std::vector<std::wstring>{L"All0", L"C:S4004", L"C:S200~2"}));
  IPilotRegistry::SetCurrent(nullptr);
  // The rows are made only when the list is filled, so it has to be filled again for the missing
  // player to show.
  FillJobSkill3TypeList();
  EXPECT_EQ(TypeRows(L"SFRM_JL3_ITEM_SELECT"), std::vector<std::wstring>{L"All0"}) << "without a player";
}

TEST_F(JobSkillItemListsTest, ACraftingSkillThePlayerCanUseMakesHimACrafter) {
  FillJobSkillTables({});
  Run("learned = IsJobSkill3Learn()");
  EXPECT_EQ(Global("learned"), "false");
  // The smallest amount above zero is enough, a ten-thousandth of what the lists show as 1.
  player.record.expertness[200] = 1;
  Run("learned = IsJobSkill3Learn()");
  EXPECT_EQ(Global("learned"), "true");
  player.SetClass(4);
  Run("learned = IsJobSkill3Learn()");
  EXPECT_EQ(Global("learned"), "false") << "a first-grade class uses no job skill without a prerequisite";
}

}  // namespace

