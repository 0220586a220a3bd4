/*
 * Checks elemental resistance, reflection scaling, remaining hit points and the evasion-based hit
 * rate against sums worked out by hand. One caster and one target are changed step by step, so
 * each expectation depends on the abilities set before it.
 */
#include "rules/skills/DamageRules.h"

#include <gtest/gtest.h>

#include "rules/units/tests/FakeUnit.h"

namespace {

TEST(DamageRules, ResistReflectAndRemainingHP) {
  FakeUnit caster(UT_PLAYER);
  caster.CAbilObject::SetAbil(1, 10);
  FakeUnit target(UT_MONSTER);
  target.CAbilObject::SetAbil(30056, 300);
  target.CAbilObject::SetAbil(30301, 100);
  target.CAbilObject::SetAbil(30311, 50);
  target.CAbilObject::SetAbil(30312, 20);
  // 300 / (90 + 500 + 30) + 170 / 10000
  EXPECT_FLOAT_EQ(GetTotalElementalResistRate(&caster, &target, 30056), 300.0f / 620.0f + 0.017f);
  // The 170 above is 100 + 50 + 20 from 30301, 30311 and 30312. For 30060 only the 20 of 30312
  // counts, 20 / 10000 = 0.002.
  target.CAbilObject::SetAbil(30060, 0);
  EXPECT_FLOAT_EQ(GetTotalElementalResistRate(&caster, &target, 30060), 0.002f);  // 30311 left out
  EXPECT_EQ(GetTotalElementalResistRate(&caster, &target, 30061), 0.0f);
  EXPECT_EQ(GetTotalElementalResistRate(nullptr, &target, 30056), 0.0f);

  EXPECT_EQ(CS_ApplyReflectRate(&target, 0, true), 0);
  EXPECT_EQ(CS_ApplyReflectRate(&target, 500, true), 500);
  // 2080 at 0 leaves the damage alone, but otherwise it is the factor itself: 500 * -5000 / 10000
  // = -250. Damage that was 0 from the start stays 0 and is not raised to 1.
  target.CAbilObject::SetAbil(2080, -5000);
  EXPECT_EQ(CS_ApplyReflectRate(&target, 500, true), 1);  // -250 is raised to 1
  EXPECT_EQ(CS_ApplyReflectRate(&target, 500, false), 500);
  target.CAbilObject::SetAbil(101, 30);
  EXPECT_EQ(CS_GetRemainHP(&target, 50), 0);
  EXPECT_EQ(CS_GetRemainHP(&target, 10), 20);
}

TEST(DamageRules, EvasionHitRateWithTheLevelRule) {
  FakeUnit caster(UT_PLAYER);
  caster.CAbilObject::SetAbil(1, 8);
  FakeUnit target(UT_MONSTER);
  target.CAbilObject::SetAbil(1, 10);
  target.CAbilObject::SetAbil(7133, 2000);
  // e = 2000 - (int)(0 + 0.2 * 0) = 2000; rate 8000; diff -2: -(4 * 0.6 - 2.4) * 100 = 0.
  EXPECT_EQ(CS_GetEvasionHitRate(&caster, &target, 10000, 0, 0), 8000);
  caster.CAbilObject::SetAbil(1, 7);  // diff -3: (5.4 - 2.4) * 100 = 300
  EXPECT_EQ(CS_GetEvasionHitRate(&caster, &target, 10000, 0, 0), 7700);
  caster.CAbilObject::SetAbil(1, 14);  // diff +4: +200, no upper cap
  EXPECT_EQ(CS_GetEvasionHitRate(&caster, &target, 10000, 0, 0), 8200);
  // 4000 - 2000 = 2000 is first raised to the floor of 3000, and only then is the level bonus
  // added.
  EXPECT_EQ(CS_GetEvasionHitRate(&caster, &target, 4000, 0, 0), 3000 + 200);
  FakeUnit monster(UT_MONSTER);
  // e = 2000 - (int)(500 + 0.2 * 10000) = -500: a monster gets no level rule.
  EXPECT_EQ(CS_GetEvasionHitRate(&monster, &target, 10000, 500, 10000), 10500);
}

}  // namespace
