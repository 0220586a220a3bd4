// The fight module against the test server over the loopback address: a
// skill request of the player's class on the slime is answered with the
// action notice and the slime's result (bytes written by hand); every
// hostile request is refused with its reason and changes nothing; the cool
// time and the slime's death hold. The road's clock is the test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

using PlayerFightTest = FightTest;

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

// The smash's hit puts its effect on the slime it leaves standing, and the
// effect ends after its 40 ms.
TEST_F(PlayerFightTest, TheSmashPutsItsEffectOnTheSlimeUntilItsTimeIsOver) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Request(GuidBytes(m_kPlayer), 101000301, {m_kMonster})));
  Bytes notice, added, removed;
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_EQ(TypeOf(notice), 13112);
  ASSERT_TRUE(m_kClient.Next(m_kSession, added));
  // The effect record: the slime, key 0, effect 10001, the player as its
  // caster, the strike's instance 9, value 0, start and end 0 (the
  // client's clock and the effect's own duration), no end date.
  Bytes expected = Join(Join(Bytes{0x2c, 0x33}, m_kMonster), {0, 0, 0, 0, 0x11, 0x27, 0, 0});
  expected = Join(Join(expected, GuidBytes(m_kPlayer)), {0x09, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  expected.resize(expected.size() + 16, 0);
  EXPECT_EQ(added, expected);
  Pass(39);
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "the effect ends before its time";
  Pass(1);
  ASSERT_TRUE(m_kClient.Next(m_kSession, removed));
  EXPECT_EQ(removed, Join(Join(Bytes{0x2d, 0x33}, m_kMonster), {0x11, 0x27, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged("40 damage, 260 HP left; 13112 sent"));
  EXPECT_TRUE(m_kServer.Logged("the monster gets effect 10001 for 40 ms (13100, then 13101)"));
}

// Every hostile request is refused with its reason and changes nothing; a
// strike out of the skill's reach, the one refusal the player mends by
// stepping closer, is told him in a warning line (14021: the demo's text
// 700007, level 1), every other refusal is not answered.
TEST_F(PlayerFightTest, EveryHostileRequestIsRefusedWithItsReasonAndChangesNothing) {
  Kt::GUID stranger;
  stranger.Generate();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Bytes disabled = Strike();
  disabled[2 + 16] = 0x00;  // the enable flag, behind the type and the GUID
  // The target list the hit found, sent empty.
  Bytes noTarget = Request(GuidBytes(m_kPlayer), 101000101, {});
  noTarget[2 + 16 + 31] = 0x05;  // the action parameter
  const Bytes outOfReach = {0xc5, 0x36, 0x67, 0xae, 0x0a, 0x00, 0x01};
  struct Hostile {
    const char* what;
    Bytes body;
    std::string logged;
    Bytes answer;
  };
  const std::vector<Hostile> cases = {
      {"a skill of another class", Request(GuidBytes(m_kPlayer), 102000101, {m_kMonster}),
       "action 102000101 refused: not a skill of class 1", {}},
      {"an unknown GUID as the actor", Request(GuidBytes(stranger), 101000101, {m_kMonster}),
       "refused: the GUID " + MB(stranger.str()) + " is not the player's", {}},
      {"an unknown GUID as the target", Request(GuidBytes(m_kPlayer), 101000101, {GuidBytes(stranger)}),
       "refused: the target " + MB(stranger.str()) + " is not the monster", {}},
      {"a disabled action", disabled, "refused: the action is not enabled", {}},
      {"no target", noTarget, "refused: 0 targets, not the monster alone", {}},
      {"the slime twice", Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster, m_kMonster}),
       "refused: 2 targets, not the monster alone", {}},
      {"a far target", Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}, {500.0f, 500.0f, 1.0f}),
       "refused: the monster is 670 away from (500, 500, 26), past the skill's range of 80", outOfReach},
      {"a start that is no place", Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}, {nan, 200.0f, 1.0f}),
       "refused: the start is not a place", {}},
  };
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, hostile.body));
    EXPECT_TRUE(m_kServer.Logged(hostile.logged));
    if (!hostile.answer.empty()) {
      Bytes told;
      ASSERT_TRUE(m_kClient.Next(m_kSession, told));
      EXPECT_EQ(told, hostile.answer);
    }
    EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "nothing else answers a refusal";
  }
  // None of them took hit points or started the cool time.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  Bytes notice;
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 288 HP left"));
}

// A skill's start, which the client sends as the action begins, before its
// hit finds the targets, is no strike: neither refused nor answered, it
// tells where the player stands, and there the slime's bite reaches him.
TEST_F(PlayerFightTest, ASkillsStartOnlyTellsWhereThePlayerStands) {
  Bytes notice, bite;
  ASSERT_TRUE(m_kClient.Send(m_kSession, StrikeOutOfReach()));  // at 1000
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  At(2000);
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "70 away, out of the bite's 60";
  // The strike's start from 50 away, as the client sends it (parameter 0).
  ASSERT_TRUE(m_kClient.Send(m_kSession, Request(GuidBytes(m_kPlayer), 101000101, {}, {-150.0f, 200.0f, 1.0f})));
  ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
  EXPECT_EQ(Slice(bite, 0, 18), Join(Bytes{0x38, 0x33}, m_kMonster)) << "the slime's bite, no answer to the start";
  EXPECT_TRUE(m_kServer.Logged(" 13112: the monster strikes the player (action 600000101)"));
  EXPECT_TRUE(m_kServer.Logged(" 13110: action 101000101 starts, no blow"));
  for (const std::string& line : m_kServer.LogLines()) EXPECT_EQ(line.find("refused"), std::string::npos) << line;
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
  // The kill's experience, the player's kill count, its level up, the drop
  // box, then the body's removal once it has lain its time.
  Bytes experience, kills, levelUp, box, removal;
  ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
  EXPECT_EQ(experience,
            Join(Join(Bytes{0x3c, 0x30, 0, 0, 0, 0}, GuidBytes(m_kPlayer)), RoadFixture("kill_experience_events.hex")));
  // Plain (mode 1), one change: ability 999 (e7 03) to 1.
  ASSERT_TRUE(m_kClient.Next(m_kSession, kills));
  EXPECT_EQ(kills, Join(Join(Bytes{0x83, 0x30}, GuidBytes(m_kPlayer)), {0x01, 0x01, 0xe7, 0x03, 0x01, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged("the player's kill count is 1 (12419)"));
  ASSERT_TRUE(m_kClient.Next(m_kSession, levelUp));
  EXPECT_EQ(TypeOf(levelUp), 12419);
  ASSERT_TRUE(m_kClient.Next(m_kSession, box));
  EXPECT_EQ(TypeOf(box), 60);
  Pass(50);  // the body lies its time
  ASSERT_TRUE(m_kClient.Next(m_kSession, removal));
  EXPECT_EQ(removal, Join(Bytes{0x30, 0x30, 0x01, 0, 0, 0}, m_kMonster));
  EXPECT_TRUE(m_kServer.Logged("the player gains 30 experience, 30 in all (12348)"));
  EXPECT_TRUE(m_kServer.Logged("the monster's body goes in 50 ms (12336), it is back in 2000 ms"));
  At(now);
  ASSERT_TRUE(m_kClient.Send(m_kSession, StrikeOutOfReach()));
  EXPECT_TRUE(m_kServer.Logged("action 101000101 refused: the monster is dead"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

// Once hit, the slime bites back at its period while the player is within
// its reach, until the player has no hit points left, which an ability
// change tells the client.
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
  EXPECT_TRUE(m_kServer.Logged(" 13112: the monster strikes the player (action 600000101): 8 damage, 112 HP left"));
  // 120 HP, the player's level's: the fifteenth bite leaves none.
  for (uint64_t now = 3000; now <= 16000; now += 1000) {
    SCOPED_TRACE(now);
    At(now);
    ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
    EXPECT_EQ(Slice(bite, 2, 16), m_kMonster);
  }
  EXPECT_TRUE(m_kServer.Logged("8 damage, 0 HP left, the player dies"));
  // The player's hit points of 0 as an ability change: plain (mode 1), one
  // change, ability 101 to 0.
  Bytes death;
  ASSERT_TRUE(m_kClient.Next(m_kSession, death));
  EXPECT_EQ(death, Join(Join(Bytes{0x83, 0x30}, GuidBytes(m_kPlayer)), {0x01, 0x01, 0x65, 0x00, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13112: the player has no hit points left (12419)"));
  At(20000);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  EXPECT_TRUE(m_kServer.Logged("action 101000101 refused: the player is dead"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a dead player is bitten no more";
}

// Aldric of the demo accounts with 5 points of constitution (and none in
// strength: his strikes are the demo Aldric's).
constexpr char kSturdyAccountsXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ACCOUNTS>
  <ACCOUNT ID="ab" PASSWORD="x">
    <CHARACTER NAME="Aldric" CLASS="1" GENDER="1" ELEMENT="2" LEVEL="3" SLOT="2" CON="5"/>
  </ACCOUNT>
</ACCOUNTS>
)";

class SturdyFighterTest : public FightTest {
 protected:
  SturdyFighterTest() : FightTest(kDemoMonsterXml, kSturdyAccountsXml) {}
};

// A player with constitution reaches the next level with the maximum the
// shared rules derive from it at that level, as the client derives it,
// and not with the level's base of the levels' file (150).
TEST_F(SturdyFighterTest, TheLevelUpFillsTheHitPointsTheConstitutionGives) {
  KillTheSlime(1000);
  Bytes experience, kills, levelUp;
  ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
  ASSERT_TRUE(m_kClient.Next(m_kSession, kills));
  ASSERT_TRUE(m_kClient.Next(m_kSession, levelUp));
  EXPECT_EQ(levelUp, Join(Join(Bytes{0x83, 0x30}, GuidBytes(m_kPlayer)), RoadFixture("sturdy_level_up_changes.hex")));
  EXPECT_TRUE(m_kServer.Logged("the player reaches level 4 with 130 HP (12419)"));
}

// The first kill's experience reaches level 4 of the levels' file: the
// level up fills the player's hit points to the level's. The slime stands
// on its place again after its respawn time, alive and whole, and can be
// fought; its second kill reaches no further level.
TEST_F(PlayerFightTest, TheKillReachesTheNextLevelAndTheSlimeStandsAgain) {
  const uint64_t died = KillTheSlime(1000) - kStrikeCoolTimeMs;
  Bytes experience, kills, levelUp, box, removal, back;
  ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
  ASSERT_TRUE(m_kClient.Next(m_kSession, kills));
  ASSERT_TRUE(m_kClient.Next(m_kSession, levelUp));
  EXPECT_EQ(levelUp, Join(Join(Bytes{0x83, 0x30}, GuidBytes(m_kPlayer)), RoadFixture("level_up_changes.hex")));
  EXPECT_TRUE(m_kServer.Logged("the player reaches level 4 with 150 HP (12419)"));
  ASSERT_TRUE(m_kClient.Next(m_kSession, box));
  Pass(50);  // the body lies its time
  ASSERT_TRUE(m_kClient.Next(m_kSession, removal));
  At(died + 1999);
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "back before its time";
  At(died + 2000);
  ASSERT_TRUE(m_kClient.Next(m_kSession, back));
  // Its record as on arrival: the add-unit notice of one unit.
  Bytes record = RoadFixture("monster_record.hex");
  ASSERT_EQ(back.size(), 6 + record.size());
  std::copy(m_kMonster.begin(), m_kMonster.end(), record.begin() + 4);
  std::copy(m_kMonster.begin(), m_kMonster.end(), record.begin() + 54);
  std::copy(back.begin() + 6 + 42, back.begin() + 6 + 46, record.begin() + 42);  // its seed
  EXPECT_EQ(back, Join(Bytes{0x3c, 0x00, 0x01, 0, 0, 0}, record));
  EXPECT_TRUE(m_kServer.Logged("the monster is back on its place with 300 HP (60)"));
  At(died + 2000 + kStrikeCoolTimeMs);
  ASSERT_TRUE(m_kClient.Send(m_kSession, StrikeOutOfReach()));
  Bytes notice;
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 288 HP left"));
  // 60 experience in all: short of level 5's 90.
  KillTheSlime(died + 2000 + 2 * kStrikeCoolTimeMs);
  ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
  EXPECT_EQ(TypeOf(experience), 12348);
  // The count goes on from the first kill.
  ASSERT_TRUE(m_kClient.Next(m_kSession, kills));
  EXPECT_EQ(kills, Join(Join(Bytes{0x83, 0x30}, GuidBytes(m_kPlayer)), {0x01, 0x01, 0xe7, 0x03, 0x02, 0, 0, 0}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, box));
  EXPECT_EQ(TypeOf(box), 60) << "no level up";
  EXPECT_TRUE(m_kServer.Logged("the player gains 30 experience, 60 in all (12348)"));
}

// Bitten to death, the player asks to revive (for money, the demo's one
// way): it stands on the spawn point with full hit points and fights on. A
// revival asked while alive, or another way, is refused; a body cut short
// closes the session.
TEST_F(PlayerFightTest, ADeadPlayerRevivesOnTheSpawnPoint) {
  const Bytes forMoney = {0x31, 0x33, 0x01, 0, 0, 0};
  Bytes notice, bite;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));  // from within its reach, at 1000
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  ASSERT_TRUE(m_kClient.Send(m_kSession, forMoney));
  EXPECT_TRUE(m_kServer.Logged("13105: revival refused: the player is alive"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal is not answered";
  // 120 HP, the player's level's: the fifteenth bite leaves none.
  for (uint64_t now = 2000; now <= 16000; now += 1000) {
    At(now);
    ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
  }
  EXPECT_TRUE(m_kServer.Logged("8 damage, 0 HP left, the player dies"));
  Bytes death;
  ASSERT_TRUE(m_kClient.Next(m_kSession, death));
  EXPECT_EQ(TypeOf(death), 12419);
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x31, 0x33, 0x03, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged("13105: revival refused: the way 3 is not the revival for money"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, forMoney));
  // The revival (65: the player, HP 120, MP 0, shown with its effect),
  // then the player put on the spawn point (120, 80, 26), 25 lower.
  Bytes revival, place;
  ASSERT_TRUE(m_kClient.Next(m_kSession, revival));
  EXPECT_EQ(revival, Join(Join(Bytes{0x41, 0x00}, GuidBytes(m_kPlayer)), {0x78, 0, 0, 0, 0, 0, 0, 0, 0x01}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, place));
  EXPECT_EQ(place, Join(Join(Bytes{0x3f, 0x00, 0x00}, GuidBytes(m_kPlayer)),
                        {0x00, 0x00, 0xf0, 0x42, 0x00, 0x00, 0xa0, 0x42, 0x00, 0x00, 0x80, 0x3f}));
  EXPECT_TRUE(m_kServer.Logged("the player revives with 120 HP on the spawn point (65, 63)"));
  At(20000);
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_TRUE(m_kServer.Logged("12 damage, 276 HP left"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x31, 0x33, 0x01, 0, 0}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 13105: closed: malformed body"));
}

// A dead player's ways off the map are refused, unanswered, before the
// modules that serve them; revived, his town travel moves him (13010).
TEST_F(PlayerFightTest, ADeadPlayerIsRefusedEveryMoveOffTheMapUntilHeRevives) {
  const Bytes townTravel = {0x47, 0x43, 0x29, 0x23, 0, 0, 1, 0, 0, 0};  // map 9001, 1
  const struct {
    const char* what;
    Bytes request;
  } kMoves[] = {
      {"17223", townTravel},
      {"17203", {0x33, 0x43, 0x01, 0x00, 0x01, 0, 0, 0}},  // town 1, house 1
      {"8244", {0x34, 0x20}},
      {"17610", {0xca, 0x44, 0x05, 0, 0, 0}},  // channel 5
  };
  Bytes notice, bite;
  ASSERT_TRUE(m_kClient.Send(m_kSession, Strike()));  // from within its reach, at 1000
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  for (uint64_t now = 2000; now <= 16000; now += 1000) {
    At(now);
    ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
  }
  Bytes death;
  ASSERT_TRUE(m_kClient.Next(m_kSession, death));
  ASSERT_EQ(TypeOf(death), 12419);
  for (const auto& move : kMoves) {
    SCOPED_TRACE(move.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, move.request));
    EXPECT_TRUE(m_kServer.Logged(std::string(" ") + move.what + ": the move off the map refused: the player is dead"));
    EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal is not answered";
  }
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x31, 0x33, 0x01, 0, 0, 0}));
  Bytes revival, place, moved;
  ASSERT_TRUE(m_kClient.Next(m_kSession, revival));
  ASSERT_TRUE(m_kClient.Next(m_kSession, place));
  ASSERT_TRUE(m_kClient.Send(m_kSession, townTravel));
  ASSERT_TRUE(m_kClient.Next(m_kSession, moved));
  EXPECT_EQ(TypeOf(moved), 13010);
  EXPECT_TRUE(m_kServer.Logged(" 17223: town travel: into "));
  // The living player's travel went on to the house module.
  const std::vector<std::string> lines = m_kServer.LogLines();
  const auto refused = [](const std::string& line) {
    return line.find("the move off the map refused") != std::string::npos;
  };
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), refused), 4);
}

// The slime runs after a player who hit it from within 300 of it.
const char* const kChasingSlimeXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<MONSTER CLASS="6000001" LEVEL="3" HP="300" SPEED="100" ATTACK="600000101" ATTACK_MS="1000" AGGRO_RANGE="300" EXPERIENCE="30" BODY_MS="50" RESPAWN_MS="2000" DROP_ITEM="20001" X="-100" Y="200" Z="26"/>
)";

class ChasingSlimeTest : public FightTest {
 protected:
  ChasingSlimeTest() : FightTest(kChasingSlimeXml) {}

  // The slime's next notices: its action, then its direction update.
  void ExpectSlimeMoves(const Bytes& action, const Bytes& turn) {
    Bytes told;
    ASSERT_TRUE(m_kClient.Next(m_kSession, told));
    EXPECT_EQ(told, Join(Join(Bytes{0x38, 0x33}, m_kMonster), action));
    ASSERT_TRUE(m_kClient.Next(m_kSession, told));
    EXPECT_EQ(told, Join(Join(Bytes{0x3d, 0x33}, m_kMonster), turn));
  }
  // The player's run (an action the fight has no skill for) from the place.
  Bytes RunFrom(float x, float y) const {
    return Request(GuidBytes(m_kPlayer), 100000201, {}, {x, y, 1.0f});
  }
};

// Struck by the shock wave from (-300, 250), 206 away, the slime runs left
// at 100 units a second (facing and moving left: 0x11) until the player is
// within 30 across; there, at (-270, 200) 1.7 s later, the player is within
// the bite's 60 and it stops (facing left, standing) and bites. The player
// runs off to (-100, 250): it runs after it to the right (0x22); the player
// runs on past its aggro range of 300: it stops where it is.
TEST_F(ChasingSlimeTest, TheSlimeRunsAfterThePlayerWhoHitItWithinItsAggroRange) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Request(GuidBytes(m_kPlayer), 101000201, {m_kMonster}, {-300.0f, 250.0f, 1.0f})));
  Bytes notice;
  ASSERT_TRUE(m_kClient.Next(m_kSession, notice));
  EXPECT_EQ(TypeOf(notice), 13112);
  ExpectSlimeMoves(UnitActionRest(0x11, -100.0f, 200.0f, 100000201, 1, 1000), UnitTurnRest(0x11, -100.0f, 200.0f));
  EXPECT_TRUE(m_kServer.Logged("the monster runs after the player from (-100, 200, 26) (13112 action 100000201, 13117 codes 17)"));
  At(2000);
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "running on, 111 away: no bite";
  At(2700);
  // The stop carries how long the run lasted (1.7 s), so the client runs it
  // as long however late its packets come.
  ExpectSlimeMoves(UnitActionRest(0x10, -270.0f, 200.0f, 100000101, 2, 2700, 1700), UnitTurnRest(0x00, -270.0f, 200.0f));
  Bytes bite;
  ASSERT_TRUE(m_kClient.Next(m_kSession, bite));
  EXPECT_EQ(Slice(bite, 0, 18), Join(Bytes{0x38, 0x33}, m_kMonster));
  EXPECT_EQ(Slice(bite, 18, 14), Join({0x01, 0x10}, FloatBytes(-270.0f, 200.0f, 1.0f))) << "bitten from where it stopped";
  EXPECT_TRUE(m_kServer.Logged("the monster stops on (-270, 200, 26) (13112 action 100000101, 13117 codes 0)"));
  At(3000);
  ASSERT_TRUE(m_kClient.Send(m_kSession, RunFrom(-100.0f, 250.0f)));
  ExpectSlimeMoves(UnitActionRest(0x22, -270.0f, 200.0f, 100000201, 4, 3000), UnitTurnRest(0x22, -270.0f, 200.0f));
  At(3500);
  ASSERT_TRUE(m_kClient.Send(m_kSession, RunFrom(400.0f, 250.0f)));
  ExpectSlimeMoves(UnitActionRest(0x20, -220.0f, 200.0f, 100000101, 5, 3500, 500), UnitTurnRest(0x00, -220.0f, 200.0f));
  At(6000);
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "the player is past its reach and its aggro range";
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
