// The unbinding against the test server over the loopback address, bytes
// written by hand: the bound sword of bag.xml (BOUND) is unbound with the
// unbinding scroll, answered with success and the scroll's number, and
// told in an item change that clears its bound bit; asked again, for an
// empty place or without the scroll, it is refused with the failure's
// code and no item changes. A short or long body closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kUnbindBagXml =
    "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\" BOUND=\"1\"/>\n<ITEM NO=\"98000380\" KIND=\"2\" "
    "SLOT=\"30\" COUNT=\"1\"/>\n</BAG>\n";

// 16263: the scroll at (2, 30), the sword at (1, 10).
const Bytes kUnbindSword = {0x87, 0x3f, 0x02, 0x1e, 0x01, 0x0a};
// 16264 with the code as given and the scroll's number 98000380.
Bytes UnbindResult(const Bytes& code) { return Join(Join(Bytes{0x88, 0x3f}, code), Bytes{0xfc, 0x5d, 0xd7, 0x05}); }

class ItemUnbindTest : public StartingBagTest {
 protected:
  ItemUnbindTest() : StartingBagTest(kUnbindBagXml) {}
};

TEST_F(ItemUnbindTest, TheBoundSwordIsUnboundOnce) {
  // The sword arrives bound: the write flag 1 and bit 60 of the enchant
  // block's first word.
  Bytes bound(32, 0x00);
  bound[7] = 0x10;
  ASSERT_EQ(FirstFlagAndEnchant(), Join(Bytes{0x01}, bound));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kUnbindSword));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, UnbindResult({0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // The sword after without an enchant block, before with its bound bit.
  EXPECT_EQ(change, InPlaceChange(m_kPlayer, FirstGuid(), 30001, FirstDate(), {0x01, 0x0a}, {}, bound));
  EXPECT_TRUE(m_kServer.Logged("unbinding of item 30001 at (1, 10) with item 98000380 at (2, 30) (16264, 12348)"));

  // Again: no longer bound, 0x8000400B.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUnbindSword));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, UnbindResult({0x0b, 0x40, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("unbinding at (1, 10) refused: item 30001 is not bound"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemUnbindTest, AnEmptyPlaceOrAMissingScrollIsRefused) {
  // The sword's place empty, (1, 0): 0x8000400E.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x87, 0x3f, 0x02, 0x1e, 0x01, 0x00}));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, UnbindResult({0x0e, 0x40, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("unbinding at (1, 0) refused: nothing lies there"));
  // No scroll at (2, 29): 0x8000400A and no scroll number.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x87, 0x3f, 0x02, 0x1d, 0x01, 0x0a}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0x88, 0x3f, 0x0a, 0x40, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("unbinding at (1, 10) refused: no unbinding item at (2, 29)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  EXPECT_TRUE(NoneLogged("unbinding of item"));
}

class ItemUnbindBrokenTest : public ItemUnbindTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemUnbindBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 16263: closed: malformed body"));
  EXPECT_TRUE(NoneLogged("unbinding of item"));
}

// One position and a half; a byte past the two positions.
INSTANTIATE_TEST_SUITE_P(Sizes, ItemUnbindBrokenTest,
                         testing::Values(Bytes{0x87, 0x3f, 0x02, 0x1e, 0x01},
                                         Bytes{0x87, 0x3f, 0x02, 0x1e, 0x01, 0x0a, 0x00}));

}  // namespace
}  // namespace roadtest
