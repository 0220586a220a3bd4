// The cash shop over inventory.xml's catalogue against the test server,
// bytes written by hand: entering gives the balances (12441) and the
// shop's opening (16221); a purchase the cash covers lowers it, puts the
// item into the cash inventory (12348) and succeeds (16209); goods not sold,
// too little cash or a full cash inventory are refused with their result;
// a cut purchase closes the session. A purchase outside the shop opens for
// the player's own pilot only.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/testserver/tests/CashShopRoad.h"

namespace roadtest {
namespace {

using CashShopTest = CashShopRoad;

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

// The 36 slots of the cash bag fill; the next purchase is refused and
// costs nothing.
TEST_F(CashShopTest, APurchaseIntoAFullCashInventoryIsRefused) {
  Bytes told;
  for (int i = 0; i < 36; ++i) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(103)));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told));
    ASSERT_EQ(told, (Bytes{0x51, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0x02})) << i;
  }
  EXPECT_TRUE(m_kServer.Logged(" 16206: the player buys goods 103 (item 30302 into (4, 35)) for 10 cash, 640 left"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(103)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told));
  EXPECT_EQ(told, (Bytes{0x51, 0x3F, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x02}));
  EXPECT_TRUE(m_kServer.Logged(" 16206: purchase refused: the cash inventory has 0 free slots for 1 goods (16209)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x5A, 0x3F}, Bytes(16, 0))));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0x80, 0x02)) << "640 kept";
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

TEST_F(CashShopTest, APurchaseOutsideTheShopOpensForThePlayersOwnPilot) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x71, 0x3F}, GuidBytes(m_kPlayer))));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16246, told));
  EXPECT_EQ(told, (Bytes{0x76, 0x3F, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 16241: a purchase outside the shop opens (16246)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x71, 0x3F}, Bytes(16, 0x11))));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16246, told));
  EXPECT_EQ(told, (Bytes{0x76, 0x3F, 0x01, 0, 0, 0}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x72, 0x3F}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x5A, 0x3F}, Bytes(16, 0))));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16221, told));
  EXPECT_TRUE(m_kServer.Logged(" 16242: the purchase window outside the shop is done"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x71, 0x3F, 0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession)) << "a cut request closes the session";
}

}  // namespace
}  // namespace roadtest
