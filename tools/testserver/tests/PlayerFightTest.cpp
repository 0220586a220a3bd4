// The fight module against the test server over the loopback address: a
// skill request of the player's class on the slime is answered with the
// action notice and the slime's result (bytes written by hand); every
// hostile request is refused with its reason and changes nothing; the cool
// time and the slime's death hold. The road's clock is the test's.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <memory>

#include "base/text/TextConvert.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr uint32_t kStrikeCoolTimeMs = 600;

// A player on the demo map with the slime, on a clock the test moves.
class PlayerFightTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer, entry));
    // The slime's record closes the units, before the notice's tail.
    const size_t monsterAt =
        entry.size() - RoadFixture("map_loaded_tail.hex").size() - RoadFixture("monster_record.hex").size();
    m_kMonster = Slice(entry, monsterAt + 4, 16);
    ASSERT_EQ(m_kMonster.size(), 16u);
    ASSERT_TRUE(m_kServer.Logged(" 21262: map ready"));
  }

  // A request of the skill from the start with the targets as given, as the
  // strike fixture has it otherwise.
  Bytes Request(const Bytes& guid, uint32_t skill, const std::vector<Bytes>& targets,
                const float (&start)[3] = {-150.0f, 200.0f, 1.0f}) const {
    Bytes rest = RoadFixture("action_request_strike_head.hex");
    std::memcpy(&rest[5], start, sizeof(start));
    std::memcpy(&rest[23], &skill, sizeof(skill));
    rest.back() = static_cast<uint8_t>(targets.size());
    for (const Bytes& target : targets) rest = Join(Join(rest, target), {0x00});
    return Join(Join(Bytes{0x36, 0x33}, guid), Join(rest, {0x00}));
  }
  Bytes Strike() const { return Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}); }
  // A strike from 70 away: within its range of 80, out of the bite's 60.
  Bytes StrikeOutOfReach() const {
    return Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}, {-170.0f, 200.0f, 1.0f});
  }
  void At(uint64_t ms) { m_kNow->store(ms); }
  // Waits until the server has read everything sent before: a direction
  // update behind it is logged once they are.
  void Settle() {
    Bytes update = {0x3c, 0x33, 0x22, 0x78, 0, 0, 0, 0, 0, 0, 0, 0};
    update.resize(update.size() + 12, 0);  // at the origin
    ASSERT_TRUE(m_kClient.Send(m_kSession, update));
    ASSERT_TRUE(m_kServer.Logged(" 13116: direction 34 at ", ++m_iSettled));
  }

  std::shared_ptr<std::atomic<uint64_t>> m_kNow = std::make_shared<std::atomic<uint64_t>>(1000);
  RoadServer m_kServer{kDemoAccountsXml, kDemoRealmsXml, kDemoMonsterXml, testserver::ServerLimits(),
                       [now = m_kNow] { return now->load(); }};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kMonster;
  size_t m_iSettled = 0;
};

TEST_F(PlayerFightTest, AStrikeIsAnsweredWithTheNoticeAndTheSlimesResult) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  Bytes notice;
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  const Bytes expected = Join(Join(Join(Join(Bytes{0x38, 0x33}, GuidBytes(m_kPlayer)), RoadFixture("strike_notice_head.hex")),
                                   m_kMonster),
                              RoadFixture("strike_notice_result.hex"));
  EXPECT_EQ(notice, expected);
  EXPECT_TRUE(m_kServer.Logged("13110: action 101000101 on the monster: 12 damage, 288 HP left; 13112 sent"));
}

TEST_F(PlayerFightTest, EveryHostileRequestIsRefusedWithItsReasonAndChangesNothing) {
  Kt::GUID stranger;
  stranger.Generate();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Bytes disabled = Strike();
  disabled[2 + 16] = 0x00;  // the enable flag, behind the type and the GUID
  struct Hostile {
    const char* what;
    Bytes body;
    std::string logged;
  };
  const std::vector<Hostile> cases = {
      {"a skill of another class", Request(GuidBytes(m_kPlayer), 102000101, {m_kMonster}),
       "action 102000101 refused: not a skill of class 1"},
      {"an unknown GUID as the actor", Request(GuidBytes(stranger), 101000101, {m_kMonster}),
       "refused: the GUID " + MB(stranger.str()) + " is not the player's"},
      {"an unknown GUID as the target", Request(GuidBytes(m_kPlayer), 101000101, {GuidBytes(stranger)}),
       "refused: the target " + MB(stranger.str()) + " is not the monster"},
      {"a disabled action", disabled, "refused: the action is not enabled"},
      {"no target", Request(GuidBytes(m_kPlayer), 101000101, {}), "refused: 0 targets, not the monster alone"},
      {"the slime twice", Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster, m_kMonster}),
       "refused: 2 targets, not the monster alone"},
      {"a far target", Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}, {500.0f, 500.0f, 1.0f}),
       "refused: the monster is 670 away from (500, 500, 26), past the skill's range of 80"},
      {"a start that is no place", Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}, {nan, 200.0f, 1.0f}),
       "refused: the start is not a place"},
  };
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, hostile.body));
    EXPECT_TRUE(m_kServer.Logged(hostile.logged));
    EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal is not answered";
  }
  // None of them took hit points or started the cool time.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  Bytes notice;
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 288 HP left"));
}

TEST_F(PlayerFightTest, AFloodIsAnsweredAtTheCoolTimeAndLoggedOnceASecond) {
  Bytes notice;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  Settle();
  At(1000 + kStrikeCoolTimeMs - 1);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  Settle();
  At(1000 + kStrikeCoolTimeMs);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_EQ(TypeOf(notice), 13112);
  EXPECT_EQ(Slice(notice, 2, 16), GuidBytes(m_kPlayer)) << "nothing was answered before the cool time";
  EXPECT_TRUE(m_kServer.Logged("12 damage, 276 HP left"));
  // One line for the first refusal; the other five wait for the next second.
  const std::string refused = "action 101000101 refused: sooner than its cool time of 600 ms";
  EXPECT_TRUE(m_kServer.Logged(refused + " (1 such since the last line)"));
  At(2100);  // a second after the first line, within the cool time of the strike at 1600
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  Settle();
  EXPECT_TRUE(m_kServer.Logged(refused + " (6 such since the last line)"));
  size_t lines = 0;
  for (const std::string& line : m_kServer.LogLines()) lines += line.find(refused) != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 2u);
}

// Struck from out of the slime's reach, it cannot bite back.
TEST_F(PlayerFightTest, TheSlimeDiesAtZeroAndIsNoTargetAfterwards) {
  Bytes notice;
  uint64_t now = 1000;
  for (int strike = 1; strike <= 25; ++strike) {
    SCOPED_TRACE(strike);
    At(now);
    ASSERT_TRUE(m_kClient.Send(m_kSession, StrikeOutOfReach()));
    ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
    ASSERT_EQ(Slice(notice, 0, 18), Join(Bytes{0x38, 0x33}, GuidBytes(m_kPlayer)));
    now += kStrikeCoolTimeMs;
  }
  // 25 x 12 = 300: the last notice leaves 0 HP (the result's HP lies 15
  // bytes before the end: effects, extra code and value, block, packet flag).
  EXPECT_EQ(Slice(notice, notice.size() - 15, 4), (Bytes{0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 0 HP left, the monster dies; 13112 sent"));
  // The kill's experience, then the body's removal once it has lain its time.
  Bytes experience, removal;
  ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
  EXPECT_EQ(experience,
            Join(Join(Bytes{0x3c, 0x30, 0, 0, 0, 0}, GuidBytes(m_kPlayer)), RoadFixture("kill_experience_events.hex")));
  ASSERT_TRUE(m_kClient.Next(m_kSession, removal));
  EXPECT_EQ(removal, Join(Bytes{0x30, 0x30, 0x01, 0, 0, 0}, m_kMonster));
  EXPECT_TRUE(m_kServer.Logged("the player gains 30 experience, 30 in all (12348); the monster's body goes in 50 ms"));
  At(now);
  ASSERT_TRUE(m_kClient.Send(m_kSession, StrikeOutOfReach()));
  EXPECT_TRUE(m_kServer.Logged("action 101000101 refused: the monster is dead"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// Once hit, the slime bites back at its period while the player is within
// its reach, until the player has no hit points left.
TEST_F(PlayerFightTest, TheSlimeBitesBackUntilThePlayerDies) {
  Bytes notice;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));  // from 50 away, at 1000
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  At(2000);
  Bytes bite;
  ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
  EXPECT_EQ(bite, Join(Join(Join(Join(Bytes{0x38, 0x33}, m_kMonster), RoadFixture("bite_notice_head.hex")),
                            GuidBytes(m_kPlayer)),
                       RoadFixture("bite_notice_result.hex")));
  EXPECT_TRUE(m_kServer.Logged(" 13112: the monster strikes the player (action 600000101): 8 damage, 92 HP left"));
  // 100 HP: the thirteenth bite leaves none.
  for (uint64_t now = 3000; now <= 14000; now += 1000) {
    SCOPED_TRACE(now);
    At(now);
    ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
    EXPECT_EQ(Slice(bite, 2, 16), m_kMonster);
  }
  EXPECT_TRUE(m_kServer.Logged("8 damage, 0 HP left, the player dies"));
  At(20000);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  EXPECT_TRUE(m_kServer.Logged("action 101000101 refused: the player is dead"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a dead player is bitten no more";
}

TEST_F(PlayerFightTest, ATruncatedSkillRequestClosesTheSession) {
  Bytes cut = Strike();
  cut.resize(cut.size() - 3);  // the target's GUID cut short
  ASSERT_TRUE(m_kClient.Send(m_kSession, cut));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 13110: closed: malformed body"));
}

}  // namespace
}  // namespace roadtest
