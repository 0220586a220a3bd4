// The single manufacture, end to end: on a display of its own Delete opens
// the shelf of items to use; a right click on the scribing kit uses it.
// The demo character has learned the rune scribing the kit asks, so its
// use plays the scribe's working action, which opens the manufacture
// gauge; once the gauge has filled the request leaves (21301: the kit's
// place, the flag 0) and the gauge closes. The server uses up the kit and
// puts a rune scroll into the bag in one item change.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the shelf's seventh slot at (386, 400), 40 wide.
constexpr int kKitX = 406, kKitY = 420;

TEST(ManufactureGaugeEndToEndTest, TheScribingKitMakesARuneScrollUnderTheGauge) {
  StepRun run;
  // As in the demo's accounts: Aldric has learned the rune scribing.
  ASSERT_TRUE(run.Run().DressAldric("CRAFT=\"11901\" "));
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Delete).Await("[Demo] the shelf opens", 20000);
  run.Settle(1000).RightClick(kKitX, kKitY).Await("[Demo] the player works under the manufacture gauge", 20000);
  EXPECT_TRUE(run.Await("[Demo] the manufacture request leaves", 20000));
  EXPECT_TRUE(run.Await("[Demo] the manufacture gauge closes", 20000));
  run.Settle(2000);
  ASSERT_TRUE(run.End());
  // The kit's place (3, 44), the flag 0.
  run.ExpectServed(" 21301: body 032C00\n");
  run.ExpectServed("manufacture with the tool at (3, 44), flag 0");
  run.ExpectServed("manufacture makes 1 of item 31601 at (3, 0) (12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
