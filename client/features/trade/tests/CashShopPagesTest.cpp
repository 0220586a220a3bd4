/*
 * Runs the cash shop window over a fixed catalogue and checks what shop types, tabs and page
 * buttons put on screen. SetShopType lays out the window; TopCategoryOnClick and
 * SubCategoryOnClick choose a list and record the choice on the page bar, and SetCategoryPageClick
 * then turns that list's pages. The QdCashShop singleton keeps the shop type, view mode, gifts,
 * limited-sale counts and category source, so the fixture clears it around each test. A test loads
 * its catalogue or gifts before clicking a tab. The script handlers are stubs that log their
 * calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/trade/ICashShopCategories.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/tagCashShopCategory.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGift.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// A BUILD element repeats its target X_COUNT by Y_COUNT times and numbers the copies from 0, so
// CBTN_SECOND_TAB11 starts at x 11 * 21 = 231. The counts also set the page sizes the tests reckon
// with: 2 by 5 goods, 5 gifts and 4 limited sales.
constexpr const char* kShopLayout = R"(<XUI>
  <FORM ID="FRM_CASH_SHOP" W="600" H="400">
    <CHECK_BUTTON ID="CBTN_TAB" W="20" H="20"/>
    <BUILD ID="BLD_CBTN_TAB" TARGET_ID="CBTN_TAB" X_COUNT="8" Y_COUNT="1" X_GAB="21" Y_GAB="0"/>
    <CHECK_BUTTON ID="CBTN_SECOND_TAB" W="20" H="20"/>
    <BUILD ID="BLD_CBTN_SECOND_TAB" TARGET_ID="CBTN_SECOND_TAB" X_COUNT="12" Y_COUNT="1" X_GAB="21" Y_GAB="0"/>
    <FORM ID="FRM_PAGE_BG" W="10" H="10"/><FORM ID="FRM_LIST_BG" W="10" H="10"/>
    <FORM ID="FRM_RANK" W="10" H="10"/><FORM ID="FRM_BEST" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_LEFT_TAB0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_LEFT_TAB1" W="10" H="10"/>
    <FORM ID="SFRM_BG" W="10" H="10"/><FORM ID="IMG_BG_TOP" W="10" H="10"/>
    <FORM ID="FRM_GOODS" W="300" H="300">
      <FORM ID="FRM_GOODS_ELE" W="300" H="20">
        <FORM ID="IMG_NEW" W="10" H="10"/><FORM ID="IMG_ICON" W="10" H="10"/><FORM ID="FRM_DAY" W="80" H="10"/>
        <FORM ID="FRM_INPUT0" W="50" H="10"/>
        <FORM ID="FRM_INPUT1" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM>
        <FORM ID="FRM_INPUT2" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM>
        <FORM ID="FRM_INPUT3" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM>
      </FORM>
      <BUILD ID="BLD_GOODS" TARGET_ID="FRM_GOODS_ELE" X_COUNT="2" Y_COUNT="5" X_GAB="150" Y_GAB="25"/>
    </FORM><FORM ID="FRM_GIFT" W="300" H="300">
      <FORM ID="FRM_GIFT_ELE" W="300" H="50">
        <FORM ID="FRM_NAME" W="80" H="10"/><FORM ID="FRM_TIME_TEXT" W="80" H="10"/><FORM ID="FRM_TEXT" W="80" H="10"/>
        <BUTTON ID="BTN_GET_GIFT" W="10" H="10"/><FORM ID="IMG_ARROW1" W="10" H="10"/><FORM ID="IMG_ICON" W="10" H="10"/>
      </FORM>
      <BUILD ID="BLD_GIFT" TARGET_ID="FRM_GIFT_ELE" X_COUNT="1" Y_COUNT="5" X_GAB="0" Y_GAB="55"/>
    </FORM><FORM ID="FRM_LIMITED" W="300" H="300">
      <FORM ID="FRM_LIMITED_ELE" W="300" H="60">
        <FORM ID="FRM_STATE" W="10" H="10"/><FORM ID="FRM_STATE_FINISH" W="10" H="10"/>
        <FORM ID="FRM_STATETITLE" W="10" H="10"/><FORM ID="FRM_REMAIN" W="10" H="10"/>
        <FORM ID="FRM_LIMITEDTYPE" W="10" H="10"/><FORM ID="FRM_PRICE" W="10" H="10"/>
        <FORM ID="FRM_BEGINDAY" W="10" H="10"/><FORM ID="FRM_ENDDAY" W="10" H="10"/>
        <FORM ID="FRM_LIMITTIME" W="10" H="10"/><FORM ID="IMG_ICON" W="10" H="10"/>
      </FORM>
      <BUILD ID="BLD_LIMITED" TARGET_ID="FRM_LIMITED_ELE" X_COUNT="1" Y_COUNT="4" X_GAB="0" Y_GAB="65"/>
    </FORM>
    <FORM ID="SFRM_CASH_GACHA" W="10" H="10"/><FORM ID="SFRM_COSTUME_MIX" W="10" H="10"/>
    <FORM ID="SFRM_INFO" W="100" H="100">
      <CHECK_BUTTON ID="BTN_SLOT_SELECT0" W="10" H="10"/><CHECK_BUTTON ID="BTN_SLOT_SELECT35" W="10" H="10"/>
      <FORM ID="SFRM_CASH_TITLE" W="50" H="20">
        <CHECK_BUTTON ID="BTN_TITLE_TAB0" W="10" H="10"/><CHECK_BUTTON ID="BTN_TITLE_TAB1" W="10" H="10"/>
      </FORM>
    </FORM>
    <FORM ID="FRM_PAGE" W="200" H="20">
      <BUTTON ID="BTN_FIRST" W="10" H="10"/><BUTTON ID="BTN_FIRST_BG" W="10" H="10"/>
      <BUTTON ID="BTN_PREV" W="10" H="10"/><BUTTON ID="BTN_PREV_BG" W="10" H="10"/>
      <BUTTON ID="BTN_NEXT" W="10" H="10"/><BUTTON ID="BTN_NEXT_BG" W="10" H="10"/>
      <BUTTON ID="BTN_END" W="10" H="10"/><BUTTON ID="BTN_END_BG" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_NUM0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_NUM1" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_NUM2" W="10" H="10"/><CHECK_BUTTON ID="CBTN_NUM3" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_NUM4" W="10" H="10"/>
    </FORM>
  </FORM>
</XUI>)";

// The windows the cash shop and mileage mall show and the gacha and costume
// mix hide.
const char* const kNormalWindows[] = {"FRM_PAGE_BG", "FRM_BEST",         "CBTN_LEFT_TAB0",   "CBTN_LEFT_TAB1",
                                      "SFRM_BG",     "IMG_BG_TOP",       "CBTN_TAB0",        "CBTN_TAB6",
                                      "CBTN_SECOND_TAB0", "CBTN_SECOND_TAB11"};

// The catalogue's choices over a fixed list of top categories.
class FakeCategories : public ICashShopCategories {
 public:
  // Keeps the category in current as well as in out, because SelectSubCategory picks from the top
  // category chosen last. An index out of range returns false and changes neither.
  bool SelectTopCategory(int32_t index, tagCashShopCategory& out) override {
    if (index < 0 || static_cast<size_t>(index) >= tops.size()) return false;
    out = current = tops[index];
    return true;
  }
  // The index counts positions in the child map, not its keys: children under keys 1, 2 and 3 are
  // reached as 0, 1 and 2. Until a top category has been selected, current has no children and
  // each index is refused.
  bool SelectSubCategory(int32_t index, tagCashShopCategory& out) override {
    if (index < 0 || static_cast<size_t>(index) >= current.kChildren.size()) return false;
    out = std::next(current.kChildren.begin(), index)->second;
    return true;
  }

  // Tests may change this after SetUp, since the shop holds the address of the whole object. A
  // change to a top category must come before it is selected, because current is a copy.
  std::vector<tagCashShopCategory> tops;
  tagCashShopCategory current;
};

tagCashShopCategory Category(const wchar_t* name, bool enabled) {
  tagCashShopCategory category;
  category.kName = name;
  category.byFlag = enabled ? 1 : 0;
  return category;
}

class CashShopPagesTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    QdCashShop::Instance().Clear();
    // Seven categories stand against eight CBTN_TAB copies. The eighth, index 7, is the gift box
    // and has no category.
    for (const wchar_t* name : {L"T0", L"T1", L"T2", L"T3", L"T4", L"T5", L"T6"}) {
      categories.tops.push_back(Category(name, true));
    }
    QdCashShop::Instance().SetCategories(&categories);
    ASSERT_TRUE(StartWith(kShopLayout));
    shop = manager->Activate(L"FRM_CASH_SHOP", false, L"");
    ASSERT_NE(shop, nullptr);
    pageBar = shop->GetControl(L"FRM_PAGE");
    ASSERT_NE(pageBar, nullptr);
    {
      // The handlers below call GetID on a window, which needs lwUIWnd registered with the script
      // state. The braces release the lock before RunScript is called.
      QdScriptState::Lock guard(QdScriptState::Instance());
      lwUIWnd::Register(guard.GetState());
    }
    // Each stub appends its own tag and the control's id to boxes, so boxes.Shown() gives the
    // handler calls in the order they ran.
    boxes.RunScript(
        "function UI_Click_CashShop_Tab(w) table.insert(boxes, "
        "'click:' .. w:GetID():GetStr()) end\n"
        "function OnCall_CashShopTopCbtn(w) table.insert(boxes, "
        "'top:' .. w:GetID():GetStr()) end\n"
        "function SelectCashInvType(w, t) table.insert(boxes, "
        "'inv:' .. w:GetID():GetStr() .. '/' .. t) end\n");
  }
  void TearDown() override {
    // The window goes down while the categories still exist. The shop's pointer to this fixture's
    // member is dropped afterwards, before the fixture itself is destroyed.
    TradeWindowTest::TearDown();
    QdCashShop::Instance().SetCategories(nullptr);
    QdCashShop::Instance().Clear();
  }

  XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* parent, const char* id) {
    // A missing id is recorded as a failure, but null is still returned, so a test that uses the
    // result directly needs the id in kShopLayout.
    XUI::CXUI_Wnd* child = parent->GetControl(UNI(id));
    EXPECT_NE(child, nullptr) << id;
    return child;
  }
  XUI::CXUI_CheckButton* Check(XUI::CXUI_Wnd* parent, const char* id) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Child(parent, id));
  }
  bool Shown(const char* id) { return Child(shop, id)->VIsVisible(); }
  // The visible number buttons' texts, the checked one in brackets.
  std::string NumberButtons() {
    std::string out;
    for (int i = 0; i < 5; ++i) {
      XUI::CXUI_CheckButton* number = Check(pageBar, ("CBTN_NUM" + std::to_string(i)).c_str());
      if (!number->VIsVisible()) continue;
      const std::string text = MB(number->Text());
      out += number->GetCheckState() ? "[" + text + "] " : text + " ";
    }
    return out;
  }
  // Reads the zero-based first page that an arrow button stores: 5 stands for the group beginning
  // with page 6. The -1 marks a copy that did not happen.
  int32_t PageStart(const char* id) {
    int32_t first = -1;
    EXPECT_TRUE(Child(pageBar, id)->CopyCustomDataTo(&first, sizeof first));
    return first;
  }

  FakeCategories categories;
  XUI::CXUI_Wnd* shop = nullptr;
  XUI::CXUI_Wnd* pageBar = nullptr;
};

TEST_F(CashShopPagesTest, EachShopTypeShowsItsOwnWindows) {
  // The goods list shows only when the type held before was 0 or 1: coming
  // back from the gacha or the mix the tab's click fills it.
  struct Case {
    int32_t type;
    bool normal, gacha, mix, goods;
  };
  // The rows run in this order on one window, and each depends on the type before it. Both returns
  // to 0 come from 2 or 3 and show no goods; the last row goes from 0 to 1 and does.
  for (const Case& c : {Case{2, false, true, false, false}, Case{0, true, false, false, false},
                        Case{3, false, false, true, false}, Case{0, true, false, false, false},
                        Case{1, true, false, false, true}}) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(lwCashShop::SetShopType(c.type));
    EXPECT_EQ(QdCashShop::Instance().GetShopType(), c.type);
    for (const char* id : kNormalWindows) EXPECT_EQ(Shown(id), c.normal) << id;
    EXPECT_EQ(Shown("FRM_GOODS"), c.goods);
    for (const char* id : {"FRM_GIFT", "FRM_LIMITED", "FRM_LIST_BG", "FRM_RANK", "FRM_PAGE"}) {
      EXPECT_FALSE(Shown(id)) << id;
    }
    EXPECT_EQ(Shown("SFRM_CASH_GACHA"), c.gacha);
    EXPECT_EQ(Shown("SFRM_COSTUME_MIX"), c.mix);
  }
  EXPECT_EQ(QdCashShop::Instance().GetBuyType(), 1);
}

TEST_F(CashShopPagesTest, TheCashShopSelectsItsFirstTabAndResetsTheInfoPanel) {
  XUI::CXUI_Wnd* info = Child(shop, "SFRM_INFO");
  XUI::CXUI_Wnd* title = Child(info, "SFRM_CASH_TITLE");
  // The slot buttons and the second title tab are checked beforehand, so that the reset has
  // something to undo.
  Check(info, "BTN_SLOT_SELECT0")->SetCheckState(true);
  Check(info, "BTN_SLOT_SELECT35")->SetCheckState(true);
  Check(title, "BTN_TITLE_TAB1")->SetCheckState(true);
  boxes.Clear();

  ASSERT_TRUE(lwCashShop::SetShopType(0));

  // The tab's click handler runs twice, at the start and again after the top category handler,
  // with the inventory choice of the title tab in between. The comparison pins the order as well
  // as the calls.
  EXPECT_EQ(boxes.Shown(), "click:CBTN_TAB0 inv:BTN_TITLE_TAB0/0 top:CBTN_TAB0 click:CBTN_TAB0");
  EXPECT_TRUE(Check(shop, "CBTN_TAB0")->GetCheckState());
  EXPECT_TRUE(Check(shop, "CBTN_TAB0")->IsClickLock());
  EXPECT_FALSE(Check(info, "BTN_SLOT_SELECT0")->GetCheckState());
  EXPECT_FALSE(Check(info, "BTN_SLOT_SELECT35")->GetCheckState());
  EXPECT_TRUE(Check(title, "BTN_TITLE_TAB0")->GetCheckState());
  EXPECT_FALSE(Check(title, "BTN_TITLE_TAB1")->GetCheckState());
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kGoodsList);
}

TEST_F(CashShopPagesTest, TheGachaAndCostumeMixKeepNoListAndAnUnknownTypeIsRefused) {
  ASSERT_TRUE(lwCashShop::SetShopType(2));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kNoList);
  // The gacha keeps no list: the frames stay as they are.
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kGiftList), nullptr);
  EXPECT_FALSE(Shown("FRM_GIFT"));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kNoList);

  // The accepted types are 0 to 3. A refusal must come before anything is stored or hidden, so the
  // gacha set above stays in place.
  EXPECT_FALSE(lwCashShop::SetShopType(4));
  EXPECT_EQ(QdCashShop::Instance().GetShopType(), 2);
  EXPECT_TRUE(Shown("SFRM_CASH_GACHA"));
}

// The layout runs under the type held before: leaving for the gacha stores
// no list, coming back from it leaves the list kind to the tab's click.
TEST_F(CashShopPagesTest, TheListKindChangesOnlyWhileTheCashShopHeldTheType) {
  // The last step shows that the new type alone does not decide. Going from 0 to 1 is laid out
  // under type 0 and brings the goods list back, which going from 2 to 0 did not.
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  ASSERT_TRUE(lwCashShop::SetShopType(2));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kNoList);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  EXPECT_EQ(QdCashShop::Instance().GetShopType(), 0);
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kNoList);
  ASSERT_TRUE(lwCashShop::SetShopType(1));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kGoodsList);
}

TEST_F(CashShopPagesTest, TheMileageMallWithoutTheWindowOnlyKeepsItsTypes) {
  // With the window closed the call still succeeds and stores both types, but no handler runs,
  // because there is no tab to click.
  shop->Close(false);
  manager->VDisplay();
  boxes.Clear();
  EXPECT_TRUE(lwCashShop::SetShopType(1));
  EXPECT_EQ(QdCashShop::Instance().GetShopType(), 1);
  EXPECT_EQ(QdCashShop::Instance().GetBuyType(), 1);
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(CashShopPagesTest, AListFrameIsShownAloneByItsKind) {
  // A shop type that keeps lists must be held first: under the gacha ShowListFrame returns null
  // and shows nothing.
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kLimitedList), Child(shop, "FRM_LIMITED"));
  EXPECT_FALSE(Shown("FRM_GOODS"));
  EXPECT_FALSE(Shown("FRM_GIFT"));
  EXPECT_TRUE(Shown("FRM_LIMITED"));
  // Asking for no list hides the three frames and returns null, so the caller gets no frame to
  // fill. The gift frame below is then shown starting from nothing.
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kNoList), nullptr);
  for (const char* id : {"FRM_GOODS", "FRM_GIFT", "FRM_LIMITED"}) EXPECT_FALSE(Shown(id)) << id;
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kGiftList), Child(shop, "FRM_GIFT"));
  EXPECT_TRUE(Shown("FRM_GIFT"));
}

TEST_F(CashShopPagesTest, ThePageBarShowsItsArrowsOnlyPastFivePages) {
  struct Case {
    int32_t count, kind;
    bool bar, arrows;
    const char* numbers;
  };
  // The page count is the entries divided by the cells of a page, rounded up: 51 goods make 6
  // pages and need arrows, 50 make 5 and do not, 9 gifts make 2 and 13 limited sales make 4. Ten
  // goods fit one page, where the bar is hidden although its first button is still set up.
  for (const Case& c :
       {Case{50, lwCashShop::kGoodsList, true, false, "[1] 2 3 4 5 "},
        Case{51, lwCashShop::kGoodsList, true, true, "[1] 2 3 4 5 "},
        Case{9, lwCashShop::kGiftList, true, false, "[1] 2 "}, Case{10, lwCashShop::kGoodsList, false, false, "[1] "},
        Case{13, lwCashShop::kLimitedList, true, false, "[1] 2 3 4 "}}) {
    SCOPED_TRACE(c.count);
    lwCashShop::SetPageBar(*pageBar, c.count, c.kind);
    EXPECT_EQ(pageBar->VIsVisible(), c.bar);
    for (const char* id : {"BTN_FIRST", "BTN_PREV", "BTN_NEXT", "BTN_END", "BTN_END_BG"}) {
      EXPECT_EQ(Child(pageBar, id)->VIsVisible(), c.arrows) << id;
    }
    EXPECT_EQ(NumberButtons(), c.numbers);
    EXPECT_EQ(PageStart("BTN_PREV"), 0);
    EXPECT_TRUE(Check(pageBar, "CBTN_NUM0")->IsClickLock());
  }
  lwCashShop::SetPageBar(*pageBar, 0, lwCashShop::kGoodsList);
  EXPECT_FALSE(pageBar->VIsVisible());
}

TEST_F(CashShopPagesTest, TheLastGroupOfTenPagesIsSixToTen) {
  // The numbers are the page total and the zero-based first page of the group; the flag says
  // whether the first button is checked and locked. Ten pages from 5 fill the buttons with 6 to
  // 10, and both arrows hold the group's start, 5. Seven pages from 5 fill only two.
  lwCashShop::SetPageNumberButtons(*pageBar, 10, 5, false);
  EXPECT_EQ(NumberButtons(), "6 7 8 9 10 ");
  EXPECT_EQ(PageStart("BTN_PREV"), 5);
  EXPECT_EQ(PageStart("BTN_NEXT"), 5);
  EXPECT_FALSE(Check(pageBar, "CBTN_NUM0")->IsClickLock());
  lwCashShop::SetPageNumberButtons(*pageBar, 7, 5, true);
  EXPECT_EQ(NumberButtons(), "[6] 7 ");
}

// The identifier of a received gift R<n> is 16 bytes of n, of a sent one
// S<n> 16 bytes of 0x80 + n.
std::string GiftByte(bool received, int n) {
  // Room for two hex digits and the terminator, which is enough while n stays below 0x80. R3 gives
  // "03" and S1 gives "81", so below that limit the two series never share an identifier.
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", (received ? 0 : 0x80) + n);
  return hex;
}

// Received gifts R1.. and sent gifts S1..: gift n from "Ann" of goods 0,
// sent 2023-01-05 13:07, message "hi", except the undated received gift R2.
void HoldGifts(int received, int sent) {
  std::vector<tagCashShopGift> gifts;
  for (int i = 1; i <= received + sent; ++i) {
    const bool isReceived = i <= received;
    // Sent gifts follow the received ones in the list and count from 1 again: with 12 received, i
    // = 13 becomes S1.
    const int n = isReceived ? i : i - received;
    tagCashShopGift gift;
    gift.kGiftGuid = markettest::GuidOf(GiftByte(isReceived, n).c_str());
    gift.kName = L"Ann";
    gift.kMessage = L"hi";
    gift.byReceived = isReceived ? 1 : 0;
    if (!(isReceived && n == 2)) {
      gift.kSendTime.year = 2023;
      gift.kSendTime.month = 1;
      gift.kSendTime.day = 5;
      gift.kSendTime.hour = 13;
      gift.kSendTime.minute = 7;
    }
    gifts.push_back(gift);
  }
  QdCashShop::Instance().SetGiftList(gifts);
}

class CashShopGiftBoxTest : public CashShopPagesTest {
 protected:
  void SetUp() override {
    CashShopPagesTest::SetUp();
    // The cells look these texts up when they are filled, so they must be set before the gift tab
    // is clicked. Numbers 172 to 176 follow year, month, day, hour and minute, 1890 and 1891 name
    // the two second tabs, and 910 and 917 stand on the arrow image.
    for (const auto& [number, text] : std::vector<std::pair<int32_t, std::wstring>>{{172, L"y"},
                                                                                    {173, L"m"},
                                                                                    {174, L"d"},
                                                                                    {175, L"h"},
                                                                                    {176, L"min"},
                                                                                    {1890, L"Received"},
                                                                                    {1891, L"Sent"},
                                                                                    {910, L"from"},
                                                                                    {917, L"to"}}) {
      texts.SetText(number, text);
    }
    gifts = Child(shop, "FRM_GIFT");
  }
  XUI::CXUI_Wnd* Cell(int n) { return Child(gifts, ("FRM_GIFT_ELE" + std::to_string(n)).c_str()); }
  // The identifier each of the five cells holds, "-" for none.
  std::string CellGifts() {
    // Compares the held bytes with the identifiers of R1 to R30 and S1 to S30, so any other value
    // also reads as "-". The copy must succeed for an emptied cell too: it holds an identifier
    // that matches none of them.
    std::string out;
    for (int n = 0; n < 5; ++n) {
      Kt::GUID guid;
      EXPECT_TRUE(Cell(n)->CopyCustomDataTo(&guid, sizeof guid));
      std::string id = "-";
      for (int n = 1; n <= 30; ++n) {
        for (const bool received : {true, false}) {
          if (guid == markettest::GuidOf(GiftByte(received, n).c_str()))
            id = (received ? "R" : "S") + std::to_string(n);
        }
      }
      out += id + " ";
    }
    return out;
  }
  std::string TabPlace(int n) {
    XUI::CXUI_Wnd* tab = Child(shop, ("CBTN_SECOND_TAB" + std::to_string(n)).c_str());
    return MB(tab->Text()) + "@" + std::to_string(tab->Location().x) + "," + std::to_string(tab->Location().y) +
           (tab->IsClosed() ? " closed" : "");
  }
  // Calls the page handler directly instead of going through a mouse click. Kind 0 goes with the
  // number buttons, 1 with previous and next, 2 with first and end.
  void Click(const char* id, int32_t kind) { lwCashShop::SetCategoryPageClick(lwUIWnd(Child(pageBar, id)), kind); }
  // Clears the old data first, so the given number is all the window holds. The paging test gives
  // the _BG buttons their numbers this way before it clicks an arrow, because kShopLayout sets
  // none.
  void SetCompanion(const char* id, int32_t value) {
    XUI::CXUI_Wnd* companion = Child(pageBar, id);
    companion->ClearCustomData();
    companion->SetCustomData(&value, sizeof value);
  }
  std::vector<int32_t> PageFields() {
    // The page bar holds two 32-bit values, the top tab and the second tab being listed: {7, 0}
    // for received gifts and {7, 1} for sent ones.
    std::vector<int32_t> fields(2, -1);
    EXPECT_TRUE(pageBar->CopyCustomDataTo(fields.data(), 8));
    return fields;
  }

  XUI::CXUI_Wnd* gifts = nullptr;
};

TEST_F(CashShopGiftBoxTest, TheGiftTabShowsTheFirstPageOfReceivedGifts) {
  HoldGifts(12, 2);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), lwCashShop::kGiftBoxTab);

  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kGiftList);
  EXPECT_TRUE(Shown("FRM_GIFT"));
  EXPECT_FALSE(Shown("FRM_GOODS"));
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{7, 0}));
  // Without a font a text measures 0: each tab is 1 wide.
  EXPECT_EQ(TabPlace(0), "Received@52,77");
  // Each tab starts 13 past the end of the one before: 52 + 1 + 13 = 66. Tabs that are not needed
  // are moved to x 666 and closed.
  EXPECT_EQ(TabPlace(1), "Sent@66,77");
  EXPECT_EQ(TabPlace(2), "@666,77 closed");
  EXPECT_EQ(TabPlace(10), "@666,77 closed");
  // The twelfth stays where the layout put it.
  EXPECT_EQ(TabPlace(11), "@231,0");
  EXPECT_TRUE(Check(shop, "CBTN_SECOND_TAB0")->GetCheckState());
  EXPECT_FALSE(Check(shop, "CBTN_SECOND_TAB1")->GetCheckState());
  EXPECT_EQ(NumberButtons(), "[1] 2 3 ");
  EXPECT_EQ(CellGifts(), "R1 R2 R3 R4 R5 ");

  XUI::CXUI_Wnd* first = Cell(0);
  EXPECT_EQ(MB(Child(first, "FRM_TIME_TEXT")->Text()), "2023y 1m 5d 13h 7min");
  EXPECT_EQ(MB(Child(first, "IMG_ARROW1")->Text()), "from");
  EXPECT_TRUE(Child(first, "BTN_GET_GIFT")->VIsVisible());
  std::vector<uint8_t> record;
  ASSERT_TRUE(Child(first, "BTN_GET_GIFT")->GetCustomDataVector(record));
  // Identifier, "Ann", 2023-01-05 13:07:00.0, goods 0, "hi", received, 0, 0.
  EXPECT_EQ(record, vtest::HexBytes(markettest::Guid("01") + "03 00 00 00 41 00 6E 00 6E 00 E7 07 01 00 05 00 0D 00 "
                                                             "07 00 00 00 00 00 00 00 "
                                                             "00 00 00 00 02 00 00 00 68 00 69 00 01 00 00 00 00 00"));
  // An undated gift cannot be taken and shows no time.
  EXPECT_EQ(MB(Child(Cell(1), "FRM_TIME_TEXT")->Text()), "");
  EXPECT_FALSE(Child(Cell(1), "BTN_GET_GIFT")->VIsVisible());

  // The last page empties the cells past its end.
  Click("CBTN_NUM2", 0);
  // Page 3 starts at gift 11, and only two of the twelve are left for its five cells.
  EXPECT_EQ(CellGifts(), "R11 R12 - - - ");
  EXPECT_FALSE(Child(Cell(4), "BTN_GET_GIFT")->VIsVisible());
}

TEST_F(CashShopGiftBoxTest, TheSentTabShowsSentGiftsThatCannotBeTaken) {
  HoldGifts(12, 2);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), lwCashShop::kGiftBoxTab);
  lwCashShop::SubCategoryOnClick(lwUIWnd(Child(shop, "CBTN_SECOND_TAB1")), 1);

  // The click on the second tab keeps the 7 stored by the gift tab and replaces only the second
  // value. Two gifts fit one page, so the bar goes away.
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{7, 1}));
  EXPECT_EQ(CellGifts(), "S1 S2 - - - ");
  EXPECT_FALSE(pageBar->VIsVisible());
  EXPECT_EQ(MB(Child(Cell(0), "IMG_ARROW1")->Text()), "to");
  EXPECT_FALSE(Child(Cell(0), "BTN_GET_GIFT")->VIsVisible());
  // Pages now count the sent gifts: there is no third page.
  Click("CBTN_NUM2", 0);
  EXPECT_EQ(CellGifts(), "- - - - - ");
}

TEST_F(CashShopGiftBoxTest, ThePageButtonsTurnTheGiftPages) {
  HoldGifts(30, 0);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), lwCashShop::kGiftBoxTab);
  // Thirty gifts make six pages, so the number buttons come in two groups, 1 to 5 and then 6
  // alone. The numbers given here to next and previous are 1 and -1.
  SetCompanion("BTN_NEXT_BG", 1);
  SetCompanion("BTN_PREV_BG", -1);
  SetCompanion("BTN_FIRST_BG", 1);
  SetCompanion("BTN_END_BG", 0);
  EXPECT_EQ(NumberButtons(), "[1] 2 3 4 5 ");

  // The third button means page index 2, which skips 2 * 5 = 10 gifts.
  Click("CBTN_NUM2", 0);
  EXPECT_EQ(CellGifts(), "R11 R12 R13 R14 R15 ");
  EXPECT_EQ(NumberButtons(), "1 2 [3] 4 5 ");
  EXPECT_FALSE(Check(pageBar, "CBTN_NUM0")->IsClickLock());
  EXPECT_TRUE(Check(pageBar, "CBTN_NUM2")->IsClickLock());

  // Back from the first group stays in it and shows its first page.
  Click("BTN_PREV", 1);
  EXPECT_EQ(CellGifts(), "R1 R2 R3 R4 R5 ");
  EXPECT_EQ(NumberButtons(), "[1] 2 3 4 5 ");

  // The last page belongs to the second group, which starts at index 5 and has just one page, so a
  // single button shows.
  Click("BTN_END", 2);
  EXPECT_EQ(CellGifts(), "R26 R27 R28 R29 R30 ");
  EXPECT_EQ(NumberButtons(), "[6] ");
  EXPECT_EQ(PageStart("BTN_NEXT"), 5);

  Click("BTN_FIRST", 2);
  EXPECT_EQ(NumberButtons(), "[1] 2 3 4 5 ");
  // Next moves a whole group and not one page: from page 1 it goes to page 6, the same gifts the
  // end button gave.
  Click("BTN_NEXT", 1);
  EXPECT_EQ(CellGifts(), "R26 R27 R28 R29 R30 ");
  EXPECT_EQ(NumberButtons(), "[6] ");

  // Window data far past the pages moves nothing and shows no gifts.
  SetCompanion("BTN_NEXT", INT32_MAX);
  // Two values of INT32_MAX cannot be added in 32 bits. The click must still end with empty cells
  // and no number button rather than wrap round to a valid page.
  SetCompanion("BTN_NEXT_BG", INT32_MAX);
  Click("BTN_NEXT", 1);
  EXPECT_EQ(CellGifts(), "- - - - - ");
  EXPECT_EQ(NumberButtons(), "");
  // A number button carries its page in its text. This text is the smallest 32-bit value, which
  // cannot be lowered by one to a zero-based index, and it must end in empty cells as well.
  Child(pageBar, "CBTN_NUM0")->VSetText(L"-2147483648");
  Click("CBTN_NUM0", 0);
  EXPECT_EQ(CellGifts(), "- - - - - ");
}

// Goods first..last, goods n named "G<n>".
std::map<int32_t, tagCashShopGoods> Goods(int32_t first, int32_t last) {
  // The map is ordered by goods number, and that is the order in which the lists fill their cells.
  std::map<int32_t, tagCashShopGoods> goods;
  for (int32_t n = first; n <= last; ++n) {
    goods[n].iGoodsNo = n;
    goods[n].kName = L"G" + std::to_wstring(n);
  }
  return goods;
}

class CashShopCategoryTest : public CashShopPagesTest {
 protected:
  void SetUp() override {
    CashShopPagesTest::SetUp();
    // The same seven days read "7d" on a period button, from text 174, and "7 days" in the limited
    // list, from 700591. Texts 3541 and 3542 stand before a twelve-hour time, and 3507 and 3508
    // are the two wordings of the limit line.
    for (const auto& [number, text] : std::vector<std::pair<int32_t, std::wstring>>{
             {1890, L"Received"}, {1891, L"Sent"}, {403262, L"."}, {3541, L"AM"}, {3542, L"PM"},
             {3540, L"Left"}, {700591, L" days"}, {178, L"Unlimited"}, {1709, L" uses"}, {403062, L"Cash"},
             {174, L"d"},
             {3507, L"Until the end"}, {3508, L"While stocks last"}}) {
      texts.SetText(number, text);
    }
  }
  // The goods number each cell of the list holds, "-" for none.
  std::string CellGoods(const char* list, const char* cell, int cells) {
    // "-" means that the cell holds no data at all, because it follows the result of the copy. A
    // stored goods number of 0 would read as "0".
    std::string out;
    for (int n = 0; n < cells; ++n) {
      int32_t goods = 0;
      const bool held = Child(Child(shop, list), (cell + std::to_string(n)).c_str())->CopyCustomDataTo(&goods, 4);
      out += (held ? std::to_string(goods) : "-") + " ";
    }
    return out;
  }
  std::string GoodsCells() { return CellGoods("FRM_GOODS", "FRM_GOODS_ELE", 10); }
  // "text" of the second tab, "*" when checked, "x" when disabled, "closed".
  std::string SecondTab(int n) {
    // The closed mark comes before the position, so an unused tab, whose text is empty, reads "
    // closed@666".
    XUI::CXUI_CheckButton* tab = Check(shop, ("CBTN_SECOND_TAB" + std::to_string(n)).c_str());
    return MB(tab->Text()) + (tab->GetCheckState() ? "*" : "") + (!tab->IsEnable() ? "x" : "") +
           (tab->IsClosed() ? " closed" : "") + "@" + std::to_string(tab->Location().x);
  }
  std::vector<int32_t> PageFields() {
    std::vector<int32_t> fields(2, -1);
    EXPECT_TRUE(pageBar->CopyCustomDataTo(fields.data(), 8));
    return fields;
  }
  void Click(const char* id, int32_t kind) { lwCashShop::SetCategoryPageClick(lwUIWnd(Child(pageBar, id)), kind); }
};

TEST_F(CashShopCategoryTest, TheTopTabsCarryTheShopsCategories) {
  categories.tops = {Category(L"T0", false), Category(L"T1", true), Category(L"T2", false)};
  boxes.Clear();
  ASSERT_TRUE(lwCashShop::SetShopType(0));

  EXPECT_EQ(MB(Child(shop, "CBTN_TAB1")->Text()), "T1");
  // A disabled first tab is still the one chosen: it is the first there.
  EXPECT_FALSE(Check(shop, "CBTN_TAB0")->IsEnable());
  EXPECT_TRUE(Check(shop, "CBTN_TAB1")->IsEnable());
  EXPECT_EQ(boxes.Shown(), "click:CBTN_TAB0 inv:BTN_TITLE_TAB0/0 top:CBTN_TAB0 click:CBTN_TAB0");
  for (const char* id : {"CBTN_TAB0", "CBTN_TAB1", "CBTN_TAB2"}) EXPECT_TRUE(Shown(id)) << id;
  // Tabs without a category are hidden and keep the last category's flag.
  for (const char* id : {"CBTN_TAB3", "CBTN_TAB6"}) {
    EXPECT_FALSE(Shown(id)) << id;
    EXPECT_FALSE(Check(shop, id)->IsEnable()) << id;
  }
  // Tab 7 opens the gift box and is not tied to a category, so it stays shown although only three
  // categories exist.
  EXPECT_TRUE(Shown("CBTN_TAB7"));
}

TEST_F(CashShopCategoryTest, ATopTabListsItsFirstEnabledSubCategoryAndPagesThroughIt) {
  tagCashShopCategory& top = categories.tops[0];
  // Keys 1 to 3 are second tabs 0 to 2. The first enabled child, S1, is therefore tab 1, and that
  // is the index the page bar stores.
  top.kChildren[1] = Category(L"S0", false);
  top.kChildren[2] = Category(L"S1", true);
  top.kChildren[2].kArticles = Goods(101, 123);
  top.kChildren[3] = Category(L"S2", true);
  top.kChildren[3].kArticles = Goods(201, 202);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), 0);

  // Without a font a text measures 0: each tab is 1 wide.
  EXPECT_EQ(SecondTab(0), "S0x@52");
  EXPECT_EQ(SecondTab(1), "S1*@66");
  EXPECT_EQ(SecondTab(2), "S2@80");
  EXPECT_EQ(SecondTab(3), " closed@666");
  // A category list sets up all twelve second tabs, while the gift box leaves the twelfth where
  // the layout put it.
  EXPECT_EQ(SecondTab(11), " closed@666");
  EXPECT_TRUE(Check(shop, "CBTN_SECOND_TAB1")->IsClickLock());
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kGoodsList);
  EXPECT_TRUE(Shown("FRM_GOODS"));
  // Twenty-three goods at ten to a page make three pages, the last holding 121 to 123.
  EXPECT_EQ(NumberButtons(), "[1] 2 3 ");
  EXPECT_EQ(GoodsCells(), "101 102 103 104 105 106 107 108 109 110 ");

  tagCashShopGoods shown;
  // The lookup covers just the page on screen: 111 is in the same category but belongs to page
  // two, so it is not found.
  EXPECT_TRUE(QdCashShop::Instance().FindShownGoods(110, shown));
  EXPECT_EQ(shown.kName, L"G110");
  EXPECT_FALSE(QdCashShop::Instance().FindShownGoods(111, shown));

  Click("CBTN_NUM2", 0);
  EXPECT_EQ(GoodsCells(), "121 122 123 - - - - - - - ");
  EXPECT_EQ(NumberButtons(), "1 2 [3] ");
  // The buy dialogs look first at the goods of the page on screen.
  EXPECT_FALSE(QdCashShop::Instance().FindShownGoods(110, shown));
  EXPECT_TRUE(QdCashShop::Instance().FindShownGoods(123, shown));
  // Cell 3 held a goods on page one and is the first without any on page three, so its pictures
  // must be hidden and not left over.
  XUI::CXUI_Wnd* emptied = Child(Child(shop, "FRM_GOODS"), "FRM_GOODS_ELE3");
  EXPECT_FALSE(Child(emptied, "IMG_NEW")->VIsVisible());
  EXPECT_FALSE(Child(emptied, "IMG_ICON")->VIsVisible());

  // Page three is open at this point. Choosing another second tab starts its list at the first
  // page, since 201 and 202 would not reach a third.
  lwCashShop::SubCategoryOnClick(lwUIWnd(Child(shop, "CBTN_SECOND_TAB2")), 2);
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(GoodsCells(), "201 202 - - - - - - - - ");
  EXPECT_FALSE(pageBar->VIsVisible());
}

TEST_F(CashShopCategoryTest, ACategoryWithoutSubCategoriesListsItsOwnGoodsAndOneAllDisabledNothing) {
  // The second category has goods and no children, so its own goods are listed with second tab 0.
  // The third has goods only under a disabled child, and 50 and 51 must not appear.
  categories.tops[1].kArticles = Goods(1, 12);
  categories.tops[2].kChildren[1] = Category(L"D0", false);
  categories.tops[2].kChildren[2] = Category(L"D1", false);
  categories.tops[2].kChildren[2].kArticles = Goods(50, 51);
  ASSERT_TRUE(lwCashShop::SetShopType(0));

  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), 1);
  EXPECT_EQ(SecondTab(0), " closed@666");
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(NumberButtons(), "[1] 2 ");
  Click("CBTN_NUM1", 0);
  EXPECT_EQ(GoodsCells(), "11 12 - - - - - - - - ");

  // The second tabs are redrawn for this category, but there is no enabled one to choose. The page
  // bar and the goods cells therefore keep the category listed before, still on its second page.
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), 2);
  EXPECT_EQ(SecondTab(0), "D0x@52");
  EXPECT_EQ(SecondTab(1), "D1x@66");
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(GoodsCells(), "11 12 - - - - - - - - ");

  // A tab past the shop's categories changes nothing.
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), 9);
  EXPECT_EQ(PageFields(), (std::vector<int32_t>{1, 0}));
}

TEST_F(CashShopCategoryTest, ALimitedSaleCategoryListsItsCountedSales) {
  // 2020-03-04 10:05 and 2021-01-05 13:07 packed: year - 2000, month << 6,
  // day << 10, hour << 15, minute << 20.
  constexpr uint32_t start = 20 | 3 << 6 | 4 << 10 | 10 << 15 | 5 << 20;
  // Shifts bind tighter than |, so this is 21 + 64 + 5120 + 425984 + 7340032 = 7771221. Each part
  // fits below the start of the next, so none disturbs another.
  constexpr uint32_t end = 21 | 1 << 6 | 5 << 10 | 13 << 15 | 7 << 20;
  tagCashShopCategory sales = Category(L"L", true);
  sales.kArticles = Goods(301, 306);
  for (auto& [number, goods] : sales.kArticles) {
    goods.dwSaleStart = start;
    goods.dwSaleEnd = end;
  }
  // The key pairs time unit and period, {2, 7} for seven days and {4, 3} for three uses, and the
  // article repeats them as its last and first values. The seventh value is the sale flag: with 1
  // there, the price shown is 450 and not 500.
  sales.kArticles[301].kArticles[{2, 7}] = tagCashShopArticle{7, 500, 450, 0, 0, 0, 1, 0, 0, 2};
  sales.kArticles[302].kArticles[{4, 3}] = tagCashShopArticle{3, 90, 0, 0, 0, 0, 0, 0, 0, 4};
  sales.kArticles[305].dwSaleEnd = 0;  // no end: not a limited sale
  categories.tops[3].kChildren[1] = sales;
  CONT_CASHSHOP_TABLE3 counts;
  // A non-zero iValue1 gives the limit line "While stocks last"; the zero set for 303 below turns
  // it into "Until the end". The remaining line puts iValue2 before iValue1, "4.10" for 301, and
  // is hidden for 302, whose iValue2 is not set here.
  for (const int32_t number : {301, 302, 303, 304, 305, 306}) counts[number].iValue1 = 10;
  counts[301].iValue2 = 4;
  counts[303].iValue1 = 0;
  QdCashShop::Instance().SetLimitedTable(counts);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), 3);

  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kLimitedList);
  EXPECT_TRUE(Shown("FRM_LIMITED"));
  EXPECT_FALSE(Shown("FRM_GOODS"));
  EXPECT_EQ(CellGoods("FRM_LIMITED", "FRM_LIMITED_ELE", 4), "301 302 303 304 ");
  EXPECT_EQ(NumberButtons(), "[1] 2 ");
  XUI::CXUI_Wnd* first = Child(Child(shop, "FRM_LIMITED"), "FRM_LIMITED_ELE0");
  // Marks a hidden child in the text, because a shown but empty field and a hidden one mean
  // different things below.
  auto text = [](XUI::CXUI_Wnd* cell, const char* id) {
    XUI::CXUI_Wnd* child = cell->GetControl(UNI(id));
    return child == nullptr ? std::string("?") : MB(child->Text()) + (child->VIsVisible() ? "" : " (hidden)");
  };
  EXPECT_EQ(text(first, "FRM_REMAIN"), "Left 4.10");
  EXPECT_EQ(text(first, "FRM_LIMITEDTYPE"), "7 days");
  EXPECT_EQ(text(first, "FRM_PRICE"), "450 Cash");
  EXPECT_EQ(text(first, "FRM_BEGINDAY"), "2020.03.04 AM 10:05~");
  // Hour 13 becomes 13 - 12 = 1, padded to two digits after the PM text.
  EXPECT_EQ(text(first, "FRM_ENDDAY"), "2021.01.05 PM 01:07");
  EXPECT_EQ(text(first, "FRM_LIMITTIME"), "While stocks last");
  // The sale ended long ago.
  int32_t state = -1;
  ASSERT_TRUE(Child(first, "FRM_STATE")->CopyCustomDataTo(&state, 4));
  EXPECT_EQ(state, lwCashShop::kSaleFinished);
  XUI::CXUI_Wnd* second = Child(Child(shop, "FRM_LIMITED"), "FRM_LIMITED_ELE1");
  EXPECT_EQ(text(second, "FRM_REMAIN"), " (hidden)");
  EXPECT_EQ(text(second, "FRM_LIMITEDTYPE"), "3 uses");
  // Goods 303 has no article, so its type and price stay visible with empty text. A cell without
  // any goods hides its price instead.
  XUI::CXUI_Wnd* third = Child(Child(shop, "FRM_LIMITED"), "FRM_LIMITED_ELE2");
  EXPECT_EQ(text(third, "FRM_LIMITEDTYPE"), "");
  EXPECT_EQ(text(third, "FRM_PRICE"), "");
  EXPECT_EQ(text(third, "FRM_LIMITTIME"), "Until the end");

  // Goods 305 has no end: the second page holds 306 alone.
  Click("CBTN_NUM1", 0);
  EXPECT_EQ(CellGoods("FRM_LIMITED", "FRM_LIMITED_ELE", 4), "306 - - - ");
  EXPECT_EQ(text(second, "FRM_PRICE"), " (hidden)");
  EXPECT_FALSE(Child(second, "FRM_LIMITTIME")->VIsVisible());
  // A page past the sales leaves the cells as they were.
  lwCashShop::FillLimitedList(shop, sales.kArticles, counts, 0);
  // Page index 2 would start after 2 * 4 = 8 entries, but there are only five sales, so the first
  // page stays. A gift page past the end empties its cells instead.
  lwCashShop::FillLimitedList(shop, sales.kArticles, counts, 2);
  EXPECT_EQ(CellGoods("FRM_LIMITED", "FRM_LIMITED_ELE", 4), "301 302 303 304 ");
}

TEST_F(CashShopCategoryTest, AGoodsCellOffersItsPeriodsTheFirstChosen) {
  tagCashShopCategory& top = categories.tops[0];
  // The eleventh goods is there for a second page, which the end of the test uses to look at cells
  // that have lost their goods.
  top.kArticles = Goods(1, 11);
  // Goods 1: unlimited (2, 0), 7 days for 100 and 30 days for 300: the
  // unlimited one takes the last button. Goods 2: of kind 2, its one
  // unlimited article stays first. Goods 3: 7 days, then an unlimited one
  // under a later time unit. Goods 4: no article.
  top.kArticles[1].kArticles = {{{2, 0}, {0, 900, 0, 0, 0, 0, 0, 0, 0, 2}},
                                {{2, 7}, {7, 100, 0, 0, 0, 0, 0, 0, 0, 2}},
                                {{2, 30}, {30, 300, 0, 0, 0, 0, 0, 0, 0, 2}}};
  top.kArticles[2].byKind = 2;
  top.kArticles[2].kArticles = {{{3, 0}, {0, 50, 0, 0, 0, 0, 0, 0, 0, 3}}};
  top.kArticles[3].kArticles = {{{2, 7}, {7, 80, 90, 0, 0, 0, 0, 0, 0, 2}},
                                {{3, 0}, {0, 500, 0, 0, 0, 0, 0, 0, 0, 3}}};
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), 0);

  XUI::CXUI_Wnd* goods = Child(shop, "FRM_GOODS");
  auto cell = [&](int n) { return Child(goods, ("FRM_GOODS_ELE" + std::to_string(n)).c_str()); };
  // The shown inputs and each button: text, "*" chosen and locked, "-" hidden.
  auto days = [&](int n) {
    // FRM_INPUT<k> is the frame for k articles, and a goods without articles shows input 0. That
    // frame has no day buttons, so the inner loop runs only for the others.
    std::string out;
    for (int input = 0; input < 4; ++input) {
      XUI::CXUI_Wnd* frame = Child(cell(n), ("FRM_INPUT" + std::to_string(input)).c_str());
      if (!frame->VIsVisible()) continue;
      out += std::to_string(input) + ":";
      for (int i = 0; i < 3 && input > 0; ++i) {
        XUI::CXUI_CheckButton* day = Check(frame, ("CBTN_DAY" + std::to_string(i)).c_str());
        out += " " + (day->VIsVisible() ? MB(day->Text()) : "-") +
               (day->GetCheckState() && day->IsClickLock() ? "*" : "");
      }
    }
    return out;
  };
  auto price = [&](int n) { return MB(Child(cell(n), "FRM_DAY")->Text()); };
  // The map yields {2, 0}, {2, 7} and {2, 30}, but the unlimited article moves behind the timed
  // ones, so seven days comes first and is the one chosen. With two articles the unlimited one
  // still takes the third button, leaving the middle one hidden.
  EXPECT_EQ(days(0), "3: 7d* 30d Unlimited");
  EXPECT_EQ(price(0), "100 Cash");
  std::vector<uint8_t> chosen;
  // The price window also carries the chosen article as 28 bytes: six little-endian 32-bit values,
  // where 0x64 is the price 100, then four single bytes ending with the time unit.
  ASSERT_TRUE(Child(cell(0), "FRM_DAY")->GetCustomDataVector(chosen));
  // Seven days, buy price 100, no sale, renewal or mileage, time unit 2.
  EXPECT_EQ(chosen, vtest::HexBytes("07000000 64000000 00000000 00000000 00000000 00000000 00 00 00 02"));
  EXPECT_EQ(days(1), "1: Unlimited* - -");
  EXPECT_EQ(price(1), "50 Cash");
  // The buy price in force is the sale price only with the sale flag.
  EXPECT_EQ(days(2), "2: 7d* - Unlimited");
  EXPECT_EQ(price(2), "80 Cash");
  EXPECT_EQ(days(3), "0:");
  EXPECT_EQ(price(3), "");

  // A cell past the list's end loses its periods.
  Click("CBTN_NUM1", 0);
  EXPECT_EQ(GoodsCells(), "11 - - - - - - - - - ");
  EXPECT_EQ(days(0), "0:");
  // The frame for one article stays on show here and just its buttons are hidden. Buttons in
  // frames that were not on show are reset as well, which the check of FRM_INPUT3 covers.
  EXPECT_EQ(days(1), "1: - - -");
  XUI::CXUI_CheckButton* reset = Check(Child(cell(1), "FRM_INPUT3"), "CBTN_DAY0");
  EXPECT_FALSE(reset->GetCheckState());
  EXPECT_FALSE(reset->IsClickLock());
  EXPECT_EQ(MB(reset->Text()), "");
}

}  // namespace

namespace {

// A gift taken leaves the received list: the open shop shows its first
// page again and pages the gifts left.
TEST_F(CashShopGiftBoxTest, ATakenGiftLeavesTheOpenGiftBox) {
  // Six gifts leave R6 alone on the second page, so the answer arrives while a page is open that
  // no longer exists once five gifts remain.
  HoldGifts(6, 0);
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  lwCashShop::TopCategoryOnClick(lwUIWnd(shop), lwCashShop::kGiftBoxTab);
  Click("CBTN_NUM1", 0);
  ASSERT_EQ(CellGifts(), "R6 - - - - ");
  Kt::Stream answer;
  // The body is four zero bytes followed by the identifier of R3. The gift to remove is found by
  // that identifier and need not be on the page being shown.
  const vtest::Bytes bytes = vtest::HexBytes("00 00 00 00 " + markettest::Guid("03"));
  answer.Push(bytes.data(), bytes.size());
  lwCashShop::RecvCashShopPacket(16225, answer);
  EXPECT_EQ(CellGifts(), "R1 R2 R4 R5 R6 ");
  EXPECT_EQ(NumberButtons(), "[1] ");
}

}  // namespace
