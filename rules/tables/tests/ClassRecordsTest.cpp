/*
 * Reads table rows from hand-made byte fixtures, checks chosen fields and writes the rows back, so
 * that a layout change shows up as a wrong value or as different bytes. A full row must use up the
 * stream, while a short one must leave both the stream and the row as they were.
 */
#include "rules/tables/ClassRecords.h"

#include <gtest/gtest.h>

#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::BytesOf;
using tabletest::StreamOf;
using tabletest::Val;
using tabletest::Written;

TEST(ClassRecordsTest, ClassRowMatchesHandBytes) {
  const vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/class_row.hex");
  ASSERT_EQ(bytes.size(), 86u);
  Kt::Stream in = StreamOf(bytes);
  tagTblDefClass row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(Val(row.classNo), 11);
  EXPECT_EQ(Val(row.level), 7);
  EXPECT_EQ(Val(row.m6[1]), 2);
  EXPECT_EQ(Val(row.m14[10]), 13);
  EXPECT_EQ(Val(row.abilRows[0]), 1001);
  EXPECT_EQ(Val(row.abilRows[1]), 1002);
  EXPECT_EQ(Val(row.abilRows[2]), 0);
  EXPECT_EQ(Val(row.m76[1]), -2);
  EXPECT_EQ(Val(row.m76[4]), 42);
  EXPECT_EQ(Written(row), bytes);
}

TEST(ClassRecordsTest, ShortClassRowIsRefusedAndLeftUnread) {
  vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/class_row.hex");
  // One byte short: 85 bytes remain where the row takes 86.
  bytes.pop_back();
  Kt::Stream in = StreamOf(bytes);
  tagTblDefClass row;
  EXPECT_FALSE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RdPos(), 0u);
  // Comparing written bytes with those of a default row covers the written fields at once, so a
  // partly filled row would show.
  EXPECT_EQ(Written(row), Written(tagTblDefClass{}));
}

TEST(ClassRecordsTest, AbilityRowPairsTypesWithValues) {
  const vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/ability_row.hex");
  Kt::Stream in = StreamOf(bytes);
  tagTblDefItemAbil row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(Val(row.rowNo), 101);
  EXPECT_EQ(Val(row.abilType[1]), 2001);
  EXPECT_EQ(Val(row.abilValue[1]), -10);
  EXPECT_EQ(Val(row.abilType[2]), 0);
  EXPECT_EQ(Written(row), bytes);
}

}  // namespace
