/*
 * Drives the shop's basket through its static calls and reads the slots back from the shop
 * singleton. The fixture opens one goods cell and builds a catalogue of 37 goods, one more than
 * the basket holds. Slots keep their places: a removed or outdated goods leaves a 0 behind, and
 * the next goods added fills the first such gap. The last test installs the trade code, because
 * there the answer to a message box has to change the basket.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr const char* kCellLayout = R"(<XUI>
  <FORM ID="FRM_GOODS" W="50" H="50"><BUTTON ID="BTN_BASKET" W="10" H="10"/></FORM>
  <FORM ID="FRM_CASH_SHOP" W="400" H="300"><FORM ID="SFRM_INFO" W="100" H="100"><FORM ID="SFRM_BODY_BG" W="100" H="100">
    <FORM ID="SFRM_SHADOW" W="100" H="100"/><FORM ID="FRM_UIMODEL_OBJECT" W="100" H="100"/></FORM></FORM></FORM>
</XUI>)";

// Goods 1 to 37, each of two articles (7 and 30 periods of unit 1).
CONT_CASHSHOP_TABLE2 BasketCatalogue() {
  CONT_CASHSHOP_TABLE2 kTable;
  for (int32_t iGoodsNo = 1; iGoodsNo <= 37; ++iGoodsNo) {
    SCashShopRecord2 kGoods;
    kGoods.iValue1 = iGoodsNo;
    kGoods.kText2 = L"Goods " + std::to_wstring(iGoodsNo);
    // The period count goes into byte 0 and into the key, while the price bytes 2C 01 make 300 for
    // both articles. The key sorts 7 before 30, so the first entry of the blocks is the 7-period
    // article and the last the 30-period one.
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

// Lists the slots in order with their gaps, an empty slot giving 0, so a comparison checks the
// places as well as the goods.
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
    // Releases the shop's input lock before the windows go, so that a lock left by one test does
    // not reach the next.
    lwCashShop::ReleaseInputLock();
    QdCashShop::Instance().Clear();
    TradeWindowTest::TearDown();
  }

  XUI::CXUI_Wnd* cell = nullptr;
};

// Goods 1 stays as it was (its second period dearer), 2 leaves the
// catalogue, 3 is renamed, 4's first period costs more and 5 loses its item.
TEST_F(CashShopBasketTest, EnteringTheShopEmptiesTheSlotsOfGoodsThatChanged) {
  CONT_CASHSHOP_TABLE2 kTable = BasketCatalogue();
  for (int32_t iGoodsNo = 1; iGoodsNo <= 6; ++iGoodsNo) {
    // Item 30300 plus the goods number, count 1 in the high half. Goods 5 needs an item here so
    // that it can lose it later.
    kTable[iGoodsNo].kValues = {static_cast<uint64_t>(30300 + iGoodsNo) | (uint64_t{1} << 32)};
  }
  QdCashShop::Instance().Build(markettest::GuidOf("C1"), kTable, {});
  for (int32_t iGoodsNo = 1; iGoodsNo <= 6; ++iGoodsNo) lwCashShop::AddBasketGoods(iGoodsNo);
  // Byte 4 is the low byte of the price, so 2C to 2D turns 300 into 301.
  kTable[1].kBlocks.kBlocks.begin()->second[4] = 0x2D;
  kTable[1].kBlocks.kBlocks.rbegin()->second[4] = 0x2D;
  kTable.erase(2);
  kTable[3].kText2 = L"Renamed";
  kTable[4].kBlocks.kBlocks.begin()->second[4] = 0x2D;
  kTable[5].kValues.clear();
  QdCashShop::Instance().Build(markettest::GuidOf("C1"), kTable, {});
  // Goods 1 gets its first price back before the shop is entered and only its 30-period price
  // stays at 301. Its slot must survive, which shows that the comparison is made on entering,
  // against the latest catalogue, and not at each build.
  kTable[1].kBlocks.kBlocks.begin()->second[4] = 0x2C;
  QdCashShop::Instance().Build(markettest::GuidOf("C1"), kTable, {});

  XUI::CXUI_Wnd* pkShop = manager->Activate(L"FRM_CASH_SHOP", false, L"");
  // Sets both windows to the opposite of what entering should leave, so the checks at the end
  // cannot pass on the state they started with.
  pkShop->GetControl(L"SFRM_INFO")->GetControl(L"SFRM_BODY_BG")->GetControl(L"SFRM_SHADOW")->VVisible(false);
  pkShop->GetControl(L"SFRM_INFO")->GetControl(L"SFRM_BODY_BG")->GetControl(L"FRM_UIMODEL_OBJECT")->VVisible(true);
  pkShop->Close(false);
  // This answer opens the shop window and brings the basket up to date, even though it reports a
  // failure.
  markettest::Dispatch(16221, "01 00 00 00");
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{1, 0, 0, 0, 0, 6})) << "also after a failed answer";
  // The window was closed above, so it is looked up again and the old pointer is not used any
  // more.
  pkShop = manager->FindActive(L"FRM_CASH_SHOP");
  ASSERT_NE(pkShop, nullptr);
  EXPECT_TRUE(pkShop->GetControl(L"SFRM_INFO")->GetControl(L"SFRM_BODY_BG")->GetControl(L"SFRM_SHADOW")->VIsVisible());
  EXPECT_FALSE(pkShop->GetControl(L"SFRM_INFO")->GetControl(L"SFRM_BODY_BG")->GetControl(L"FRM_UIMODEL_OBJECT")->VIsVisible());
}

TEST_F(CashShopBasketTest, The37thGoodsFindsTheBasketFull) {
  for (int32_t iGoodsNo = 1; iGoodsNo <= 36; ++iGoodsNo) lwCashShop::AddBasketGoods(iGoodsNo);
  EXPECT_EQ(QdCashShop::Instance().GetBasketCount(), 36u);
  EXPECT_EQ(QdCashShop::Instance().Basket().front().kArticles.size(), 1u) << "only the first article goes in";
  const int32_t iGoodsNo = 37;
  // The basket button finds its goods through the cell around it, so the number is set there and
  // not on the button.
  cell->SetCustomData(&iGoodsNo, sizeof iGoodsNo);
  boxes.Clear();
  lwCashShop::ConfirmBasketRegItem(lwUIWnd(cell->GetControl(L"BTN_BASKET")));
  EXPECT_EQ(boxes.Shown(), "1995/1");
  // An unknown number gives 2 although the basket is still full at this point.
  EXPECT_EQ(QdCashShop::Instance().AddBasketGoods(99), 2) << "no such goods";
}

TEST_F(CashShopBasketTest, RemovingEntriesKeepsTheOtherSlotsAndANewGoodsFillsTheFirstGap) {
  for (int32_t iGoodsNo = 1; iGoodsNo <= 6; ++iGoodsNo) lwCashShop::AddBasketGoods(iGoodsNo);
  // The first number is the slot, counted from 0, and the second the goods expected in it. Slot 2
  // holds goods 3 and is emptied; a slot holding something else stays as it is.
  lwCashShop::RemoveBasketGoods(2, 3);
  lwCashShop::RemoveBasketGoods(5, 6);
  lwCashShop::RemoveBasketGoods(3, 1);  // slot 3 holds goods 4: left alone
  lwCashShop::RemoveBasketGoods(40, 1);  // past the end
  // The list keeps its six slots, even the empty one at its end, while the count takes in just the
  // four that are filled.
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{1, 2, 0, 4, 5, 0}));
  EXPECT_EQ(QdCashShop::Instance().GetBasketCount(), 4u);
  lwCashShop::AddBasketGoods(9);
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{1, 2, 9, 4, 5, 0}));
}

// The yes/no box each basket step asks in is answered by the installed
// trade: accepting puts the goods in, or takes it out of its slot.
TEST_F(CashShopBasketTest, AcceptingTheBasketBoxesPutsInAndTakesOutTheGoods) {
  const markettest::TradeInstallScope kTrade;
  const markettest::ProgramBoxesScope kBoxes;
  // The boxes open in the program's own window manager, where the helper below looks for them, so
  // their layout is read into that one.
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(markettest::kBoxLayout));
  const auto kAccept = [] {
    auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_45"));
    // A failed assertion leaves only this lambda; the test goes on, and the basket comparison
    // after it fails too.
    ASSERT_NE(pkBox, nullptr);
    UIMsgBoxAnswers::AnswerOk(*pkBox);
    // The answered box is closed so that the next search finds the second question and not this
    // one.
    pkBox->VClose();
  };
  lwCashShop::AddBasketGoods(3);
  const int32_t iGoodsNo = 5;
  cell->SetCustomData(&iGoodsNo, sizeof iGoodsNo);
  lwCashShop::ConfirmBasketRegItem(lwUIWnd(cell->GetControl(L"BTN_BASKET")));
  kAccept();
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{3, 5}));

  XUI::CXUI_Wnd* pkBasketCell = cell->GetControl(L"BTN_BASKET");
  pkBasketCell->SetCustomData(&iGoodsNo, sizeof iGoodsNo);
  // For a removal the button itself carries the goods number, and its build index names the slot,
  // here slot 1 with goods 5.
  pkBasketCell->SetBuildIndex(1);
  lwCashShop::ConfirmBasketDeRegItem(lwUIWnd(pkBasketCell));
  kAccept();
  EXPECT_EQ(BasketGoods(), (std::vector<int32_t>{3, 0})) << "a removal is no addition";
}

}  // namespace
