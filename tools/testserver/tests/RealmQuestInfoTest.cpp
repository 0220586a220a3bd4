// The realm quest information on the demo map, bytes written by hand: the
// request (19504) for the demo's realm goal is answered with its state
// (19506), another goal is refused with a log line, and a text whose count
// says more units than follow, or bytes past the text, close the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// "DEMO_REALM_GOAL": a 32-bit count of 15 UTF-16 units, then the units.
const Bytes kGoal = {0x0F, 0x00, 0x00, 0x00, 'D', 0, 'E', 0, 'M', 0, 'O', 0, '_', 0, 'R', 0, 'E', 0, 'A', 0,
                     'L',  0,    'M',  0,    '_', 0, 'G', 0, 'O', 0, 'A', 0, 'L', 0};

class RealmQuestInfoTest : public FightTest {};

TEST_F(RealmQuestInfoTest, TheDemoGoalIsToldWithItsCount) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x30, 0x4C}, kGoal)));
  Bytes told;
  ASSERT_TRUE(NextOfType(19506, told));
  // The goal, running (1), 37 of 100.
  EXPECT_EQ(told, Join(Join({0x32, 0x4C}, kGoal), {0x01, 0x25, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 19504: realm quest DEMO_REALM_GOAL: 37 of 100 (19506)"));
}

TEST_F(RealmQuestInfoTest, AnotherGoalIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x30, 0x4C, 0x01, 0x00, 0x00, 0x00, 'X', 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 19504: realm quest X refused: no such realm quest"));
}

TEST_F(RealmQuestInfoTest, ATextCutShortClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x30, 0x4C}, Bytes(kGoal.begin(), kGoal.end() - 2))));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(RealmQuestInfoTest, BytesPastTheTextCloseTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x30, 0x4C}, kGoal), {0x00})));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
