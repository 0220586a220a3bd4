// The system inventory and the catalogue of inventory.xml against the test
// server over the loopback address: the catalogue after the switch
// log-in's answer, the two items waiting once the map is applied, a get
// request (bytes written by hand) answered with its result and the item
// put into the bag from slot 20, a request for an item that no longer
// waits refused, a short request closing the session, and the file's
// faults refused with their line.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/testserver/DemoInventoryFile.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kInventoryXml = R"(<INVENTORY><ITEM NO="30101"/><ITEM NO="30102"/>
  <CATEGORY KEY="1" NAME="Po"/><CATEGORY KEY="2" NAME="Sc"/>
  <ARTICLE KEY="101" CATEGORY="1" NAME="A"/><ARTICLE KEY="102" CATEGORY="1" NAME="B"/>
  <ARTICLE KEY="103" CATEGORY="2" NAME="C"/></INVENTORY>)";

// One 28-byte item in its wire form: GUID, number, count 1, state 0, its
// date, no extra parts.
constexpr size_t kItemBytes = 28;

// A category row: its key, level 0, its order, no parents, enabled, a
// two-letter name.
Bytes Category(uint8_t key, uint8_t order, char a, char b) {
  return {key, 0, 0, 0, 0, order, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, static_cast<uint8_t>(a), 0,
          static_cast<uint8_t>(b), 0};
}

// An article row: its key (also its number), its category, three zero
// bytes, an empty text, a one-letter name, then 29 bytes: no description,
// flags, sale times, mileage or group (19 zero bytes), its display order
// (16 bits), no contents or prices (8 zero bytes).
Bytes Article(uint8_t key, uint8_t category, char name, uint8_t order) {
  Bytes row = {key, 0, 0, 0, key, 0, 0, 0, category, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
               static_cast<uint8_t>(name), 0};
  Bytes rest(29, 0);
  rest[19] = order;
  return Join(row, rest);
}

class DemoInventoryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              m_kEntry, &m_kCatalogue));
    ASSERT_TRUE(m_kClient.Next(m_kSession, m_kList));
    ASSERT_EQ(m_kList.size(), 6 + 2 * kItemBytes);
  }
  Bytes ItemGuid(size_t index) const { return Slice(m_kList, 6 + index * kItemBytes, 16); }

  RoadServer m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                       &testserver::SteadyMilliseconds, {{"inventory.xml", kInventoryXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kEntry, m_kCatalogue, m_kList;
};

TEST_F(DemoInventoryTest, TheCatalogueAndTheWaitingItemsComeOnTheRoad) {
  // Two categories, three articles, no limited rows: 2 x 23 + 3 x 54 + 12.
  const Bytes tables = Join(Join(Join(Join(Join(Join(Join(Bytes{2, 0, 0, 0}, Category(1, 0, 'P', 'o')),
                                                     Category(2, 1, 'S', 'c')),
                                                Bytes{3, 0, 0, 0}),
                                           Article(101, 1, 'A', 0)),
                                      Article(102, 1, 'B', 1)),
                                 Article(103, 2, 'C', 2)),
                            Bytes{0, 0, 0, 0});
  ASSERT_EQ(tables.size(), 220u);
  EXPECT_EQ(m_kCatalogue, Join(Join(Join(Bytes{0xA2, 0x0F}, Bytes(16, 0)), Bytes{0x00, 0xDC, 0, 0, 0}), tables));
  EXPECT_EQ(Slice(m_kList, 0, 6), (Bytes{0xCA, 0x00, 0x02, 0, 0, 0}));
  EXPECT_EQ(Slice(m_kList, 6 + 16, 7), (Bytes{0x95, 0x75, 0, 0, 1, 0, 0}));
  EXPECT_EQ(Slice(m_kList, 6 + kItemBytes + 16, 7), (Bytes{0x96, 0x75, 0, 0, 1, 0, 0}));
  EXPECT_EQ(m_kList[6 + kItemBytes - 1], 0) << "no extra parts";
  EXPECT_NE(ItemGuid(0), Bytes(16, 0));
  EXPECT_NE(ItemGuid(0), ItemGuid(1));
  EXPECT_TRUE(m_kServer.Logged("the system inventory holds items 30101 30102 (202)"));
}

TEST_F(DemoInventoryTest, ATakenItemGoesToSlotTwentyAndCannotBeTakenTwice) {
  // One record: the first item, dropped on the bag's slot 3, placed by the
  // server.
  const Bytes get = Join(Join(Bytes{0xCB, 0x00, 0x01, 0, 0, 0}, ItemGuid(0)), {0x03, 0x03, 0x01});
  ASSERT_TRUE(m_kClient.Send(m_kSession, get));
  Bytes answer, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  EXPECT_EQ(answer, Join(Join(Bytes{0xCC, 0x00, 0, 0, 0, 0, 1, 0, 0, 0}, ItemGuid(0)), {0x03, 0x14, 0x00}));
  ASSERT_EQ(TypeOf(change), 12348);
  EXPECT_EQ(Slice(change, 6, 16), GuidBytes(m_kPlayer));
  EXPECT_TRUE(m_kServer.Logged("the player takes item 30101 from the system inventory into (3, 20) (204, 12348)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, get));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, Join(Join(Bytes{0xCC, 0x00, 1, 0, 0, 0, 1, 0, 0, 0}, ItemGuid(0)), {0x03, 0x03, 0x01}));
  EXPECT_TRUE(m_kServer.Logged("system inventory get refused: no item"));
  // The second still waits: its take goes to the next slot.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0xCB, 0x00, 0x01, 0, 0, 0}, ItemGuid(1)), {0, 0, 1})));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(Slice(answer, 0, 6), (Bytes{0xCC, 0x00, 0, 0, 0, 0}));
  EXPECT_EQ(Slice(answer, 26, 2), (Bytes{0x03, 0x15}));
}

TEST_F(DemoInventoryTest, ARequestShorterThanItsCountClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0xCB, 0x00, 0x02, 0, 0, 0}, ItemGuid(0)), {0, 0, 1})));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged("203: closed: malformed body"));
}

// Two records of one waiting item: the body is refused, the server stays.
TEST_F(DemoInventoryTest, ARequestNamingAnItemTwiceClosesTheSession) {
  const Bytes record = Join(ItemGuid(0), {0, 0, 1});
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0xCB, 0x00, 0x02, 0, 0, 0}, record), record)));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged("203: closed: malformed body"));
}

TEST(DemoInventoryFileTest, FaultsAreRefusedWithTheirLine) {
  struct Case {
    const char* xml;
    const char* error;
  };
  const std::string thirteen = [] {
    std::string items;
    for (int i = 0; i < 13; ++i) items += "<ITEM NO=\"1\"/>";
    return "<INVENTORY>" + items + "</INVENTORY>";
  }();
  const Case cases[] = {
      {"<INVENTORY><BOX/></INVENTORY>", ":1: unknown element BOX in INVENTORY"},
      {"<INVENTORY><ITEM NO=\"0\"/></INVENTORY>", ":1: NO"},
      {"<INVENTORY><CATEGORY KEY=\"1\" NAME=\"a\"/>\n<CATEGORY KEY=\"1\" NAME=\"b\"/></INVENTORY>",
       ":2: KEY 1 comes twice"},
      {"<INVENTORY><CATEGORY KEY=\"1\" NAME=\"a\"/>\n<ARTICLE KEY=\"5\" CATEGORY=\"2\" NAME=\"b\"/></INVENTORY>",
       ":2: CATEGORY 2 is no CATEGORY before it"},
      {thirteen.c_str(), ":1: more than 12 items"},
      {"<INVENTORY><CATEGORY KEY=\"1\" NAME=\"a\"/>\n<ARTICLE KEY=\"5\" CATEGORY=\"1\" NAME=\"b\" ITEM=\"9\"/></INVENTORY>",
       ":2: ARTICLE needs PRICE"},
      {"<INVENTORY><CATEGORY KEY=\"1\" NAME=\"a\"/>\n<ARTICLE KEY=\"5\" CATEGORY=\"1\" NAME=\"b\" RENEW=\"3\"/></INVENTORY>",
       ":2: RENEW needs ITEM"},
      {"<SHOP/>", ": the root element is not INVENTORY"},
  };
  vtest::TempDir folder;
  for (const Case& c : cases) {
    vtest::WriteFile(folder / "inventory.xml", c.xml);
    testserver::DemoInventoryFile file;
    std::string error;
    EXPECT_FALSE(testserver::LoadDemoInventory(folder / "inventory.xml", file, error)) << c.xml;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  vtest::WriteFile(folder / "inventory.xml", kInventoryXml);
  testserver::DemoInventoryFile file;
  std::string error;
  ASSERT_TRUE(testserver::LoadDemoInventory(folder / "inventory.xml", file, error)) << error;
  EXPECT_EQ(file.items, (std::vector<int32_t>{30101, 30102}));
  ASSERT_EQ(file.articles.size(), 3u);
  EXPECT_EQ(file.articles[2].category, 2);
  EXPECT_EQ(file.categories[1].name, L"Sc");
}

}  // namespace
}  // namespace roadtest
