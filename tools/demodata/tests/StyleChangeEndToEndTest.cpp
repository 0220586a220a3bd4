// The style change, end to end: on a display of its own F11 opens the working
// slots of the starting bag's three style items. A right click on the hair
// style ticket uses it as from the bag, which opens the style window on the
// hair style tab with the ticket in its grid; the hair colour tab lists the
// dye. A click on each chooses it, Change uses both (12422), the dye's
// kind first, and closes the window; the server logs each and takes it
// away.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slot of the ticket lies at (106, 460) of the 1024 x 768
// window, 40 wide. The style window stands at (300, 100): its first tab
// at (310, 134), 100 x 24; the grid's first icon at (312, 166), 40 wide;
// Change, 100 x 36, at (500, 450).
constexpr int kTicketX = 126, kSlotY = 480;
constexpr int kColourTabX = 360, kTabY = 146;
constexpr int kFirstIconX = 332, kFirstIconY = 186;
constexpr int kChangeX = 550, kChangeY = 468;

TEST(StyleChangeEndToEndTest, TheChosenDyeAndTicketAreUsed) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F11).Await("[Demo] the style change's slots open", 20000);
  run.Settle(1000).RightClick(kTicketX, kSlotY).Await("[Demo] the style change window opens", 10000);
  run.Settle(500).Click(kFirstIconX, kFirstIconY).Await("[Demo] the style change chooses item 30419", 10000);
  run.Settle(500).Click(kColourTabX, kTabY).Settle(500).Click(kFirstIconX, kFirstIconY)
      .Await("[Demo] the style change chooses item 30418", 10000);
  run.Settle(500).Click(kChangeX, kChangeY).Await("[Demo] the style change window closes", 10000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  run.ExpectServed("style change with 30418 at (2, 11): style kind 0 (12348)");
  run.ExpectServed("style change with 30419 at (2, 12): style kind 1 (12348)");
  EXPECT_LT(run.Served().find("30418 at (2, 11)"), run.Served().find("30419 at (2, 12)")) << "kind 0 first";
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
