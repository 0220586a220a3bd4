// The bundle manufacture, end to end: on a display of its own Home opens
// the bundle window beside the herbal kits' working slot; a right click on
// the kit uses it, which the open window takes as its material, one to
// make, + makes it two, and Make sends the request (21303: the kit's item
// number, the count). The server uses up both kits and puts two herb
// tonics into the bag in one item change.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slot at (50, 400), 40 wide; the
// bundle window at (40, 120), its + 64 x 36 at (212, 42) in it, Make
// 140 x 36 at (90, 140).
constexpr int kKitX = 70, kKitY = 420, kPlusX = 40 + 212 + 32, kPlusY = 120 + 42 + 18, kMakeX = 40 + 90 + 70,
              kMakeY = 120 + 140 + 18;

TEST(ManufactureEndToEndTest, TwoKitsMakeTwoTonics) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Home).Await("[Demo] the bundle manufacture holds item 0 times 0, not ready", 20000);
  run.Settle(1000).RightClick(kKitX, kKitY).Await("[Demo] the bundle manufacture holds item 31200 times 1, ready",
                                                  20000);
  run.Click(kPlusX, kPlusY).Await("[Demo] the bundle manufacture holds item 31200 times 2, ready", 20000);
  run.Click(kMakeX, kMakeY).Await("[Demo] the bundle manufacture request leaves", 20000);
  run.Settle(2000);
  ASSERT_TRUE(run.End());
  // The kit's number 31200, two of them.
  run.ExpectServed(" 21303: body E079000002000000\n");
  run.ExpectServed("bundle manufacture takes 1 of item 31200 from (3, 34)");
  run.ExpectServed("bundle manufacture takes 1 of item 31200 from (3, 35)");
  run.ExpectServed("bundle manufacture makes 2 of item 31201 at (3, 0) (12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
