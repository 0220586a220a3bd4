// The seal scrolls' work against the test server over the loopback
// address, bytes written by hand: the blade sealed in bag.xml (SEAL_MARK)
// is unsealed (12997) and sealed again (13006), each answered with success
// and an item change of its seal mark (bit 58 of the enchant block's first
// word); work the item's mark already shows, an empty place or a missing
// scroll is refused with the failure's code and changes nothing. A body
// of another size closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kSealBagXml =
    "<BAG>\n<ITEM NO=\"30404\" KIND=\"1\" SLOT=\"14\" COUNT=\"1\" SEAL_MARK=\"1\"/>\n<ITEM NO=\"30911\" KIND=\"2\" "
    "SLOT=\"31\" COUNT=\"1\"/>\n</BAG>\n";

// The scroll at (2, 31), the blade at (1, 14).
const Bytes kUnsealBlade = {0xc5, 0x32, 0x02, 0x1f, 0x01, 0x0e};
const Bytes kSealBlade = {0xce, 0x32, 0x02, 0x1f, 0x01, 0x0e};
const Bytes kUnsealed = {0xc6, 0x32, 0x00, 0x00, 0x00, 0x00};
const Bytes kSealed = {0xcf, 0x32, 0x00, 0x00, 0x00, 0x00};

Bytes SealMark() {
  Bytes enchant(32, 0x00);
  enchant[7] = 0x04;
  return enchant;
}

class ItemSealTest : public StartingBagTest {
 protected:
  ItemSealTest() : StartingBagTest(kSealBagXml) {}
};

TEST_F(ItemSealTest, TheBladeIsUnsealedThenSealedAgain) {
  ASSERT_EQ(FirstFlagAndEnchant(), Join(Bytes{0x01}, SealMark()));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUnsealBlade));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, kUnsealed);
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  EXPECT_EQ(change, InPlaceChange(m_kPlayer, FirstGuid(), 30404, FirstDate(), {0x01, 0x0e}, {}, SealMark()));
  EXPECT_TRUE(m_kServer.Logged("unsealing of item 30404 at (1, 14) with item 30911 at (2, 31) (12998, 12348)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kSealBlade));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, kSealed);
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  EXPECT_EQ(change, InPlaceChange(m_kPlayer, FirstGuid(), 30404, FirstDate(), {0x01, 0x0e}, SealMark(), {}));
  EXPECT_TRUE(m_kServer.Logged("sealing of item 30404 at (1, 14) with item 30911 at (2, 31) (13007, 12348)"));
}

TEST_F(ItemSealTest, WorkTheItemNeedsNotOrCannotTakeIsRefused) {
  struct Case {
    Bytes request;
    Bytes answer;
    std::string line;
  };
  const Case cases[] = {
      // Sealed already: 0x8000400B.
      {kSealBlade, {0xcf, 0x32, 0x0b, 0x40, 0x00, 0x80}, "sealing at (1, 14) refused: item 30404 is sealed"},
      // An empty place, (1, 0): 0x8000400E.
      {{0xc5, 0x32, 0x02, 0x1f, 0x01, 0x00}, {0xc6, 0x32, 0x0e, 0x40, 0x00, 0x80},
       "unsealing at (1, 0) refused: nothing lies there"},
      // No scroll at (2, 30).
      {{0xc5, 0x32, 0x02, 0x1e, 0x01, 0x0e}, {0xc6, 0x32, 0x0e, 0x40, 0x00, 0x80},
       "unsealing at (1, 14) refused: no scroll at (2, 30)"},
  };
  for (const Case& refused : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, refused.request));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, refused.answer) << refused.line;
    EXPECT_TRUE(m_kServer.Logged(refused.line));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  EXPECT_TRUE(NoneLogged("sealing of item"));
}

class ItemSealBrokenTest : public ItemSealTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemSealBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(": closed: malformed body"));
  EXPECT_TRUE(NoneLogged("sealing of item"));
}

// Each request with a position and a half, and with a byte past both.
INSTANTIATE_TEST_SUITE_P(Sizes, ItemSealBrokenTest,
                         testing::Values(Bytes{0xc5, 0x32, 0x02, 0x1f, 0x01}, Bytes{0xce, 0x32, 0x02, 0x1f, 0x01},
                                         Bytes{0xc5, 0x32, 0x02, 0x1f, 0x01, 0x0e, 0x00},
                                         Bytes{0xce, 0x32, 0x02, 0x1f, 0x01, 0x0e, 0x00}));

}  // namespace
}  // namespace roadtest
