// Members whose default is not zero or empty, and constructors that take
// their first member.
#include <gtest/gtest.h>

#include "rules/tables/ItemRecords.h"
#include "rules/tables/Records005To059.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"
#include "rules/tables/tests/TableTestUtil.h"

namespace {

using tabletest::Val;

TEST(RowDefaultsTest, NonZeroDefaults) {
  EXPECT_EQ(Val(tagTblDefTable019{}.m49), 255);
  EXPECT_EQ(tagTblDefQuestReward{}.f17, 1);
  EXPECT_EQ(tagTblDefTable059{}.f6, 1);
  EXPECT_EQ(Val(tagTblDefTable059Key{}.value[0]), -1);
  EXPECT_EQ(tagTblDefTable184{}.f2, 1);
  const tagTblDefTable057 row057;
  EXPECT_EQ(Val(row057.m0[23]), 0);
  for (uint8_t byte : row057.m24) EXPECT_EQ(byte, 100);
  EXPECT_EQ(Val(row057.m48[0]), 0);
}

TEST(RowDefaultsTest, ConstructorsTakeTheirFirstMember) {
  EXPECT_EQ(Val(tagTblDefTable022(9).bag[0]), 9);
  EXPECT_EQ(Val(tagTblDefTable022Key(9).bag[0]), 9);
  EXPECT_EQ(Val(tagTblDefClassPetLevelKey(9).classNo), 9);
  EXPECT_EQ(tagTblDefTable175(9).f1, 9);
  EXPECT_EQ(Val(tagTblDefTable089(9).m0), 9);
}

}  // namespace
