/*
 * Checks how a box in the world is cut into numbered cells, using the cell size from a map row.
 * The tests follow one path: Init computes the grid, the lookups turn positions into indexes and
 * back, and the packet calls write the grid and read it in again. They also pin down the limits:
 * refused boxes, a cell size of zero, very many cells, extreme coordinates and a packet that ends
 * early.
 */
#include "rules/world/QdSmallAreaInfo.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/Fixture.h"

namespace {

// The table holds the single row 5, so Init with any other number finds no map.
QdSmallAreaInfo::CONT_DEFMAP Maps(int16_t x, int16_t y, int16_t z) {
  tagTblDefMap row;
  row.mapNo = 5;
  row.cellSize[0] = x;
  row.cellSize[1] = y;
  row.cellSize[2] = z;
  QdSmallAreaInfo::CONT_DEFMAP maps;
  maps.emplace(tagTBL_KEY<int>(5), row);
  return maps;
}

TEST(QdSmallAreaInfo, GridFromTheMapRow) {
  QdSmallAreaInfo grid;
  ASSERT_EQ(grid.Init(5, Maps(32, 32, 32), POINT3(0, 0, 0), POINT3(100, 50, 10)), 0);
  // Counts are extent over cell size, rounded up: 100 / 32 gives 4, 50 / 32 gives 2 and 10 / 32
  // gives 1. The stored maximum is one above the given one.
  EXPECT_EQ(grid.GetCount(), POINT3INT(4, 2, 1));
  EXPECT_EQ(grid.GetMaxPos(), POINT3INT(101, 51, 11));
  EXPECT_EQ(grid.GetAreaCount(), 8);

  POINT3INT cell;
  ASSERT_TRUE(grid.GetAreaPos(0, cell));
  EXPECT_EQ(cell, POINT3INT(0, 0, 0));
  ASSERT_TRUE(grid.GetAreaPos(7, cell));
  // The index runs fastest along z, then y, then x: cell (3, 1, 0) is 3 * 2 + 1 = 7. A step of one
  // on x therefore adds 2, as the neighbour test below shows.
  EXPECT_EQ(cell, POINT3INT(3, 1, 0));
  EXPECT_FALSE(grid.GetAreaPos(8, cell));
  EXPECT_FALSE(grid.GetAreaPos(-1, cell));

  EXPECT_EQ(grid.GetAdjacentIndex(0, 0), -1);
  EXPECT_EQ(grid.GetAdjacentIndex(5, QdSmallAreaInfo::kSelf), 5);
  EXPECT_EQ(grid.GetAdjacentIndex(0, 22), 2);  // (+1, 0, 0)
  EXPECT_EQ(grid.GetAdjacentIndex(0, 27), -1);

  POINT3 box;
  ASSERT_TRUE(grid.GetAreaMaxPos(7, box));
  EXPECT_EQ(box.x, 128.0f);
  EXPECT_EQ(box.y, 64.0f);
  // 99.5 / 32 falls into column 3 and 33 / 32 into row 1, which is area 7 again.
  EXPECT_EQ(grid.GetAreaIndexFromPos(POINT3(99.5f, 33.0f, 3.0f)), 7);
  EXPECT_EQ(grid.GetAreaIndexFromPos(POINT3(-40.0f, 0.0f, 0.0f)), -1);
}

TEST(QdSmallAreaInfo, RefusedGrids) {
  QdSmallAreaInfo grid;
  RuleLogCapture log;
  EXPECT_EQ(grid.Init(6, Maps(32, 32, 32), POINT3(0, 0, 0), POINT3(1, 1, 1)), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdSmallAreaInfo::Init]-[26] Cannot find DefMap MapNo<6>"));
  EXPECT_EQ(grid.Init(5, Maps(32, 32, 32), POINT3(5, 0, 0), POINT3(4, 9, 9)), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdSmallAreaInfo::Init]-[18] 'pt3Max < pt3Min' error"));
  EXPECT_EQ(grid.GetCount(), POINT3INT());  // a refused grid is left alone
  // Larger on x, smaller on y: passes the order test.
  EXPECT_EQ(grid.Init(5, Maps(32, 32, 32), POINT3(0, 5, 0), POINT3(1, 4, 9)), 0);
  EXPECT_EQ(grid.GetCount(), POINT3INT(1, 1, 1));
}

TEST(QdSmallAreaInfo, ZeroCellSizeMapsEverythingToAreaZero) {
  QdSmallAreaInfo grid;
  ASSERT_EQ(grid.Init(5, Maps(0, 32, 32), POINT3(0, 0, 0), POINT3(100, 100, 10)), 0);
  EXPECT_EQ(grid.GetCount().x, 1);
  RuleLogCapture log;
  EXPECT_EQ(grid.GetAreaIndexFromPos(POINT3(50, 90, 5)), 0);
  EXPECT_TRUE(log.Saw(L"Value Is 0"));
  EXPECT_TRUE(log.Saw(L"VERIFY_INFO_LOG"));
}

TEST(QdSmallAreaInfo, ManyAreasAreKept) {
  QdSmallAreaInfo grid;
  RuleLogCapture log;
  // 50000 areas: 500 x 100 x 1.
  ASSERT_EQ(grid.Init(5, Maps(1, 1, 10), POINT3(0, 0, 0), POINT3(500, 100, 10)), 0);
  EXPECT_EQ(grid.GetAreaCount(), 50000);
  // One cell above 50000 brings the log line, but Init still succeeds and keeps the whole grid.
  ASSERT_EQ(grid.Init(5, Maps(1, 1, 10), POINT3(0, 0, 0), POINT3(50001, 1, 10)), 0);
  EXPECT_EQ(grid.GetAreaCount(), 50001);
  EXPECT_TRUE(log.Saw(L"Too many SmallArea GroundNo=5, Count=50001, MinPos= POINT3[X:0.0000,Y:0.0000,Z:0.0000], "
                      L"MaxPos= POINT3[X:50001.0000,Y:1.0000,Z:10.0000]"));
  EXPECT_EQ(log.Count(L"Too many SmallArea"), 1);
  // Extreme extents do not overflow.
  ASSERT_EQ(grid.Init(5, Maps(-1, 1, 1), POINT3(-3e9f, -3e9f, -3e9f), POINT3(3e9f, 3e9f, 3e9f)), 0);
  EXPECT_GT(grid.GetAreaCount(), 0);
  EXPECT_EQ(grid.GetAreaIndexFromPos(POINT3(1e30f, 0, 0)), -1);
}

TEST(QdSmallAreaInfo, WireFormFromTheDescription) {
  const vtest::Bytes bytes = vtest::HexBytes(
      "00 00 00 00 fe ff ff ff 00 00 00 00"   // MinPos (0, -2, 0)
      "65 00 00 00 33 00 00 00 0b 00 00 00"   // MaxPos (101, 51, 11)
      "20 00 00 00 20 00 00 00 20 00 00 00"   // Size 32
      "04 00 00 00 02 00 00 00 01 00 00 00");  // Count (4, 2, 1)
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  QdSmallAreaInfo grid;
  grid.ReadFromPacket(in);
  EXPECT_EQ(grid.GetMinPos(), POINT3INT(0, -2, 0));
  EXPECT_EQ(grid.GetAreaCount(), 8);
  Kt::Stream out;
  grid.WriteToPacket(out);
  EXPECT_EQ(out.Data(), bytes);

  QdSmallAreaInfo partial;
  Kt::Stream shortIn;
  // 30 bytes hold both positions, 24 bytes, and half of the cell size. The count is never reached
  // and keeps its default, so the grid has no areas.
  shortIn.Push(bytes.data(), 30);
  partial.ReadFromPacket(shortIn);
  EXPECT_EQ(partial.GetMaxPos(), POINT3INT(101, 51, 11));
  EXPECT_EQ(partial.GetCount(), POINT3INT());
  EXPECT_EQ(partial.GetAreaCount(), 0);
}

}  // namespace
