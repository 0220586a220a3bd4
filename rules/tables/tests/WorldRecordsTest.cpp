/*
 * Checks the binary form of table rows: fixture or zero-filled bytes are read into a row, and rows
 * are written back and compared byte for byte. A refused read must leave both the stream position
 * and the row as they were.
 */
#include "rules/tables/WorldRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::StreamOf;
using tabletest::Val;
using tabletest::Written;

TEST(WorldRecordsTest, MapRowMatchesHandBytes) {
  const vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/map_row.hex");
  Kt::Stream in = StreamOf(bytes);
  tagTblDefMap row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(row.mapNo, 5);
  EXPECT_EQ(row.cellSize[2], 30);
  EXPECT_EQ(row.f11, L"AB");
  EXPECT_EQ(row.abilRows[0], 7);
  EXPECT_EQ(row.f16[1], 5);
  EXPECT_EQ(row.f19, 9);
  EXPECT_EQ(row.f20[0], std::vector<int32_t>{100});
  EXPECT_TRUE(row.f20[1].empty());
  EXPECT_EQ(row.f20[2], (std::vector<int32_t>{1, 2}));
  // Writing the row back must give the fixture again, which ties the write order to the read
  // order.
  EXPECT_EQ(Written(row), bytes);
}

TEST(WorldRecordsTest, ShortMapRowIsRefusedWhole) {
  vtest::Bytes bytes = vtest::Fixture("rules/tables/tests/data/map_row.hex");
  bytes.resize(bytes.size() - 2);  // the last vector's count is cut
  Kt::Stream in = StreamOf(bytes);
  tagTblDefMap row;
  EXPECT_FALSE(row.ReadFromPacket(in));
  EXPECT_EQ(in.RdPos(), 0u);
  EXPECT_EQ(row.mapNo, 0);
  EXPECT_TRUE(row.f11.empty());
}

TEST(WorldRecordsTest, ReadRowCarriesTheStreamsValueOverItsDefault) {
  // The zeros are the point: m49 must end as the 0 in the stream, whatever value the row was built
  // with.
  vtest::Bytes bytes(54, 0);
  Kt::Stream in = StreamOf(bytes);
  tagTblDefTable019 row;
  ASSERT_TRUE(row.ReadFromPacket(in));
  EXPECT_EQ(Val(row.m49), 0);
}

TEST(WorldRecordsTest, StoreRowsTravelAs53Bytes) {
  tagTblDefStore row;
  row.m44 = 7;
  const vtest::Bytes bytes = Written(row);
  ASSERT_EQ(bytes.size(), 53u);
  // The 7 put in m44 must come out at offset 44, so a field before it that changes size fails
  // here.
  EXPECT_EQ(bytes[44], 7);
}

}  // namespace
