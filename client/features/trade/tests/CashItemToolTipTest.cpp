// The cash shop's slot tooltips as the shop's scripts open them: the goods'
// prices item by item from the goods selling each alone, and the gift's
// record from the gift button beside the slot.
#include "client/features/trade/CashItemToolTip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/features/trade/CashShopOffers.h"
#include "client/features/trade/QdCashShop.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CashShopRecords.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_ToolTip.h"

namespace {

using ::testing::HasSubstr;

// The program's window manager made before any test, so that it goes at
// exit before the fake resources it releases into.
class ProgramWindowsFirst : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(xuitest::InitProgramManager()); }
};
// The variable exists for its initialiser, which registers the environment during static
// initialisation, before the tests run. The framework takes ownership of the object, so nothing
// here deletes it.
[[maybe_unused]] ::testing::Environment* const kProgramWindowsFirst =
    ::testing::AddGlobalTestEnvironment(new ProgramWindowsFirst);

constexpr int32_t kPotion = 30301;  // "Sword" in the test names
constexpr int32_t kElixir = 30302;  // "Épée 漢"

// An article of time unit 1 and 7 periods: price, sale price, the sale flag
// (byte 24) and the time unit (byte 27).
std::array<uint8_t, 28> ArticleBytes(const std::string& kPrices) {
  // Bytes 0-3 hold the periods, 4-7 the price and 8-11 the sale price, low byte first: "2C 01 00
  // 00 C8 00 00 00" is 300 and 200. The caller's text must be exactly eight bytes, or the flag and
  // the unit leave their offsets, and a longer one would run past the 28-byte block.
  const vtest::Bytes kHex = vtest::HexBytes("07 00 00 00 " + kPrices +
                                            " 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 01");
  std::array<uint8_t, 28> kBlock{};
  std::copy(kHex.begin(), kHex.end(), kBlock.begin());
  return kBlock;
}

// An entry of the items packs the item number in its low 32 bits and the count in its high 32
// bits. The kind comes back as the display kind and the second text as the name when the offers
// are asked for the goods.
SCashShopRecord2 Goods(int32_t iNo, uint8_t byKind, std::vector<uint64_t> kItems) {
  SCashShopRecord2 kGoods;
  kGoods.iValue1 = iNo;
  kGoods.iValue2 = 1;
  kGoods.kText2 = L"Goods" + std::to_wstring(iNo);
  kGoods.kText3 = L"Desc";
  kGoods.byValue5 = byKind;
  kGoods.kValues = std::move(kItems);
  return kGoods;
}

// Goods 102, a priced package of one potion and two elixirs; 101 sells the
// potion alone (300, on sale 200), 103 the elixir (90, on sale 60), 104 the
// elixir for another period count.
CONT_CASHSHOP_TABLE2 Catalogue() {
  CONT_CASHSHOP_TABLE2 kTable;
  // The count is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
  // undefined. This package has no article of its own; the price shown for it comes from the
  // period chosen in the cell.
  kTable[102] = Goods(102, 3, {kPotion | (uint64_t{1} << 32), kElixir | (uint64_t{2} << 32)});
  kTable[101] = Goods(101, 0, {kPotion | (uint64_t{1} << 32)});
  // The key begins with the time unit and the periods, so this is the article for 7 periods of
  // unit 1.
  kTable[101].kBlocks.kBlocks[{1, 7, 0, 0, 0}] = ArticleBytes("2C 01 00 00 C8 00 00 00");
  kTable[103] = Goods(103, 0, {kElixir | (uint64_t{1} << 32)});
  kTable[103].kBlocks.kBlocks[{1, 7, 0, 0, 0}] = ArticleBytes("5A 00 00 00 3C 00 00 00");
  kTable[104] = Goods(104, 0, {kElixir | (uint64_t{1} << 32)});
  // The key alone says 30 periods here, as the block still begins with 7. A lookup for 30 periods
  // must therefore go by the key to find the price 1, and one for 7 periods must pass this goods
  // by and take 103.
  kTable[104].kBlocks.kBlocks[{1, 30, 0, 0, 0}] = ArticleBytes("01 00 00 00 01 00 00 00");
  return kTable;
}

// A gift's two texts with the fields between them: the name (a count and
// UTF-16 units), the send time (2026-03-14 09:30:00), goods 103 and the
// message. Short: "Ann" and no message. Long: "Вера" and the 20 units
// "Happy birthday, Женя".
const char* const kShortTexts =
    "03 00 00 00 41 00 6E 00 6E 00"
    " EA 07 03 00 0E 00 09 00 1E 00 00 00 00 00 00 00"
    " 67 00 00 00"
    " 00 00 00 00";
const char* const kLongTexts =
    "04 00 00 00 12 04 35 04 40 04 30 04"
    " EA 07 03 00 0E 00 09 00 1E 00 00 00 00 00 00 00"
    " 67 00 00 00"
    " 14 00 00 00 48 00 61 00 70 00 70 00 79 00 20 00 62 00 69 00 72 00 74 00 68 00 64 00 61 00 79 00 2C 00 20 00"
    " 16 04 35 04 3D 04 4F 04";

// A received gift's record in wire order: its identifier, the texts, the
// received flag, the kind byte and the 32-bit count 12.
vtest::Bytes GiftRecord(const char* pcTexts, const std::string& kKind) {
  // The 16 identifier bytes come first, so what follows the texts has no fixed place. With the
  // short texts the kind is at offset 51 of 56 bytes, with the long ones at 93 of 98, and the
  // count takes the last four bytes in both.
  return vtest::HexBytes("11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 01 " + std::string(pcTexts) + " 01 " + kKind +
                         " 0C 00 00 00");
}

// Gives each test the open cursor window, two item definitions and the catalogue in the program's
// singletons. These outlive a test, so the fixture empties them again and puts the mouse back.
class CashItemToolTipTest : public ::testing::Test {
 protected:
  // The ids in braces show as "tt" and their number, as tt5202 in the expected texts. Those set to
  // an empty text below have no wording of their own to mix into the lines compared.
  CashItemToolTipTest() : texts_({89999, 5201, 5202, 403062, 1819}) {
    for (int32_t iText : {40002, 40011, 50413, 1892, 40051, 1896, 1893, 40021, 40020}) texts_.Set(iText, L"");
  }
  void SetUp() override {
    savedMouse_ = XUI::Globals().mousePos;
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(Windows().Reader().ParseText(R"(<XUI>
  <CURSOR ID="Cursor" W="32" H="32"/>
  <TOOL_TIP ID="TOOLTIP_PACKAGEITEM" W="230" H="30"/>
  <TOOL_TIP ID="TOOLTIP2" W="230" H="30"/>
  <FORM ID="FRM_GOODS_CELL" W="200" H="100"><FORM ID="FRM_DAY" W="10" H="10"/><FORM ID="ICN_GOODS" W="40" H="40"/></FORM>
  <FORM ID="FRM_GIFT_CELL" W="200" H="100">
    <FORM ID="FRM_DAY" W="10" H="10"/><FORM ID="ICN_GOODS" W="40" H="40"/><BUTTON ID="BTN_GET_GIFT" W="10" H="10"/>
  </FORM>
</XUI>)"));
    // A tooltip opens only while the cursor window is there, so it has to be active before a test
    // asks for one.
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
    ASSERT_TRUE(LoadTooltipDefStrings());
    items_.Add(kPotion, 500);
    items_.Add(kElixir, 501);
    // The tooltips name items by their definitions, so the items go into the shared manager before
    // any slot is opened.
    items_.BuildInto(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().Build(Kt::GUID(), Catalogue(), {});
  }
  void TearDown() override {
    QdCashShop::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    // Closing is not finished until the next display, so the display has to follow here, or
    // windows of this test would still be around in the next one.
    Windows().CloseAll();
    Windows().VDisplay();
    XUI::Globals().mousePos = savedMouse_;
  }

  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

  // The cell's goods icon for the goods, its period choice 7 periods of
  // time unit 1 at 1000 (on sale 900).
  static XUI::CXUI_Wnd* Slot(const wchar_t* pcCell, int32_t iGoodsNo, uint8_t bySale) {
    XUI::CXUI_Wnd* pkCell = Windows().Activate(pcCell, false, L"");
    if (pkCell == nullptr) return nullptr;
    vtest::Bytes kChoice = vtest::HexBytes(
        "07 00 00 00 E8 03 00 00 84 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01");
    // Byte 24 decides which price counts: 1 gives the sale price 900 (84 03), 0 the full price
    // 1000 (E8 03).
    kChoice[24] = bySale;
    pkCell->GetControl(L"FRM_DAY")->SetCustomData(kChoice.data(), kChoice.size());
    XUI::CXUI_Wnd* pkSlot = pkCell->GetControl(L"ICN_GOODS");
    pkSlot->SetCustomData(&iGoodsNo, sizeof iGoodsNo);
    return pkSlot;
  }
  // A tooltip closed waits for the next display.
  static XUI::CXUI_Wnd* Shown(const wchar_t* pcId) {
    // A window found open may already be waiting to close or be hidden, so both are ruled out. The
    // cast gives null for a missing window and for one that is no tooltip, and the caller sees
    // null in either case.
    auto* pkForm = dynamic_cast<XUI::CXUI_ToolTip*>(Windows().FindOpen(pcId));
    return pkForm != nullptr && !pkForm->ClosePending() && pkForm->VVisibleFlag() ? pkForm : nullptr;
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  POINT3INT savedMouse_;
};

TEST_F(CashItemToolTipTest, APackagesItemsArePricedByTheGoodsSellingEachAloneForTheChosenPeriod) {
  struct Case {
    uint8_t bySale;
    const wchar_t* pcPotion;
    const wchar_t* pcElixir;
    const wchar_t* pcTotal;
  };
  // The sale flag of the chosen period also picks the prices of the single items. An item's line
  // shows the price of one piece whatever its count: two elixirs on sale show 60, not 120. The
  // total is the price chosen in the cell, 900, and not the sum of the items, 200 + 2 * 60 = 320.
  for (const Case& c : {Case{1, L"200", L"60", L"900"}, Case{0, L"300", L"90", L"1000"}}) {
    SCOPED_TRACE(c.bySale);
    // Closing the windows at the end of a round takes the cursor window too, so each round opens
    // it anew.
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
    XUI::Globals().mousePos = POINT3INT(120, 80, 0);
    lwUIWnd kSlot(Slot(L"FRM_GOODS_CELL", 102, c.bySale));
    CashItemToolTip::CallCashItemToolTip(kSlot, false);
    XUI::CXUI_Wnd* pkForm = Shown(L"TOOLTIP_PACKAGEITEM");
    ASSERT_NE(pkForm, nullptr);
    const std::wstring kText = pkForm->Text();
    EXPECT_THAT(kText, HasSubstr(L"        Sword x 1\ntt89999        " + std::wstring(c.pcPotion) + L" tt403062\n"));
    EXPECT_THAT(kText, HasSubstr(L"        Épée 漢 x 2\ntt89999        " + std::wstring(c.pcElixir) + L" tt403062\n"));
    EXPECT_THAT(kText, HasSubstr(L"tt5202 " + std::wstring(c.pcTotal) + L" tt403062\n"));
    EXPECT_EQ(pkForm->Location().x, 120) << "at the mouse";
    EXPECT_EQ(pkForm->Location().y, 80);
    // Without this the second round could find the tooltip of the first and compare the wrong
    // prices.
    Windows().CloseAll();
    Windows().VDisplay();
  }
}

TEST_F(CashItemToolTipTest, AGiftNeedsTheRecordOfTheButtonBesideTheSlot) {
  // The goods cell has no gift button at all, while the gift cell used next has one that carries
  // no data.
  lwUIWnd kGoodsSlot(Slot(L"FRM_GOODS_CELL", 101, 0));
  CashItemToolTip::CallCashItemToolTip(kGoodsSlot, true);
  EXPECT_EQ(Shown(L"TOOLTIP2"), nullptr) << "no gift button";

  lwUIWnd kGiftSlot(Slot(L"FRM_GIFT_CELL", 103, 0));
  XUI::CXUI_Wnd* pkButton = kGiftSlot.GetWnd()->Parent()->GetControl(L"BTN_GET_GIFT");
  // Makes sure that the button is empty before the second case, whatever the window held when it
  // was opened.
  pkButton->ClearCustomData();
  CashItemToolTip::CallCashItemToolTip(kGiftSlot, true);
  EXPECT_EQ(Shown(L"TOOLTIP2"), nullptr) << "a button without a record";

  const vtest::Bytes kGift = GiftRecord(kShortTexts, "04");
  pkButton->SetCustomData(kGift.data(), kGift.size());
  CashItemToolTip::CallCashItemToolTip(kGiftSlot, true);
  XUI::CXUI_Wnd* pkForm = Shown(L"TOOLTIP2");
  ASSERT_NE(pkForm, nullptr);
  // The 12 is the count in the gift's record; the goods itself delivers one elixir, so the
  // catalogue would have given 1.
  EXPECT_THAT(pkForm->Text(), HasSubstr(L"Goods103\n\nÉpée 漢 x 12\n"));
  EXPECT_EQ(Shown(L"TOOLTIP_PACKAGEITEM"), nullptr);
}

// Kind 04 shows the record's count and kind 03 shows 1. A record too short for its count also
// shows 1 and still opens the tooltip. Long and short texts give the same result, which a reader
// working with fixed offsets could not manage.
TEST_F(CashItemToolTipTest, AGiftsKindAndCountAreReadAfterItsTexts) {
  struct Case {
    const char* pcTexts;
    const char* pcKind;
    size_t uCut;  // bytes taken off the record's end
    const wchar_t* pcShown;
  };
  // The long texts put text bytes 16 04 35 04 3D 04 at offsets 84-89.
  for (const Case& c : {Case{kShortTexts, "04", 0, L"x 12\n"}, Case{kLongTexts, "04", 0, L"x 12\n"},
                        Case{kLongTexts, "03", 0, L"x 1\n"}, Case{kShortTexts, "03", 0, L"x 1\n"},
                        Case{kShortTexts, "04", 1, L"x 1\n"}, Case{kLongTexts, "04", 5, L"x 1\n"}}) {
    SCOPED_TRACE(std::string(c.pcKind) + (c.pcTexts == kLongTexts ? " long" : " short") + " cut " +
                 std::to_string(c.uCut));
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
    lwUIWnd kSlot(Slot(L"FRM_GIFT_CELL", 103, 0));
    vtest::Bytes kGift = GiftRecord(c.pcTexts, c.pcKind);
    // Cutting 1 byte leaves the count with three of its four bytes; cutting 5 takes the whole
    // count and the kind byte, so that the record ends after the received flag.
    kGift.resize(kGift.size() - c.uCut);
    kSlot.GetWnd()->Parent()->GetControl(L"BTN_GET_GIFT")->SetCustomData(kGift.data(), kGift.size());
    CashItemToolTip::CallCashItemToolTip(kSlot, true);
    XUI::CXUI_Wnd* pkForm = Shown(L"TOOLTIP2");
    ASSERT_NE(pkForm, nullptr);
    EXPECT_THAT(pkForm->Text(), HasSubstr(L"Goods103\n\nÉpée 漢 " + std::wstring(c.pcShown)));
    Windows().CloseAll();
    Windows().VDisplay();
  }
}

TEST_F(CashItemToolTipTest, NothingOpensWithoutTheCursorWindow) {
  lwUIWnd kSlot(Slot(L"FRM_GOODS_CELL", 101, 0));
  Windows().FindActive(L"Cursor")->VClose();
  // The closed cursor window is dropped by this display. The check after it proves the window
  // gone, so that the missing tooltip can be put down to that.
  Windows().VDisplay();
  ASSERT_EQ(Windows().FindActive(L"Cursor"), nullptr);
  CashItemToolTip::CallCashItemToolTip(kSlot, false);
  EXPECT_EQ(Shown(L"TOOLTIP_PACKAGEITEM"), nullptr);
}

TEST(CashShopOffersTest, AnItemSoldAloneIsPricedOnlyForItsTimeUnitAndPeriods) {
  // A shop of the test's own, so the lookups do not depend on the singleton that the fixture above
  // fills. It must outlive the offers made from it.
  QdCashShop kShop;
  kShop.Build(Kt::GUID(), Catalogue(), {});
  const CashShopOffers kOffers(kShop);
  EXPECT_EQ(kOffers.GetSingleItemPrice(kElixir, 1, 7, false), 90u);
  EXPECT_EQ(kOffers.GetSingleItemPrice(kElixir, 1, 7, true), 60u);
  // This price comes from goods 104, which sells the same item as 103 under another period count.
  EXPECT_EQ(kOffers.GetSingleItemPrice(kElixir, 1, 30, false), 1u);
  EXPECT_EQ(kOffers.GetSingleItemPrice(kElixir, 2, 7, false), 0u) << "another time unit";
  // The potion is sold alone for 7 periods only. No match gives the price 0 and not that of the
  // nearest article.
  EXPECT_EQ(kOffers.GetSingleItemPrice(kPotion, 1, 30, false), 0u) << "another period count";
  EXPECT_EQ(kOffers.GetSingleItemPrice(99, 1, 7, false), 0u) << "only in a package or nowhere";
  SCashShopItemInfo kInfo;
  ASSERT_TRUE(kOffers.GetItemInfo(102, kInfo));
  EXPECT_EQ(kInfo.name, L"Goods102");
  EXPECT_EQ(kInfo.displayKind, 3);
  // The packed items come back as pairs of item number and count, in the order of the catalogue.
  EXPECT_EQ(kInfo.package, (std::vector<std::pair<int32_t, int32_t>>{{kPotion, 1}, {kElixir, 2}}));
  EXPECT_FALSE(kOffers.GetItemInfo(105, kInfo));
}

}  // namespace
