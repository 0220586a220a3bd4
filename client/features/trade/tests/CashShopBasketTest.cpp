#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr const char* kCellLayout = R"(<XUI>
  <FORM ID="FRM_GOODS" W="50" H="50"><BUTTON ID="BTN_BASKET" W="10" H="10"/></FORM>
</XUI>)";

// Goods 1 to 37, each of two articles (7 and 30 periods of unit 1).
CONT_CASHSHOP_TABLE2 BasketCatalogue() {
  CONT_CASHSHOP_TABLE2 kTable;
  for (int32_t iGoodsNo = 1; iGoodsNo <= 37; ++iGoodsNo) {
    SCashShopRecord2 kGoods;
    kGoods.iValue1 = iGoodsNo;
    kGoods.kText2 = L"Goods " + std::to_wstring(iGoodsNo);
    for (const uint8_t byPeriods : {7, 30}) {
      std::array<uint8_t, 28> kBlock{};
      const vtest::Bytes kHex = vtest::HexBytes("00 00 00 00 2C 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                "00 00 00 00 00 00 00 01");
      std::copy(kHex.begin(), kHex.end(), kBlock.begin());
      kBlock[0] = byPeriods;
      kGoods.kBlocks.kBlocks[{1, byPeriods, 0, 0, 0}] = kBlock;
    }
    kTable[iGoodsNo] = kGoods;
  }
  return kTable;
}

std::vector<int32_t> BasketGoods() {
  std::vector<int32_t> kOut;
  for (const tagCashShopGoods& kSlot : QdCashShop::Instance().Basket()) kOut.push_back(kSlot.iGoodsNo);
  return kOut;
}

class CashShopBasketTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kCellLayout));
    cell = manager->Activate(L"FRM_GOODS", false, L"");
    ASSERT_NE(cell, nullptr);
    QdCashShop::Instance().Build(markettest::GuidOf("C1"), BasketCatalogue(), {});
  }
  void TearDown() override {
    QdCashShop::Instance().Clear();
    TradeWindowTest::TearDown();
  }

  XUI::CXUI_Wnd* cell = nullptr;
};

TEST_F(CashShopBasketTest, The37thGoodsFindsTheBasketFull) {
  for (int32_t iGoodsNo = 1; iGoodsNo <= 36; ++iGoodsNo) lwCashShop::AddBasketGoods(iGoodsNo);
  EXPECT_EQ(QdCashShop::Instance().GetBasketCount(), 36u);
  EXPECT_EQ(QdCashShop::Instance().Basket().front().kArticles.size(), 1u) << "only the first article goes in";
  const int32_t iGoodsNo = 37;
  cell->SetCustomData(&iGoodsNo, sizeof iGoodsNo);
  boxes.Clear();
  lwCashShop::ConfirmBasketRegItem(lwUIWnd(cell->GetControl(L"BTN_BASKET")));
  EXPECT_EQ(boxes.Shown(), "1995/1");
  EXPECT_EQ(QdCashShop::Instance().AddBasketGoods(99), 2) << "no such goods";
}

TEST_F(CashShopBasketTest, RemovingEntriesKeepsTheOtherSlotsAndANewGoodsFillsTheFirstGap) {
  for (int32_t iGoodsNo = 1; iGoodsNo <= 6; ++iGoodsNo) lwCashShop::AddBasketGoods(iGoodsNo);
  lwCashShop::RemoveBasketGoods(3, 2);
  lwCashShop::RemoveBasketGoods(6, 5);
  lwCashShop::RemoveBasketGoods(1, 3);  // slot 3 holds goods 4: left alone
  lwCashShop::RemoveBasketGoods(1, 40);  // past the end
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{1, 2, 0, 4, 5, 0}));
  EXPECT_EQ(QdCashShop::Instance().GetBasketCount(), 4u);
  lwCashShop::AddBasketGoods(9);
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{1, 2, 9, 4, 5, 0}));
}

}  // namespace
