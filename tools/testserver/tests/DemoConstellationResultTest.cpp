// The constellation run's result against the test server over the loopback
// address, bytes written by hand: after the clear the result names the
// player with his first reward, the board's bag and the roulette's stop;
// the stop is logged and a further turn is answered for the player (a
// stop or a turn request with a body closes the session: see
// DemoConstellationTest).
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// "Aldric": six UTF-16 code units after their count.
const Bytes kPlayerName = {0x06, 0, 0, 0, 'A', 0, 'l', 0, 'd', 0, 'r', 0, 'i', 0, 'c', 0};

using DemoConstellationResultTest = FightTest;

TEST_F(DemoConstellationResultTest, TheResultFollowsTheClearWithTheBoardAndTheStop) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xD9, 0x40, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00}));
  Bytes told;
  ASSERT_TRUE(NextOfType(16602, told));
  Pass(3000);
  ASSERT_TRUE(NextOfType(16610, told));
  Pass(1500);
  ASSERT_TRUE(NextOfType(16611, told));
  // 16611 = 0x40E3; one slot: Aldric, item A 30202 = 0x75FA, bag 32101 =
  // 0x7D65, target 1, item B 0.
  EXPECT_EQ(told, Join(Join(Bytes{0xE3, 0x40, 0x01, 0, 0, 0}, kPlayerName),
                       {0xFA, 0x75, 0, 0, 0x65, 0x7D, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(DemoConstellationResultTest, TheStopIsLoggedAndAFurtherTurnStopsOnTheFourthSlot) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xE6, 0x40}));
  EXPECT_TRUE(m_kServer.Logged(" 16614: the constellation's roulette stopped"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xE4, 0x40}));
  Bytes told;
  ASSERT_TRUE(NextOfType(16613, told));
  // 16613 = 0x40E5: Aldric, turn 2, target 3, item 30101 = 0x7595.
  EXPECT_EQ(told, Join(Join(Bytes{0xE5, 0x40}, kPlayerName), {0x02, 0, 0, 0, 0x03, 0, 0, 0, 0x95, 0x75, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 16612: the constellation's second turn stops on slot 3 (16613)"));
}

}  // namespace
}  // namespace roadtest
