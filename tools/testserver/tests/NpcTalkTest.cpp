// A talk with an NPC against the test server over the loopback address,
// bytes written by hand: 17751 with the guide's GUID is logged and answers
// nothing, a GUID no NPC of the demo map carries is refused with a log
// line, and a body shorter or longer than one GUID closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// 17751 little-endian.
const Bytes kTalk = {0x57, 0x45};
// 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the guide of w_demo_01.
const Bytes kNpcTalkGuide = {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C,
                      0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x01};

using NpcTalkTest = FightTest;

TEST_F(NpcTalkTest, ATalkWithAnNpcOfTheMapIsLoggedAndOneWithAStrangerRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kTalk, kNpcTalkGuide)));
  EXPECT_TRUE(m_kServer.Logged(" 17751: the player talks with the NPC 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"));
  Bytes stranger = kNpcTalkGuide;
  stranger.back() = 0x09;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(kTalk, stranger)));
  EXPECT_TRUE(m_kServer.Logged(" 17751: talk with 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A09 refused: no NPC of the demo map"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

struct HostileNpcTalk {
  const char* what;
  Bytes body;
};

class NpcTalkHostileTest : public FightTest, public testing::WithParamInterface<HostileNpcTalk> {};

TEST_P(NpcTalkHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(NpcTalk, NpcTalkHostileTest,
                         testing::Values(HostileNpcTalk{"no GUID", kTalk},
                                         HostileNpcTalk{"a GUID one byte short",
                                                        Join(kTalk, Bytes(kNpcTalkGuide.begin(), kNpcTalkGuide.end() - 1))},
                                         HostileNpcTalk{"a byte after the GUID", Join(Join(kTalk, kNpcTalkGuide), {0x00})}));

}  // namespace
}  // namespace roadtest
