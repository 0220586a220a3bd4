// The job-skill lists: pages of the gathering list (what the player can do
// first), the crafting list's order, the gather-type pickers and the
// script functions that page and filter them.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/features/jobskill/JobSkillItemScripts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "tinyxml.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Slots of an icon and a title and info line, six for the gathering list
// (one column) and six for the crafting list (two by three).
std::string JobSkillListWindow(const char* pcId, const char* pcBuilder, int iX, int iY) {
  return std::string("<FORM ID=\"") + pcId +
         "\" W=\"600\" H=\"500\"><FORM ID=\"SFRM_ITEM_SHADOW\" W=\"600\" H=\"300\">"
         "<FORM ID=\"FRM_ITEM\" W=\"300\" H=\"40\"><FORM ID=\"SFRM_ICON\" W=\"40\" H=\"40\">"
         "<ICON ID=\"JS_Icon\" W=\"40\" H=\"40\" ICON_GRP=\"7\"/></FORM><FORM ID=\"SFRM_TEXT\" W=\"250\" H=\"40\">"
         "<FORM ID=\"FRM_TEXT_TITLE\" W=\"250\" H=\"20\" FONT=\"TenPixels\"/>"
         "<FORM ID=\"FRM_TEXT_INFO\" W=\"250\" H=\"20\" FONT=\"TenPixels\"/></FORM></FORM>"
         "<BUILD ID=\"" + pcBuilder + "\" TARGET_ID=\"FRM_ITEM\" X_COUNT=\"" + std::to_string(iX) +
         "\" Y_COUNT=\"" + std::to_string(iY) + "\" X_GAB=\"300\" Y_GAB=\"40\"/></FORM>"
         "<FORM ID=\"FRM_PAGE_BG\" W=\"50\" H=\"20\"/><FORM ID=\"SFRM_JOB_SELECT_SHADOW\" W=\"100\" H=\"20\"/>"
         "<CHECK_BUTTON ID=\"CBTN_FILTER_ONLY_LEARN\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_SELECT_ITEMTYPE_LIST\" W=\"100\" H=\"200\">"
         "<LIST ID=\"LST_SELECT_TYPE\" W=\"100\" H=\"200\" ELEMENT_ID=\"JS_TYPE_ROW\"/></FORM></FORM>";
}

void InitJobSkillWindows() {
  ASSERT_TRUE(xuitest::InitProgramManager());
  static const bool bLoaded =
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels")) != nullptr &&
      XUI::CXUI_Manager::Instance().Reader().ParseText(
          "<XUI><FORM ID=\"JS_TYPE_ROW\" W=\"100\" H=\"20\"/>" +
          JobSkillListWindow("SFRM_JOB_SKILL_ITEM", "BLD_GATHER_LIST", 1, 6) +
          JobSkillListWindow("SFRM_JL3_ITEM_SELECT", "BLD_ITEM_LIST", 2, 3) + "</XUI>");
  ASSERT_TRUE(bLoaded);
}

// A save-index entry: its first skill and the expertness it asks, listed or not.
struct SEntry {
  int32_t iSaveIdx;
  int32_t iSkillNo;
  int32_t iExpertness;
  int32_t iListed = 1;
};

// Job skills: 100 gathers (type 1), 200 and 400 craft (types 2 and 4), 300
// gathers type 10, 500 gathers type 5 and has no name.
void FillJobSkillTables(const std::vector<SEntry>& kEntries) {
  DefTables kTables;
  const int32_t aaiSkills[][3] = {{100, 1, 1}, {200, 2, 21}, {300, 10, 1}, {400, 4, 21}, {500, 5, 11}};
  for (const auto& aiSkill : aaiSkills) {
    tagTblDefTable188 kRow;
    kRow.m0 = aiSkill[1];
    kRow.kind = aiSkill[2];
    tabletest::At<188>(kTables)[tagTBL_KEY<int>(aiSkill[0])] = kRow;
  }
  for (const SEntry& kEntry : kEntries) {
    tagTblDefJobSkillSaveIdx kRow;
    kRow.need[0] = {kEntry.iSkillNo, kEntry.iExpertness};
    kRow.bookItemNo = 5000 + kEntry.iSaveIdx;
    kRow.usable = kEntry.iListed;
    tabletest::At<186>(kTables)[kEntry.iSaveIdx] = kRow;
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

// Book items 5001-5099, each with its resource number 600 + its number's
// last two digits, and names for them and the job skills but 500.
void DefineBooksAndNames() {
  CItemDefMgr::CONT_ROW kItems;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  std::string kStrings = "<STRING_TABLE_LOCAL>";
  for (int32_t iItemNo = 5001; iItemNo < 5100; ++iItemNo) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kRow.m0[2] = 600 + iItemNo % 100;
    kRow.abilRows[0] = iItemNo;
    kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
    kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{5014, 1}});
    kStrings += "<TEXT ID=\"" + std::to_string(iItemNo) + "\" Text=\"B" + std::to_string(iItemNo % 100) + "\"/>";
  }
  for (int32_t iSkillNo : {100, 200, 300, 400}) {
    kStrings += "<TEXT ID=\"" + std::to_string(iSkillNo) + "\" Text=\"S" + std::to_string(iSkillNo) + "\"/>";
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
  TiXmlDocument kDocument;
  kDocument.Parse((kStrings + "</STRING_TABLE_LOCAL>").c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
}

// Skill 100's definition, named by text 100.
void DefineGatherSkill() {
  CSkillDefMgr::CONT_ROW kRows;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  tagTblDefSkill kRow;
  kRow.m0 = 100;
  kRow.m4 = 1;
  kRow.m5[0] = 100;
  kRows[tagTBL_KEY<int>(100)] = kRow;
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(kRows, kAbils));
}

class JobSkillItemListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitJobSkillWindows();
    DefineBooksAndNames();
    pilot.unit = &player;
    registry.pilot = &pilot;
    IPilotRegistry::SetCurrent(&registry);
    player.SetClass(5);
    g_pkTT = &texts;
    texts.SetText(799506, L"%d/%d");
    texts.SetText(799509, L" needs %d");
    texts.SetText(799501, L"All");
    texts.SetText(799583, L"G:");
    texts.SetText(799585, L"C:");
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegisterJobSkillItemScript);
    ASSERT_TRUE(QdScripting::Init());
    g_iJobSkillPage = 1;
    g_iJobSkillGatherType = 0;
    g_bJS3OnlyLearn = false;
  }
  void TearDown() override {
    QdScripting::Terminate();
    IPilotRegistry::SetCurrent(nullptr);
    g_pkTT = nullptr;
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    FillJobSkillTables({});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
  }
  static void Run(const std::string& kText) { QdScripting::DoString(kText.c_str(), EScriptSource::Literal); }
  static std::string Global(const char* pcName) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, pcName);
    std::string kText = lua_isboolean(L, -1) ? (lua_toboolean(L, -1) ? "true" : "false")
                                             : (lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "nil");
    lua_pop(L, 1);
    return kText;
  }
  static XUI::CXUI_Wnd* Window(const wchar_t* pwcId) { return XUI::CXUI_Manager::Instance().FindActive(pwcId); }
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
    std::vector<int32_t> kShown;
    for (int n = 0; n < iSlots; ++n) {
      const uint32_t uiKey = SlotIcon(pwcId, n)->IconInfo().key;
      kShown.push_back(uiKey == 0 ? 0 : static_cast<int32_t>(uiKey) - 5000);
    }
    return kShown;
  }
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
      int32_t iType = -1;
      pkItem->pWnd->CopyCustomDataTo(&iType, sizeof iType);
      kRows.push_back(pkItem->pWnd->Text() + (pkItem->pWnd->GrayScale() ? L"~" : L"") + std::to_wstring(iType));
    }
    return kRows;
  }

  JobSkillPlayer player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  QdTextLookup texts;
};

// Save indices 1-13 gather with skill 100: the odd ones, 12 and 13 ask for
// no expertness, the even ones up to 10 for 5 (the player has 1); 14 is not
// listed.
std::vector<SEntry> ThirteenGatherEntries() {
  std::vector<SEntry> kEntries;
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
  const Case akCases[] = {{1, {1, 3, 5, 7, 9, 11}, L"1/3"},
                          {2, {12, 13, 2, 4, 6, 8}, L"2/3"},
                          {3, {10, 0, 0, 0, 0, 0}, L"3/3"},
                          {7, {10, 0, 0, 0, 0, 0}, L"3/3"}};
  for (const Case& kCase : akCases) {
    ASSERT_TRUE(ShowJobSkillItemPage(kCase.iPage, 0, false)) << kCase.iPage;
    EXPECT_EQ(Shown(L"SFRM_JOB_SKILL_ITEM", 6), kCase.kShown) << kCase.iPage;
    EXPECT_EQ(Label(L"SFRM_JOB_SKILL_ITEM"), kCase.pwcLabel) << kCase.iPage;
    EXPECT_EQ(g_iJobSkillPage, std::min(kCase.iPage, 3));
  }
  EXPECT_FALSE(ShowJobSkillItemPage(0, 0, false));
  ASSERT_TRUE(ShowJobSkillItemPage(2, 0, false));
  EXPECT_FALSE(SlotIcon(L"SFRM_JOB_SKILL_ITEM", 1)->GrayScale());
  EXPECT_TRUE(SlotIcon(L"SFRM_JOB_SKILL_ITEM", 2)->GrayScale());
  EXPECT_EQ(IconData(L"SFRM_JOB_SKILL_ITEM", 2), 602) << "the gathering icon keeps the resource number";
  EXPECT_EQ(SlotLine(L"SFRM_JOB_SKILL_ITEM", 2, L"FRM_TEXT_TITLE"), L"B2");
  EXPECT_EQ(SlotLine(L"SFRM_JOB_SKILL_ITEM", 1, L"FRM_TEXT_INFO"), L"") << "doable: no need line";
  ASSERT_TRUE(ShowJobSkillItemPage(1, 0, true));
  EXPECT_EQ(Label(L"SFRM_JOB_SKILL_ITEM"), L"1/2") << "only the eight doable entries";
}

TEST_F(JobSkillItemListsTest, TheNeedLineNamesTheSkillAndItsExpertness) {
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
  Run("next = JobSkillItem_NextPage() JobSkillItem_NextPage() last = JobSkillItem_NextPage()");
  EXPECT_EQ(Global("last"), "true");
  EXPECT_EQ(g_iJobSkillPage, 3);
  pkOnlyDoable->SetCheckState(true);
  Run("filtered = JobSkillItem_NextPage()");
  EXPECT_EQ(Global("filtered"), "true");
  EXPECT_EQ(Label(L"SFRM_JOB_SKILL_ITEM"), L"2/2");
  Run("SetGatherType(WideString('none'), 99) closed = JobSkillItem_NextPage()");
  EXPECT_EQ(Global("closed"), "false");
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Window(L"SFRM_JOB_SKILL_ITEM"), nullptr) << "an empty page closes the gathering list";
  EXPECT_EQ(g_iJobSkillGatherType, 0);
  EXPECT_EQ(g_iJobSkillPage, 1);
}

TEST_F(JobSkillItemListsTest, CraftingEntriesOrderBySkillExpertnessAndIndex) {
  FillJobSkillTables({{21, 400, 10000}, {22, 200, 30000}, {23, 200, 20000}, {24, 200, 20000}, {25, 400, 0},
                      {26, 100, 0}, {27, 200, 0, 0}});
  ASSERT_TRUE(ShowJobSkill3SelectPage(1, 0));
  EXPECT_EQ(Shown(L"SFRM_JL3_ITEM_SELECT", 6), (std::vector<int32_t>{25, 23, 24, 22, 21, 0}));
  EXPECT_EQ(IconData(L"SFRM_JL3_ITEM_SELECT", 1), 23) << "the crafting icon keeps the save index";
  EXPECT_EQ(Label(L"SFRM_JL3_ITEM_SELECT"), L"1/1");
  Run("JobSkillItem3_FilterOnlyLearn(true) JobSkillItem3_ShowSelectItemList()");
  EXPECT_EQ(Shown(L"SFRM_JL3_ITEM_SELECT", 6), (std::vector<int32_t>{25, 0, 0, 0, 0, 0}));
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
  EXPECT_EQ(TypeRows(L"SFRM_JOB_SKILL_ITEM"), (std::vector<std::wstring>{L"All0", L"C:S4004", L"G:S100~1", L"C:S200~2"}));
  EXPECT_EQ(TypeRows(L"SFRM_JL3_ITEM_SELECT"), (std::vector<std::wstring>{L"All0", L"C:S4004", L"C:S200~2"}));
  IPilotRegistry::SetCurrent(nullptr);
  FillJobSkill3TypeList();
  EXPECT_EQ(TypeRows(L"SFRM_JL3_ITEM_SELECT"), std::vector<std::wstring>{L"All0"}) << "without a player";
}

TEST_F(JobSkillItemListsTest, ACraftingSkillThePlayerCanUseMakesHimACrafter) {
  FillJobSkillTables({});
  Run("learned = IsJobSkill3Learn()");
  EXPECT_EQ(Global("learned"), "false");
  player.record.expertness[200] = 1;
  Run("learned = IsJobSkill3Learn()");
  EXPECT_EQ(Global("learned"), "true");
  player.SetClass(4);
  Run("learned = IsJobSkill3Learn()");
  EXPECT_EQ(Global("learned"), "false") << "a first-grade class uses no job skill without a prerequisite";
}

}  // namespace
