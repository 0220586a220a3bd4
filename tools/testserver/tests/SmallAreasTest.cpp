// The demo map's small areas, bytes written by hand: the grid that the map
// row's cell sizes lay over the meadow rides behind the move to the demo
// map (a move elsewhere, or a map without its row, carries none), and the
// client's notice of another area (12416: three floats) is logged with the
// area its place lies in, or as a place outside the grid.
#include <gtest/gtest.h>

#include <string>

#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/SmallAreas.h"
#include "tools/testserver/tests/FightTestSupport.h"
#include "tools/testserver/tests/ItemDumpFiles.h"

namespace roadtest {
namespace {

// The demo map's row: cells 500 x 500 across, 2000 high.
void AddDemoMapRow(DefTables& tables) {
  tagTblDefMap row;
  row.mapNo = 1;
  row.cellSize[0] = 500;
  row.cellSize[1] = 500;
  row.cellSize[2] = 2000;
  tabletest::At<16>(tables)[tagTBL_KEY<int>(1)] = row;
}

// The grid over (-1500, -1500, -500) to (1500, 1500, 1500): its corner, the
// far corner plus 1, the cell sizes and 6 x 6 x 1 cells, each point as
// three little-endian 32-bit integers.
const Bytes kDemoGrid = {0x24, 0xFA, 0xFF, 0xFF, 0x24, 0xFA, 0xFF, 0xFF, 0x0C, 0xFE, 0xFF, 0xFF,
                         0xDD, 0x05, 0x00, 0x00, 0xDD, 0x05, 0x00, 0x00, 0xDD, 0x05, 0x00, 0x00,
                         0xF4, 0x01, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00,
                         0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};

Bytes BytesOf(const Kt::Stream& packet) { return Bytes(packet.Data().begin(), packet.Data().end()); }

TEST(SmallAreasGrid, TheMoveToTheDemoMapCarriesItsGrid) {
  DefTables tables;
  AddDemoMapRow(tables);
  const QdSmallAreaInfo grid = testserver::SmallAreas::GridOf(tabletest::At<16>(tables));
  const testserver::SmallAreas areas(grid);
  const testserver::DemoCharacter character;
  const Bytes bare = BytesOf(testserver::MakeMapMove(character));
  Kt::Stream move = testserver::MakeMapMove(character);
  areas.AddGrid(move);
  EXPECT_EQ(BytesOf(move), Join(bare, kDemoGrid));
  Kt::Stream house = testserver::MakeMapMove(character, "w_demo_home");
  const Bytes houseBytes = BytesOf(house);
  areas.AddGrid(house);
  EXPECT_EQ(BytesOf(house), houseBytes);
}

TEST(SmallAreasGrid, NoRowOfTheDemoMapGivesNoGrid) {
  DefTables tables;
  tagTblDefMap other;
  other.mapNo = 2;
  other.cellSize[0] = other.cellSize[1] = other.cellSize[2] = 500;
  tabletest::At<16>(tables)[tagTBL_KEY<int>(2)] = other;
  const QdSmallAreaInfo grid = testserver::SmallAreas::GridOf(tabletest::At<16>(tables));
  EXPECT_EQ(grid.GetAreaCount(), 0);
  const testserver::SmallAreas areas(grid);
  Kt::Stream move = testserver::MakeMapMove(testserver::DemoCharacter());
  const Bytes bare = BytesOf(move);
  areas.AddGrid(move);
  EXPECT_EQ(BytesOf(move), bare);
}

// A player on the demo map whose table dump holds the map's row.
class SmallAreasTest : public FightTest {
 protected:
  SmallAreasTest() : FightTest(kDemoMonsterXml, kDemoAccountsXml, ItemDumpFiles(30730, {}, AddDemoMapRow)) {}
};

TEST_F(SmallAreasTest, EachNoticeIsLoggedWithItsArea) {
  struct Case {
    float x, y, z;
    const char* logged;
  };
  // Area x * 6 + y of the 6 x 6 x 1 cells; a place short of the corner by
  // less than a cell still cuts to the first column.
  const Case cases[] = {
      {120.0f, 80.0f, 26.0f, " 12416: the player enters small area 21 at (120.0, 80.0, 26.0)"},
      {-10.0f, 80.0f, 26.0f, " 12416: the player enters small area 15 at (-10.0, 80.0, 26.0)"},
      {-1700.0f, -1500.0f, 0.0f, " 12416: the player enters small area 0 at (-1700.0, -1500.0, 0.0)"},
      {1499.0f, 1499.0f, 1499.0f, " 12416: the player enters small area 35 at (1499.0, 1499.0, 1499.0)"},
      {-2000.0f, 0.0f, 0.0f, " 12416: the player leaves the small areas at (-2000.0, 0.0, 0.0)"},
      {0.0f, 1501.0f, 0.0f, " 12416: the player leaves the small areas at (0.0, 1501.0, 0.0)"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x80, 0x30}, FloatBytes(c.x, c.y, c.z))));
    EXPECT_TRUE(m_kServer.Logged(c.logged)) << c.logged;
  }
}

TEST_F(SmallAreasTest, ABodyOtherThanThreeFloatsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x80, 0x30}, Join(FloatBytes(1.0f, 2.0f, 3.0f), {0x00}))));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(SmallAreasTest, AShortBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x80, 0x30, 0x00, 0x00, 0x80, 0x3F}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

class NoSmallAreasTest : public FightTest {};

TEST_F(NoSmallAreasTest, ANoticeOnAMapWithoutAreasIsLoggedAndLeftAlone) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join({0x80, 0x30}, FloatBytes(120.0f, 80.0f, 26.0f))));
  EXPECT_TRUE(m_kServer.Logged(" 12416: small-area notice at (120.0, 80.0, 26.0) ignored: the map has no small areas"));
}

}  // namespace
}  // namespace roadtest
