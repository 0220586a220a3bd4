/*
 * Runs the combat helpers on FakeUnit targets and skills whose numbered abilities are set by hand,
 * then reads back the result or the changed unit. Where the outcome of a roll matters, the number
 * comes from a ScriptedRandom, which works only because the unit was first told not to use its own
 * generator. Many tests reuse one unit through several steps, so an ability set earlier still
 * counts until it is set back. The table test also fills a program-wide singleton and has to empty
 * it again.
 */
#include "rules/skills/CombatChecks.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CombatHelperAliases.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

TEST(CombatChecks, ChanceRolls) {
  FakeUnit unit;
  unit.SetUseOwnRandom(false);  // draws from the scripted program generator
  {
    ScriptedRandom chanceRolls{19999};  // 9999 after the modulo
    EXPECT_FALSE(CS_RollChance(600, &unit));
    // With ability 600 unset the roll fails without drawing, so the scripted number is still there
    // for the next call.
    EXPECT_EQ(chanceRolls.Draws(), 0);
    // A chance counts in ten-thousandths. 10000 beats even the highest roll, 9999, which makes it
    // certain.
    unit.CAbilObject::SetAbil(600, 10000);
    EXPECT_TRUE(CS_RollChance(600, &unit));
    // The ability one number above the chance holds the amount: with 601 at 5000, the rate form
    // gives 2000 * 5000 / 10000 = 1000 and the value form gives the plain 5000.
    unit.CAbilObject::SetAbil(601, 5000);
    EXPECT_EQ(CS_RollAbilRate(600, &unit, 2000), 1000u);
    EXPECT_EQ(CS_RollAbilValue(600, &unit, 2000), 5000u);
  }
  // A chance of 100 loses to the scripted 101, and a lost roll gives 0 instead of the amount in
  // 601.
  unit.CAbilObject::SetAbil(600, 100);
  ScriptedRandom missRolls{101};
  EXPECT_EQ(CS_RollAbilRate(600, &unit, 2000), 0u);
  EXPECT_EQ(CS_GetAbilRateValue(601, &unit, 2000), 1000);
  EXPECT_EQ(CS_GetUnitAbil(0, 601, &unit, 0), 5000);
  EXPECT_FALSE(CS_RollChance(600, nullptr));
}

TEST(CombatChecks, EffectiveTypeAndLevel) {
  FakeUnit pet(UT_PET);
  pet.CAbilObject::SetAbil(1, 5);
  // With 503 set, the level comes from 501 (40) and not from the pet's own level in ability 1 (5).
  // Setting 3030 to 2 below brings the own level back.
  pet.CAbilObject::SetAbil(503, 1);
  pet.CAbilObject::SetAbil(501, 40);
  int32_t level = 0;
  int32_t type = 0;
  CS_GetEffectiveTypeAndLevel(&pet, level, type);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(level, 40);
  pet.CAbilObject::SetAbil(3030, 2);
  CS_GetEffectiveTypeAndLevel(&pet, level, type);
  EXPECT_EQ(level, 5);
  FakeUnit boss(UT_BOSSMONSTER);
  boss.CAbilObject::SetAbil(503, 1);
  CS_GetEffectiveTypeAndLevel(&boss, level, type);
  EXPECT_EQ(type, static_cast<int32_t>(UT_BOSSMONSTER));
  level = 7;
  // A null unit leaves both outputs as they were, so a caller has to initialise them.
  CS_GetEffectiveTypeAndLevel(nullptr, level, type);
  EXPECT_EQ(level, 7);
}

TEST(CombatChecks, SmallRules) {
  EXPECT_FALSE(CS_IsBlockableEffect(100005432));
  EXPECT_TRUE(CS_IsBlockableEffect(1));
  EXPECT_TRUE(IsSubPlayerClass(54));
  EXPECT_FALSE(IsSubPlayerClass(53));
  CSkillDef skill;
  skill.SetAbil(7691, 30);
  EXPECT_EQ(CS_GetFixedSkillDamage(&skill), 30);
  // 2091 multiplies the fixed damage, 30 * 3 = 90. While it is unset the damage stays 30 and does
  // not become 0.
  skill.SetAbil(2091, 3);
  EXPECT_EQ(CS_GetFixedSkillDamage(&skill), 90);
  EXPECT_EQ(CS_GetFixedSkillDamage(nullptr), 0);
  FakeUnit target;
  // -1 has all 32 bits set and must not count as below the limit, though a plain signed comparison
  // would rank it under 0x3FFFFFFF.
  target.CAbilObject::SetAbil(3039, -1);
  EXPECT_FALSE(CS_IsFlagWordBelowLimit(&target));
  target.CAbilObject::SetAbil(3039, 0x3FFFFFFF);
  EXPECT_TRUE(CS_IsFlagWordBelowLimit(&target));
  EXPECT_FALSE(CS_IsFlagWordBelowLimit(nullptr));
}

TEST(CombatChecks, TargetFlagsAndState) {
  CSkillDef skill;
  FakeUnit target(UT_MONSTER);
  EXPECT_FALSE(CS_CheckTargetFlags(nullptr, &skill));
  EXPECT_FALSE(CS_CheckTargetFlags(&target, nullptr));
  EXPECT_TRUE(CS_CheckTargetFlags(&target, &skill));
  // Flag 0x10 on the target refuses the skill unless the skill carries 3076. Each flag is set back
  // to 0 before the next one, so that a refusal has a single cause.
  target.CAbilObject::SetAbil(3039, 0x10);
  EXPECT_FALSE(CS_CheckTargetFlags(&target, &skill));
  skill.SetAbil(3076, 1);
  EXPECT_TRUE(CS_CheckTargetFlags(&target, &skill));
  skill.SetAbil(3076, 0);
  target.CAbilObject::SetAbil(3039, 0);
  // The skill's own 3039 can refuse as well, even when the target's flag word is 0.
  skill.SetAbil(3039, 4);
  EXPECT_FALSE(CS_CheckTargetFlags(&target, &skill));
  skill.SetAbil(3039, 0);

  // Flag 0x200 asks the state.
  target.CAbilObject::SetAbil(3039, 0x200);
  EXPECT_TRUE(CS_CheckTargetState(&target));
  EXPECT_TRUE(CS_CheckTargetFlags(&target, &skill));
  target.CAbilObject::SetAbil(3092, 1);
  EXPECT_FALSE(CS_CheckTargetFlags(&target, &skill));
  target.CAbilObject::SetAbil(3092, 0);

  struct Case {
    int32_t mode;
    int32_t abil3072;
    uint32_t state;
    int32_t link;
    bool allowed;
  };
  // Neighbouring rows differ in few inputs to isolate a rule. Mode 0 refuses for 3072, or for
  // state 0x4 with a link, where mode 1 allows both. In mode 1, 0x11 passes but 0x13 fails through
  // bit 0x2; bit 0x8 passes in 0x18 but fails beside 0x1 (0x19) or 0x4 (0x1C).
  const Case cases[] = {{0, 1, 0, 0, false},   {1, 1, 0, 0, true},    {0, 0, 0x4, 7, false}, {0, 0, 0x4, 0, true},
                        {1, 0, 0x4, 7, true},  {1, 0, 0x13, 0, false}, {1, 0, 0x11, 0, true}, {1, 0, 0x19, 0, false},
                        {1, 0, 0x1C, 0, false}, {1, 0, 0x18, 0, true}};
  // The target is shared by all rows, so each row writes all four inputs. The flag word keeps
  // 0x200 from above, without which the state would not be asked.
  for (const Case& c : cases) {
    target.GetStateRecord().iMode = c.mode;
    target.CAbilObject::SetAbil(3072, c.abil3072);
    target.SetState(c.state);
    target.SetLinkValue(c.link);
    EXPECT_EQ(CS_CheckTargetState(&target), c.allowed) << c.mode << " " << c.abil3072 << " " << c.state;
  }
  EXPECT_FALSE(CS_CheckTargetState(nullptr));
  target.CAbilObject::SetAbil(3039, 0);
  EXPECT_TRUE(CS_CheckTargetState(&target));
}

TEST(CombatChecks, TableRowsOfFourValues) {
  DefTables tables;
  auto& rows = tabletest::At<165>(tables);
  const int32_t values[4] = {1, -2, 3, 0x7fffffff};
  // A row is raw bytes holding four 32-bit integers; copying them avoids reading or writing
  // through a wrongly typed pointer.
  std::memcpy(rows[12].bytes, values, sizeof(values));
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  int32_t row[4] = {};
  ASSERT_TRUE(CS_GetTableRow(12, row));
  EXPECT_EQ(row[1], -2);
  EXPECT_EQ(row[3], 0x7fffffff);
  EXPECT_FALSE(CS_GetTableRow(13, row));
  // The table manager outlives this test, so its rows are removed before another test can see
  // them.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

TEST(CombatChecks, SetUnitDownPutsMonstersDown) {
  FakeUnit monster(UT_MONSTER);
  monster.SetLinkValue(4);
  monster.SetLinkValue2(5);
  monster.GetStateRecord().kGuid.Generate();
  monster.GetStateRecord().iKind = 2;
  monster.GetStateRecord().iValue = 9;
  // With a unit given, the calls in this test return their third argument, so the result does not
  // tell whether the unit went down: the summoned unit below gets false with 101 at 1, the last
  // monster true with 101 still 0.
  EXPECT_TRUE(CS_SetUnitDown(&monster, 30, true));
  EXPECT_EQ(monster.clearedEffects, 1);
  EXPECT_EQ(monster.GetAbil(3090), 30);
  EXPECT_EQ(monster.GetAbil(3039), 101);
  EXPECT_EQ(monster.GetAbil(4204), 1);
  EXPECT_EQ(monster.GetAbil(101), 1);
  EXPECT_EQ(monster.GetAbil(516), 1);
  EXPECT_TRUE(monster.GetStateRecord().kGuid.IsNull());
  EXPECT_EQ(monster.GetStateRecord().iKind, 6);
  EXPECT_EQ(monster.GetStateRecord().iValue, 0);
  EXPECT_EQ(monster.GetLinkValue(), 0);
  EXPECT_EQ(monster.GetLinkValue2(), 0);

  // An entry already of kind 6 is kept.
  FakeUnit summoned(UT_SUMMONED);
  summoned.GetStateRecord().iKind = 6;
  summoned.GetStateRecord().iValue = 3;
  EXPECT_FALSE(CS_SetUnitDown(&summoned, 1, false));
  EXPECT_EQ(summoned.GetStateRecord().iValue, 3);
  EXPECT_EQ(summoned.GetAbil(101), 1);

  FakeUnit player(UT_PLAYER);
  player.CAbilObject::SetAbil(101, 1);
  // A player only has 101 taken to 0; effects and 3090 stay untouched.
  EXPECT_FALSE(CS_SetUnitDown(&player, 30, false));
  EXPECT_EQ(player.GetAbil(101), 0);
  EXPECT_EQ(player.clearedEffects, 0);
  EXPECT_EQ(player.GetAbil(3090), 0);
  FakeUnit zero(UT_MONSTER);
  EXPECT_TRUE(CS_SetUnitDown(&zero, 0, true));
  EXPECT_EQ(zero.GetAbil(101), 0);
  EXPECT_FALSE(CS_SetUnitDown(nullptr, 5, true));
}

TEST(CombatChecks, OtherNamesReachTheSameHelpers) {
  EXPECT_FALSE(CS_IsBlockBreakingAction(100005432));
  FakeUnit unit(UT_MONSTER);
  unit.CAbilObject::SetAbil(10101, 10000);
  unit.CAbilObject::SetAbil(10102, 5000);
  // This unit keeps its own generator, which is harmless because a chance of 10000 wins whatever
  // is drawn.
  EXPECT_EQ(CS_GetProcValue(10101, &unit, 2000), 1000u);
  EXPECT_EQ(CS_GetProcValue2(10101, &unit, 2000), 5000u);
  EXPECT_EQ(CS_GetRateValue(10102, &unit, 2000), 1000);
  EXPECT_EQ(CS_GetAbilCap(9133, 9000.0f, 0, 0, nullptr), CS_LimitValue(9133, 9000.0f, 0, 0, nullptr));
  // Equal addresses show that both names mean one function; a forwarding wrapper would fail here.
  EXPECT_EQ(&CS_CanDamageAction, &CS_CheckTargetState);
  EXPECT_EQ(&CS_IsForcedDamageAction, &CS_CheckTargetFlags);
  EXPECT_EQ(&CS_GetUnitLevelAndKind, &CS_GetEffectiveTypeAndLevel);
}

}  // namespace
