/*
 * Tests a limit made of a class mask and a level: how two limits combine, who fits one, and how
 * class numbers become bits.
 */
#include "rules/content/SMercenaryLimit.h"

#include <gtest/gtest.h>

namespace {

TEST(SMercenaryLimit, CombiningLevels) {
  struct Case {
    int16_t mine;
    int16_t other;
    int16_t expected;
  };
  // The lower level wins, except that a left side of 0 takes the other's level. So 30 with 0 gives
  // 0, but 0 with 30 gives 30.
  const Case cases[] = {{30, 20, 20}, {30, 0, 0}, {0, 30, 30}, {20, 30, 20}};
  for (const Case& c : cases) {
    SMercenaryLimit limit(1, c.mine);
    limit |= SMercenaryLimit(2, c.other);
    EXPECT_EQ(limit.sLevel, c.expected) << c.mine << " " << c.other;
    EXPECT_EQ(limit.i64ClassMask, 0x6u);
  }
}

TEST(SMercenaryLimit, WhoFits) {
  const SMercenaryLimit limit = SMercenaryLimit(3, 20) | SMercenaryLimit(40, 20);
  EXPECT_TRUE(limit.IsValid());
  EXPECT_TRUE(limit.IsIn(SMercenaryLimit(3, 20)));
  EXPECT_TRUE(limit.IsIn(SMercenaryLimit(40, 25)));
  EXPECT_FALSE(limit.IsIn(SMercenaryLimit(3, 19)));
  EXPECT_FALSE(limit.IsIn(SMercenaryLimit(4, 50)));
  EXPECT_FALSE(limit.IsIn(SMercenaryLimit(0, 50)));  // class 0 has no bit

  const SMercenaryLimit levelZero(3, 0);
  EXPECT_FALSE(levelZero.IsValid());
  EXPECT_FALSE(levelZero.IsIn(SMercenaryLimit(3, 99)));
  // The mask is passed as low and high halves: class 40 is bit 40 - 32 = 8 of the high one.
  EXPECT_TRUE(limit.IsClassIn(0, 1u << 8));
  // Subtracting removes the other's classes.
  EXPECT_EQ((limit - SMercenaryLimit(3, 1)).i64ClassMask, uint64_t{1} << 40);
}

TEST(SMercenaryLimit, ClassesWithoutABitGiveAnEmptyMask) {
  for (int32_t classNo : {0, -1, 64, 100}) EXPECT_EQ(SMercenaryLimit(classNo, 1).i64ClassMask, 0u) << classNo;
  EXPECT_EQ(SMercenaryLimit(63, 1).i64ClassMask, uint64_t{1} << 63);
  EXPECT_EQ(SMercenaryLimit(0x1, 0x2, 5).i64ClassMask, 0x200000001ull);
}

}  // namespace
