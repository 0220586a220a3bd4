/*
 * Sends raw server packets through the dispatcher and checks what reaches the shop manager, the
 * search manager and the windows, and which requests go back out. Packet 16159 has to come before
 * other answers, because it opens the market window and a shop list that arrives earlier is
 * dropped. After that, the current tab decides whether a purchase answer belongs to the search
 * list or to the visited shop. Outgoing packets are read from PacketCapture.
 */
#include <gtest/gtest.h>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using markettest::Article;
using markettest::DispatchReady;
using markettest::GuidOf;
using markettest::Dispatch;
using markettest::Packet;
using markettest::Shop;

constexpr const char* kMarketLayout = R"(<XUI>
  <FORM ID="FRM_AUCTION_MAIN" W="400" H="300">
    <BUTTON ID="BTN_SEARCH" W="10" H="10"/><BUTTON ID="BTN_ITEM_REGIST" W="10" H="10"/>
    <BUTTON ID="BTN_SALE_RESULT" W="10" H="10"/><BUTTON ID="BTN_ACTION" W="10" H="10"/>
    <FORM ID="FRM_SEARCH" W="10" H="10"/><FORM ID="FRM_SALE_LIST" W="10" H="10"/><FORM ID="FRM_SALE_REG" W="10" H="10"/>
  </FORM>
  <FORM ID="SFRM_ARTICLE_REG_WIN" W="200" H="100">
    <EDIT ID="EDT_SELL_GOLD" W="30" H="20"/><EDIT ID="EDT_SELL_SILVER" W="30" H="20"/><EDIT ID="EDT_SELL_COPPER" W="30" H="20"/>
  </FORM>
</XUI>)";

class MarketSeamTest : public xuitest::XuiTest {
 protected:
  // Built in SetUp once the layout and the dispatcher are ready.
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kMarketLayout));
    ASSERT_TRUE(DispatchReady());
    trade.emplace();
    // Both managers are singletons, so shops or results from an earlier test would otherwise still
    // be there.
    QdMarketShopMgr::Instance().Clear();
    QdMarKetSearchMgr::Instance().Clear();
  }
  void TearDown() override {
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }

  // A reference to the captured list itself, so clearing it makes later counts start from zero.
  std::vector<vtest::Bytes>& Sent() { return PacketCapture::Sent(); }

  std::wstring EditText(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId) {
    return dynamic_cast<XUI::CXUI_Edit*>(pkWindow->GetControl(pcId))->EditText();
  }

  PacketCapture capture;
};

TEST_F(MarketSeamTest, AnswersWaitForTheMarketWindowWhichTheEntryOpens) {
  // Result 0, a count of 1 in four bytes with the low byte first, then one shop whose name is
  // 0x61, "a".
  const std::string kList = "00 01 00 00 00 " + Shop("61", "01", "00", "00", "01");
  Dispatch(16167, kList);
  EXPECT_TRUE(QdMarketShopMgr::Instance().Shops().empty());
  Dispatch(16159, "");
  ASSERT_NE(manager->FindActive(L"FRM_AUCTION_MAIN"), nullptr);
  // The own shop's information, then the shop list.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("06 3F"), vtest::HexBytes("25 3F")}));
  // The first copy was dropped, not queued, so the list has to be sent again.
  Dispatch(16167, kList);
  ASSERT_EQ(QdMarketShopMgr::Instance().Shops().size(), 1u);
  EXPECT_EQ(QdMarketShopMgr::Instance().Shops().begin()->kShopName, L"a");
}

TEST_F(MarketSeamTest, APurchaseFromTheSearchListRepeatsTheSearchAndLeavesTheShop) {
  Dispatch(16159, "");
  // Article A1 is loaded with a count of 3 for this owner; the two answers below differ only in
  // whether they lower it.
  QdMarketShopMgr::Instance().SetEnteredOwnerGuid(GuidOf("01"));
  Dispatch(16153, "00 01 00 00 00 " + Article("A1", "03"));
  tagMarketSearchCond kCond;
  kCond.byItemType = 4;
  QdMarKetSearchMgr::Instance().SetSearchCond(kCond);
  QdMarket::Instance().m_byCurTab = lwMarket::TAB_SEARCH;
  QdMarket::Instance().m_bRequestWait = true;
  // Opening the market sent requests of its own, which must not count as the repeated search.
  Sent().clear();
  // Result 0, the article's GUID and a count of 1 bought.
  Dispatch(16117, "00 " + markettest::Guid("A1") + "01 00");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].size(), 45u);
  EXPECT_EQ(Sent()[0][0], 0xEE);
  // Byte 11 is the item type, after the packet number (2), two fields of 4 and 1 bytes and the sub
  // type (4). It shows that the stored condition was sent.
  EXPECT_EQ(Sent()[0][11], 4);
  EXPECT_EQ(QdMarketShopMgr::Instance().Articles()[0].kItem.Count(), 3);
  EXPECT_FALSE(QdMarket::Instance().m_bRequestWait);
  // An answer while the shop's tab is shown is the visited shop's.
  QdMarket::Instance().m_byCurTab = lwMarket::TAB_SHOP_ITEMS;
  Dispatch(16117, "00 " + markettest::Guid("A1") + "01 00");
  // Now 3 - 1 = 2, and no further search goes out.
  EXPECT_EQ(QdMarketShopMgr::Instance().Articles()[0].kItem.Count(), 2);
  EXPECT_EQ(Sent().size(), 1u);
}

// 1234567 copper, written out: 0x12D687.
TEST_F(MarketSeamTest, TheLeastPriceFillsTheRegistrationWindowsCoins) {
  Dispatch(16159, "");
  Dispatch(16133, "87 D6 12 00 00 00 00 00");
  XUI::CXUI_Wnd* pkReg = manager->Activate(L"SFRM_ARTICLE_REG_WIN", false, L"");
  ASSERT_NE(pkReg, nullptr);
  // Not open when the price came: nothing was kept for it.
  EXPECT_EQ(EditText(pkReg, L"EDT_SELL_GOLD"), L"");
  Dispatch(16133, "87 D6 12 00 00 00 00 00");
  // 10000 copper make a gold and 100 a silver, so 1234567 splits into 123, 45 and 67.
  EXPECT_EQ(EditText(pkReg, L"EDT_SELL_GOLD"), L"123");
  EXPECT_EQ(EditText(pkReg, L"EDT_SELL_SILVER"), L"45");
  EXPECT_EQ(EditText(pkReg, L"EDT_SELL_COPPER"), L"67");
  // A price cut short changes nothing.
  Dispatch(16133, "10 27 00 00");
  // Only four of the eight bytes came. They read 0x2710, or 10000, which would have shown 1 gold.
  EXPECT_EQ(EditText(pkReg, L"EDT_SELL_GOLD"), L"123");
}

}  // namespace
