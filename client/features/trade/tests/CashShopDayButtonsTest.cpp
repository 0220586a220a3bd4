/*
 * Drives the period buttons of the cash shop in the places they appear: a goods cell, the single
 * purchase dialog, the rows of the basket purchase and the rows of the preview set. Goods are
 * built from raw article bytes, shown through lwCashShop calls on a small layout, and read back as
 * label text, control positions, custom data and captured packets. The number passed to the click
 * handlers selects the flow, and a purchase dialog carries the number that confirms it. The
 * catalogue, basket and current price live in the QdCashShop singleton, which is cleared before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/ICashShopPreview.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CashShopRecords.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using markettest::Dispatch;
using markettest::GuidOf;

// Three check buttons at x 0 with their labels at x 20, in rows 20 apart. The position tests
// assert these very coordinates, so moving a control here means changing them too. The purchase
// dialog and the basket row share the block, which lets Day() and Buttons() read either one.
#define DAY_CONTROLS                                                                                   \
  R"(<CHECK_BUTTON ID="CBTN_DAY0" X="0" Y="0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" X="0" Y="20" W="10" H="10"/>)" \
  R"(<CHECK_BUTTON ID="CBTN_DAY2" X="0" Y="40" W="10" H="10"/><FORM ID="FRM_DAY0" X="20" Y="0" W="60" H="10"/>)"       \
  R"(<FORM ID="FRM_DAY1" X="20" Y="20" W="60" H="10"/><FORM ID="FRM_DAY2" X="20" Y="40" W="60" H="10"/>)"

// The build element repeats FRM_BASKET_ICON six times, and the tests find the copies as
// FRM_BASKET_ICON0 to FRM_BASKET_ICON5, beside the six BTN_SLOT_SELECT buttons. The goods cell
// nests its day buttons in FRM_INPUT2, so Day() must be given that form and not the cell. The list
// makes its rows from BASKET_ROW.
constexpr const char* kLayout = "<XUI>"
  R"(<FORM ID="FRM_CASH_SHOP" W="400" H="300"><FORM ID="SFRM_INFO" W="300" H="100">)"
  R"(<FORM ID="SFRM_CASH_TITLE" W="100" H="10"><CHECK_BUTTON ID="BTN_TITLE_TAB2" W="10" H="10"/></FORM>)"
  R"(<FORM ID="FRM_BASKET_ICON" W="40" H="40"/>)"
  R"(<BUILD ID="BLD_ICON2" TARGET_ID="FRM_BASKET_ICON" X_COUNT="6" Y_COUNT="1" X_GAB="40"/>)"
  R"(<CHECK_BUTTON ID="BTN_SLOT_SELECT0" W="10" H="10"/><CHECK_BUTTON ID="BTN_SLOT_SELECT1" W="10" H="10"/>)"
  R"(<CHECK_BUTTON ID="BTN_SLOT_SELECT2" W="10" H="10"/><CHECK_BUTTON ID="BTN_SLOT_SELECT3" W="10" H="10"/>)"
  R"(<CHECK_BUTTON ID="BTN_SLOT_SELECT4" W="10" H="10"/><CHECK_BUTTON ID="BTN_SLOT_SELECT5" W="10" H="10"/>)"
  R"(</FORM><FORM ID="FRM_GOODS" W="50" H="50"><BUTTON ID="BTN_BUY" W="10" H="10"/></FORM></FORM>)"
  R"(<FORM ID="SFRM_CASHSHOP_BUY" W="200" H="100">)" DAY_CONTROLS
  R"(<BUTTON ID="BTN_BUY" W="10" H="10"/><FORM ID="FRM_COST" W="50" H="10"/><FORM ID="FRM_TOTAL" W="50" H="10"/>)"
  R"(</FORM>)"
  R"(<FORM ID="FRM_GOODS_ELE0" W="300" H="100"><FORM ID="FRM_DAY" W="50" H="10"/>)"
  R"(<FORM ID="FRM_INPUT2" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/>)"
  R"(<CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM></FORM>)"
  R"(<FORM ID="BASKET_ROW" W="100" H="60"><FORM ID="FRM_NAME" W="50" H="10"/>)" DAY_CONTROLS R"(</FORM>)"
  R"(<FORM ID="SFRM_CASHSHOP_ALL_BUY" W="200" H="100">)"
  R"(<LIST ID="LIST_PREVIEW_ITEM" W="100" H="60" ELEMENT_ID="BASKET_ROW"/>)"
  R"(<FORM ID="FRM_COST" W="50" H="10"/><FORM ID="FRM_CASH" W="50" H="10"/><FORM ID="FRM_TOTAL" W="50" H="10"/>)"
  R"(</FORM></XUI>)";

#undef DAY_CONTROLS

// An article's 28 bytes: the period, the buy price, the renew price and
// the time unit; no sale, paid in cash.
std::array<uint8_t, tagCashShopArticle::kBytes> ArticleBytes(int32_t iPeriod, uint32_t uiPrice, uint32_t uiRenew,
                                                            uint8_t byUnit) {
  std::array<uint8_t, tagCashShopArticle::kBytes> kBytes{};
  // Writes a value low byte first: 250 at offset 4 becomes FA 00 00 00. Bytes that are not put
  // stay zero.
  const auto Put = [&kBytes](size_t uiAt, uint32_t uiValue) {
    for (size_t i = 0; i < 4; ++i) kBytes[uiAt + i] = static_cast<uint8_t>(uiValue >> (8 * i));
  };
  Put(0, static_cast<uint32_t>(iPeriod));
  Put(4, uiPrice);
  Put(12, uiRenew);
  kBytes[27] = byUnit;
  return kBytes;
}

// The defaults give an article in time unit 2 that cannot be renewed, since a renew price of 0
// makes a renewal pass over it.
tagCashShopArticle ArticleOf(int32_t iPeriod, uint32_t uiPrice, uint32_t uiRenew = 0, uint8_t byUnit = 2) {
  return tagCashShopArticle::FromBytes(ArticleBytes(iPeriod, uiPrice, uiRenew, byUnit));
}

tagCashShopGoods GoodsOf(std::vector<tagCashShopArticle> kArticles) {
  tagCashShopGoods kGoods;
  kGoods.iGoodsNo = 101;
  kGoods.kName = L"Wings";
  kGoods.iMileagePercent = 10;
  // Articles are keyed by time unit and period, so a second one with the same pair would replace
  // the first. Two articles of equal price but different periods both stay.
  for (const tagCashShopArticle& kArticle : kArticles) kGoods.kArticles[{kArticle.byTimeUnit, kArticle.iPeriod}] = kArticle;
  return kGoods;
}

// Goods 101 of the catalogue: 7 days for 100 and 30 days for 250, the
// percent of a price earned as mileage.
CONT_CASHSHOP_TABLE2 Catalogue(int32_t iPercent = 10, const wchar_t* pcIcon = L"wings.dds") {
  SCashShopRecord2 kGoods;
  kGoods.iValue1 = 101;
  kGoods.kText1 = pcIcon;
  kGoods.kText2 = L"Wings";
  kGoods.iValue3 = iPercent;
  // The block keys below start with the same unit and period that their bytes hold, so {2, 7, ...}
  // goes with ArticleBytes(7, 100, 0, 2). Keep the two in step when changing a period.
  kGoods.kValues = {30301 | (uint64_t{1} << 32)};
  kGoods.kBlocks.kBlocks[{2, 7, 0, 0, 0}] = ArticleBytes(7, 100, 0, 2);
  kGoods.kBlocks.kBlocks[{2, 30, 0, 0, 0}] = ArticleBytes(30, 250, 0, 2);
  return {{101, kGoods}};
}

// A fitting room wearing the goods it was given; a period picked replaces
// the worn goods' articles.
class WornGoods : public ICashShopPreview {
 public:
  void SetPreviewNames(const std::string&, const std::string&) override {}
  void SavePreviewBaseEquip() override {}
  bool AddPreviewGoods(const tagCashShopGoods&, std::vector<tagCashShopPreviewEntry>&) override { return false; }
  bool RemovePreviewGoods(int32_t, std::vector<tagCashShopPreviewEntry>&) override { return false; }
  void ClearPreviewGoods() override { worn.clear(); }
  void GetPreviewGoods(std::vector<tagCashShopGoods>& out) const override { out = worn; }
  // Leaves the matching goods with the picked article as their only one, so a later
  // GetPreviewGoods reports just that period. Goods with another number are untouched, and an
  // unknown number changes nothing.
  void SetPreviewArticle(int32_t goodsNo, const tagCashShopArticle& article) override {
    for (tagCashShopGoods& goods : worn) {
      if (goods.iGoodsNo != goodsNo) continue;
      goods.kArticles.clear();
      goods.kArticles[{article.byTimeUnit, article.iPeriod}] = article;
    }
  }
  int32_t PutOnPreviewItem(int32_t) override { return 1; }
  void TakeOffPreviewItem(int32_t) override {}
  bool LoadPreviewObject(const tagCashShopGoods&) override { return false; }
  NiAVObject* GetPreviewObject(int32_t&) override { return nullptr; }
  void ClearPreviewObject() override {}

  std::vector<tagCashShopGoods> worn;
};

class CashShopDayButtonsTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kLayout));
    // The expected labels are put together from these texts: 7 days for 100 reads "7d / 100 cash",
    // and a period of 0 reads "forever" with no number in front.
    texts.SetText(174, L"d");
    texts.SetText(178, L"forever");
    texts.SetText(403062, L"cash");
    texts.SetText(1819, L"mileage");
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().Build(GuidOf("C1"), Catalogue(), {});
    // The player's balance. The dialogs show what would be left of it, so a purchase of 100 makes
    // FRM_TOTAL 900 and one of 250 makes it 750.
    local.player.SetAbil64(570, 1000, false, false);
  }
  void TearDown() override {
    QdCashShop::Instance().Clear();
    TradeWindowTest::TearDown();
  }
  static XUI::CXUI_CheckButton* Day(XUI::CXUI_Wnd* pkWnd, int i) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(pkWnd->GetControl(L"CBTN_DAY" + std::to_wstring(i)));
  }
  // Each shown button: its label's text, "*" when chosen (checked and
  // locked); "-" for a hidden one.
  static std::string Buttons(XUI::CXUI_Wnd* pkDialog) {
    std::string out;
    // Goes by control index and not by position on screen. A button that was moved to another row
    // still prints in its own place, and the result always has three entries, each followed by a
    // space.
    for (int i = 0; i < 3; ++i) {
      XUI::CXUI_CheckButton* pkDay = Day(pkDialog, i);
      if (!pkDay->VIsVisible()) {
        out += "- ";
        continue;
      }
      // A button that is checked but not locked, or locked but not checked, prints without the
      // star, so a half-finished update shows up as a mismatch.
      const bool bChosen = pkDay->GetCheckState() && pkDay->IsClickLock();
      out += MB(pkDialog->GetControl(L"FRM_DAY" + std::to_wstring(i))->Text()) + (bChosen ? "*" : "") + " ";
    }
    return out;
  }
  static std::string Text(XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId) { return MB(pkWnd->GetControl(pcId)->Text()); }
  // Reuses the shop window if it is active and opens it otherwise, so helpers and tests can call
  // this repeatedly and keep the state already set on its controls.
  XUI::CXUI_Wnd* Shop() {
    XUI::CXUI_Wnd* pkShop = manager->FindActive(L"FRM_CASH_SHOP");
    return pkShop != nullptr ? pkShop : manager->Activate(L"FRM_CASH_SHOP", false, L"");
  }
  XUI::CXUI_Wnd* Info() { return Shop()->GetControl(L"SFRM_INFO"); }
  void Check(int iSlot) {
    dynamic_cast<XUI::CXUI_CheckButton*>(Info()->GetControl(L"BTN_SLOT_SELECT" + std::to_wstring(iSlot)))
        ->SetCheckState(true);
  }
  // The goods number of each basket slot.
  static std::vector<int32_t> Slots() {
    std::vector<int32_t> kSlots;
    for (const tagCashShopGoods& kGoods : QdCashShop::Instance().Basket()) kSlots.push_back(kGoods.iGoodsNo);
    return kSlots;
  }
};

// The chosen button is found by price, not by period: with 7 and 30 days both at 100, both are
// starred, and a price of 5 stars none. Kind 3 shows renew prices, so the 7 days with renew price
// 0 drop out and the 30 days move up to the first button at 60.
TEST_F(CashShopDayButtonsTest, ADialogOffersEachPeriodWithItsPriceTheUnlimitedOneLast) {
  struct Case {
    const char* what;
    std::vector<tagCashShopArticle> kArticles;
    int64_t i64Price;
    int32_t iKind;
    const char* shown;
  };
  const Case cases[] = {
      {"three, one unlimited", {ArticleOf(0, 900, 0, 0), ArticleOf(7, 100), ArticleOf(30, 250)}, 100, 1,
       "7d / 100 cash* 30d / 250 cash forever / 900 cash "},
      {"two of one price", {ArticleOf(7, 100), ArticleOf(30, 100)}, 100, 1, "7d / 100 cash* 30d / 100 cash* - "},
      {"no price chosen", {ArticleOf(7, 100), ArticleOf(30, 250)}, 5, 1, "7d / 100 cash 30d / 250 cash - "},
      {"a renew passes over what cannot be renewed", {ArticleOf(7, 100, 0), ArticleOf(30, 250, 60)}, 60, 3,
       "30d / 60 cash* - - "},
  };
  for (const Case& c : cases) {
    XUI::CXUI_Wnd* pkDialog = manager->Activate(L"SFRM_CASHSHOP_BUY", false, L"");
    lwCashShop::SetDayButtons(pkDialog, GoodsOf(c.kArticles), c.i64Price, c.iKind);
    EXPECT_EQ(Buttons(pkDialog), c.shown) << c.what;
    manager->Close(L"SFRM_CASHSHOP_BUY");
    manager->VDisplay();
  }
}

// The unlimited article uses the third button even when it is the only one. That button and its
// label take row 0, while the hidden first button goes down to y 20. The time unit is 3 here and 2
// in the test above, yet both read "forever", as the period is 0 in each.
TEST_F(CashShopDayButtonsTest, AnUnlimitedArticleAloneMovesItsButtonToTheFirstRow) {
  XUI::CXUI_Wnd* pkDialog = manager->Activate(L"SFRM_CASHSHOP_BUY", false, L"");
  lwCashShop::SetDayButtons(pkDialog, GoodsOf({ArticleOf(0, 900, 0, 3)}), 900, 1);
  EXPECT_EQ(Buttons(pkDialog), "- - forever / 900 cash* ");
  EXPECT_EQ(Day(pkDialog, 2)->Location(), POINT3INT(0, 0, 0));
  EXPECT_EQ(pkDialog->GetControl(L"FRM_DAY2")->Location(), POINT3INT(20, 0, 0));
  EXPECT_EQ(Day(pkDialog, 0)->Location(), POINT3INT(0, 20, 0));
}

TEST_F(CashShopDayButtonsTest, ADialogShownAgainLaysItsRowsOutAfresh) {
  XUI::CXUI_Wnd* pkDialog = manager->Activate(L"SFRM_CASHSHOP_BUY", false, L"");
  const tagCashShopGoods kUnlimited = GoodsOf({ArticleOf(0, 900, 0, 3)});
  lwCashShop::SetDayButtons(pkDialog, kUnlimited, 900, 1);
  // The same goods a second time: a layout that shifted buttons from where they now stand would
  // move them again. The three limited periods that follow must also bring each button and label
  // back to its own row, at y 0, 20 and 40.
  lwCashShop::SetDayButtons(pkDialog, kUnlimited, 900, 1);
  EXPECT_EQ(Day(pkDialog, 2)->Location(), POINT3INT(0, 0, 0)) << "moved once, not twice";
  EXPECT_EQ(Day(pkDialog, 0)->Location(), POINT3INT(0, 20, 0));
  lwCashShop::SetDayButtons(pkDialog, GoodsOf({ArticleOf(7, 100), ArticleOf(30, 250), ArticleOf(90, 500)}), 100, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Day(pkDialog, i)->Location(), POINT3INT(0, 20 * i, 0)) << i;
    EXPECT_EQ(pkDialog->GetControl(L"FRM_DAY" + std::to_wstring(i))->Location(), POINT3INT(20, 20 * i, 0)) << i;
  }
  EXPECT_EQ(Buttons(pkDialog), "7d / 100 cash* 30d / 250 cash 90d / 500 cash ");
}

// The second button is hidden, so the unlimited one closes the gap at y 20 instead of staying at
// its layout row, y 40. Its label moves with it.
TEST_F(CashShopDayButtonsTest, WithOneLimitedPeriodTheUnlimitedButtonTakesTheSecondRow) {
  XUI::CXUI_Wnd* pkDialog = manager->Activate(L"SFRM_CASHSHOP_BUY", false, L"");
  lwCashShop::SetDayButtons(pkDialog, GoodsOf({ArticleOf(0, 900, 0, 3), ArticleOf(7, 100)}), 100, 1);
  EXPECT_EQ(Buttons(pkDialog), "7d / 100 cash* - forever / 900 cash ");
  EXPECT_EQ(Day(pkDialog, 0)->Location(), POINT3INT(0, 0, 0));
  EXPECT_EQ(Day(pkDialog, 2)->Location(), POINT3INT(0, 20, 0));
  EXPECT_EQ(pkDialog->GetControl(L"FRM_DAY2")->Location(), POINT3INT(20, 20, 0));
}

TEST_F(CashShopDayButtonsTest, ACellsPeriodClickShowsItsPrice) {
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_GOODS_ELE0", false, L"");
  tagCashShopGoods kGoods;
  ASSERT_TRUE(QdCashShop::Instance().FindGoods(101, kGoods));
  lwCashShop::SetGoodsElement(pkCell, kGoods);
  XUI::CXUI_Wnd* pkInput = pkCell->GetControl(L"FRM_INPUT2");
  EXPECT_EQ(Text(pkCell, L"FRM_DAY"), "100 cash");
  // Flow 0 is the goods cell. The click swaps the check and the lock from the first button to the
  // second and writes the new price into FRM_DAY.
  lwCashShop::DayBtnOnClick(lwUIWnd(Day(pkInput, 1)), 0);
  EXPECT_EQ(Text(pkCell, L"FRM_DAY"), "250 cash");
  EXPECT_TRUE(Day(pkInput, 1)->GetCheckState() && Day(pkInput, 1)->IsClickLock());
  EXPECT_FALSE(Day(pkInput, 0)->GetCheckState() || Day(pkInput, 0)->IsClickLock());
  std::array<uint8_t, tagCashShopArticle::kBytes> kChosen{};
  // The cell keeps the picked article's whole 28 bytes as custom data on FRM_DAY, the control that
  // shows its price. The purchase dialog keeps them on BTN_BUY instead.
  ASSERT_TRUE(pkCell->GetControl(L"FRM_DAY")->CopyCustomDataTo(kChosen.data(), kChosen.size()));
  EXPECT_EQ(kChosen, ArticleBytes(30, 250, 0, 2));
}

TEST_F(CashShopDayButtonsTest, ADialogsPeriodClickSetsThePriceTheMileageAndTheTotals) {
  lwCashShop::BuyCashItemOnClick(lwUIWnd(Shop()->GetControl(L"FRM_GOODS")->GetControl(L"BTN_BUY")), 1, 101);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_BUY");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(Buttons(pkDialog), "7d / 100 cash* 30d / 250 cash - ");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "900");
  // Picking 30 days has to update everything derived from the price: the cost becomes 250, the
  // remainder 1000 - 250 = 750, and the mileage 10 percent of 250 = 25.
  lwCashShop::DayBtnOnClick(lwUIWnd(Day(pkDialog, 1)), 1);
  EXPECT_EQ(Buttons(pkDialog), "7d / 100 cash 30d / 250 cash* - ");
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "250");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "750");
  EXPECT_EQ(QdCashShop::Instance().GetCurPrice(), 250);
  EXPECT_EQ(QdCashShop::Instance().GetMileageGain(), 25);
  std::array<uint8_t, tagCashShopArticle::kBytes> kChosen{};
  ASSERT_TRUE(pkDialog->GetControl(L"BTN_BUY")->CopyCustomDataTo(kChosen.data(), kChosen.size()));
  EXPECT_EQ(kChosen, ArticleBytes(30, 250, 0, 2));
}

TEST_F(CashShopDayButtonsTest, TheBasketTabShowsTheBasketsIcons) {
  dynamic_cast<XUI::CXUI_CheckButton*>(Info()->GetControl(L"SFRM_CASH_TITLE")->GetControl(L"BTN_TITLE_TAB2"))
      ->SetCheckState(true);
  lwCashShop::AddBasketGoods(101);
  lwCashShop::AddBasketGoods(101);
  // Slot 0 is emptied but slot 1 does not slide down, so the icons read "-101----": a gap, the
  // goods, then four cells without any.
  lwCashShop::RemoveBasketGoods(0, 101);
  std::string shown;
  for (int n = 0; n < 6; ++n) {
    XUI::CXUI_Wnd* pkCell = Info()->GetControl(L"FRM_BASKET_ICON" + std::to_wstring(n));
    ASSERT_NE(pkCell, nullptr) << n;
    int32_t iGoodsNo = 0;
    shown += pkCell->VIsVisible() && pkCell->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo) ? std::to_string(iGoodsNo) : "-";
  }
  EXPECT_EQ(shown, "-101----");

  // Building the catalogue again does not empty the basket. Slot 1 keeps its goods while the next
  // add fills slot 0, which is why deleting slot 0 at the end leaves {0, 101}.
  QdCashShop::Instance().Build(GuidOf("C1"), Catalogue(10, L""), {});
  lwCashShop::AddBasketGoods(101);
  XUI::CXUI_Wnd* pkCell = Info()->GetControl(L"FRM_BASKET_ICON0");
  int32_t iGoodsNo = 0;
  EXPECT_TRUE(pkCell->VIsVisible() && pkCell->CopyCustomDataTo(&iGoodsNo, sizeof iGoodsNo) && iGoodsNo == 101)
      << "goods without a picture can still be checked";
  Check(0);
  lwCashShop::DeleteSelectBasketItem(false);
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 101}));
}

TEST_F(CashShopDayButtonsTest, DeletingCheckedEntriesKeepsTheOtherSlots) {
  dynamic_cast<XUI::CXUI_CheckButton*>(Info()->GetControl(L"SFRM_CASH_TITLE")->GetControl(L"BTN_TITLE_TAB2"))
      ->SetCheckState(true);
  for (int n = 0; n < 6; ++n) lwCashShop::AddBasketGoods(101);
  Check(2);
  Check(5);
  Check(3);
  // The third cell no longer shows its slot's goods: it is not taken.
  const int32_t iOther = 555;
  Info()->GetControl(L"FRM_BASKET_ICON3")->SetCustomData(&iOther, sizeof iOther);
  std::vector<int32_t> kSlots;
  std::vector<tagCashShopGoods> kGoods;
  // An entry counts only if its button is checked and its cell still carries the goods number of
  // its slot. Slot 3 now holds 555 against 101 and drops out, leaving two entries: 200 in price
  // and 20 in mileage.
  ASSERT_TRUE(lwCashShop::GetCheckedBasketGoods(kSlots, kGoods));
  EXPECT_EQ(kSlots, (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(lwCashShop::GetCheckedBasketTotal(), 200);
  EXPECT_EQ(QdCashShop::Instance().GetMileageGain(), 20);
  lwCashShop::DeleteSelectBasketItem(false);
  // Slots 2 and 5 become 0 while slot 3, though checked, keeps its goods. The basket stays six
  // long even with its last slot empty.
  EXPECT_EQ(Slots(), (std::vector<int32_t>{101, 101, 0, 101, 101, 0}));
  lwCashShop::AddBasketGoods(101);
  EXPECT_EQ(Slots(), (std::vector<int32_t>{101, 101, 101, 101, 101, 0})) << "the first gap filled";
  // With true the whole basket goes, whatever is checked, and the slot list ends up empty instead
  // of full of zeros.
  lwCashShop::DeleteSelectBasketItem(true);
  EXPECT_TRUE(Slots().empty());
}

TEST_F(CashShopDayButtonsTest, AFailedPurchaseOfTheCheckedEntriesStillTakesThemOut) {
  dynamic_cast<XUI::CXUI_CheckButton*>(Info()->GetControl(L"SFRM_CASH_TITLE")->GetControl(L"BTN_TITLE_TAB2"))
      ->SetCheckState(true);
  for (int n = 0; n < 3; ++n) lwCashShop::AddBasketGoods(101);
  Check(1);
  // The last byte is the purchase kind. 0E is 14, the number that confirms a purchase of checked
  // basket entries, so the checked slot 1 is emptied despite the failure. The second answer ends
  // in 0D, or 13, and must leave the basket alone.
  Dispatch(16209, "02 00 00 00 00 00 00 00 0E");
  EXPECT_EQ(Slots(), (std::vector<int32_t>{101, 0, 101}));
  Dispatch(16209, "00 00 00 00 00 00 00 00 0D");
  EXPECT_EQ(Slots(), (std::vector<int32_t>{101, 0, 101})) << "another kind takes nothing out";
}

// Slots 2 and 5 checked; the second row's 30 days picked before buying
// goods that earn no mileage (the purchase goes without a question).
TEST_F(CashShopDayButtonsTest, TheCheckedEntriesAreBoughtWithThePeriodsPicked) {
  QdCashShop::Instance().Build(GuidOf("C1"), Catalogue(0), {});
  dynamic_cast<XUI::CXUI_CheckButton*>(Info()->GetControl(L"SFRM_CASH_TITLE")->GetControl(L"BTN_TITLE_TAB2"))
      ->SetCheckState(true);
  for (int n = 0; n < 6; ++n) lwCashShop::AddBasketGoods(101);
  Check(2);
  Check(5);
  XUI::CXUI_Wnd* pkBuy = Shop()->GetControl(L"FRM_GOODS")->GetControl(L"BTN_BUY");
  // Flow 13 opens the dialog for the checked entries and stores 14 in it as custom data, the
  // number to pass when confirming. Opening it sends no packet, as the captured list further down
  // holds just the purchase.
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkBuy), 13, 0);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_ALL_BUY");
  ASSERT_NE(pkDialog, nullptr);
  ASSERT_FALSE(pkDialog->IsClosed());
  int32_t iConfirm = 0;
  ASSERT_TRUE(pkDialog->CopyCustomDataTo(&iConfirm, sizeof iConfirm));
  EXPECT_EQ(iConfirm, 14);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "200");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkDialog->GetControl(L"LIST_PREVIEW_ITEM"));
  ASSERT_NE(pkList, nullptr);
  std::vector<XUI::CXUI_Wnd*> kRows;
  for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr; pkRow = pkList->NextItem(pkRow)) {
    kRows.push_back(pkRow->pWnd);
  }
  ASSERT_EQ(kRows.size(), 2u);
  vtest::Bytes kData(8);
  ASSERT_TRUE(kRows[1]->CopyCustomDataTo(kData.data(), kData.size()));
  // A basket row carries its slot and then its goods number, low byte first: 05 is slot 5 and 65
  // is goods 101. The slot is needed because both rows hold the same goods and the number alone
  // could not tell them apart.
  EXPECT_EQ(kData, vtest::HexBytes("05 00 00 00 65 00 00 00"));
  EXPECT_EQ(Buttons(kRows[1]), "7d / 100 cash* 30d / 250 cash - ");

  // Only the second row changes its period, so the cost is 100 + 250 = 350 and the first row stays
  // at 7 days.
  lwCashShop::DayBtnOnClick(lwUIWnd(Day(kRows[1], 1)), 13);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "350");
  EXPECT_EQ(QdCashShop::Instance().GetCurPrice(), 350);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(kRows[1]), 14, 0);
  // After the first two bytes come kind 0E (14) and a count of 2, then for each entry the goods
  // number, the time unit and the period: 7 days for the first, 1E or 30 days for the second. The
  // packet ends with the id the catalogue was built with. Comparing the full list also proves that
  // nothing else was sent.
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("4E 3F 0E 02 00 00 00 65 00 00 00 02 07 00 00 00 "
                                                       "65 00 00 00 02 1E 00 00 00 "
                                                       "00 00 00 00 00 00 00 00 " + markettest::Guid("C1"))}));
  EXPECT_TRUE(pkDialog->IsClosed());
}

// The goods worn on the preview character are bought together: each row
// names its goods, a period picked there reprices the set, and the
// purchase carries kind 10 with the periods picked.
TEST_F(CashShopDayButtonsTest, ThePreviewSetIsBoughtWithThePeriodsPicked) {
  QdCashShop::Instance().Build(GuidOf("C1"), Catalogue(0), {});
  WornGoods fitting;
  QdCashShop::Instance().SetPreview(&fitting);
  XUI::CXUI_Wnd* pkBuy = Shop()->GetControl(L"FRM_GOODS")->GetControl(L"BTN_BUY");
  // With nothing worn, flow 9 must not leave a dialog open. The window may be absent or merely
  // closed, and both count.
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkBuy), 9, 0);
  const XUI::CXUI_Wnd* pkNone = manager->FindActive(L"SFRM_CASHSHOP_ALL_BUY");
  EXPECT_TRUE(pkNone == nullptr || pkNone->IsClosed()) << "nothing worn";

  tagCashShopGoods kWings;
  ASSERT_TRUE(QdCashShop::Instance().FindGoods(101, kWings));
  fitting.worn = {kWings};
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkBuy), 9, 0);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_ALL_BUY");
  ASSERT_NE(pkDialog, nullptr);
  ASSERT_FALSE(pkDialog->IsClosed());
  int32_t iConfirm = 0;
  ASSERT_TRUE(pkDialog->CopyCustomDataTo(&iConfirm, sizeof iConfirm));
  EXPECT_EQ(iConfirm, 10);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "100");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "900");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkDialog->GetControl(L"LIST_PREVIEW_ITEM"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_NE(pkList->FirstItem(), nullptr);
  XUI::CXUI_Wnd* pkRow = pkList->FirstItem()->pWnd;
  EXPECT_EQ(pkList->NextItem(pkList->FirstItem()), nullptr);
  // Sized from the row itself, so the comparison also checks the length. A preview row holds just
  // the four bytes of its goods number, with no slot in front as a basket row has.
  vtest::Bytes kData(pkRow->GetCustomDataSize());
  ASSERT_TRUE(pkRow->CopyCustomDataTo(kData.data(), kData.size()));
  EXPECT_EQ(kData, vtest::HexBytes("65 00 00 00"));

  // The pick goes through to the fitting room, where SetPreviewArticle narrows the wings to the 30
  // days. The set then costs 250, and the purchase below carries period 1E with kind 0A, which is
  // 10.
  lwCashShop::DayBtnOnClick(lwUIWnd(Day(pkRow, 1)), 9);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "250");
  EXPECT_EQ(QdCashShop::Instance().GetCurPrice(), 250);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkRow), 10, 0);
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("4E 3F 0A 01 00 00 00 65 00 00 00 02 1E 00 00 00 "
                                                       "00 00 00 00 00 00 00 00 " + markettest::Guid("C1"))}));
  EXPECT_TRUE(pkDialog->IsClosed());
  // fitting is a local while the shop is a singleton that outlives the test, so the pointer has to
  // be taken back before fitting is destroyed.
  QdCashShop::Instance().SetPreview(nullptr);
}

}  // namespace
