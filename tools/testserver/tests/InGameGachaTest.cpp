// The in-game gacha against the test server, bytes written by hand: the list
// request gives the balances and the list of the catalogue's items for
// both class groups with the draw's price; a draw for cash hands out the
// items in turn into the cash inventory, paid from the cash shop's account;
// another type, too little cash and a full cash inventory are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/testserver/tests/CashShopRoad.h"

namespace roadtest {
namespace {

const Bytes kListAsk{0x60, 0x44, 0x00};

Bytes Draw(uint8_t type) { return Bytes{0x64, 0x44, type}; }

// 17502 with a failure and no items.
Bytes Refused(uint8_t low, uint8_t second) { return Bytes{0x5E, 0x44, low, second, 0x00, 0x80}; }

bool StartsWith(const Bytes& body, const Bytes& head) {
  return body.size() >= head.size() && std::equal(head.begin(), head.end(), body.begin());
}

// Two goods deliver items (30301, 30302).
using InGameGachaTest = CashShopRoad;

TEST_F(InGameGachaTest, TheListHoldsTheCataloguesItemsForBothGroupsAndThePrice) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kListAsk));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0xE8, 0x03));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17505, told));
  // Flag 0, four entries (type, group, item, order, unit, value), one price: type 1 for 100.
  EXPECT_EQ(told, (Bytes{0x61, 0x44, 0x00, 0x04, 0, 0, 0,                                   //
                         0x01, 0x01, 0x5D, 0x76, 0, 0, 0x01, 0, 0, 0, 0x00, 0x00, 0x00,  //
                         0x01, 0x01, 0x5E, 0x76, 0, 0, 0x02, 0, 0, 0, 0x00, 0x00, 0x00,  //
                         0x01, 0x02, 0x5D, 0x76, 0, 0, 0x01, 0, 0, 0, 0x00, 0x00, 0x00,  //
                         0x01, 0x02, 0x5E, 0x76, 0, 0, 0x02, 0, 0, 0, 0x00, 0x00, 0x00,  //
                         0x01, 0, 0, 0, 0x01, 0x64, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17504: the in-game gacha lists 2 items, a draw for 100 cash (12441, 17505)"));
}

TEST_F(InGameGachaTest, DrawsForCashHandTheItemsOutInTurnUntilTheCashRunsOut) {
  const std::string kTold = " for 100 cash and tells the earning (12441, 12348, 17502, 17506)";
  // Aldric's name as a wide text (its count, its UTF-16 units), then one item.
  const Bytes kNewsHead{0x62, 0x44, 0x06, 0, 0, 0, 0x41, 0, 0x6C, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0, 0x01, 0, 0, 0};
  Bytes told;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Draw(1)));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told)) << i;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17502, told)) << i;
    // Result 0, one item.
    ASSERT_TRUE(StartsWith(told, Bytes{0x5E, 0x44, 0, 0, 0, 0, 0x01, 0, 0, 0})) << i;
    const Bytes item(told.begin() + 10, told.end());
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17506, told)) << i;
    EXPECT_EQ(told, Join(kNewsHead, item)) << i;
  }
  EXPECT_TRUE(m_kServer.Logged(" 17508: the gacha gives (item 30301 into (4, 0))" + kTold));
  EXPECT_TRUE(m_kServer.Logged(" 17508: the gacha gives (item 30302 into (4, 1))" + kTold));
  EXPECT_TRUE(m_kServer.Logged(" 17508: the gacha gives (item 30302 into (4, 9))" + kTold));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Draw(1)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17502, told));
  EXPECT_EQ(told, Refused(0x1D, 0x45));
  EXPECT_TRUE(m_kServer.Logged(" 17508: gacha draw refused: too little cash (17502)"));
}

TEST_F(InGameGachaTest, AnotherTypeOrAFullCashInventoryIsRefused) {
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Draw(2)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17502, told));
  EXPECT_EQ(told, Refused(0x19, 0x45));
  // 36 goods of 10 cash fill the cash bag and leave 640.
  for (int i = 0; i < 36; ++i) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(103)));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told)) << i;
  }
  ASSERT_TRUE(m_kClient.Send(m_kSession, Draw(1)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17502, told));
  EXPECT_EQ(told, Refused(0x1B, 0x45));
  EXPECT_TRUE(m_kServer.Logged(" 17508: gacha draw refused: the cash inventory is full (17502)"));
}

// The cash shop's gacha asks with flag 1: its roulette part (4) lists the
// catalogue's items for both class groups; another flag is logged and the
// session stays; a request without its flag closes it.
TEST_F(InGameGachaTest, TheCashShopsGachaListsItsRouletteAndACutRequestClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x60, 0x44, 0x01}));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17505, told));
  // Four parts: the roulette's (4) of two items: item, count 1, padding,
  // weight 10, unit 0, padding, period 0, grade 0, padding, no rare group;
  // the costume mix's normal (11), advanced (12) and special (13), each of
  // its one costume (30461 to 30463) of that grade (1 to 3).
  const Bytes group{0x04, 0, 0, 0, 0x04, 0x02, 0, 0, 0,                                          //
                    0x5D, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                    0x5E, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                    0x0B, 0x01, 0, 0, 0,                                                              //
                    0xFD, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0,  //
                    0x0C, 0x01, 0, 0, 0,                                                              //
                    0xFE, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0,  //
                    0x0D, 0x01, 0, 0, 0,                                                              //
                    0xFF, 0x76, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0};
  Bytes expected{0x61, 0x44, 0x01};
  expected.insert(expected.end(), group.begin(), group.end());
  expected.insert(expected.end(), group.begin(), group.end());
  // No costs, no bundles; the costume mix's two rules (100: one normal
  // group, 200: a normal and an advanced, weight 10 each) and its five grade
  // points (10 to 50).
  const Bytes tables{0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0,                                 //
                     0x64, 0, 0, 0, 0x64, 0, 0, 0, 0x01, 0, 0, 0, 0x0B, 0, 0, 0, 0x0A, 0, 0, 0,  //
                     0xC8, 0, 0, 0, 0xC8, 0, 0, 0, 0x02, 0, 0, 0, 0x0B, 0, 0, 0, 0x0A, 0, 0, 0,  //
                     0x0C, 0, 0, 0, 0x0A, 0, 0, 0,                                             //
                     0x05, 0, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0, 0, 0x02, 0, 0, 0, 0x14, 0, 0, 0,  //
                     0x03, 0, 0, 0, 0x1E, 0, 0, 0, 0x04, 0, 0, 0, 0x28, 0, 0, 0, 0x05, 0, 0, 0, 0x32, 0, 0, 0};
  expected.insert(expected.end(), tables.begin(), tables.end());
  EXPECT_EQ(told, expected);
  EXPECT_TRUE(m_kServer.Logged(" 17504: the cash shop's gacha lists 2 items in its roulette (17505)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x60, 0x44, 0x02}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kListAsk));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17505, told));
  EXPECT_TRUE(m_kServer.Logged(" 17504: the cash shop's gacha list (flag 2) is not served"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x60, 0x44}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
