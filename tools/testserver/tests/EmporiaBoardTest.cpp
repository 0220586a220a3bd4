// The emporia board against the test server over the loopback address,
// bytes written by hand: the Reed Keep's status tells the running
// challenge with its applicants and money, the battle time, an empty
// tree and five free grades; another emporia has no cycle, and a short
// request closes the session.
#include <gtest/gtest.h>

#include <cstring>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401, the demo's emporia.
const Bytes kReedKeep = {0x21, 0x7C, 0x3A, 0x0E, 0x60, 0x1F, 0x5B, 0x4D,
                         0x13, 0x9A, 0x2E, 0x8C, 0xF7, 0xD6, 0xB4, 0x01};

using EmporiaBoardTest = FightTest;

TEST_F(EmporiaBoardTest, TheReedKeepsBoardTellsItsRunningChallenge) {
  // 30801 (0x7851), the emporia and kind 0.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x51, 0x78}, kReedKeep), {0, 0, 0, 0})));
  EXPECT_TRUE(m_kServer.Logged(" 30801: the Reed Keep's board: the challenge runs, 3 guilds applied"));
  Bytes told;
  ASSERT_TRUE(NextOfType(30802, told));
  // Kind 0, the board, state 2, 3 applicants, 100,000 (A0 86 01 00 ...).
  const Bytes head = Join(Join({0x52, 0x78, 0, 0, 0, 0}, kReedKeep),
                          {0x02, 0, 0, 0, 0x03, 0, 0, 0, 0xA0, 0x86, 0x01, 0, 0, 0, 0, 0});
  ASSERT_EQ(told.size(), head.size() + 8 + 12 + 5 * 51);
  EXPECT_EQ(Slice(told, 0, head.size()), head);
  int64_t battle = 0;
  std::memcpy(&battle, &told[head.size()], sizeof(battle));
  EXPECT_GT(battle, 130000000000000000LL) << "a time of this century, in 100-ns units since 1601";
  // No participants, grade challenges or tournament battles.
  EXPECT_EQ(Slice(told, head.size() + 8, 12), Bytes(12, 0));
  for (uint8_t grade = 1; grade <= 5; ++grade) {
    // The emporia, the grade, no owner mode, an empty owner, a zero stamp,
    // the functions left out.
    const Bytes record = Join(Join(Join(kReedKeep, {grade, 0x00}), Bytes(32, 0)), {0x01});
    EXPECT_EQ(Slice(told, head.size() + 20 + (grade - 1) * 51, 51), record) << int(grade);
  }
}

TEST_F(EmporiaBoardTest, AnotherEmporiaHasNoCycleAndAShortRequestClosesTheSession) {
  const Bytes other(16, 0x07);
  // Kind 1, the mercenary check, echoed.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x51, 0x78}, other), {0x01, 0, 0, 0})));
  Bytes told;
  ASSERT_TRUE(NextOfType(30802, told));
  EXPECT_EQ(told, Join(Join({0x52, 0x78, 0x01, 0, 0, 0}, other), {0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 30801: no emporia 07070707-0707-0707-0707-070707070707: no cycle"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x51, 0x78}, kReedKeep), {0, 0, 0})));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
