// Members whose default is not zero or empty, and constructors that take
// their first member.
#include <gtest/gtest.h>

#include "rules/tables/Records005To059.h"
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
}

TEST(RowDefaultsTest, ConstructorsTakeTheirFirstMember) {
  EXPECT_EQ(Val(tagTblDefTable022(9).bag[0]), 9);
  EXPECT_EQ(Val(tagTblDefTable022Key(9).bag[0]), 9);
  EXPECT_EQ(Val(tagTblDefClassPetLevelKey(9).classNo), 9);
  EXPECT_EQ(tagTblDefTable175(9).f1, 9);
}

}  // namespace
