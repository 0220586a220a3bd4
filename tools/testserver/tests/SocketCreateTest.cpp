// The socket creation against the test server over the loopback address,
// bytes written by hand: the plain blade of the starting bag opens its
// sockets in order, each in success and an item change, and a socket out
// of order or an empty place is refused with its code. A socket number
// outside 1 to 3, or a body short of or past its fields, closes the
// session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kSocketBagXml = "<BAG>\n<ITEM NO=\"31010\" KIND=\"1\" SLOT=\"23\" COUNT=\"1\"/>\n</BAG>\n";

// 17106: the NPC's GUID 00..0F, then the positions and the socket as given.
Bytes CreateRequest(const Bytes& rest) {
  Bytes request = {0xd2, 0x42};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, rest);
}

// The blade at (1, 23), no probability item, the socket's number.
Bytes BladeSocket(uint8_t socket) { return {0x01, 0x17, 0x00, 0x00, socket, 0x00, 0x00, 0x00}; }

class SocketCreateTest : public MapFilesTest {
 protected:
  SocketCreateTest() : MapFilesTest({{"bag.xml", kSocketBagXml}}) {}
};

TEST_F(SocketCreateTest, SocketsOpenInOrder) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, CreateRequest(BladeSocket(1))));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd3, 0x42, 0x00, 0x00, 0x00, 0x00, 0x01}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the neutral cause for the player, one event of kind 2.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The enchant block's first word: socket 1 open (bits 62-63 = 1), then a
  // second word of nothing.
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("socket 1 created in item 31010 at (1, 23) (17107, 12348)"));

  // Socket 1 again, and socket 3 before 2: not the next.
  for (const uint8_t socket : {1, 3}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, CreateRequest(BladeSocket(socket))));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, (Bytes{0xd3, 0x42, 0x53, 0x44, 0x00, 0x80}));
    EXPECT_TRUE(m_kServer.Logged("socket creation at (1, 23) refused: socket " + std::to_string(socket) +
                                 " is not the next of item 31010"));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));

  ASSERT_TRUE(m_kClient.Send(m_kSession, CreateRequest(BladeSocket(2))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // Socket 2's state at bits 13-14 of the fourth word.
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20}));
  EXPECT_TRUE(m_kServer.Logged("socket 2 created in item 31010 at (1, 23) (17107, 12348)"));
}

TEST_F(SocketCreateTest, AnEmptyPlaceIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, CreateRequest({0x01, 0x18, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd3, 0x42, 0x51, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("socket creation at (1, 24) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class SocketCreateBrokenTest : public SocketCreateTest, public testing::WithParamInterface<Bytes> {};

TEST_P(SocketCreateBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, CreateRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17106: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("socket creation") != std::string::npos || line.find(" created in item") != std::string::npos;
  }));
}

// Socket 0 and socket 4; the socket's number cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, SocketCreateBrokenTest,
                         testing::Values(Bytes{0x01, 0x17, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x17, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00},
                                         Bytes{0x01, 0x17, 0x00, 0x00, 0x01, 0x00, 0x00},
                                         Bytes{0x01, 0x17, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
