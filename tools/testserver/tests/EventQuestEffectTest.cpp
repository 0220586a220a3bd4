// The event quests' blessing on the demo map, bytes written by hand: the
// request at the guide (19041) puts the blessing on the player (13100);
// at another NPC it is refused with a log line; a GUID cut short, or bytes
// after it, close the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

using EventQuestEffectTest = FightTest;

// 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the guide of w_demo_01.
const Bytes kGuide = {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C,
                      0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A, 0x01};

TEST_F(EventQuestEffectTest, TheGuidesBlessingGoesOnThePlayer) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x61, 0x4A}, kGuide)));
  Bytes told;
  ASSERT_TRUE(NextOfType(13100, told));
  // The player, key 0, effect 408201, cast by the player, instance, value,
  // start and end 0; the time stamp after them.
  const Bytes player = GuidBytes(m_kPlayer);
  const Bytes head = Join(Join(Join(Join({0x2C, 0x33}, player), {0x00, 0x00, 0x00, 0x00, 0x89, 0x3A, 0x06, 0x00}), player),
                          Bytes(16, 0x00));
  ASSERT_GT(told.size(), head.size());
  EXPECT_EQ(Slice(told, 0, head.size()), head);
  EXPECT_TRUE(m_kServer.Logged(" 19041: event quest blessing: effect 408201 on the player (13100)"));
}

TEST_F(EventQuestEffectTest, AnotherNpcsIsRefused) {
  Bytes other = kGuide;
  other.back() = 0x02;  // the guard of All_Npc.xml
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x61, 0x4A}, other)));
  EXPECT_TRUE(m_kServer.Logged(" 19041: event quest blessing at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02 refused: not the guide"));
}

TEST_F(EventQuestEffectTest, AGuidCutShortClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x61, 0x4A}, Bytes(kGuide.begin(), kGuide.end() - 1))));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(EventQuestEffectTest, BytesAfterTheGuidCloseTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x61, 0x4A}, kGuide), {0x00})));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
