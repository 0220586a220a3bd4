// The defence mission against the test server over the loopback address
// (bytes written by hand): the information request is answered with the
// one defence mission, the entry starts stage 1 with 100 points, a
// guardian at "Guardian_00" costs 30 and its skill 20; wrong points, keys
// and requests before the entry are refused with log lines.
#include <gtest/gtest.h>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const Bytes kInformationAsk = {0x7a, 0x34};
// 13436: mission 30801 (0x7851), level 1.
const Bytes kEnter = {0x7c, 0x34, 0x51, 0x78, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
// 13497: guardian 30802 (0x7852) at "Guardian_00" (11 units).
const Bytes kInstallAtGuardian00 = {0xb9, 0x34, 0x52, 0x78, 0x00, 0x00, 0x0b, 0x00, 0x00, 0x00, 'G', 0, 'u', 0,
                                    'a',  0,    'r',  0,    'd',  0,    'i',  0,    'a',  0,    'n', 0, '_', 0,
                                    '0',  0,    '0',  0};
const Bytes kGuardian00 = {0x0b, 0x00, 0x00, 0x00, 'G', 0, 'u', 0, 'a', 0, 'r', 0, 'd', 0, 'i', 0,
                           'a',  0,    'n',  0,    '_', 0, '0', 0, '0', 0};

// 13495: team 1, no gain, no bonus, flag 0, one team: team 1's points.
Bytes Points(uint8_t points) {
  return {0xb7, 0x34, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, points, 0x00, 0x00, 0x00};
}

class DemoMissionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
  }

  void Enter() {
    ASSERT_TRUE(m_kClient.Send(m_kSession, kEnter));
    Bytes start, points;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13470, start));
    // Mission 30801, level 1, stage 1, then 0, 0, false, 0.
    EXPECT_EQ(start, (Bytes{0x9e, 0x34, 0x51, 0x78, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13495, points));
    EXPECT_EQ(points, Points(100));
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(DemoMissionTest, TheInformationNamesTheOneDefenceMission) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kInformationAsk));
  Bytes info;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13435, info)) << testing::PrintToString(m_kServer.LogLines());
  const Bytes record(12, 0x00);
  // Mission 30801, entry key 1, level 0 new (3), progress 0, kind 5, four
  // empty quest lists, entry levels 1 to 99, no level-6 items, no event,
  // no scenario entries, no required items.
  const Bytes rest = {0x51, 0x78, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x63, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00};
  EXPECT_EQ(info, Join(Join(Bytes{0x7b, 0x34}, record), rest));
  EXPECT_TRUE(m_kServer.Logged("mission information: mission 30801, a defence (13435)"));
}

TEST_F(DemoMissionTest, AGuardianAndItsSkillLowerThePoints) {
  Enter();
  EXPECT_TRUE(m_kServer.Logged("mission 30801 entered on the demo map: stage 1, 100 points (13470, 13495)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kInstallAtGuardian00));
  Bytes list, points;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13498, list));
  // The installer, one guardian: the point, key 30802, its unit.
  const Bytes head = Join(Join(Bytes{0xba, 0x34}, GuidBytes(m_kPlayer)), Bytes{0x01, 0x00, 0x00, 0x00});
  const Bytes unit = Slice(list, head.size() + kGuardian00.size() + 4, 16);
  ASSERT_EQ(unit.size(), 16u);
  EXPECT_NE(GuidOf(unit), Kt::GUID());
  EXPECT_EQ(list, Join(Join(head, kGuardian00), Join(Bytes{0x52, 0x78, 0x00, 0x00}, unit)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13495, points));
  EXPECT_EQ(points, Points(70));
  EXPECT_TRUE(m_kServer.Logged("guardian 30802 at Guardian_00 installed: points 100 -> 70 (13498, 13495)"));

  // The same point again is taken.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kInstallAtGuardian00));
  EXPECT_TRUE(m_kServer.Logged("guardian 30802 at Guardian_00 refused: the point is taken"));

  // 13501: the guardian's skill 30803 (0x7853) with its unit.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0xbd, 0x34, 0x52, 0x78, 0x00, 0x00, 0x53, 0x78, 0x00, 0x00},
                                              unit)));
  Bytes skills;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13502, skills));
  // One team: team 1 with one skill.
  EXPECT_EQ(skills, (Bytes{0xbe, 0x34, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                           0x53, 0x78, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13495, points));
  EXPECT_EQ(points, Points(50));
  EXPECT_TRUE(
      m_kServer.Logged("skill 30803 of guardian 30802 at Guardian_00 learned: points 70 -> 50 (13502, 13495)"));
}

TEST_F(DemoMissionTest, RefusalsAreLoggedAndATruncatedInstallClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kInstallAtGuardian00));
  EXPECT_TRUE(m_kServer.Logged("refused: no mission entered"));
  // Mission 30801 at level 2.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x7c, 0x34, 0x51, 0x78, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("entry to mission 30801 level 2 refused: no such mission"));
  Enter();
  // Guardian 30803 (not a guardian) at "Guardian_00"; then key 30802 at
  // "Guardian_0A", which the map has not, and at its last point,
  // "Guardian_99".
  Bytes wrongKey = kInstallAtGuardian00;
  wrongKey[2] = 0x53;
  ASSERT_TRUE(m_kClient.Send(m_kSession, wrongKey));
  EXPECT_TRUE(m_kServer.Logged("guardian 30803 at Guardian_00 refused: no such guardian"));
  Bytes wrongPoint = kInstallAtGuardian00;
  wrongPoint[wrongPoint.size() - 2] = 'A';
  ASSERT_TRUE(m_kClient.Send(m_kSession, wrongPoint));
  EXPECT_TRUE(m_kServer.Logged("guardian 30802 at Guardian_0A refused: no such install point"));
  Bytes lastPoint = kInstallAtGuardian00;
  lastPoint[lastPoint.size() - 4] = '9';
  lastPoint[lastPoint.size() - 2] = '9';
  ASSERT_TRUE(m_kClient.Send(m_kSession, lastPoint));
  EXPECT_TRUE(m_kServer.Logged("guardian 30802 at Guardian_99 installed: points 100 -> 70 (13498, 13495)"));
  // A skill for a unit that is no guardian.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Bytes{0xbd, 0x34, 0x52, 0x78, 0x00, 0x00, 0x53, 0x78, 0x00, 0x00},
                                              Bytes(16, 0x07))));
  EXPECT_TRUE(m_kServer.Logged("skill 30803 of guardian 30802 at no install point refused: no such guardian installed"));
  const Bytes truncated(kInstallAtGuardian00.begin(), kInstallAtGuardian00.end() - 1);
  ASSERT_TRUE(m_kClient.Send(m_kSession, truncated));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
