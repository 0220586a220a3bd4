#include "rules/tables/Records066To117.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::StreamOf;
using tabletest::Written;

TEST(Records066To117Test, Row117WireOrderDiffersFromMemoryOrder) {
  const vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/row117.hex");
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable117 row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(row.f5, 0x55);
  EXPECT_EQ(row.f6, 0x66);
  EXPECT_GT(offsetof(tagTblDefTable117, f5), offsetof(tagTblDefTable117, f6));
  ASSERT_EQ(row.f8.size(), 1u);
  EXPECT_EQ(row.f8[0].f1, L"X");
  EXPECT_EQ(row.f8[0].f2, 9);
  EXPECT_EQ(row.f11, L"Y");
  EXPECT_EQ(row.f14[1], L"Z");
  EXPECT_EQ(Written(row), bytes);
}

TEST(Records066To117Test, Row117TakesAtMostTenElements) {
  for (size_t count : {10u, 11u}) {
    SCOPED_TRACE(count);
    tagTblDefTable117 row;
    row.f8.resize(count);
    Kt::Stream in = StreamOf(Written(row));
    tagTblDefTable117 back;
    EXPECT_EQ(back.ReadFromPacket(in), count <= 10);
    EXPECT_EQ(back.f8.size(), count <= 10 ? count : 0u);
  }
}

TEST(Records066To117Test, Row099NeedsItsMinimumBeforeReadingAnything) {
  const vtest::Bytes bytes = Written(tagTblDefTable099{});
  ASSERT_EQ(bytes.size(), 210u);
  Kt::Stream in = StreamOf(vtest::Bytes(bytes.begin(), bytes.end() - 1));
  tagTblDefTable099 row;
  row.f2 = 7;
  EXPECT_FALSE(row.ReadFromPacket(in));
  EXPECT_EQ(row.f2, 7);
  EXPECT_EQ(in.RdPos(), 0u);

  in = StreamOf(bytes);
  EXPECT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(row.f2, 0);
}

}  // namespace
