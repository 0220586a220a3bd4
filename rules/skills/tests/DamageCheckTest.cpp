/*
 * Follows damage through its steps: fixed damage, shields, defence, bonuses, reflection, the low
 * hit point guard and the complete skill result. The fixture gives each test a new player caster,
 * monster target and result, but within a test abilities and spent shields carry over from one hit
 * to the next. Shields held in the effect list reach the unit through its change notice, and
 * scripted draws settle the rolls.
 */
#include <gtest/gtest.h>

#include "rules/skills/DamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/tests/DamageTestUnit.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// Plain damage through a monster target with no defence: what goes in
// comes out, apart from the step under test.
class DamageCheckTest : public ::testing::Test {
 protected:
  // A rate of 10000 leaves the damage unscaled. The shared result is passed in so that tests can
  // read what was absorbed or ignored.
  int64_t Check(uint64_t damage, int32_t rate = 10000) {
    return CS_CheckDamage(&caster_, &target_, damage, true, &result_, rate, false, nullptr);
  }

  DamageTestUnit caster_{UT_PLAYER};
  DamageTestUnit target_{UT_MONSTER};
  QdActionResult result_;
};

TEST_F(DamageCheckTest, FixedDamageIgnoresTheAttack) {
  // Fixed damage is the sum of both sides, 1 + 4199 = 4200, whatever the attack. With a null
  // caster only the target's 1 is left.
  target_.Set({{4200, 1}});
  caster_.Set({{4198, 4199}});
  EXPECT_EQ(Check(999999), 4200);
  EXPECT_EQ(CS_CheckDamage(nullptr, &target_, 5, true, nullptr, 10000, false, nullptr), 1);
}

TEST_F(DamageCheckTest, AbsorbPoolTakesWhatItHolds) {
  // The pool is set on the unit and in the effect list together, because the change notice
  // overwrites the unit's value with the list's.
  target_.SetEffectAbil(3062, 100);
  EXPECT_EQ(Check(250), 150);
  EXPECT_EQ(target_.GetAbil(3062), 0);
  EXPECT_EQ(result_.GetAbsorbedDamage(), 100);
  target_.SetEffectAbil(3062, 100);
  EXPECT_EQ(Check(80), 0);
  EXPECT_EQ(target_.GetAbil(3062), 20);
  // The absorbed amount is that of the last hit, 80, not a running total of 180.
  EXPECT_EQ(result_.GetAbsorbedDamage(), 80);
  ASSERT_FALSE(target_.notified.empty());
  EXPECT_EQ(target_.notified.back(), (std::pair<uint16_t, uint32_t>(3062, 16)));
}

TEST_F(DamageCheckTest, HitAbsorbCounterTakesWholeHits) {
  // 3063 counts hits and not damage, so three hits of 250 vanish and the fourth arrives in full.
  target_.SetEffectAbil(3063, 3);
  for (int hit = 0; hit < 3; ++hit) EXPECT_EQ(Check(250), 0) << hit;
  EXPECT_EQ(target_.GetAbil(3063), 0);
  EXPECT_EQ(Check(250), 250);
}

TEST_F(DamageCheckTest, ManaShieldConvertsWhatTheManaPays) {
  // 529 is the share to convert, 5000 of 10000, and 105 the mana. The uses in 554 drop by one even
  // when the mana pays only part.
  target_.Set({{529, 5000}, {2088, 10}, {554, 2}, {105, 3}});
  EXPECT_EQ(Check(100), 70);  // 50 to convert, 5 MP needed, 3 held: 30 converted
  EXPECT_EQ(target_.GetAbil(105), 0);
  EXPECT_EQ(target_.GetAbil(554), 1);
  target_.Set({{105, 100}});
  EXPECT_EQ(Check(100), 50);
  EXPECT_EQ(target_.GetAbil(105), 95);
}

TEST_F(DamageCheckTest, PlayerDefenceCurve) {
  DamageTestUnit player(UT_PLAYER);
  caster_.Set({{1, 10}});
  // (0 - 10) / (-10 + 100 + 5) < 0: no reduction.
  EXPECT_EQ(CS_CheckDamage(&caster_, &player, 1000, true, nullptr, 10000, false, nullptr), 1000);
  // Defence 250 x 0.4 = 100: (100 - 10) / (90 + 100 + 5) of the damage goes.
  player.Set({{7093, 250}});
  // About 538.46, cut to 538. The expected value is worked out in floats like the damage, so that
  // rounding cannot separate them.
  EXPECT_EQ(CS_CheckDamage(&caster_, &player, 1000, true, nullptr, 10000, false, nullptr),
            static_cast<int64_t>(1000.0f * (1.0f - 90.0f / 195.0f)));
  // Level 200 against defence 0 puts the denominator at 0: no reduction.
  player.Set({{7093, 0}});
  // The denominator is defence less level, plus 100, plus half the level: 0 - 200 + 100 + 100 = 0,
  // which must not be divided by.
  caster_.Set({{1, 200}});
  EXPECT_EQ(CS_CheckDamage(&caster_, &player, 1000, true, nullptr, 10000, false, nullptr), 1000);
}

TEST_F(DamageCheckTest, ModifiersInOrder) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<uint16_t, int32_t>> caster;
    std::initializer_list<std::pair<uint16_t, int32_t>> target;
    int64_t expected;
  };
  // Shares count in ten-thousandths, so 7353 at 2500 takes a quarter and 800 at 1000 adds a tenth.
  // A negative reduction does not raise the damage to 1250 but drops it to 1. Flat amounts offset
  // each other, 30 - 10 = 20, and the target's 4007 selects which category bonus of the caster
  // applies.
  const Case cases[] = {
      {"reduction", {}, {{7353, 2500}}, 750},
      {"negative reduction", {}, {{7353, -2500}}, 1},
      {"defence", {}, {{7093, 500}}, 800},
      {"damage bonus 800", {{800, 1000}}, {}, 1100},
      {"flat bonus and reduction", {{3908, 30}}, {{3916, 10}}, 1020},
      {"category bonus", {{3922, 1000}}, {{4007, 3}}, 1100},
      {"final bonus 1000", {{1000, 5000}}, {}, 1500},
      {"invulnerable", {}, {{4218, 1}}, 0},
  };
  for (const Case& c : cases) {
    DamageTestUnit caster(UT_PLAYER);
    DamageTestUnit target(UT_MONSTER);
    caster.Set(c.caster);
    target.Set(c.target);
    EXPECT_EQ(CS_CheckDamage(&caster, &target, 1000, true, nullptr, 10000, false, nullptr), c.expected) << c.name;
  }
  DamageTestUnit monster(UT_MONSTER);
  monster.Set({{4007, 2}});
  DamageTestUnit player(UT_PLAYER);
  player.Set({{3981, 2000}, {3918, 100}});
  // The flat 100 comes off before the 20 %: 1000 - 100 = 900, less 180, is 720. The other order
  // would give 700.
  EXPECT_EQ(CS_CheckDamage(&monster, &player, 1000, true, nullptr, 10000, true, nullptr), 900 - 180);
}

TEST_F(DamageCheckTest, IgnoredDefenceAndASaturatedRate) {
  caster_.Set({{3910, 5000}});
  target_.Set({{7093, 500}, {7353, 5000}});
  // 4999 lies just under the chance of 5000, so the roll wins and both 7093 and 7353 are skipped.
  ScriptedRandom draws({4999});
  EXPECT_EQ(Check(1000), 1000);
  EXPECT_TRUE(result_.GetIgnoreDefence());
  // Damage times the skill rate beyond 32 bits stays at the largest value.
  target_.Set({{7093, 0}, {7353, 0}});
  caster_.Set({{3910, 0}});
  // A rate of 20000 doubles the damage to 4000000000, past the 32-bit limit.
  EXPECT_EQ(Check(2000000000, 20000), 2147483647);
}

TEST_F(DamageCheckTest, ReflectionSparesAWeakPlayer) {
  DamageTestUnit player(UT_PLAYER);
  // The player holds 200 of 1000 hit points. Half of 100 comes back and leaves 150; half of 200
  // would leave 100, a tenth of the maximum, so nothing is reflected.
  player.Set({{101, 200}, {7003, 1000}});
  target_.Set({{7463, 10000}, {7453, 5000}});
  ScriptedRandom draws({0});
  EXPECT_EQ(CS_CalcReflectDamage(&player, &target_, 100, true), 50);
  EXPECT_EQ(CS_CalcReflectDamage(&player, &target_, 200, true), 0);  // exactly a tenth left
  player.Set({{7003, 0}});
  EXPECT_EQ(CS_CalcReflectDamage(&player, &target_, 100, true), 0);
  // Item reflections: 13001 wins its roll, 13002 does not.
  QdInventory& inven = *target_.GetInven();
  inven.SetAbil(13001, 5000);
  inven.SetAbil(13011, 40);
  inven.SetAbil(13002, 1);
  inven.SetAbil(13012, 1000);
  // A roll has to be below the chance: 4999 beats 5000, but 1 does not beat 1, so the 1000 of
  // 13012 is not added.
  ScriptedRandom itemDraws({4999, 1});
  EXPECT_EQ(CS_CalcItemReflectDamage(&caster_, &target_, 100, true), 40);
}

TEST_F(DamageCheckTest, FinalAdjustmentGuardsLowHitPoints) {
  // 10109 is the guard's threshold and 10110 the share it removes, here half of 80. With 500 of
  // 1000 hit points the guard stays out.
  target_.Set({{101, 100}, {7003, 1000}, {10109, 2000}, {10110, 5000}});
  EXPECT_EQ(CS_AdjustFinalDamage(&caster_, &target_, false, 80), 40);  // at 10 %, under the 20 % guard
  target_.Set({{101, 500}});
  EXPECT_EQ(CS_AdjustFinalDamage(&caster_, &target_, false, 80), 80);
  EXPECT_EQ(CS_AdjustFinalDamage(&caster_, &target_, true, 0), 0);
}

TEST_F(DamageCheckTest, DamageResultNeedsASkill) {
  DamageSkillDefs skills;
  skills.Add(101001, {{2011, 0x1000000}});
  skills.Build();
  RuleLogCapture log;
  EXPECT_FALSE(CS_GetDmgResult(999901, &caster_, &target_, 10000, 0, result_));
  EXPECT_TRUE(log.Saw(L"Cannot Get SkillDef, SkillNo[999901]"));
  result_.SetValue(7);
  // A missing target still returns true, so a caller must also look at the invalid mark; the old
  // value 7 is cleared to 0.
  EXPECT_TRUE(CS_GetDmgResult(101001, &caster_, nullptr, 10000, 0, result_));
  EXPECT_TRUE(result_.GetInvalid());
  EXPECT_EQ(result_.GetValue(), 0);

  // Attack 100..100, skill rate 10000, rate argument 20000 and add 5.
  result_.Init();
  caster_.Set({{7233, 100}, {7223, 100}});
  target_.Set({{101, 1000}});
  ScriptedRandom draws({0});
  ASSERT_TRUE(CS_GetDmgResult(101001, &caster_, &target_, 20000, 5, result_));
  EXPECT_FALSE(result_.GetMissed());
  // 100 * 20000 / 10000 + 5 = 205.
  EXPECT_EQ(result_.GetValue(), 205);
  // 4204 is also set by CS_SetUnitDown. The call still succeeds, but the value stays 0.
  target_.Set({{4204, 1}});
  result_.Init();
  ASSERT_TRUE(CS_GetDmgResult(101001, &caster_, &target_, 20000, 5, result_));
  EXPECT_EQ(result_.GetValue(), 0);  // damage not recorded
}

}  // namespace
