// The manufacture against the test server over the loopback address,
// bytes written by hand, with the client's table dump beside the server's
// files (the herb tonic stacking to 99): a bundle of two uses up two of
// the three herbal kits and makes two tonics in one item change, one
// manufacture at the kit's place the last kit and a third tonic onto
// their stack; another item, too few kits or no kit at the place are
// refused and change nothing; a bundle count outside 1 to 9999 or a body
// of another size closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kManufactureBagXml =
    "<BAG>\n<ITEM NO=\"31200\" KIND=\"3\" SLOT=\"34\" COUNT=\"3\"/>\n"
    "<ITEM NO=\"31600\" KIND=\"3\" SLOT=\"44\" COUNT=\"1\"/>\n</BAG>\n";

// 21303: the tool's item number 31200, then the count.
const Bytes kBundleType = {0x37, 0x53};
const Bytes kHerbalKit = {0xe0, 0x79, 0x00, 0x00};
// 21301: the kit's place (3, 34), the flag 1.
const Bytes kManufactureAtKit = {0x35, 0x53, 0x03, 0x22, 0x01};

MapFiles ManufactureFiles() {
  MapFiles files = ItemDumpFiles(31201, {{5014, 100000000}, {5010, 99}});
  files.emplace_back("bag.xml", kManufactureBagXml);
  return files;
}

class ItemManufactureTest : public StartingBagTest {
 protected:
  ItemManufactureTest() : StartingBagTest(ManufactureFiles()) {}
};

TEST_F(ItemManufactureTest, ABundleAndOneManufactureUseUpTheKits) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(kBundleType, kHerbalKit), {0x02, 0x00, 0x00, 0x00})));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0 for the player, two events: the kits' stack changed
  // (kind 2), the tonics put in (kind 1).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The kits after: number 31200, count 1.
  EXPECT_EQ(Slice(change, 22 + 4 + 44 + 16, 6), (Bytes{0xe0, 0x79, 0x00, 0x00, 0x01, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("bundle manufacture takes 2 of item 31200 from (3, 34)"));
  EXPECT_TRUE(m_kServer.Logged("bundle manufacture makes 2 of item 31201 at (3, 0) (12348)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kManufactureAtKit));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // Two events again: the last kit taken away (kind 3), the tonics' stack
  // grown (kind 2).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("manufacture with the tool at (3, 34), flag 1"));
  EXPECT_TRUE(m_kServer.Logged("manufacture makes 1 of item 31201 at (3, 0) (12348)"));

  // No kit is left at its place.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kManufactureAtKit));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  EXPECT_TRUE(m_kServer.Logged("manufacture at (3, 34) refused: no tool lies there"));
}

TEST_F(ItemManufactureTest, TheScribingKitMakesARuneScroll) {
  // 21301: the scribing kit's place (3, 44), the flag 0.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x35, 0x53, 0x03, 0x2c, 0x00}));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // Two events: the kit taken away (kind 3), the scroll put in (kind 1).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("manufacture with the tool at (3, 44), flag 0"));
  EXPECT_TRUE(m_kServer.Logged("manufacture makes 1 of item 31601 at (3, 0) (12348)"));
  // A bundle of a scribing kit too many is refused.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x37, 0x53, 0x70, 0x7b, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemManufactureTest, AnotherItemOrTooFewKitsAreRefused) {
  struct Case {
    Bytes body;
    std::string line;
  };
  const Case cases[] = {
      {Join(Join(kBundleType, {0x31, 0x75, 0x00, 0x00}), {0x01, 0x00, 0x00, 0x00}),
       "bundle manufacture refused: item 30001 is no tool"},
      {Join(Join(kBundleType, kHerbalKit), {0x04, 0x00, 0x00, 0x00}),
       "bundle manufacture refused: 3 of item 31200 held, 4 needed"},
      // 100 tonics, one more than a stack holds.
      {Join(Join(kBundleType, kHerbalKit), {0x64, 0x00, 0x00, 0x00}),
       "bundle manufacture refused: no room for 100 of item 31201"},
      // The kit's bag, an empty place.
      {{0x35, 0x53, 0x03, 0x21, 0x00}, "manufacture at (3, 33) refused: no tool lies there"},
  };
  for (const Case& refused : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, refused.body));
    EXPECT_TRUE(m_kServer.Logged(refused.line)) << refused.line;
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
}

struct Broken {
  Bytes body;
  const char* line;
};

class ItemManufactureBrokenTest : public ItemManufactureTest, public testing::WithParamInterface<Broken> {};

TEST_P(ItemManufactureBrokenTest, ABrokenCountOrBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(GetParam().line));
}

// No manufacture, 10000 of them, a negative count, a count cut short; a
// place without its flag, a byte past the flag.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ItemManufactureBrokenTest,
    testing::Values(Broken{Join(Join(kBundleType, kHerbalKit), {0x00, 0x00, 0x00, 0x00}), " 21303: closed: malformed body"},
                    Broken{Join(Join(kBundleType, kHerbalKit), {0x10, 0x27, 0x00, 0x00}), " 21303: closed: malformed body"},
                    Broken{Join(Join(kBundleType, kHerbalKit), {0xff, 0xff, 0xff, 0xff}), " 21303: closed: malformed body"},
                    Broken{Join(Join(kBundleType, kHerbalKit), {0x01, 0x00}), " 21303: closed: malformed body"},
                    Broken{{0x35, 0x53, 0x03, 0x22}, " 21301: closed: malformed body"},
                    Broken{{0x35, 0x53, 0x03, 0x22, 0x01, 0x00}, " 21301: closed: malformed body"}));

}  // namespace
}  // namespace roadtest
