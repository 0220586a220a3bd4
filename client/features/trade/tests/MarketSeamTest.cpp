#include <gtest/gtest.h>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/TradeInstall.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

using markettest::Article;
using markettest::DispatchReady;
using markettest::GuidOf;
using markettest::Packet;
using markettest::Shop;

constexpr const char* kMarketLayout = R"(<XUI>
  <FORM ID="FRM_AUCTION_MAIN" W="400" H="300">
    <FORM ID="FRM_SEARCH" W="10" H="10"/><FORM ID="FRM_SALE_LIST" W="10" H="10"/><FORM ID="FRM_SALE_REG" W="10" H="10"/>
  </FORM>
</XUI>)";

class MarketSeamTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kMarketLayout));
    ASSERT_TRUE(DispatchReady());
    InstallTrade();
    QdMarketShopMgr::Instance().Clear();
    QdMarKetSearchMgr::Instance().Clear();
    QdMarket::Instance().m_byBuyFromSearch = 0;
  }
  void TearDown() override {
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }

  void Dispatch(uint16_t wType, const std::string& kHex) {
    Kt::Stream kPacket = Packet(kHex);
    ASSERT_TRUE(HandlePacket(wType, kPacket));
  }

  std::vector<vtest::Bytes>& Sent() { return PacketCapture::Sent(); }

  PacketCapture capture;
};

TEST_F(MarketSeamTest, AnswersWaitForTheMarketWindowWhichTheEntryOpens) {
  const std::string kList = "00 01 00 00 00 " + Shop("61", "01", "00", "00", "01");
  Dispatch(16167, kList);
  EXPECT_TRUE(QdMarketShopMgr::Instance().Shops().empty());
  Dispatch(16159, "");
  ASSERT_NE(manager->FindActive(L"FRM_AUCTION_MAIN"), nullptr);
  // The own shop's information, then the shop list.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("06 3F"), vtest::HexBytes("25 3F")}));
  Dispatch(16167, kList);
  ASSERT_EQ(QdMarketShopMgr::Instance().Shops().size(), 1u);
  EXPECT_EQ(QdMarketShopMgr::Instance().Shops().begin()->kShopName, L"a");
}

TEST_F(MarketSeamTest, APurchaseFromTheSearchListRepeatsTheSearchAndLeavesTheShop) {
  Dispatch(16159, "");
  QdMarketShopMgr::Instance().SetEnteredOwnerGuid(GuidOf("01"));
  Dispatch(16153, "00 01 00 00 00 " + Article("A1", "03"));
  tagMarketSearchCond kCond;
  kCond.byItemType = 4;
  QdMarKetSearchMgr::Instance().SetSearchCond(kCond);
  QdMarket::Instance().m_byBuyFromSearch = 1;
  QdMarket::Instance().m_bRequestWait = true;
  Sent().clear();
  Dispatch(16117, "00 " + markettest::Guid("A1") + "01 00");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].size(), 45u);
  EXPECT_EQ(Sent()[0][0], 0xEE);
  EXPECT_EQ(Sent()[0][11], 4);
  EXPECT_EQ(QdMarketShopMgr::Instance().Articles()[0].kItem.Count(), 3);
  EXPECT_FALSE(QdMarket::Instance().m_bRequestWait);
  // The next purchase is the visited shop's.
  Dispatch(16117, "00 " + markettest::Guid("A1") + "01 00");
  EXPECT_EQ(QdMarketShopMgr::Instance().Articles()[0].kItem.Count(), 2);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
