/*
 * Feeds positions to the small area grid and checks which area index comes out and when the server
 * is told. The grid is read from 48 bytes, positions then move the kept index, and a change of
 * index sends the position while sending is on. An index of -1 stands for no area, either before
 * the first position or outside the grid. The last test takes the same path through the world's
 * interface.
 */
#include "client/world/QdWorldSmallArea.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "client/app/QdClientSwitches.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Two by two cells of 32 from (100, 200, 0).
const char* const kSmallAreaGrid = R"(
    64 00 00 00  C8 00 00 00  00 00 00 00   # minimum (100, 200, 0)
    A5 00 00 00  09 01 00 00  21 00 00 00   # maximum (165, 265, 33)
    20 00 00 00  20 00 00 00  20 00 00 00   # cell size 32
    02 00 00 00  02 00 00 00  01 00 00 00   # cell count (2, 2, 1)
)";

class SmallAreaTest : public ::testing::Test {
 protected:
  SmallAreaTest() {
    // The text is turned into the 48 bytes of four integer triples, without the notes after the #
    // signs.
    Kt::Stream grid = StreamOf(vtest::HexBytes(kSmallAreaGrid));
    EXPECT_TRUE(area.InitSmallAreaInfo(grid));
  }

  ClientServicesRecorder recorder;
  QdWorldSmallArea area;
};

TEST_F(SmallAreaTest, CrossingIntoAnotherAreaTellsTheServer) {
  EXPECT_EQ(area.GetSmallAreaIndex(), -1);
  area.UpdateSmallArea(NiPoint3(110, 210, 5));
  EXPECT_EQ(area.GetSmallAreaIndex(), 0);
  ASSERT_EQ(recorder.sent.size(), 1u);
  // The message is 12416 (0x3080) with its low byte first, then 110, 210 and 5 as floats. It
  // carries the position, not the index.
  EXPECT_EQ(recorder.sent[0], vtest::HexBytes("80 30  00 00 DC 42  00 00 52 43  00 00 A0 40"));
  // (84 - 100) / 32 = -0.5 is cut toward zero and gives column 0; at 68 the quotient is -1, which
  // is outside.
  area.UpdateSmallArea(NiPoint3(84, 210, 5));  // half a cell below the minimum: still column 0
  EXPECT_EQ(area.GetSmallAreaIndex(), 0);
  EXPECT_EQ(recorder.sent.size(), 1u);
  area.UpdateSmallArea(NiPoint3(68, 210, 5));  // a whole cell below: outside
  // Leaving the grid is a change of index as well and is sent, but moving on outside it is not.
  EXPECT_EQ(area.GetSmallAreaIndex(), -1);
  EXPECT_EQ(recorder.sent.size(), 2u);
  area.UpdateSmallArea(NiPoint3(0, 210, 5));
  EXPECT_EQ(recorder.sent.size(), 2u);
  area.UpdateSmallArea(NiPoint3(140, 240, 5));
  EXPECT_EQ(area.GetSmallAreaIndex(), 3);
  EXPECT_EQ(recorder.sent.size(), 3u);
}

TEST_F(SmallAreaTest, WithSendingOffTheAreaIsStillKept) {
  area.SetSendSmallArea(false);
  area.UpdateSmallArea(NiPoint3(140, 210, 5));
  // Column 1 and row 0 give 1 * 2 + 0 = 2, so the index runs along y first.
  EXPECT_EQ(area.GetSmallAreaIndex(), 2);
  EXPECT_TRUE(recorder.sent.empty());
  ASSERT_EQ(recorder.debugLines.size(), 1u);
  EXPECT_EQ(recorder.debugLines[0], "The Small Area Index has been changed to 2(140.000000,210.000000,5.000000)\n");
}

TEST_F(SmallAreaTest, ANewGridForgetsTheAreaAndAShortOneIsRefused) {
  area.UpdateSmallArea(NiPoint3(110, 210, 5));
  vtest::Bytes bytes = vtest::HexBytes(kSmallAreaGrid);
  // Byte 24 is the low byte of the cell size along x, turning 32 into 0. Even (500, 500, 5),
  // beyond the maximum, then falls into area 0.
  bytes[24] = 0;  // a cell size of 0 along x
  Kt::Stream zeroSize = StreamOf(bytes);
  ASSERT_TRUE(area.InitSmallAreaInfo(zeroSize));
  EXPECT_EQ(area.GetSmallAreaIndex(), -1);
  area.UpdateSmallArea(NiPoint3(500, 500, 5));
  EXPECT_EQ(area.GetSmallAreaIndex(), 0);

  // One byte short of the full 48, the grid is refused and the index stays as it was.
  Kt::Stream shortGrid = StreamOf(vtest::Bytes(bytes.begin(), bytes.begin() + 47));
  EXPECT_FALSE(area.InitSmallAreaInfo(shortGrid));
  EXPECT_EQ(area.GetSmallAreaIndex(), 0);
  EXPECT_EQ(area.GetSmallAreaInfo().GetSize().x, 0);
}

TEST(SmallAreaWithoutGrid, SendsNothing) {
  ClientServicesRecorder recorder;
  QdWorldSmallArea area;
  area.UpdateSmallArea(NiPoint3(1, 2, 3));
  EXPECT_EQ(area.GetSmallAreaIndex(), -1);
  EXPECT_TRUE(recorder.sent.empty());
}

}  // namespace

// The world keeps its map's grid and follows the local player through it:
// the player's actor hands its position on every update; the
// configuration's switch decides whether the server hears of a crossing.
TEST(WorldSmallArea, TheWorldFollowsThePlayerThroughItsGrid) {
  ClientServicesRecorder recorder;
  QdWorld world;
  Kt::Stream grid = StreamOf(vtest::HexBytes(kSmallAreaGrid));
  world.InitSmallAreaInfo(grid);
  EXPECT_EQ(world.GetSmallArea().GetSmallAreaInfo().GetAreaCount(), 4);
  IWorld& kAsSeen = world;
  kAsSeen.SetPlayerPosition(NiPoint3(140, 240, 5));
  EXPECT_EQ(world.GetSmallArea().GetSmallAreaIndex(), 3);
  ASSERT_EQ(recorder.sent.size(), 1u);
  // The switch is shared by the whole program, so it is put back before the checks, leaving later
  // tests unaffected.
  const bool bKept = ClientSwitches().bSendSmallArea;
  ClientSwitches().bSendSmallArea = false;
  kAsSeen.SetPlayerPosition(NiPoint3(110, 210, 5));
  ClientSwitches().bSendSmallArea = bKept;
  EXPECT_EQ(world.GetSmallArea().GetSmallAreaIndex(), 0);
  EXPECT_EQ(recorder.sent.size(), 1u) << "sending switched off";
}
