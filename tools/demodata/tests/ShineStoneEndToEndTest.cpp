// The shine stone upgrade through the real client on a display of its own:
// on the map F2 opens the list window with its one change, which
// offers the copper ring; a click on its picture opens the detail window,
// naming the two copper ores held (white: enough) for the ring (red: none
// held yet), and Upgrade sends the long request (14501 of the definition
// 30501, its bytes in the server's log). The server makes the ring into
// the bag (14503, 12348) and the making's result window shows it, its icon
// in the screenshot taken then.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/MadeRing.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the list window at (40, 120), its change's
// picture at (20, 40) in it, 40 x 40; the detail window in its place,
// Upgrade at (90, 146) in it, 140 x 36.
constexpr int kChangeX = 40 + 20 + 20, kChangeY = 120 + 40 + 20;
constexpr int kUpgradeX = 40 + 90 + 70, kUpgradeY = 120 + 146 + 18;

TEST(ShineStoneEndToEndTest, TheChosenChangeTurnsTheOresIntoTheCopperRing) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F2).Await("[Demo] the shine stone window offers Copper ring", 20000);
  run.Click(kChangeX, kChangeY)
      .Await("[Demo] the shine stone detail shows {C=0xFFFFFFFF/}Copper ore 2 for "
             "{C=0xFFFF6060/}Copper ring 1",
             20000);
  run.Click(kUpgradeX, kUpgradeY).Await("[Demo] the making result shows Copper ring / 1 piece made.", 20000);
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the shine stone detail opens");
  // The long form: type 0, definition 30501, once, no option, no rate-up
  // or insurance item.
  run.ExpectServed(" 14501: body 010000000000000025770000010000000000000000\n");
  ExpectTheRingMade(run);
}

}  // namespace
}  // namespace demodata
