/*
 * Tests which price an item's text shows, depending on the shop window that is open. The fixture
 * gives two items a definition price, puts one of them into a store with prices of its own and
 * installs that store through UIOpenStore. The single test then moves from no window to an
 * ordinary shop and on to the stock shop, and finally removes the store while the stock window is
 * still open.
 */
#include "client/features/tooltips/ItemTextTails.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/uiscript/UIOpenStore.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ToolTipSource.h"
#include "rules/store/QdStore.h"
#include "rules/tables/WorldRecords.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kLantern = 90;  // priced 1000 by its definition, sold by the store
constexpr int32_t kRope = 91;     // priced 500, not in the store

// One of each item is worth its whole unit price; the open store sells
// the lantern for 300 and buys it back at the stock price 40.
class ItemTextTailsTest : public TooltipFormsTest {
 protected:
  ItemTextTailsTest() : texts_({40052, 40053, 40105, 5014, 401111, 401112, 401113}) {
    items_.Add(kLantern, 500, 0, {{5014, 1}});
    // The definition price is written straight into the row, so it has to be set before BuildInto
    // reads the rows.
    items_.rows[tagTBL_KEY<int>(kLantern)].m14[0] = 1000;
    items_.Add(kRope, 500, 0, {{5014, 1}});
    items_.rows[tagTBL_KEY<int>(kRope)].m14[0] = 500;
    items_.BuildInto(Hub().GetItemDefMgr());
    tagTblDefStore goods;
    // The goods row holds the item number, then the money price 300, then the stock price 40.
    goods.m20[1] = kLantern;
    goods.m20[2] = 300;
    goods.m20[3] = 40;
    EXPECT_EQ(store_.AddGoods(goods), 0);
    // The callback captures this fixture, so the destructor must replace it before store_ is
    // destroyed.
    UIOpenStore::Get().store = [this] { return &store_; };
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~ItemTextTailsTest() override {
    SetUIScriptServices(nullptr);
    UIOpenStore::Get() = UIOpenStore();
    Hub().GetItemDefMgr().Clear();
  }
  void SetUp() override {
    TooltipFormsTest::SetUp();
    // Empty forms are enough, since the price code is tested here only for which shop window is
    // open.
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
        R"(<XUI><FORM ID="FRM_SHOP" W="10" H="10"/><FORM ID="FRM_SHOP_STOCK" W="10" H="10"/></XUI>)"));
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static std::wstring Price(int32_t itemNo, StockGoodsPrice goodsPrice) {
    std::wstring text;
    AppendItemPriceText(OneItemOf(itemNo), *Hub().GetItemDefMgr().GetDef(itemNo), EmptyToolTipSource(), goodsPrice,
                        text);
    return text;
  }
  static std::wstring PriceLine(int64_t money) {
    // The expected line is built with the same money formatter, so the test checks the chosen
    // amount and not how money is written.
    return L"\ntt40052tt40053" + MakeMoneyText(money, true, true) + L"\n";
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  QdStore store_;
  SkilledPlayer player_;
  TooltipTestPlayer services_;
};

TEST_F(ItemTextTailsTest, TheOpenStockShopPricesItsGoodsByTheirOwnPrices) {
  ASSERT_EQ(Hub().GetItemDefMgr().GetDef(kLantern)->GetPrice(), 1000);
  EXPECT_EQ(Price(kLantern, StockGoodsPrice::kMoney), L"") << "no shop window open";

  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"FRM_SHOP", false, L""), nullptr);
  // The installed store sells the lantern for 300, yet this window does not make its prices count.
  EXPECT_EQ(Price(kLantern, StockGoodsPrice::kMoney), PriceLine(1000)) << "another shop: the definition's price";
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();

  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"FRM_SHOP_STOCK", false, L""), nullptr);
  // The same item and window give 300 or 40, so the argument alone selects the money or the stock
  // price.
  EXPECT_EQ(Price(kLantern, StockGoodsPrice::kMoney), PriceLine(300));
  EXPECT_EQ(Price(kLantern, StockGoodsPrice::kStock), PriceLine(40));
  // The rope has no goods row and falls back to its definition price of 500, even when the stock
  // price is asked for.
  EXPECT_EQ(Price(kRope, StockGoodsPrice::kStock), PriceLine(500)) << "goods the store does not sell";

  UIOpenStore::Get() = UIOpenStore();
  EXPECT_EQ(Price(kLantern, StockGoodsPrice::kStock), PriceLine(1000)) << "no store installed";
}

}  // namespace
