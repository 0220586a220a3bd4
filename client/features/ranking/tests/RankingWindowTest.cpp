/*
 * Drives the ranking window through the Lua functions that the game's scripts call and checks what
 * the window then shows. A test gives a scripted internet back-end an XML body for one address,
 * runs a line of Lua such as CallRanking(1002), and reads back control texts, the window's custom
 * data and the addresses asked. The ranking manager, script state, window manager, table data and
 * region settings are program-wide singletons, so the fixture and the tests reset what they
 * change. The body must be in place before the script asks for it, and InitRanking must have taken
 * the window before a ranking shows.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include "base/filter/CLocal.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "client/features/ranking/RankingScripts.h"
#include "client/features/ranking/tests/RankingTestSupport.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/ui/tests/TenPixelFont.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/tests/XuiFixture.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using rankingtest::Address;
using rankingtest::RankingBody;
using rankingtest::RankingItems;

// The 18 rows are one page of the ranking and the five BTN_NUM buttons one block of page numbers;
// the expected values below are worked out from both. CLASS_ROW's height of 23 comes back in the
// class list's expected height.
std::string RankingLayout() {
  std::string kRows;
  for (int i = 0; i < 18; ++i) {
    kRows += "<FORM ID=\"FRM_ITEM_" + std::to_string(i) +
             "\" W=\"400\" H=\"20\"><FORM ID=\"FRM_ORDER_NO\" W=\"400\" H=\"20\" FONT=\"TenPixels\"/>"
             "<FORM ID=\"FRM_POINT\" W=\"400\" H=\"20\" FONT=\"TenPixels\"/>"
             "<CHECK_BUTTON ID=\"CBTN_ITEM_SELECT\" W=\"10\" H=\"10\"/></FORM>";
  }
  std::string kPages;
  for (int i = 0; i < 5; ++i) kPages += "<BUTTON ID=\"BTN_NUM_" + std::to_string(i) + "\" W=\"20\" H=\"20\"/>";
  return "<XUI><FORM ID=\"CLASS_ROW\" W=\"80\" H=\"23\"/><FORM ID=\"SFRM_CLASS_PICK\" W=\"100\" H=\"10\"><FORM ID=\"SFRM_SELECT_CLASS_TYPE_LIST\" W=\"90\" H=\"10\">"
         "<LIST ID=\"LST_SELECT_TYPE\" W=\"80\" H=\"10\" ELEMENT_ID=\"CLASS_ROW\"/></FORM></FORM>"
         "<FORM ID=\"SFRM_RANKING\" W=\"500\" H=\"500\"><FORM ID=\"SFRM_POINT\" W=\"50\" H=\"20\"/>" + kRows +
         "<FORM ID=\"FRM_PAGE_CONTROL\" W=\"300\" H=\"20\"><BUTTON ID=\"BTN_TO_FIRST\" W=\"20\" H=\"20\"/>"
         "<BUTTON ID=\"BTN_TO_PREV\" W=\"20\" H=\"20\"/><BUTTON ID=\"BTN_TO_NEXT\" W=\"20\" H=\"20\"/>"
         "<BUTTON ID=\"BTN_TO_END\" W=\"20\" H=\"20\"/>" +
         kPages + "</FORM></FORM></XUI>";
}

// The number is padded to twelve digits, so the text has 36 characters and fits the buffer with
// its end mark.
std::string Guid(int i) {
  char acText[40];
  std::snprintf(acText, sizeof acText, "00000000-0000-0000-0000-%012d", i);
  return acText;
}

// Entry i gets GUID i and 10000 - i points, so points fall as the number rises and an entry's
// number is also its expected rank.
std::string Entries(int iCount) {
  std::string kItems;
  for (int i = 1; i <= iCount; ++i) kItems += RankingItems(Guid(i), "p" + std::to_string(i), 10000 - i);
  return kItems;
}

// The program's window manager, as the script globals reach it, with the
// window library's recording back-ends and a font of ten-pixel characters.
void InitRankingWindows() {
  ASSERT_TRUE(xuitest::InitProgramManager());
  // The static keeps this to one run per process: later tests reuse the parsed layout and the
  // registered font.
  static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(RankingLayout()) &&
                              XUI::CXUI_FontManager::Instance().RegisterFont(
                                  L"TenPixels", new uitest::TenPixelFont(L"TenPixels")) != nullptr;
  ASSERT_TRUE(bLoaded);
}

class RankingWindowTest : public ::testing::Test {
 protected:
  // Lua starts after the text lookup, settings, library and ranking registration are in place, and
  // the recording functions need Lua running.
  void SetUp() override {
    InitRankingWindows();
    clock.SetLocalTime(2024, 3, 10, 12, 0, 0);
    const win32::SYSTEMTIME kNow = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&kNow, &kNow);
    win32::SetInternetBackend(&service);
    Ranking().SetAddressFormat(rankingtest::kAddressFormat);
    Ranking().SetCachePath(vtest::Wide(folder / "RANK.DAT"));
    g_pkTT = &texts;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegistRankingScript);
    ASSERT_TRUE(QdScripting::Init());
    // Both functions write to one list in call order: a selected row by the ID of its button's
    // parent, a message by its text.
    Run("calls = {} function RankingSelectedSet(w) calls[#calls + 1] = w:GetParent():GetID():GetStr() end "
        "function CommonMsgBox(text) calls[#calls + 1] = text end");
    window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_RANKING", false, L"");
    ASSERT_NE(window, nullptr);
    // The key tests read this custom data, so nothing from an earlier test may be left in it.
    window->ClearCustomData();
  }
  // The text lookup and the internet back-end are members of the fixture, so the global pointers
  // to them are taken back before the members are destroyed.
  void TearDown() override {
    Ranking().ClearRanking();
    QdScripting::Terminate();
    g_pkTT = nullptr;
    win32::SetInternetBackend(nullptr);
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  static QdRankingMgr& Ranking() { return Kt::TSingleton<QdRankingMgr>::Instance(); }
  static void Run(const std::string& kText) { QdScripting::DoString(kText.c_str(), EScriptSource::Literal); }
  // Joins the recorded calls with '|' and empties the list, so each reading covers what happened
  // since the one before. No calls give an empty string.
  static std::string Calls() {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    luaL_dostring(L, "return table.concat(calls, '|')");
    // Copied before the pop, because Lua may free the string once it has left the stack.
    std::string kText = lua_tostring(L, -1);
    lua_pop(L, 1);
    luaL_dostring(L, "calls = {}");
    return kText;
  }
  XUI::CXUI_Wnd* Row(int i) const { return window->GetControl(L"FRM_ITEM_" + std::to_wstring(i)); }
  XUI::CXUI_Wnd* Bar(const wchar_t* pwcID) const { return window->GetControl(L"FRM_PAGE_CONTROL")->GetControl(pwcID); }
  // A page button carries the number of the page it leads to as 32 bits of custom data.
  static int32_t PageOf(XUI::CXUI_Wnd* pkButton) {
    int32_t iPage = 0;
    pkButton->CopyCustomDataTo(&iPage, sizeof iPage);
    return iPage;
  }
  // The zeros in the address are the class and the connected realm; a test that sets either one
  // gives its bodies directly.
  void Serve(int32_t iType, int iCount) { service.SetBody(Address(iType, 0, 0), RankingBody(iCount, Entries(iCount))); }

  Kt::ManualClock clock;
  vtest::TempDir folder;
  win32::ScriptedInternetBackend service;
  QdTextLookup texts;
  XUI::CXUI_Wnd* window = nullptr;
};

// 210 entries at 18 a page make twelve pages. Page 7 lies in the block 6 to 10, so it is the
// second button, j == 1, that is closed and coloured differently.
TEST_F(RankingWindowTest, PageSevenOfTwelveShowsItsBlockAndNeighbours) {
  Serve(1002, 210);
  Run("assert(InitRanking(GetUIWnd('SFRM_RANKING'))) CallRanking(1002) RefreshRanking(7)");
  // Four little-endian 32-bit numbers: realm 0, type 1002 (0x03ea), class 0 and page 7.
  const uint8_t aucKey[16] = {0, 0, 0, 0, 0xea, 0x03, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0};
  std::vector<uint8_t> kKey;
  ASSERT_TRUE(window->GetCustomDataVector(kKey));
  EXPECT_EQ(kKey, std::vector<uint8_t>(aucKey, aucKey + 16));
  for (int j = 0; j < 5; ++j) {
    XUI::CXUI_Wnd* pkButton = Bar((L"BTN_NUM_" + std::to_wstring(j)).c_str());
    EXPECT_EQ(pkButton->Text(), std::to_wstring(6 + j));
    EXPECT_EQ(pkButton->IsClosed(), j == 1) << j;
    EXPECT_EQ(pkButton->FontColor(), j == 1 ? 0xFF0000FFu : 0xFFFFFFFFu) << j;
  }
  EXPECT_EQ(PageOf(Bar(L"BTN_TO_FIRST")), 1);
  EXPECT_EQ(PageOf(Bar(L"BTN_TO_PREV")), 6);
  EXPECT_EQ(PageOf(Bar(L"BTN_TO_NEXT")), 8);
  // The END button carries 11, the page just after the block 6 to 10, and not the last page, 12.
  EXPECT_EQ(PageOf(Bar(L"BTN_TO_END")), 11);
  // Page 7 starts after six full pages: 6 * 18 + 1 = 109.
  EXPECT_EQ(Row(0)->GetControl(L"FRM_ORDER_NO")->Text(), L"109");
  // Turning to page 7 sent no second request; it is served from the ranking already fetched.
  EXPECT_EQ(service.Asked().size(), 1u);
}

TEST_F(RankingWindowTest, LastPageHoldsWhatIsLeft) {
  struct Case {
    int32_t iType;
    int iEntries;
    int iPage;
    int iRowsShown;
    bool bLastPage;
  };
  // 36 entries fill two pages exactly, so page 2 is full and also the last. One more entry opens a
  // third page with a single row.
  const Case akCases[] = {{2001, 36, 2, 18, true}, {2002, 37, 2, 18, false}, {2002, 37, 3, 1, true}};
  Run("InitRanking(GetUIWnd('SFRM_RANKING'))");
  for (const Case& kCase : akCases) {
    Serve(kCase.iType, kCase.iEntries);
    Run("CallRanking(" + std::to_string(kCase.iType) + ") RefreshRanking(" + std::to_string(kCase.iPage) + ")");
    int iShown = 0;
    // The third case follows a full page, so it also shows that the 17 rows no longer needed are
    // hidden again.
    for (int i = 0; i < 18; ++i) iShown += Row(i)->VIsVisible() ? 1 : 0;
    EXPECT_EQ(iShown, kCase.iRowsShown) << kCase.iEntries;
    EXPECT_EQ(Bar(L"BTN_TO_NEXT")->IsClosed(), kCase.bLastPage) << kCase.iEntries;
    EXPECT_EQ(Row(0)->GetControl(L"FRM_ORDER_NO")->Text(), std::to_wstring((kCase.iPage - 1) * 18 + 1));
  }
}

// Entries 18 and 19 lie on either side of a page break: the last row of page 1, index 17, and the
// first row of page 2, index 0.
TEST_F(RankingWindowTest, FindRankShowsTheEntrysPageAndSelectsItsRow) {
  Serve(1002, 40);
  Run("InitRanking(GetUIWnd('SFRM_RANKING')) CallRanking(1002)");
  // Drops what was recorded so far, so the next reading holds just FindRank's selection.
  Calls();
  // The result stays in a Lua global, and the next script line asserts it together with found19.
  Run("found18 = FindRank(GUID('" + Guid(18) + "'))");
  EXPECT_EQ(Calls(), "FRM_ITEM_17");
  Run("found19 = FindRank(GUID('" + Guid(19) + "')) assert(found18 and found19)");
  EXPECT_EQ(Calls(), "FRM_ITEM_0");
  EXPECT_EQ(Row(0)->GetControl(L"FRM_ORDER_NO")->Text(), L"19");
  // An unknown GUID gives false and selects no row.
  Run("assert(not FindRank(GUID('" + Guid(99) + "')))");
  EXPECT_EQ(Calls(), "");
}

TEST_F(RankingWindowTest, TimeTypesShowDurationsAndFailuresShowTheirMessage) {
  // 301202 is the message for a body that cannot be read, 301201 the one for an address that gives
  // no body.
  texts.SetText(301201, L"unreachable");
  texts.SetText(301202, L"unusable");
  service.SetBody(Address(1011, 0, 0), RankingBody(1, RankingItems(Guid(1), "a", 3725)));
  service.SetBody(Address(1003, 0, 0), RankingBody(1, RankingItems(Guid(1), "a", 3725)));
  Run("InitRanking(GetUIWnd('SFRM_RANKING')) CallRanking(1011)");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Type 1003 gets the same value below and
  // shows it as a plain number.
  EXPECT_EQ(Row(0)->GetControl(L"FRM_POINT")->Text(), L"1:02:05");
  Run("CallRanking(1003)");
  EXPECT_EQ(Row(0)->GetControl(L"FRM_POINT")->Text(), L"3725");
  service.SetBody(Address(1014, 0, 0), "not xml");
  Calls();
  Run("CallRanking(1014) CallRanking(1012)");
  EXPECT_EQ(Calls(), "unusable|unreachable");
  // Two failed calls leave the last good ranking, that of type 1003, on the window.
  EXPECT_EQ(Row(0)->GetControl(L"FRM_POINT")->Text(), L"3725");
}

// The manager is shared, so this holds after other tests only if their initialisation does not
// outlast TearDown.
TEST_F(RankingWindowTest, NothingShowsBeforeInitialisation) {
  Serve(1002, 3);
  Run("CallRanking(1002) assert(not InitRanking(GetUIWnd('NO_SUCH_WINDOW')))");
  EXPECT_EQ(window->GetCustomDataSize(), 0u);
  // Without a window the request itself is not sent, although a body is waiting at the address.
  EXPECT_TRUE(service.Asked().empty());
}

// Classes 1 to 30, each naming base class (number mod 5), in rows keyed
// apart from the class numbers.
void FillRankingClasses() {
  // The rows go into the shared table manager, so a test that calls this clears the manager at its
  // end.
  DefTables kTables;
  auto& kClasses = tabletest::At<tablepos::kDefUpgradeClass>(kTables);
  for (int32_t iClass = 1; iClass <= 30; ++iClass) {
    tagTblDefUpgradeClass kRow;
    // Class 8, for example, is stored under key 108 with 8 % 5 = 3 in m8, so a lookup that took
    // the class number for the row key would find nothing.
    kRow.m0[0] = iClass;
    kRow.m8 = static_cast<uint8_t>(iClass % 5);
    kClasses.emplace(tagTBL_KEY<int>(100 + iClass), kRow);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

// The region stays in the CLocal singleton after the return. The class list test therefore sets it
// again at its end, so that CHINA does not carry over.
void SetRankingRegion(const std::string& kRegion) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=" + kRegion + "\n");
  Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(kDir / "region.ini"), L"C.UTF-8");
}

TEST_F(RankingWindowTest, ClassFilterFollowsTheTypesCategoryAndKeysTheWindow) {
  FillRankingClasses();
  // The realm becomes the last part of each address and the first number of the window's key.
  g_kNetwork.SetConnectedRealm(1);
  // Class 0 of type 1011 has no body, so the first request fails and the ranking shown comes from
  // DivideClass. Its 19 entries are just enough for a page 2.
  service.SetBody(Address(1011, 3, 1), RankingBody(19, Entries(19)));
  service.SetBody(Address(2001, 0, 1), RankingBody(1, Entries(1)));
  // Class 8 names base class 3; a type without classes takes class 0.
  Run("InitRanking(GetUIWnd('SFRM_RANKING')) CallRanking(1011) DivideClass(8) RefreshRanking(2)");
  std::vector<uint8_t> kKey;
  ASSERT_TRUE(window->GetCustomDataVector(kKey));
  // Realm 1, type 1011 (0x03f3), class 3 and page 2, laid out as in the page test.
  EXPECT_EQ(kKey, (std::vector<uint8_t>{0x01, 0, 0, 0, 0xf3, 0x03, 0, 0, 0x03, 0, 0, 0, 0x02, 0, 0, 0}));
  Run("CallRanking(2001) DivideClass(8)");
  // Type 2001 is asked for once, with class 0: DivideClass(8) led to no address with class 3.
  EXPECT_EQ(service.Asked(), (std::vector<std::string>{Address(1011, 0, 1), Address(1011, 3, 1), Address(2001, 0, 1)}));
  g_kNetwork.SetConnectedRealm(0);
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

TEST_F(RankingWindowTest, ClassListHoldsTheRegionsClassesOrTheBaseClasses) {
  FillRankingClasses();
  // A class's text number is 30000 plus its number, and 30000 itself is the all-classes entry. The
  // base classes start at 400167.
  for (int32_t iNumber : {30000, 30001, 30020, 30021, 30028, 400167, 400171})
    texts.SetText(iNumber, L"T" + std::to_wstring(iNumber));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(
      XUI::CXUI_Manager::Instance().Activate(L"SFRM_CLASS_PICK", false, L"")->GetControl(L"SFRM_SELECT_CLASS_TYPE_LIST")->GetControl(L"LST_SELECT_TYPE"));
  ASSERT_NE(pkList, nullptr);
  struct Case {
    const char* pcRegion;
    int32_t iType;
    int32_t iItems;
    const wchar_t* pwcLast;
    int32_t iLastData;
  };
  // The table holds 30 classes, but KOREA lists 1 to 20 and CHINA 1 to 28, each after the
  // all-classes entry, hence 21 and 29 items. Type 1011 lists the five base classes and type 2001
  // none.
  const Case akCases[] = {{"KOREA", 1002, 21, L"T30020", 20}, {"CHINA", 1002, 29, L"T30028", 28},
                          {"CHINA", 1011, 5, L"T400171", 4}, {"CHINA", 2001, 0, nullptr, 0}};
  for (const Case& kCase : akCases) {
    SetRankingRegion(kCase.pcRegion);
    Run("UpDateClassType(GetUIWnd('SFRM_CLASS_PICK'), " + std::to_string(kCase.iType) + ")");
    // Each case refills the same list, so the fall from 29 items to 5 and then to 0 shows that old
    // entries are removed. A wrong count stops the test before it is used as an index.
    ASSERT_EQ(pkList->VGetItemCount(), kCase.iItems) << kCase.iType;
    // Each entry takes the 23 of CLASS_ROW and the list 3 more: 21 entries give 486, an empty list
    // 3. The form around the list takes the same height.
    EXPECT_EQ(pkList->Height(), kCase.iItems * 23 + 3);
    EXPECT_EQ(pkList->Parent()->Height(), kCase.iItems * 23 + 3);
    if (kCase.iItems == 0) continue;
    XUI::tagListItem* pkLast = pkList->VGetItemAt(kCase.iItems - 1);
    EXPECT_EQ(pkLast->kKey, kCase.pwcLast);
    int32_t iData = -1;
    ASSERT_TRUE(pkLast->pWnd->CopyCustomDataTo(&iData, sizeof iData));
    EXPECT_EQ(iData, kCase.iLastData);
    // The all-classes entry leads and carries nothing.
    if (kCase.iType == 1002) EXPECT_EQ(pkList->VGetItemAt(0)->pWnd->GetCustomDataSize(), 0u);
  }
  SetRankingRegion("");
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

}  // namespace
