// The card extraction against the test server over the loopback address,
// bytes written by hand: the carded blade of the starting bag gives up the
// card of its first socket in success (no name, the map folder has no
// table dump) and an item change, after which a second extraction is
// refused with its code, as is one at an empty place. A socket number
// outside 1 to 3, a negative count of materials, or a body short of or
// past its fields, closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/items/QdInventoryUtil.h"
#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kExtractBagXml =
    "<BAG>\n<ITEM NO=\"31100\" KIND=\"1\" SLOT=\"26\" COUNT=\"1\" SOCKET1=\"1\" CARD1=\"1\"/>\n</BAG>\n";

// 17114: the NPC's GUID 00..0F, then the position, the socket and the count
// as given.
Bytes ExtractRequest(const Bytes& rest) {
  Bytes request = {0xda, 0x42};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, rest);
}

// The blade at (1, 26), the socket's number, two materials.
Bytes ExtractedSocket(uint8_t socket) { return {0x01, 0x1a, socket, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}; }

class SocketExtractTest : public MapFilesTest {
 protected:
  SocketExtractTest() : MapFilesTest({{"bag.xml", kExtractBagXml}}) {}
};

TEST_F(SocketExtractTest, TheCardLeavesItsSocketOnce) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ExtractRequest(ExtractedSocket(1))));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xdb, 0x42, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the neutral cause for the player, one event of kind 2.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The item after, by its enchant block's first two words: socket 1 open
  // (bits 62-63 = 1) without its card (bit 34 of the second word).
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(
      "card 1 (item 0) extracted from socket 1 of item 31100 at (1, 26) with 2 materials (17115, 12348)"));

  // Socket 1 again, and socket 3, never made: no card there.
  for (const uint8_t socket : {1, 3}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, ExtractRequest(ExtractedSocket(socket))));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, (Bytes{0xdb, 0x42, 0x53, 0x44, 0x00, 0x80}));
    EXPECT_TRUE(m_kServer.Logged("card extraction at (1, 26) refused: socket " + std::to_string(socket) +
                                 " of item 31100 holds no card"));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(SocketExtractTest, AnEmptyPlaceIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ExtractRequest({0x01, 0x1b, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xdb, 0x42, 0x51, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("card extraction at (1, 27) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// With a table dump whose card table gives card 1 of a first socket the
// moss card item 31101, named by its own number: the answer names it.
MapFiles NamedCardFiles() {
  MapFiles files = ItemDumpFiles(31101, {{629, 2}}, [](DefTables& tables) {
    tabletest::At<118>(tables)[QdInventoryUtil::SocketCardKey(1, 1)] = 31101;
  });
  files.emplace_back("bag.xml", kExtractBagXml);
  return files;
}

class SocketExtractNamedTest : public MapFilesTest {
 protected:
  SocketExtractNamedTest() : MapFilesTest(NamedCardFiles()) {}
};

TEST_F(SocketExtractNamedTest, TheAnswerNamesTheCardsItem) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ExtractRequest(ExtractedSocket(1))));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // Code 0, then the definition string 31101 (7D 79).
  EXPECT_EQ(result, (Bytes{0xdb, 0x42, 0x00, 0x00, 0x00, 0x00, 0x7d, 0x79, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(
      "card 1 (item 31101) extracted from socket 1 of item 31100 at (1, 26) with 2 materials (17115, 12348)"));
}

class SocketExtractBrokenTest : public SocketExtractTest, public testing::WithParamInterface<Bytes> {};

TEST_P(SocketExtractBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ExtractRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17114: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("card extraction") != std::string::npos || line.find(") extracted from") != std::string::npos;
  }));
}

// Socket 0 and socket 4; a count of -1; the count cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, SocketExtractBrokenTest,
                         testing::Values(Bytes{0x01, 0x1a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x1a, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x1a, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff},
                                         Bytes{0x01, 0x1a, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x1a, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
