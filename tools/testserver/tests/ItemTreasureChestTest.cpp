// The treasure chest against the test server over the loopback address,
// bytes written by hand: the ask for the chest table is answered with the
// demo's chest and its key; the chest opened with its key gives the ruby
// (success, item 30917), both used up and the ruby put into the first
// free slot of the other items in one item change; a second opening finds
// nothing there, a key that is not the chest's and an item that is no
// chest are refused with their codes, and a body of another size closes
// the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kChestBagXml =
    "<BAG>\n<ITEM NO=\"30919\" KIND=\"2\" SLOT=\"33\" COUNT=\"1\"/>\n<ITEM NO=\"30920\" KIND=\"2\" SLOT=\"34\" "
    "COUNT=\"1\"/>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n</BAG>\n";

// 20804: the chest at (2, 33), the key as given, server time 7.
Bytes OpenRequest(const Bytes& chestAndKey) {
  return Join(Join(Bytes{0x44, 0x51}, chestAndKey), Bytes{0x07, 0x00, 0x00, 0x00});
}
Bytes OpenResult(const Bytes& code) { return Join(Bytes{0x43, 0x51}, code); }

class ItemTreasureChestTest : public StartingBagTest {
 protected:
  ItemTreasureChestTest() : StartingBagTest(kChestBagXml) {}
};

TEST_F(ItemTreasureChestTest, TheTableNamesTheChestAndItsKeyOpensIt) {
  // 20806 with server time 3: 20805, 0, one chest 30919 with one key 30920,
  // its value 0 and no entries.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x46, 0x51, 0x03, 0x00, 0x00, 0x00}));
  Bytes table;
  ASSERT_TRUE(m_kClient.Next(m_kSession, table));
  EXPECT_EQ(table, (Bytes{0x45, 0x51, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xc7, 0x78, 0x00, 0x00, 0x01,
                          0x00, 0x00, 0x00, 0xc8, 0x78, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, OpenRequest({0x02, 0x21, 0x02, 0x22})));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, OpenResult({0x00, 0x00, 0x00, 0x00, 0xc5, 0x78, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // Three events: the chest and the key taken away (kind 3), the ruby put
  // in (kind 1).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("chest 30919 at (2, 33) opened with key 30920 at (2, 34): item 30917 at (3, 0) "
                               "(20803, 12348)"));

  // Both are used up: 0x80004CC3.
  ASSERT_TRUE(m_kClient.Send(m_kSession, OpenRequest({0x02, 0x21, 0x02, 0x22})));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, OpenResult({0xc3, 0x4c, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("chest at (2, 33) refused: nothing lies at (2, 33)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemTreasureChestTest, AWrongKeyOrChestIsRefused) {
  struct Case {
    Bytes chestAndKey;
    Bytes code;
    std::string line;
  };
  const Case cases[] = {
      // The sword at (1, 10) as the key: 0x80004CC1.
      {{0x02, 0x21, 0x01, 0x0a}, {0xc1, 0x4c, 0x00, 0x80}, "chest at (2, 33) refused: item 30001 is not the chest's key"},
      // The sword as the chest: 0x80004CC2.
      {{0x01, 0x0a, 0x02, 0x22}, {0xc2, 0x4c, 0x00, 0x80}, "chest at (1, 10) refused: item 30001 is no chest of the table"},
  };
  for (const Case& refused : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, OpenRequest(refused.chestAndKey)));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, OpenResult(refused.code)) << refused.line;
    EXPECT_TRUE(m_kServer.Logged(refused.line));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  EXPECT_TRUE(NoneLogged("opened with key"));
}

class ItemTreasureChestBrokenTest : public ItemTreasureChestTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemTreasureChestBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(": closed: malformed body"));
  EXPECT_TRUE(NoneLogged("opened with key"));
}

// The ask and the opening each a byte short and a byte long.
INSTANTIATE_TEST_SUITE_P(Sizes, ItemTreasureChestBrokenTest,
                         testing::Values(Bytes{0x46, 0x51, 0x03, 0x00, 0x00}, Bytes{0x46, 0x51, 0x03, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x44, 0x51, 0x02, 0x21, 0x02, 0x22, 0x07, 0x00, 0x00},
                                         Bytes{0x44, 0x51, 0x02, 0x21, 0x02, 0x22, 0x07, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
