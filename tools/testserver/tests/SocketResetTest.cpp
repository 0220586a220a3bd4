// The socket reset against the test server over the loopback address,
// bytes written by hand: the cracked blade of the starting bag has its
// failed first socket reset in success and an item change, after which
// the socket is not made and a second reset is refused with its code, as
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

constexpr const char* kCrackedBagXml =
    "<BAG>\n<ITEM NO=\"31104\" KIND=\"1\" SLOT=\"27\" COUNT=\"1\" SOCKET1=\"2\"/>\n</BAG>\n";

// 17110: the NPC's GUID 00..0F, then the positions and the socket as given.
Bytes ResetRequest(const Bytes& rest) {
  Bytes request = {0xd6, 0x42};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, rest);
}

// No insurance item, the blade at (1, 27), the socket's number.
Bytes CrackedSocket(uint8_t socket) { return {0x00, 0x00, 0x01, 0x1b, socket, 0x00, 0x00, 0x00}; }

class SocketResetTest : public MapFilesTest {
 protected:
  SocketResetTest() : MapFilesTest({{"bag.xml", kCrackedBagXml}}) {}
};

TEST_F(SocketResetTest, AFailedSocketIsResetOnce) {
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Send(m_kSession, ResetRequest(CrackedSocket(1))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd7, 0x42, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the neutral cause for the player, one event of kind 2.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The item before: socket 1 failed, 80 in the first word's last byte.
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("socket 1 of item 31104 at (1, 27) reset (17111, 12348)"));

  // Socket 1 again, now not made, and socket 3: neither has failed.
  for (const uint8_t socket : {1, 3}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, ResetRequest(CrackedSocket(socket))));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, (Bytes{0xd7, 0x42, 0x53, 0x44, 0x00, 0x80}));
    EXPECT_TRUE(m_kServer.Logged("socket reset at (1, 27) refused: socket " + std::to_string(socket) +
                                 " of item 31104 has not failed"));
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(SocketResetTest, AnEmptyPlaceIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ResetRequest({0x00, 0x00, 0x01, 0x1c, 0x01, 0x00, 0x00, 0x00})));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd7, 0x42, 0x51, 0x44, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("socket reset at (1, 28) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class SocketResetBrokenTest : public SocketResetTest, public testing::WithParamInterface<Bytes> {};

TEST_P(SocketResetBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ResetRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17110: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("socket reset") != std::string::npos || line.find(") reset (") != std::string::npos;
  }));
}

// Socket 0 and socket 4; the socket's number cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, SocketResetBrokenTest,
                         testing::Values(Bytes{0x00, 0x00, 0x01, 0x1b, 0x00, 0x00, 0x00, 0x00},
                                         Bytes{0x00, 0x00, 0x01, 0x1b, 0x04, 0x00, 0x00, 0x00},
                                         Bytes{0x00, 0x00, 0x01, 0x1b, 0x01, 0x00, 0x00},
                                         Bytes{0x00, 0x00, 0x01, 0x1b, 0x01, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
