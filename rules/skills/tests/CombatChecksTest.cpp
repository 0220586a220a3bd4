#include "rules/skills/CombatChecks.h"

#include <gtest/gtest.h>

#include "rules/skills/CSkillDef.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// A unit whose random numbers are counted.
class RollingUnit : public FakeUnit {
 public:
  using FakeUnit::FakeUnit;
  int32_t Random() override {
    ++rolls;
    return roll;
  }
  int32_t roll = 0;
  int rolls = 0;
};

TEST(CombatChecks, ChanceRolls) {
  RollingUnit unit;
  EXPECT_FALSE(CS_RollChance(600, &unit));
  EXPECT_EQ(unit.rolls, 0);
  unit.CAbilObject::SetAbil(600, 10000);
  unit.roll = 19999;  // 9999 after the modulo
  EXPECT_TRUE(CS_RollChance(600, &unit));
  unit.CAbilObject::SetAbil(601, 5000);
  EXPECT_EQ(CS_RollAbilRate(600, &unit, 2000), 1000u);
  EXPECT_EQ(CS_RollAbilValue(600, &unit, 2000), 5000u);
  unit.CAbilObject::SetAbil(600, 100);
  unit.roll = 101;
  EXPECT_EQ(CS_RollAbilRate(600, &unit, 2000), 0u);
  EXPECT_EQ(CS_GetAbilRateValue(601, &unit, 2000), 1000);
  EXPECT_EQ(CS_GetUnitAbil(0, 601, &unit, 0), 5000);
  EXPECT_FALSE(CS_RollChance(600, nullptr));
}

TEST(CombatChecks, EffectiveTypeAndLevel) {
  FakeUnit pet(UT_PET);
  pet.CAbilObject::SetAbil(1, 5);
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
  skill.SetAbil(2091, 3);
  EXPECT_EQ(CS_GetFixedSkillDamage(&skill), 90);
  EXPECT_EQ(CS_GetFixedSkillDamage(nullptr), 0);
  FakeUnit target;
  target.CAbilObject::SetAbil(3039, -1);
  EXPECT_FALSE(CS_IsFlagWordBelowLimit(&target));
  target.CAbilObject::SetAbil(3039, 0x3FFFFFFF);
  EXPECT_TRUE(CS_IsFlagWordBelowLimit(&target));
  EXPECT_FALSE(CS_IsFlagWordBelowLimit(nullptr));
}

}  // namespace
