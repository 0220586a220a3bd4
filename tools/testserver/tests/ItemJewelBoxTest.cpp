// The jewel box against the test server over the loopback address, bytes
// written by hand: the box and its key in the cash inventory open into
// the demo's ruby (success, result kind 1, item 30917), one box and one
// key used up and the ruby put into the first free slot of the other
// items in one item change; a second opening finds no box, an empty key
// place is refused with the no-key code, and a body of another size
// closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kJewelBagXml =
    "<BAG>\n<ITEM NO=\"30915\" KIND=\"4\" SLOT=\"32\" COUNT=\"1\"/>\n<ITEM NO=\"30916\" KIND=\"4\" SLOT=\"33\" "
    "COUNT=\"2\"/>\n</BAG>\n";

// 17141: the box at (4, 32), the key at (4, 33).
const Bytes kOpenBox = {0xf5, 0x42, 0x04, 0x20, 0x04, 0x21};

class ItemJewelBoxTest : public StartingBagTest {
 protected:
  ItemJewelBoxTest() : StartingBagTest(kJewelBagXml) {}
};

TEST_F(ItemJewelBoxTest, TheBoxOpensIntoTheRubyOnce) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kOpenBox));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // 17142: 0, kind 1, item 30917.
  EXPECT_EQ(result, (Bytes{0xf6, 0x42, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xc5, 0x78, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0: three events, the box taken away (kind 3), the key's
  // stack changed (kind 2), the ruby put in (kind 1).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(
      "jewel box 30915 at (4, 32) opened with key 30916 at (4, 33): item 30917 at (3, 0) (17142, 12348)"));

  // The box is used up: 0x8000441F alone.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kOpenBox));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xf6, 0x42, 0x1f, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("jewel box at (4, 32) refused: no box"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemJewelBoxTest, AnEmptyKeyPlaceIsRefused) {
  // The key at (4, 34), which is empty: 0x80004420.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xf5, 0x42, 0x04, 0x20, 0x04, 0x22}));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xf6, 0x42, 0x20, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("jewel box at (4, 32) refused: no key at (4, 34)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  EXPECT_TRUE(NoneLogged("opened with key"));
}

class ItemJewelBoxBrokenTest : public ItemJewelBoxTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemJewelBoxBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17141: closed: malformed body"));
  EXPECT_TRUE(NoneLogged("opened with key"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ItemJewelBoxBrokenTest,
                         testing::Values(Bytes{0xf5, 0x42, 0x04, 0x20, 0x04},
                                         Bytes{0xf5, 0x42, 0x04, 0x20, 0x04, 0x21, 0x00}));

}  // namespace
}  // namespace roadtest
