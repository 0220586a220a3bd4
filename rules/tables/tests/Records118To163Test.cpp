#include "rules/tables/Records118To163.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::StreamOf;
using tabletest::Written;

TEST(Records118To163Test, Row123MatchesHandBytesAndDropsItsLocalMember) {
  const vtest::Bytes bytes = vtest::HexBytes(
      "02 00 00 00"                      // two elements of 10 bytes
      "01 00 00 00  02 00 00 00  03 00"  // 1, 2, 3
      "04 00 00 00  05 00 00 00  FF FF"  // 4, 5, -1
  );
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable123 row;
  row.notSent = 9;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(row.notSent, 0);
  ASSERT_EQ(row.elems.size(), 2u);
  EXPECT_EQ(tabletest::Val(row.elems[1].m8), -1);
  EXPECT_EQ(Written(row), bytes);
}

TEST(Records118To163Test, ReadingARowAgainLeavesOnlyTheSecondVector) {
  tagTblDefTable122 first;
  first.elems = {1, 2, 3};
  tagTblDefTable122 second;
  second.elems = {4};
  second.notSent = 5;
  Kt::Stream in;
  first.WriteToPacket(in);
  second.WriteToPacket(in);
  EXPECT_EQ(in.Size(), 4u + 24 + 4 + 8);

  tagTblDefTable122 row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(row.elems, std::vector<int64_t>{4});
  EXPECT_EQ(row.notSent, 0);
}

}  // namespace
