// The card removal against the test server over the loopback address,
// bytes written by hand: the carded blade of the starting bag gives up the
// card of its first socket in success and an item change, after which
// that socket holds none and a second removal is refused with its code, as
// is one at an empty place. A socket number outside 1 to 3, or a body
// short of or past its fields, closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kCardedBagXml =
    "<BAG>\n<ITEM NO=\"31100\" KIND=\"1\" SLOT=\"26\" COUNT=\"1\" SOCKET1=\"1\" CARD1=\"1\"/>\n</BAG>\n";

// 17112: the NPC's GUID 00..0F, then the positions and the socket as given.
Bytes RemoveRequest(const Bytes& rest) {
  Bytes request = {0xd8, 0x42};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, rest);
}

// No insurance item, the blade at (1, 26), the socket's number.
Bytes CardedSocket(uint8_t socket) { return {0x00, 0x00, 0x01, 0x1a, socket, 0x00, 0x00, 0x00}; }

class SocketRemoveTest : public MapFilesTest {
 protected:
  SocketRemoveTest() : MapFilesTest({{"bag.xml", kCardedBagXml}}) {}
};

TEST_F(SocketRemoveTest, TheCardLeavesItsSocketOnce) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RemoveRequest(CardedSocket(1))));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd9, 0x42, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the neutral cause for the player, one event of kind 2.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The item before and after, by its enchant block's first two words:
  // socket 1 open (bits 62-63 = 1) with card 1 (bit 34 of the second word:
  // 04 in its byte 4), then open without it.
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00,
                             0x00, 0x00}));
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("card 1 removed from socket 1 of item 31100 at (1, 26) (17113, 12348)"));

  // Socket 1 again, and socket 2, never made: no card there.
  for (const uint8_t socket : {1, 2}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, RemoveRequest(CardedSocket(socket))));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, (Bytes{0xd9, 0x42, 0x53, 0x44, 0x00, 0x80}));
    EXPECT_TRUE(m_kServer.Logged("card removal at (1, 26) refused: socket " + std::to_string(socket) +
                                 " of item 31100 holds no card"));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(SocketRemoveTest, AnEmptyPlaceIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RemoveRequest({0x00, 0x00, 0x01, 0x1b, 0x01, 0x00, 0x00, 0x00})));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd9, 0x42, 0x51, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("card removal at (1, 27) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class SocketRemoveBrokenTest : public SocketRemoveTest, public testing::WithParamInterface<Bytes> {};

TEST_P(SocketRemoveBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RemoveRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17112: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("card removal") != std::string::npos || line.find(" removed from socket") != std::string::npos;
  }));
}

// Socket 0 and socket 4; the socket's number cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, SocketRemoveBrokenTest,
                         testing::Values(Bytes{0x00, 0x00, 0x01, 0x1a, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x00, 0x00, 0x01, 0x1a, 0x04, 0x00, 0x00, 0x00},
                                         Bytes{0x00, 0x00, 0x01, 0x1a, 0x01, 0x00, 0x00},
                                         Bytes{0x00, 0x00, 0x01, 0x1a, 0x01, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
