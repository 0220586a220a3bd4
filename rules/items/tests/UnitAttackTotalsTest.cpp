#include "rules/items/UnitAttackTotals.h"

#include <gtest/gtest.h>

#include "rules/units/tests/FakeUnit.h"

namespace {

TEST(UnitAttackTotals, RatedAttack) {
  struct Case {
    int32_t attack;
    int32_t rate;
    int32_t bonus;
    int32_t expected;
  };
  // Rate 0 counts as 10000; sums and products past 32 bits saturate.
  const Case cases[] = {
      {500, 0, 2000, 600},     {500, -10000, 0, 500},           {500, 15000, 0, 750},
      {500, 5000, -6000, 500}, {100000, INT32_MAX, 10, INT32_MAX}, {2000000000, 30000, 0, INT32_MAX},
      {-2000000000, 30000, 0, INT32_MIN},
  };
  for (const Case& c : cases) {
    FakeUnit unit;
    unit.CAbilObject::SetAbil(7223, c.attack);
    unit.CAbilObject::SetAbil(2080, c.rate);
    unit.CAbilObject::SetAbil(2480, c.bonus);
    EXPECT_EQ(GetRatedAttack(&unit, 7223), c.expected) << c.rate << " " << c.bonus;
  }
  FakeUnit pet(UT_PET);
  pet.CAbilObject::SetAbil(7223, 500);
  pet.CAbilObject::SetAbil(2080, 20000);
  EXPECT_EQ(GetRatedAttack(&pet, 7223), 500);
  EXPECT_EQ(GetRatedAttack(nullptr, 7223), 0);
}

TEST(UnitAttackTotals, AttackTotalCombinesTheFamilies) {
  FakeUnit unit;
  unit.CAbilObject::SetAbil(7223, 100);
  unit.CAbilObject::SetAbil(7333, 200);
  // (100 + 30031) + (200 + 30041), then doubled plus 30011.
  EXPECT_EQ(GetAttackTotal(&unit, 2, 5), (30131 + 30241) * 2 + 30011);
  EXPECT_EQ(unit.lastFlags, 5u);
  unit.CAbilObject::SetAbil(7093, 1);
  unit.CAbilObject::SetAbil(7103, 2);
  EXPECT_EQ(GetAttackTotal(&unit, 15, 1), (1 + 30074 + 2 + 30084) * 2 + 30054);
  EXPECT_EQ(GetAttackTotal(&unit, 6, 1), 0);
  EXPECT_EQ(GetAttackTotal(nullptr, 1, 1), 0);
}

}  // namespace
