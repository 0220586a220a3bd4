#include "rules/tables/Records164To208.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::StreamOf;
using tabletest::Written;

TEST(Records164To208Test, Row204WireOrderDiffersFromMemoryOrder) {
  const vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/row204.hex");
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable204 row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(row.f1[6], 7);
  EXPECT_EQ(row.f8, 0x0108);
  EXPECT_EQ(row.f9, 9);
  EXPECT_EQ(row.f17[1], static_cast<int64_t>(0x8000000000000012ull));
  EXPECT_EQ(row.f19[0].year, 2024);
  EXPECT_EQ(row.f19[0].minute, 5);
  EXPECT_TRUE(row.f19[1].IsNull());
  EXPECT_EQ(row.f22[0], L"A");
  EXPECT_EQ(row.f24, (std::vector<std::wstring>{L"B", L"CD"}));
  EXPECT_EQ(Written(row), bytes);
}

TEST(Records164To208Test, Row206InterleavesItsGroups) {
  const vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/row206.hex");
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable206 row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(row.groupHead[0], 0x10);
  EXPECT_EQ(row.groupHead[4], 0x14);
  EXPECT_EQ(row.groupBody[0][0], 0x20);
  EXPECT_EQ(row.groupBody[1][0], 0x24);
  EXPECT_EQ(row.groupBody[4][3], 0x33);
  EXPECT_EQ(Written(row), bytes);
}

// Rows whose reader stops early: nothing after the failing field is read
// and the row and stream stay as they were.
TEST(Records164To208Test, Row164WithoutItsBlockLeavesItsVectorUnread) {
  tagTblDefTable164 full;
  full.f12.resize(1);
  vtest::Bytes bytes = Written(full);
  bytes.resize(44);  // up to the 8-byte block, which is cut
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable164 row;
  row.f12.resize(3);
  EXPECT_FALSE(row.ReadFromPacket(in));
  EXPECT_EQ(row.f12.size(), 3u);
  EXPECT_EQ(in.RdPos(), 0u);
}

TEST(Records164To208Test, Row169StopsAtItsFirstFailingField) {
  tagTblDefTable169 full;
  full.f3[2] = "abc";
  vtest::Bytes bytes = Written(full);
  bytes[16 + 3] = 0x7F;  // the third text's count now runs past the end
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable169 row;
  row.grade = 5;
  EXPECT_FALSE(row.ReadFromPacket(in));
  EXPECT_EQ(row.grade, 5);
  EXPECT_EQ(in.RdPos(), 0u);
}

TEST(Records164To208Test, Row170NeedsBothFields) {
  Kt::Stream in = StreamOf(vtest::HexBytes("07 00 00 00  01 00 00 00  01 02 03 04 05 06 07"));
  tagTblDefTable170 row;
  EXPECT_FALSE(row.ReadFromPacket(in));
  in = StreamOf(vtest::HexBytes("07 00 00 00  01 00 00 00  01 02 03 04 05 06 07 08"));
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(row.f1, 7);
  ASSERT_EQ(row.f2.size(), 1u);
  EXPECT_EQ(row.f2[0].bytes[7], 8);
}

}  // namespace
