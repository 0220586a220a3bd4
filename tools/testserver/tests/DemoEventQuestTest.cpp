// The demo's event quest handed in at the guide against the test server
// over the loopback address, bytes written by hand: with the jellies in
// the bag of other items the hand-in takes three of them and completes the
// quest, whose state then tells it complete; at another NPC, short of
// jellies or a second time it is refused and the session stays; a body
// that is not one GUID closes the session.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace eventquest {
namespace {

// Two jellies (item 20001) at the other items' slot 5, two more at 6.
const char* const kJellyBagXml = R"(<BAG>
  <ITEM NO="20001" KIND="3" SLOT="5" COUNT="2"/>
  <ITEM NO="20001" KIND="3" SLOT="6" COUNT="2"/>
</BAG>
)";

// 17402 at the guide of w_demo_01, 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01.
const Bytes kAtTheGuide = vtest::HexBytes("FA 43 3C 0A 1E 6D 4F 2B 8E 4C 9A 71 5F 3D 2C 1B 0A 01");

class DemoEventQuestTest : public testing::Test {
 protected:
  explicit DemoEventQuestTest(const char* bagXml = kJellyBagXml)
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  {{"bag.xml", bagXml}}} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, bag;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, bag));
  }
  Bytes Next(uint16_t type) {
    Bytes body;
    return m_kClient.NextOfType(m_kSession, type, body) ? body : Bytes();
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(DemoEventQuestTest, TheJelliesHandedInAtTheGuideCompleteTheQuest) {
  // At another NPC: refused, the session stays.
  Bytes elsewhere = kAtTheGuide;
  elsewhere.back() = 0x02;
  ASSERT_TRUE(m_kClient.Send(m_kSession, elsewhere));
  EXPECT_TRUE(m_kServer.Logged(" 17402: event quest handed in at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02 refused: not "
                               "the guide"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kAtTheGuide));
  EXPECT_TRUE(m_kServer.Logged(" 17402: event quest handed in at 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01: 3 of item "
                               "20001 taken (12348), completed (17409)"));
  // Slot 5 emptied, slot 6 down to one: the first event the stack of two
  // taken away, the second the other stack changed.
  const Bytes taken = Next(12348);
  ASSERT_GT(taken.size(), 26u);
  EXPECT_EQ(Slice(taken, 0, 6), vtest::HexBytes("3C 30 00 00 00 00"));
  EXPECT_EQ(Slice(taken, 6, 16), GuidBytes(m_kPlayer));
  EXPECT_EQ(Slice(taken, 22, 4), vtest::HexBytes("02 00 00 00")) << "two events";
  EXPECT_EQ(Next(17409), vtest::HexBytes("01 44")) << "completed, no body";

  // Once complete, the state says so (the gathering tells it) and a second
  // hand-in is refused.
  ASSERT_TRUE(
      m_kClient.Send(m_kSession, vtest::HexBytes("25 4E 65 27 B9 29 09 00 00 00 74 72 67 5F 68 65 72 62 73")));
  EXPECT_EQ(Next(17401), EventQuestState(true));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kAtTheGuide));
  EXPECT_TRUE(m_kServer.Logged("refused: completed already"));
  EXPECT_TRUE(m_kServer.Logged("gathering the herbs for 3000 ms")) << "the session stays";
}

class DemoEventQuestShortTest : public DemoEventQuestTest {
 protected:
  DemoEventQuestShortTest() : DemoEventQuestTest(R"(<BAG><ITEM NO="20001" KIND="3" SLOT="5" COUNT="2"/></BAG>)") {}
};

TEST_F(DemoEventQuestShortTest, TwoJelliesAreNotEnough) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kAtTheGuide));
  EXPECT_TRUE(m_kServer.Logged("refused: 2 of 3 jellies held"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

struct HostileHandIn {
  const char* what;
  Bytes body;
};

class DemoEventQuestHostileTest : public DemoEventQuestTest, public testing::WithParamInterface<HostileHandIn> {};

TEST_P(DemoEventQuestHostileTest, ClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam().body));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

INSTANTIATE_TEST_SUITE_P(DemoEventQuest, DemoEventQuestHostileTest,
                         testing::Values(HostileHandIn{"a GUID one byte short", Slice(kAtTheGuide, 0, 17)},
                                         HostileHandIn{"a byte after the GUID", Join(kAtTheGuide, {0x00})}),
                         [](const testing::TestParamInfo<HostileHandIn>& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace eventquest
}  // namespace roadtest
