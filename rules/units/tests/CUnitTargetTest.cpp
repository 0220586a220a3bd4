/*
 * Decides, case by case, whether one unit may be the target of another, and who is remembered as
 * its attacker. IsTarget combines the kind mask, the unit types, summoning links, contest and team
 * numbers, the target's state and the time since it was last hit. Each target test sets up two or
 * more living units and changes one of these inputs at a time. The rehit tests put a manual clock
 * in place first, since TouchTarget records the tick that later calls measure from.
 */
#include <gtest/gtest.h>

#include "base/util/ClockService.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

// A living unit of the type.
class TargetUnit : public BaseUnit {
 public:
  // Ability 101 holds the hit points. At 0 the target would be refused before the rule under test
  // is reached.
  explicit TargetUnit(EUnitType type) : BaseUnit(type) { SetAbil(101, 10, false, false); }
};

TEST(CUnitTargetTables, OwnerTypesRelateByTheFixedTables) {
  EXPECT_TRUE(CUnit::IsTargetUnitType(0x1, 0x2, 0x2));
  EXPECT_FALSE(CUnit::IsTargetUnitType(0x2, 0x2, 0x2));
  EXPECT_TRUE(CUnit::IsTargetUnitType(0x2, 0x22, 0x40));
  EXPECT_FALSE(CUnit::IsTargetUnitType(0x22, 0x40, 0x2));  // a boss has its own row
  EXPECT_TRUE(CUnit::IsTargetUnitType(0x22, 0x40, 0x800));
  // 0x20 in the last place selects none of the tables, so nothing can match and the answer is
  // false.
  EXPECT_FALSE(CUnit::IsTargetUnitType(0x1, 0x2, 0x20));  // no table consulted
  EXPECT_TRUE(CUnit::IsTargetUnitType(0x1000, 0x2, 0x400));  // unlisted: as a player
}

TEST(CUnitTarget, TargetsWithoutHitPointsAreRefused) {
  TargetUnit player(UT_PLAYER);
  TargetUnit monster(UT_MONSTER);
  EXPECT_TRUE(player.IsTarget(&monster, true, 0x2, nullptr, -1));
  monster.SetAbil(101, 0, false, false);
  // Bit 0x20 excuses the dead state, as a later test shows, but not missing hit points.
  EXPECT_FALSE(player.IsTarget(&monster, true, 0x22, nullptr, -1));
  EXPECT_FALSE(player.IsTarget(nullptr, false, 0x22, nullptr, -1));
}

TEST(CUnitTarget, TheCasterItselfNeedsTheSelfKind) {
  TargetUnit player(UT_PLAYER);
  TargetUnit other(UT_PLAYER);
  EXPECT_FALSE(player.IsTarget(&player, true, 0x40, nullptr, -1));
  EXPECT_TRUE(player.IsTarget(&player, true, 0x1, nullptr, -1));
  // The self bit 0x1 shuts out other units even when 0x40, which alone would accept this one, is
  // set beside it.
  EXPECT_FALSE(player.IsTarget(&other, true, 0x1 | 0x40, nullptr, -1));
  EXPECT_TRUE(player.IsTarget(&other, true, 0x40, nullptr, -1));
}

TEST(CUnitTarget, ProtectedTargetsAreRefusedBySkillsThatSaySo) {
  TargetUnit player(UT_PLAYER);
  TargetUnit monster(UT_MONSTER);
  CAbilObject skill;
  skill.SetAbil(2011, 0x2);
  // Ability 4204 protects the target in two separate ways. The skill's ability 2011 is a mask of
  // kinds that respect it: 0x2 refuses even with the state check off, while 0x1 does not cover a
  // hostile call. With the state check on, 4204 is enough by itself.
  monster.SetAbil(4204, 1, false, false);
  EXPECT_FALSE(player.IsTarget(&monster, false, 0x2, &skill, -1));
  skill.SetAbil(2011, 0x1);
  EXPECT_TRUE(player.IsTarget(&monster, false, 0x2, &skill, -1));
  EXPECT_FALSE(player.IsTarget(&monster, true, 0x2, &skill, -1));  // the hostile state check
}

TEST(CUnitTarget, SummonerAndSummonedKinds) {
  TargetUnit player(UT_PLAYER);
  TargetUnit summoned(UT_SUMMONED);
  summoned.SetCaller(player.GetID());
  EXPECT_TRUE(player.IsTarget(&summoned, true, 0x800, nullptr, -1));
  TargetUnit stranger(UT_SUMMONED);
  // The stranger has no caller set, so it is neither the player's summoned unit nor linked to the
  // other summoned one.
  EXPECT_FALSE(player.IsTarget(&stranger, true, 0x800, nullptr, -1));
  EXPECT_FALSE(summoned.IsTarget(&stranger, true, 0x400, nullptr, -1));
}

TEST(CUnitTarget, SharedContestMakesUnitsTargetsOfEachOther) {
  TargetUnit a(UT_PLAYER);
  TargetUnit b(UT_PLAYER);
  a.SetAbil(1103, 5, false, false);
  b.SetAbil(1103, 5, false, false);
  // The dead state would normally refuse the target, but an equal value in ability 1103 passes
  // both the hostile and the friendly kind.
  b.SetState(kUnitStateDead);
  EXPECT_TRUE(a.IsTarget(&b, true, 0x2, nullptr, -1));
  EXPECT_TRUE(a.IsTarget(&b, true, 0x40, nullptr, -1));
  b.SetCaller(a.GetID());  // linked by summoning: the ordinary rules apply
  EXPECT_FALSE(a.IsTarget(&b, true, 0x2, nullptr, -1));
}

TEST(CUnitTarget, TeamNumbersSplitFriendAndFoe) {
  TargetUnit caster(UT_PLAYER);
  TargetUnit mate(UT_PLAYER);
  TargetUnit foe(UT_PLAYER);
  caster.SetAbil(505, 1, false, false);
  mate.SetAbil(505, 1, false, false);
  foe.SetAbil(505, 2, false, false);
  // Equal numbers in ability 505 refuse the hostile kind and pass the friendly one; 1 against 2
  // does the reverse, although all three units are players.
  EXPECT_FALSE(caster.IsTarget(&mate, true, 0x2, nullptr, -1));
  EXPECT_TRUE(caster.IsTarget(&foe, true, 0x2, nullptr, -1));
  EXPECT_TRUE(caster.IsTarget(&mate, true, 0x40, nullptr, -1));
  EXPECT_FALSE(caster.IsTarget(&foe, true, 0x40, nullptr, -1));
  TargetUnit npc(UT_NPC);  // not subject to the team test
  EXPECT_TRUE(caster.IsTarget(&npc, true, 0x40, nullptr, -1));
}

TEST(CUnitTarget, WithoutTheStateCheckADeadTargetPasses) {
  TargetUnit player(UT_PLAYER);
  TargetUnit monster(UT_MONSTER);
  // The hit points stay at 10, so only the state can cause the refusal. Either bit 0x20 or
  // switching the state check off lifts it.
  monster.SetState(kUnitStateDead);
  EXPECT_FALSE(player.IsTarget(&monster, true, 0x2, nullptr, -1));
  EXPECT_TRUE(player.IsTarget(&monster, true, 0x22, nullptr, -1));
  EXPECT_TRUE(player.IsTarget(&monster, false, 0x2, nullptr, -1));
}

struct RehitCase {
  int32_t rules;     // skill ability 2090
  int32_t hitState;  // target ability 3072
  EUnitType targetType;
  // The answer expected once the interval has passed; before that every case is refused.
  bool hits;
};

class CUnitRehit : public ::testing::TestWithParam<RehitCase> {};

TEST_P(CUnitRehit, HitStateAndRulesDecideAfterTheInterval) {
  const RehitCase c = GetParam();
  Kt::ManualClock clock;
  // Set before the touch, which stores tick 10000. With -1 as the last argument the wait is 500
  // ticks: 10499 is still refused, and at 10500 the hit state and the rules decide.
  clock.SetTick(10000);
  TargetUnit caster(UT_ENTITY);
  TargetUnit target(c.targetType);
  target.SetAbil(3072, c.hitState, false, false);
  CAbilObject skill;
  skill.SetAbil(2090, c.rules);
  caster.TouchTarget(target.GetID());
  clock.Advance(499);
  EXPECT_FALSE(caster.IsTarget(&target, true, 0x2, &skill, -1));
  clock.Advance(1);
  EXPECT_EQ(caster.IsTarget(&target, true, 0x2, &skill, -1), c.hits);
}

// Hit state 2 is refused under rule 1 and accepted under rule 4. Rule 2 accepts it for a monster
// but not for a player, who passes with hit state 1.
INSTANTIATE_TEST_SUITE_P(Rules, CUnitRehit,
                         ::testing::Values(RehitCase{0, 0, UT_MONSTER, true}, RehitCase{1, 2, UT_MONSTER, false},
                                           RehitCase{4, 2, UT_MONSTER, true}, RehitCase{2, 2, UT_MONSTER, true},
                                           RehitCase{2, 2, UT_PLAYER, false}, RehitCase{2, 1, UT_PLAYER, true}));

TEST(CUnitTarget, TargetsOutsideTheListAndSkillsThatAllowRehitPass) {
  Kt::ManualClock clock;
  clock.SetTick(10000);
  TargetUnit caster(UT_PLAYER);
  TargetUnit target(UT_MONSTER);
  target.SetAbil(3072, 5, false, false);
  CAbilObject skill;
  EXPECT_TRUE(caster.IsTarget(&target, true, 0x2, &skill, 100000));  // whatever its hit state
  // Cleared so that from here on only the interval can refuse the target.
  target.SetAbil(3072, 0, false, false);
  caster.AddTarget(target.GetID(), true);  // never hit: tick 0
  // A stored tick of 0 counts as a hit at time 0: 10000 ticks have passed, fewer than 100000 but
  // more than 500.
  EXPECT_FALSE(caster.IsTarget(&target, true, 0x2, &skill, 100000));
  EXPECT_TRUE(caster.IsTarget(&target, true, 0x2, &skill, 500));
  caster.TouchTarget(target.GetID());
  // The touch just before this leaves 0 ticks elapsed, which the interval of 500 would refuse;
  // ability 3340 on the skill lifts that.
  skill.SetAbil(3340, 1);
  EXPECT_TRUE(caster.IsTarget(&target, true, 0x2, &skill, 500));
}

}  // namespace

namespace {

TEST(CUnitAttacker, EachCasterIsListedOnceAndTheLatestIsTheLastAttacker) {
  TargetUnit monster(UT_MONSTER);
  const Kt::GUID kFirst(std::string("00000001-0000-0000-0000-000000000000"));
  const Kt::GUID kSecond(std::string("00000002-0000-0000-0000-000000000000"));
  monster.SetLastAttacker(kFirst);
  monster.SetLastAttacker(kSecond);
  monster.SetLastAttacker(kFirst);
  EXPECT_EQ(monster.GetLastAttacker(), kFirst);
  // The repeated hit by the first caster adds no second entry, though it does make that caster the
  // last attacker again.
  EXPECT_EQ(monster.GetAttackerList(), (CUnit::CONT_ATTACKER{{kFirst, 3}, {kSecond, 3}}));
  EXPECT_EQ(monster.GetAttackerGuid(), Kt::GUID()) << "the hit calculation's attacker is its own";

  // A null caster clears the last attacker but leaves both list entries; it takes Init to empty
  // the list.
  monster.SetLastAttacker(Kt::GUID());
  EXPECT_EQ(monster.GetLastAttacker(), Kt::GUID());
  EXPECT_EQ(monster.GetAttackerList().size(), 2u) << "a null caster is not listed";
  monster.Init();
  EXPECT_TRUE(monster.GetAttackerList().empty());
}

}  // namespace
