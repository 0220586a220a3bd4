// The coin changer against the test server over the loopback address,
// bytes written by hand: a talk with the coin-changer NPC opens its store
// (kind 0, its GUID, the ruby for two coins and the red potion for one),
// a purchase paid in coins takes the price from the coins' stack and gives
// the goods into a free slot, and every purchase the store cannot serve is
// refused with a log line and changes nothing; the coin making takes five
// coins for a ruby and refuses a making with too few.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

// Three coins at (3, 0).
constexpr const char* kChangerCoinsXml = "<BAG>\n<ITEM NO=\"20200188\" KIND=\"3\" SLOT=\"0\" COUNT=\"3\"/>\n</BAG>\n";
// Six coins at (3, 0).
constexpr const char* kSixCoinsXml = "<BAG>\n<ITEM NO=\"20200188\" KIND=\"3\" SLOT=\"0\" COUNT=\"6\"/>\n</BAG>\n";

// 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A03, the coin changer.
const Bytes kChanger = {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C,
                        0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x03};
// 17751 with the changer's GUID.
const Bytes kChangerTalk = Join({0x57, 0x45}, kChanger);

// 14203 to the changer's store: kind, payment, item, count.
Bytes CoinBuy(const Bytes& store, uint8_t kind, uint8_t payment, const Bytes& item, const Bytes& count) {
  return Join(Join(Join(Join({0x7B, 0x37}, store), {kind, payment}), item), count);
}
const Bytes kCoinRuby = {0xC5, 0x78, 0x00, 0x00};    // 30917
const Bytes kCoinPotion = {0x5D, 0x76, 0x00, 0x00};  // 30301
const Bytes kCoinOne = {0x01, 0x00, 0x00, 0x00};

// One goods row: row 0, null GUID, tab 1, the item, three zero prices,
// the coin price, time unit 0, period 0, a last zero word.
Bytes CoinGoodsRow(const Bytes& item, uint8_t coins) {
  Bytes row(4 + 16, 0x00);
  row = Join(row, {0x01, 0x00, 0x00, 0x00});
  row = Join(row, item);
  row = Join(row, Bytes(12, 0x00));
  row = Join(row, {coins, 0x00, 0x00, 0x00});
  return Join(row, Bytes(9, 0x00));
}

// 14501 in the long form: one order of definition 31240, count 1.
const Bytes kCoinMaking = {0xA5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x7A, 0x00,
                           0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class CoinChangerTest : public StartingBagTest {
 protected:
  CoinChangerTest() : StartingBagTest(kChangerCoinsXml) {}

  void OpenStore() {
    ASSERT_TRUE(m_kClient.Send(m_kSession, kChangerTalk));
    Bytes store;
    ASSERT_TRUE(m_kClient.Next(m_kSession, store));
    m_kStore = store;
  }

  Bytes m_kStore;
};

TEST_F(CoinChangerTest, TheTalkOpensTheStoreOfCoinGoods) {
  OpenStore();
  // 14202: kind 0, the changer's GUID, two rows of 53 bytes.
  const Bytes head = Join(Join({0x7A, 0x37, 0x00}, kChanger), {0x02, 0x00, 0x00, 0x00});
  EXPECT_EQ(m_kStore, Join(Join(head, CoinGoodsRow(kCoinRuby, 2)), CoinGoodsRow(kCoinPotion, 1)));
  EXPECT_EQ(m_kStore.size(), 2u + 1 + 16 + 4 + 2 * 53);
  EXPECT_TRUE(m_kServer.Logged(" 17751: the player talks with the NPC 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A03"));
  EXPECT_TRUE(m_kServer.Logged(" 17751: the coin changer's store opens (14202)"));
}

TEST_F(CoinChangerTest, APurchaseTakesItsCoinsAndGivesTheGoods) {
  OpenStore();
  ASSERT_TRUE(m_kClient.Send(m_kSession, CoinBuy(kChanger, 0, 1, kCoinRuby, kCoinOne)));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0: two events, the coins' stack changed (kind 2), the
  // ruby put in (kind 1).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 14203: store purchase of 1 of item 30917 for 2 coins: at (3, 1) (12348)"));

  // One coin is left: a second ruby is refused, the potion bought.
  ASSERT_TRUE(m_kClient.Send(m_kSession, CoinBuy(kChanger, 0, 1, kCoinRuby, kCoinOne)));
  EXPECT_TRUE(m_kServer.Logged(" 14203: store purchase of 1 of item 30917 refused: 1 coins held, 2 needed"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, CoinBuy(kChanger, 0, 1, kCoinPotion, kCoinOne)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // The last coin taken away (kind 3), the potion put in (kind 1) where
  // the coins lay.
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 14203: store purchase of 1 of item 30301 for 1 coins: at (3, 0) (12348)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(CoinChangerTest, APurchaseBeforeTheTalkIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, CoinBuy(kChanger, 0, 1, kCoinRuby, kCoinOne)));
  EXPECT_TRUE(m_kServer.Logged(" 14203: store purchase of 1 of item 30917 refused: no store is open"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

struct RefusedPurchase {
  const char* what;
  Bytes body;
  std::string logged;
};

class CoinChangerRefusalTest : public CoinChangerTest, public testing::WithParamInterface<RefusedPurchase> {};

TEST_P(CoinChangerRefusalTest, ChangesNothing) {
  OpenStore();
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kServer.Logged(" 14203: store purchase of " + GetParam().logged)) << GetParam().what;
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << GetParam().what;
  EXPECT_TRUE(NoneLogged("coins: at")) << GetParam().what;
}

Bytes OtherCoinStore() {
  Bytes store = kChanger;
  store.back() = 0x01;
  return store;
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, CoinChangerRefusalTest,
    testing::Values(
        RefusedPurchase{"another store", CoinBuy(OtherCoinStore(), 0, 1, kCoinRuby, kCoinOne),
                        "1 of item 30917 refused: store 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01 of kind 0 is not the open one"},
        RefusedPurchase{"another kind", CoinBuy(kChanger, 2, 1, kCoinRuby, kCoinOne),
                        "1 of item 30917 refused: store 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A03 of kind 2 is not the open one"},
        RefusedPurchase{"paid in money", CoinBuy(kChanger, 0, 0, kCoinRuby, kCoinOne),
                        "1 of item 30917 refused: payment kind 0: the store sells for coins"},
        RefusedPurchase{"goods not sold", CoinBuy(kChanger, 0, 1, {0xC6, 0x78, 0x00, 0x00}, kCoinOne),
                        "1 of item 30918 refused: the store does not sell it"},
        RefusedPurchase{"no count", CoinBuy(kChanger, 0, 1, kCoinRuby, {0x00, 0x00, 0x00, 0x00}),
                        "0 of item 30917 refused: a count outside 1 to 99"},
        RefusedPurchase{"a count below zero", CoinBuy(kChanger, 0, 1, kCoinPotion, {0xFF, 0xFF, 0xFF, 0xFF}),
                        "-1 of item 30301 refused: a count outside 1 to 99"},
        RefusedPurchase{"a count past the most", CoinBuy(kChanger, 0, 1, kCoinPotion, {0x64, 0x00, 0x00, 0x00}),
                        "100 of item 30301 refused: a count outside 1 to 99"},
        RefusedPurchase{"more than the coins pay", CoinBuy(kChanger, 0, 1, kCoinPotion, {0x04, 0x00, 0x00, 0x00}),
                        "4 of item 30301 refused: 3 coins held, 4 needed"}));

class CoinChangerBrokenTest : public CoinChangerTest, public testing::WithParamInterface<Bytes> {};

TEST_P(CoinChangerBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  OpenStore();
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 14203: closed: malformed body"));
  EXPECT_TRUE(NoneLogged("coins: at"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoinChangerBrokenTest,
                         testing::Values(Bytes{0x7B, 0x37}, Slice(CoinBuy(kChanger, 0, 1, kCoinRuby, kCoinOne), 0, 27),
                                         Join(CoinBuy(kChanger, 0, 1, kCoinRuby, kCoinOne), {0x00})));

class CoinMakingTest : public StartingBagTest {
 protected:
  CoinMakingTest() : StartingBagTest(kSixCoinsXml) {}
};

TEST_F(CoinMakingTest, FiveCoinsMakeARubyAndTooFewAreRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kCoinMaking));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // 14503: one made item, then the kind bits 4 at the end.
  ASSERT_GT(result.size(), 14u);
  EXPECT_EQ(Slice(result, 0, 10), (Bytes{0xA7, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(result, result.size() - 4, 4), (Bytes{0x04, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the making's cause 46: the coins' stack changed, the ruby put in.
  EXPECT_EQ(Slice(change, 0, 6), (Bytes{0x3c, 0x30, 0x2e, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 14501: coin making makes 1 of item 30917 at (3, 1) (14503, 12348)"));

  // One coin left: the empty result of the coin making's kind.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kCoinMaking));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xA7, 0x38, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 14501: coin making refused: 1 of item 20200188 held, 5 needed"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(CoinMakingTest, AnItemUseOfAnEmptyPlaceIsNoRecipeOfTheCoinMaking) {
  // 12422 of (3, 9), where nothing lies, u32 time 0.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x30, 0x03, 0x09, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  EXPECT_TRUE(NoneLogged("coin making's recipe"));
}

}  // namespace
}  // namespace roadtest
