// The seal process, end to end: on a display of its own Delete opens the
// shelf of items to use; a right click on the unsealing scroll uses it,
// which opens the seal window with its title, its guidance and the one
// sealed blade of the bag. A click on the blade's icon ticks it, Unseal
// starts the run under its notice (12997: the scroll's place, the
// blade's); the server unseals the blade and the client says the items
// are unsealed.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the shelf's first slot at (50, 400), 40 wide;
// the seal window at (40, 120), its list at (10, 64) in it, the first
// line's icon 40 wide at (4, 2) of the line; Unseal 140 x 36 at (90, 210).
constexpr int kScrollX = 70, kScrollY = 420, kIconX = 40 + 10 + 4 + 20, kIconY = 120 + 64 + 2 + 20,
              kUnsealX = 40 + 90 + 70, kUnsealY = 120 + 210 + 18;

TEST(SealEndToEndTest, TheTickedSealedBladeIsUnsealed) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Delete).Await("[Demo] the shelf opens", 20000);
  run.Settle(1000).RightClick(kScrollX, kScrollY).Await("[Demo] the seal window opens", 20000);
  run.Settle(1000).Click(kIconX, kIconY).Await("[Demo] the seal window ticks Sealed blade: true", 20000);
  run.Click(kUnsealX, kUnsealY).Await("[Demo] the message box says: The items are unsealed.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the seal window shows SFRM_NAME_BG: Unsealing");
  run.ExpectShown("[Demo] the seal window shows IMG_ARROW: Tick the sealed items to unseal.");
  run.ExpectShown("[Demo] the seal run starts");
  run.ExpectShown("[Demo] the seal notice shows");
  // The scroll at (2, 23), the blade at (1, 31).
  run.ExpectServed(" 12997: body 0217011F\n");
  run.ExpectServed("unsealing of item 30912 at (1, 31) with item 30911 at (2, 23) (12998, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
