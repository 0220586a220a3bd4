// The hits of the player's projectiles against the test server over the
// loopback address: a report of a hit on the slime is answered with the
// projectile's key and the slime's result (bytes written by hand), and the
// hit's consequences follow the answer; a report for another caster, of no
// skill, on another target or sooner than the cool time strikes nothing
// and is not answered; a report that does not hold what it says closes the
// session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

class ProjectileHitsTest : public FightTest {
 protected:
  // A report of the caster's projectile hitting the targets, as the fixture
  // has it otherwise.
  Bytes Report(const Bytes& caster, uint32_t skill, const std::vector<Bytes>& targets) const {
    Bytes rest = RoadFixture("projectile_hit_report_tail.hex");
    for (int i = 0; i < 4; ++i) rest[i] = static_cast<uint8_t>(skill >> (8 * i));
    rest.back() = static_cast<uint8_t>(targets.size());
    for (const Bytes& target : targets) rest = Join(Join(rest, target), {0x00});
    return Join(Join(Bytes{0x50, 0x00}, caster), rest);
  }
  Bytes Hit() const { return Report(GuidBytes(m_kPlayer), 101000101, {m_kMonster}); }
  void ExpectClosedBy(const Bytes& body) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, body));
    EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
    EXPECT_TRUE(m_kServer.Logged(" 80: closed: malformed body"));
  }
};

TEST_F(ProjectileHitsTest, AHitOnTheSlimeIsAnsweredWithTheKeyAndTheSlimesResult) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Hit()));
  Bytes answer;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  // The type, the key as the report had it, one result: the slime's.
  Bytes expected = Join(Bytes{0x51, 0x00}, GuidBytes(m_kPlayer));
  expected = Join(expected, {0xa5, 0x23, 0x05, 0x06, 0x09, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x01});
  expected = Join(Join(expected, m_kMonster), RoadFixture("projectile_hit_answer_tail.hex"));
  EXPECT_EQ(answer, expected);
  EXPECT_TRUE(m_kServer.Logged(" 80: projectile 2 of action 101000101 on the monster: 12 damage, 288 HP left"));
  EXPECT_TRUE(m_kServer.Logged(" 80: projectile 2 of action 101000101: 81 sent"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// The smash's effect on the slime comes after the answer, with the
// report's instance.
TEST_F(ProjectileHitsTest, TheHitsEffectFollowsTheAnswer) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Report(GuidBytes(m_kPlayer), 101000301, {m_kMonster})));
  Bytes answer, added;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(TypeOf(answer), 81);
  ASSERT_TRUE(m_kClient.Next(m_kSession, added));
  ASSERT_EQ(TypeOf(added), 13100);
  EXPECT_EQ(Slice(added, 2, 16), m_kMonster);
  EXPECT_EQ(Slice(added, 42, 4), Bytes({0x09, 0, 0, 0})) << "the report's instance";
  EXPECT_TRUE(m_kServer.Logged("40 damage, 260 HP left"));
}

TEST_F(ProjectileHitsTest, AHostileReportStrikesNothingAndIsNotAnswered) {
  Kt::GUID stranger;
  stranger.Generate();
  struct Hostile {
    const char* what;
    Bytes body;
    std::string logged;
  };
  const std::vector<Hostile> cases = {
      {"another caster", Report(GuidBytes(stranger), 101000101, {m_kMonster}),
       "refused: the caster " + MB(stranger.str()) + " is not the player"},
      {"no skill", Report(GuidBytes(m_kPlayer), 101000999, {m_kMonster}), "refused: no skill of the fight"},
      {"a skill of another class", Report(GuidBytes(m_kPlayer), 102000101, {m_kMonster}),
       "refused: not a skill of class 1"},
      {"another target", Report(GuidBytes(m_kPlayer), 101000101, {GuidBytes(stranger)}),
       "refused: the target " + MB(stranger.str()) + " is not the monster"},
      {"no target", Report(GuidBytes(m_kPlayer), 101000101, {}), "101000101: nothing struck, no answer"},
  };
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, hostile.body));
    EXPECT_TRUE(m_kServer.Logged(hostile.logged));
    EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  }
  // None took hit points or started the cool time; a second hit within it
  // is refused.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Hit()));
  Bytes answer;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 288 HP left"));
  Pass(kStrikeCoolTimeMs - 1);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Hit()));
  EXPECT_TRUE(m_kServer.Logged("refused: sooner than its cool time of 600 ms"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  Pass(1);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Hit()));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 276 HP left"));
}

// A report that does not hold what it says closes the session.
TEST_F(ProjectileHitsTest, AReportCutShortClosesTheSession) {
  Bytes cut = Hit();
  cut.pop_back();  // the collision shape
  ExpectClosedBy(cut);
}

TEST_F(ProjectileHitsTest, AReportLongerThanItsTargetsClosesTheSession) {
  Bytes longer = Hit();
  longer.push_back(0x00);
  ExpectClosedBy(longer);
}

TEST_F(ProjectileHitsTest, AReportOfMoreTargetsThanAProjectileHitsClosesTheSession) {
  ExpectClosedBy(Report(GuidBytes(m_kPlayer), 101000101, std::vector<Bytes>(17, m_kMonster)));
}

}  // namespace
}  // namespace roadtest
