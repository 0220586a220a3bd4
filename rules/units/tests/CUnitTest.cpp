#include "rules/units/CUnit.h"

#include <gtest/gtest.h>

#include "rules/units/tests/FakeUnit.h"

namespace {

TEST(CUnit, IsUnitTypeWantsEveryBitOfTheMask) {
  const FakeUnit boss(UT_BOSSMONSTER);
  EXPECT_TRUE(boss.IsUnitType(UT_MONSTER));
  EXPECT_TRUE(boss.IsUnitType(UT_BOSSMONSTER));
  const FakeUnit monster(UT_MONSTER);
  EXPECT_FALSE(monster.IsUnitType(UT_BOSSMONSTER));  // shares a bit only
  const FakeUnit npc(UT_NPC);
  EXPECT_FALSE(npc.IsUnitType(UT_BOSSMONSTER));
}

}  // namespace
