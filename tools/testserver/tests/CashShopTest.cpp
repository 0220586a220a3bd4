// The cash shop over inventory.xml's catalogue against the test server,
// bytes written by hand: entering gives the balances (12441) and the
// shop's opening (16221); a purchase the cash covers lowers it, puts the
// item into the cash inventory (12348) and succeeds (16209); goods not sold,
// too little cash or a full cash inventory are refused with their result;
// a gift to another player and a renew of a sold item take the price; a cut
// request closes the session. A purchase outside the shop opens for the
// player's own pilot only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "testing/Fixture.h"
#include "tools/testserver/tests/CashShopRoad.h"

namespace roadtest {
namespace {

using CashShopTest = CashShopRoad;

TEST_F(CashShopTest, EnteringGivesTheBalancesAndOpensTheShop) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, EnterShop()));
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

// The potion sold (item 30301, 5D 76 00 00 after its GUID) carries its
// use time: flag 01 and the enchant block, whose second word holds unit 1
// (hours) in bits 20-22, period 7 in bits 23-31 and the time limit in bit
// 32 (00 00 90 03 01 00 00 00), counted from its date of sale by the clock
// the server begins at start: seven hours at most are left, and some are.
TEST_F(CashShopTest, ASoldGoodLastsItsPeriodFromTheSale) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(101)));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  const Bytes number = {0x5D, 0x76, 0x00, 0x00};
  const auto at = std::search(told.begin(), told.end(), number.begin(), number.end());
  ASSERT_NE(at, told.end());
  const size_t record = static_cast<size_t>(at - told.begin()) - 16;
  ASSERT_GE(told.size(), record + 28 + 32);
  EXPECT_EQ(told[record + 27], 0x01) << "the enchant block follows";
  EXPECT_EQ(Bytes(told.begin() + record + 36, told.begin() + record + 44),
            (Bytes{0x00, 0x00, 0x90, 0x03, 0x01, 0x00, 0x00, 0x00}));

  Kt::Stream stream;
  stream.Push(told.data() + record, told.size() - record);
  QdBase_Item item;
  ASSERT_TRUE(item.ReadFromPacket(stream));
  EXPECT_FALSE(item.IsUseTimeOver());
  EXPECT_GT(item.GetUseTimeLeft(), 0);
  EXPECT_LE(item.GetUseTimeLeft(), 7 * 3600) << "dated by the server's clock, not before it began";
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

const Bytes kMirelle = {'M', 0, 'i', 0, 'r', 0, 'e', 0, 'l', 0, 'l', 0, 'e', 0};

// A gift to a demo character, named whatever its case, is paid and lies in
// the giver's gift box as sent: the enter answer lists it (the gift's GUID,
// the receiver's name, the send time, goods 101, no message, sent, a zero
// flag and value) before the empty ranking. The giver cannot take it.
TEST_F(CashShopTest, AGiftTheCashCoversGoesToAnotherDemoCharacter) {
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Gift(Bytes{'m', 0, 'i', 0, 'r', 0, 'e', 0, 'l', 0, 'l', 0, 'e', 0})));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16217, told));
  EXPECT_EQ(told, (Bytes{0x59, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0x90, 0x01)) << "1000 less 600";
  EXPECT_TRUE(m_kServer.Logged(" 16214: cash shop gift of 57 bytes to \"mirelle\""));
  EXPECT_TRUE(m_kServer.Logged(" 16214: the player gives goods 101 to Mirelle for 600 cash, 400 left (16217, 12441)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, EnterShop()));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16221, told));
  ASSERT_EQ(told.size(), 2u + 4 + 4 + 16 + 18 + 16 + 4 + 4 + 1 + 1 + 4 + 4);
  EXPECT_EQ(Slice(told, 0, 10), (Bytes{0x5D, 0x3F, 0, 0, 0, 0, 0x01, 0, 0, 0})) << "result 0, one gift";
  const Bytes gift = Slice(told, 10, 16);
  EXPECT_NE(gift, Bytes(16, 0));
  EXPECT_EQ(Slice(told, 26, 18), Join({0x07, 0, 0, 0}, kMirelle));
  EXPECT_NE(Slice(told, 44, 16), Bytes(16, 0)) << "a send time";
  EXPECT_EQ(Slice(told, 60, 18), (Bytes{0x65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
      << "goods 101, no message, sent, a zero flag and value, no ranking";
  EXPECT_TRUE(m_kServer.Logged(" 16218: the gift box holds 1 gifts"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x5E, 0x3F}, gift)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16225, told));
  EXPECT_EQ(told, Join(Bytes{0x61, 0x3F, 0x05, 0, 0, 0}, gift)) << "a sent gift is not the giver's to take";

  struct Case {
    const char* what;
    Bytes gift;
    uint8_t result;
  };
  const Case cases[] = {
      {"to oneself", Gift(Bytes{'A', 0, 'l', 0, 'd', 0, 'r', 0, 'i', 0, 'c', 0}), 4},
      {"to no one", Gift(Bytes{}), 4},
      {"to a name no demo character has", Gift(Bytes{'B', 0, 'o', 0}), 4},
      {"dearer than the cash left", Gift(kMirelle), 2},
      {"of goods that deliver nothing", Gift(kMirelle, 102), 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, c.gift));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16217, told));
    EXPECT_EQ(told, (Bytes{0x59, 0x3F, c.result, 0, 0, 0, 0, 0, 0, 0})) << c.what;
  }
  Bytes cut = Gift(kMirelle);
  cut.pop_back();
  ASSERT_TRUE(m_kClient.Send(m_kSession, cut));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(CashShopTest, ATakeGiftRequestThatIsNotOneGuidClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0x5E, 0x3F}, Bytes(15, 0x11))));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

// 16234 of goods 103 (or another) for seven days, the item position, no
// mileage, a null catalogue: 37 bytes.
Bytes Renew(uint8_t kind, uint8_t slot, uint8_t goods = 0x67) {
  return Join(Bytes{0x6A, 0x3F, goods, 0, 0, 0, 0x01, 0x07, 0, 0, 0, kind, slot, 0, 0, 0, 0, 0, 0, 0, 0}, Bytes(16, 0));
}

// Goods 101 sells for 600 and renews for 100.
TEST_F(CashShopTest, AnArticlesRenewPriceIsTakenForTheRenew) {
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(101)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Renew(4, 0, 0x65)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16236, told));
  EXPECT_EQ(told, (Bytes{0x6C, 0x3F, 0, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0x2C, 0x01)) << "1000 less 600 and 100";
  EXPECT_TRUE(m_kServer.Logged(" 16234: the player renews the item in (4, 0) with goods 101 for 100 cash, 300 left"));
}

TEST_F(CashShopTest, AnItemTheShopSoldIsRenewedForItsPriceAgain) {
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Purchase(103)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Renew(4, 0)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16236, told));
  EXPECT_EQ(told, (Bytes{0x6C, 0x3F, 0, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0xD4, 0x03)) << "1000 less twice 10";
  EXPECT_TRUE(m_kServer.Logged(" 16234: cash shop renew of 37 bytes, item (4, 0)"));
  EXPECT_TRUE(m_kServer.Logged(" 16234: the player renews the item in (4, 0) with goods 103 for 10 cash, 980 left"));
  for (const Bytes& other : {Renew(4, 1), Renew(1, 0)}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, other));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16236, told));
    EXPECT_EQ(told, (Bytes{0x6C, 0x3F, 0x05, 0, 0, 0})) << "an item the shop did not sell";
  }
  Bytes cut = Renew(4, 0);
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

// The purchase window outside the shop: 16243 buys goods 101 with kind 16
// (40 bytes, as 16206), answered as the shop's purchase; 16244 renews the
// potion at (4, 0) (37 bytes, as 16234) for its renew price.
TEST_F(CashShopTest, ThePurchaseWindowOutsideTheShopBuysAndRenewsAsTheShopDoes) {
  const Bytes buy = Join(Bytes{0x73, 0x3F, 0x10, 0x01, 0x00, 0x00, 0x00, 0x65, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00,
                               0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0},
                         Bytes(16, 0));
  ASSERT_TRUE(m_kClient.Send(m_kSession, buy));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16209, told));
  EXPECT_EQ(told, (Bytes{0x51, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0x10})) << "result 0 with the window's buy kind";
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0x90, 0x01)) << "1000 less 600";
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told));
  EXPECT_TRUE(m_kServer.Logged(" 16243: cash shop purchase of 40 bytes, kind 16, 1 goods"));
  EXPECT_TRUE(m_kServer.Logged(" 16243: the player buys goods 101 (item 30301 into (4, 0)) for 600 cash, 400 left"));

  const Bytes renew =
      Join(Bytes{0x74, 0x3F, 0x65, 0, 0, 0, 0x01, 0x07, 0, 0, 0, 0x04, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}, Bytes(16, 0));
  ASSERT_TRUE(m_kClient.Send(m_kSession, renew));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 16236, told));
  EXPECT_EQ(told, (Bytes{0x6C, 0x3F, 0, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12441, told));
  EXPECT_EQ(told, Balances(m_kPlayer, 0x2C, 0x01)) << "400 less 100";
  EXPECT_TRUE(m_kServer.Logged(" 16244: the player renews the item in (4, 0) with goods 101 for 100 cash, 300 left"));

  Bytes cut = renew;
  cut.pop_back();
  ASSERT_TRUE(m_kClient.Send(m_kSession, cut));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession)) << "a cut renew closes the session";
}

}  // namespace
}  // namespace roadtest
