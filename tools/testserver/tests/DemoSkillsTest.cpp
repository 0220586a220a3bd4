// Skill-set saves and the skill window's tab on the demo map, bytes written
// by hand: a save is logged set by set, answered as saved (182, no body) and
// blesses the player (13100); a set named twice is refused with a log line;
// a body that does not hold what its count says closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

using DemoSkillsTest = FightTest;

// Set 1: the pause skill 100001001 (type 246) in slot 0, slot 1 waiting
// three tenths of a second; 101 bytes.
const Bytes kSetOne = Join(Join(Join({0x01, 0x00, 0x03}, Bytes(8, 0x00)), Join({0xF6}, Bytes(9, 0x00))),
                           Join({0xE9, 0xE4, 0xF5, 0x05}, Bytes(76, 0x00)));

TEST_F(DemoSkillsTest, ASaveIsLoggedAnsweredAndBlessesThePlayer) {
  ASSERT_EQ(kSetOne.size(), 101u);
  // Two sets: set 1 full, set 2 empty.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0xB5, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02}, kSetOne), {0x01, 0x02})));
  EXPECT_TRUE(m_kServer.Logged(
      " 181: skill sets saved: set 1, slot 0 skill 100001001 (type 246, delay 0), slot 1 skill 0 (type 0, delay 3); "
      "set 2 empty"));
  Bytes told;
  ASSERT_TRUE(NextOfType(182, told));
  EXPECT_EQ(told, (Bytes{0xB6, 0x00}));
  ASSERT_TRUE(NextOfType(13100, told));
  // The player, key 0, effect 901251, cast by the player, instance, value,
  // start and end 0; the time stamp after them.
  const Bytes player = GuidBytes(m_kPlayer);
  const Bytes head = Join(Join(Join(Join({0x2C, 0x33}, player), {0x00, 0x00, 0x00, 0x00, 0x83, 0xC0, 0x0D, 0x00}), player),
                          Bytes(16, 0x00));
  ASSERT_GT(told.size(), head.size());
  EXPECT_EQ(Slice(told, 0, head.size()), head);

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB5, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 181: skill sets saved: none"));
}

TEST_F(DemoSkillsTest, ASetNamedTwiceIsRefusedAndTheTabIsLogged) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xB5, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0x02}));
  EXPECT_TRUE(m_kServer.Logged(" 181: skill sets refused: set 2 twice"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xBE, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 190: skill window tab 1"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

struct HostileSave {
  const char* what;
  Bytes body;
};

class DemoSkillsHostileTest : public DemoSkillsTest, public testing::WithParamInterface<HostileSave> {};

TEST_P(DemoSkillsHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, DemoSkillsHostileTest,
    testing::Values(HostileSave{"NoSuchKind", {0xB5, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x02}},
                    HostileSave{"FullSetCutShort", Join({0xB5, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}, Slice(kSetOne, 0, 100))},
                    HostileSave{"CountPastTheBytes", {0xB5, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02}},
                    HostileSave{"BytesAfterTheSets", {0xB5, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00}},
                    HostileSave{"TabOfTwo", {0xBE, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00}}),
    [](const testing::TestParamInfo<HostileSave>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace roadtest
