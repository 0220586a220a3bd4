// The cash shop over inventory.xml's catalogue against the test server,
// bytes written by hand: entering gives the balances (12441) and the
// shop's opening (16221); a purchase the cash covers lowers it, puts the
// item into the cash inventory (12348) and succeeds (16209); goods not sold
// or too little cash are refused with their result; a cut purchase closes
// the session.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// Goods 101 sells item 30301 for 600 cash; goods 102 delivers nothing.
constexpr const char* kShopInventoryXml = R"(<INVENTORY><CATEGORY KEY="1" NAME="Po"/>
  <ARTICLE KEY="101" CATEGORY="1" NAME="A" ITEM="30301" PRICE="600"/><ARTICLE KEY="102" CATEGORY="1" NAME="B"/></INVENTORY>)";

// 16206: kind 2, one entry of goods, time unit 1 and seven days, no mileage,
// a null catalogue.
Bytes Purchase(uint8_t goods) {
  return Join(Bytes{0x4E, 0x3F, 0x02, 0x01, 0x00, 0x00, 0x00, goods, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00,
                    0, 0, 0, 0, 0, 0, 0, 0},
              Bytes(16, 0));
}

// 12441 of the player: cash and mileage (570 and 600) as 64-bit values.
Bytes Balances(const Kt::GUID& player, uint8_t cashLow, uint8_t cashHigh) {
  return Join(Join(Bytes{0x99, 0x30}, GuidBytes(player)),
              Bytes{0x02, 0x3A, 0x02, cashLow, cashHigh, 0, 0, 0, 0, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0, 0, 0});
}

class CashShopTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, catalogue;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry, &catalogue));
  }

  RoadServer m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                       &testserver::SteadyMilliseconds, {{"inventory.xml", kShopInventoryXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(CashShopTest, EnteringGivesTheBalancesAndOpensTheShop) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x5A, 0x3F}, Bytes(16, 0))));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0xE8, 0x03));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16221, told));
  EXPECT_EQ(told, (Bytes{0x5D, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 16218: the cash shop opens with cash 1000 and mileage 0 (12441, 16221)"));
}

TEST_F(CashShopTest, APurchaseTheCashCoversPutsTheItemIntoTheCashInventory) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(101)));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told));
  EXPECT_EQ(told, (Bytes{0x51, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0x02}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0x90, 0x01)) << "1000 less 600";
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  EXPECT_TRUE(m_kServer.Logged(" 16206: cash shop purchase of 40 bytes, kind 2, 1 goods"));
  EXPECT_TRUE(m_kServer.Logged(" 16206: the player buys goods 101 (item 30301 into (4, 0)) for 600 cash, 400 left"));
  // A second one costs more than is left.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(101)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told));
  EXPECT_EQ(told, (Bytes{0x51, 0x3F, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x02}));
  EXPECT_TRUE(m_kServer.Logged(" 16206: purchase refused: 600 cash asked, 400 held (16209)"));
}

TEST_F(CashShopTest, GoodsNotSoldAreRefusedAndACutPurchaseClosesTheSession) {
  for (const uint8_t goods : {uint8_t{102}, uint8_t{7}}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(goods)));
    Bytes told;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told));
    EXPECT_EQ(told, (Bytes{0x51, 0x3F, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x02})) << int{goods};
  }
  Bytes cut = Purchase(101);
  cut.pop_back();
  ASSERT_TRUE(m_kClient.Send(m_kSession, cut));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
