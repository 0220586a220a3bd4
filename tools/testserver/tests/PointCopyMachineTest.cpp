// The point copy machine of the demo's defence against the test server
// over the loopback address, bytes written by hand: the defence's start
// sets the machine going for Aldric (3 charges, 120 of 200 points, 5
// kills); the kill spends 50 points on the monsters, the exchange turns
// the 70 left into strategic points and ends the machine's use; requests
// while it is not in use are refused with log lines, and a request with a
// body closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// 13436: mission 30801 (0x7851), level 1.
const Bytes kMachineMissionEntry = {0x7c, 0x34, 0x51, 0x78, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
const Bytes kKill = {0xdf, 0x34};
const Bytes kExchange = {0xdd, 0x34};

class PointCopyMachineTest : public FightTest {};

TEST_F(PointCopyMachineTest, TheDefenceSetsItGoingAndTheExchangeEndsIt) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kMachineMissionEntry));
  Bytes use;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13530, use));
  // "Aldric" (6 units), 3 charges, 120 and 200 points, 5 kills.
  EXPECT_EQ(use, (Bytes{0xda, 0x34, 0x06, 0x00, 0x00, 0x00, 'A',  0,    'l',  0,    'd',  0,    'r',  0,
                        'i',  0,    'c',  0,    0x03, 0x00, 0x00, 0x00, 0x78, 0x00, 0x00, 0x00, 0xc8, 0x00,
                        0x00, 0x00, 0x05, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("point copy machine in use by Aldric: 3 charges, 120 of 200 points, 5 kills (13530)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kKill));
  Bytes update;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13532, update));
  // 3 charges, 70 and 200 points, no kills.
  EXPECT_EQ(update, (Bytes{0xdc, 0x34, 0x03, 0x00, 0x00, 0x00, 0x46, 0x00, 0x00, 0x00, 0xc8, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kKill));
  EXPECT_TRUE(m_kServer.Logged("monster kill by accumulated points refused: nothing to kill"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kExchange));
  Bytes exchanged;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13531, exchanged));
  EXPECT_EQ(exchanged, (Bytes{0xdb, 0x34, 0x46, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("accumulated point exchange: 70 strategic points (13531)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kExchange));
  EXPECT_TRUE(m_kServer.Logged("accumulated point exchange refused: the point copy machine is not in use"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(PointCopyMachineTest, BeforeTheDefenceNothingIsInUse) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kKill));
  EXPECT_TRUE(m_kServer.Logged("monster kill by accumulated points refused: the point copy machine is not in use"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class PointCopyMachineBrokenTest : public PointCopyMachineTest, public testing::WithParamInterface<Bytes> {};

TEST_P(PointCopyMachineBrokenTest, ARequestWithABodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(GetParam(), {0x00})));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(Requests, PointCopyMachineBrokenTest, testing::Values(kKill, kExchange));

}  // namespace
}  // namespace roadtest
