// The item exchange against the test server over the loopback address,
// bytes written by hand, the socket card shards' stack of five at (3, 28):
// a socket card exchange (kind 7) takes three shards and gives a socket
// card in one item change; the second finds two shards; another kind or
// target, or a position not holding the shards, is refused with
// 0x80004402; a body cut short or running past its fields closes the
// session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kShardBagXml = "<BAG>\n<ITEM NO=\"31303\" KIND=\"3\" SLOT=\"28\" COUNT=\"5\"/>\n</BAG>\n";

// 17131: the exchange kind, the material's position, the target.
Bytes ExchangeRequest(const Bytes& fields) { return Join(Bytes{0xeb, 0x42}, fields); }
const Bytes kSocketCardKind = {0x07, 0x00, 0x00, 0x00};
const Bytes kShardPlace = {0x03, 0x1c};
const Bytes kSocketCard = {0x48, 0x7a, 0x00, 0x00};  // 31304
const Bytes kRefused = {0xec, 0x42, 0x02, 0x44, 0x00, 0x80};

class ItemExchangeTest : public StartingBagTest {
 protected:
  ItemExchangeTest() : StartingBagTest(kShardBagXml) {}
};

TEST_F(ItemExchangeTest, ThreeShardsGiveASocketCard) {
  const Bytes request = ExchangeRequest(Join(Join(kSocketCardKind, kShardPlace), kSocketCard));
  ASSERT_TRUE(m_kClient.Send(m_kSession, request));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // 17132: success, the socket card given.
  EXPECT_EQ(result, Join(Bytes{0xec, 0x42, 0x00, 0x00, 0x00, 0x00}, kSocketCard));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0 for the player, two events: the shards' stack
  // changed, the card put in.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item exchange takes 3 of item 31303 from (3, 28)"));
  EXPECT_TRUE(m_kServer.Logged("item exchange of kind 7 from (3, 28) for item 31304: given at (3, 0) (17132, 12348)"));

  // Two shards are left.
  ASSERT_TRUE(m_kClient.Send(m_kSession, request));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, kRefused);
  EXPECT_TRUE(m_kServer.Logged("item exchange refused: 2 of item 31303 held, 3 needed"));
}

TEST_F(ItemExchangeTest, AnotherKindTargetOrPlaceIsRefused) {
  struct Case {
    Bytes fields;
    std::string line;
  };
  const Case cases[] = {
      {Join(Join(Bytes{0x0b, 0x00, 0x00, 0x00}, kShardPlace), kSocketCard),
       "item exchange of kind 11 from (3, 28) for item 31304 refused: no such trade"},
      {Join(Join(kSocketCardKind, kShardPlace), Bytes{0x47, 0x7a, 0x00, 0x00}),
       "item exchange of kind 7 from (3, 28) for item 31303 refused: no such trade"},
      {Join(Join(kSocketCardKind, Bytes{0x03, 0x1d}), kSocketCard),
       "item exchange of kind 7 from (3, 29) for item 31304 refused: the position does not hold item 31303"},
  };
  for (const Case& refused : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, ExchangeRequest(refused.fields)));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, kRefused) << refused.line;
    EXPECT_TRUE(m_kServer.Logged(refused.line));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
}

class ItemExchangeBrokenTest : public ItemExchangeTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemExchangeBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ExchangeRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17131: closed: malformed body"));
}

// The target cut short, a byte past the target.
INSTANTIATE_TEST_SUITE_P(Bodies, ItemExchangeBrokenTest,
                         testing::Values(Join(Join(kSocketCardKind, kShardPlace), Bytes{0x48, 0x7a}),
                                         Join(Join(kSocketCardKind, kShardPlace), Join(kSocketCard, {0x00}))));

}  // namespace
}  // namespace roadtest
