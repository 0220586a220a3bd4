// The demo house in its town through the real client on a display of its
// own: 2 on the meadow opens the town list, whose row's Travel asks for the
// house town's map and closes the list; in the town the player's house
// stands wearing the parts every house has (body, roof and the yard's
// grass) with the bench and the stool in its yard. A right click on the
// bench opens the furniture menu, whose move holds the bench, the next
// right click turns it a quarter and a left click puts it down: the
// server's log shows the yard piece's move request with rotation 90. The
// screenshots show the house and its yard, then the bench turned. 2 in the
// town goes back to the meadow, where 8 plays the glade movie. The town's
// minimap shows the town's picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/HouseRunChecks.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the camera looks at the house from the south,
// over the player; the bench lies left of the player in the yard, 60 long
// along x, its front (0.35, 0.65, 0.35) facing the camera; the stool
// (0.35, 0.5, 0.8) stands right of the player. Both keep their own
// colours; the yard's grass (0.3, 0.55, 0.25) is lit by the town's fill
// light (0.55, 0.53, 0.5): (0.165, 0.29, 0.125). Turned, the bench runs
// away from the camera: grass shows where its left end was, and its top
// (0.45, 0.8, 0.45) stands where grass was behind it.
constexpr int kBenchX = 440, kBenchY = 437;
const std::vector<ExpectedPixel> kBefore = {{410, 440, 89, 166, 89}, {448, 405, 42, 74, 32}, {578, 435, 89, 128, 204}};
const std::vector<ExpectedPixel> kAfter = {{410, 440, 42, 74, 32}, {448, 405, 115, 204, 115}, {578, 435, 89, 128, 204}};

// The minimap (832, 8, 192 x 144) shows the town's own picture around the
// player, who stands south of the yard: its lower corners show the town's
// earth (64, 51, 38), where the meadow's picture is green.
const std::vector<ExpectedPixel> kTownMiniMap = {{844, 140, 64, 51, 38}, {1012, 140, 64, 51, 38}};

// The town list stands centred at (362, 200), 300 wide; its one row's
// Travel at (160, 4) of the row, which starts at (10, 40).
constexpr int kTravelX = 362 + 10 + 160 + 60, kTravelY = 200 + 40 + 4 + 18;

TEST(TownHouseEndToEndTest, TheBenchTurnedInThePlayersYard) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_2).AwaitShown("[Demo] the town list opens", 10000);
  run.Settle(1000).Click(kTravelX, kTravelY).Await("[QdHouse] the yard is laid with 2 pieces", 20000);
  run.Settle(3000).Picture();
  run.RightClick(kBenchX, kBenchY).AwaitShown("[Demo] the furniture menu moves the chosen piece", 10000);
  // The held bench turns a quarter with the next right click; the left
  // click asks for it where it stands.
  run.Settle(1000).RightClick(kBenchX, kBenchY).Settle(1000);
  run.Click(kBenchX, kBenchY).Settle(2000).Picture();
  // 2 in the town goes back to the meadow, whose movie key plays again.
  const size_t inTown = run.Mark();
  run.Tap(XK_2).AwaitSince(inTown, "Demo_MapLoaded Action from Network start", 30000);
  run.Settle(2000).Tap(XK_8).AwaitSince(inTown, "[Demo] the glade movie plays", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectServed(" back to w_demo_01 (13010, 13011)");
  run.ExpectServed(" 17223: body 2923000001000000\n");
  ExpectQuarterTurnedMove(run.Served());
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  const std::vector<std::string> shots = ScreenShots(run.Run().Pictures());
  ASSERT_EQ(shots.size(), 2u);
  ExpectPixels(shots[0], kBefore);
  ExpectPixels(shots[1], kAfter);
  ExpectPixels(shots[0], kTownMiniMap);
}

}  // namespace
}  // namespace demodata
