// The soul transfer, end to end: on a display of its own \ opens the soul
// transfer window in extract mode beside the working slot of the starting
// bag's soul blade. The blade dragged onto the resource slot places itself
// with the soul container it needs and the blade soul it makes; Start
// fills the bar for 4 s, then the extraction (20701) goes, and the
// server's success (20703) shows its message and empties the window.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The blade's working slot lies at (50, 460) of the 1024 x 768 window, the
// resource slot at (60, 160), each 40 wide; Start is 140 x 36 at
// (240, 350).
constexpr int kBladeX = 70, kBladeY = 480;
constexpr int kResourceX = 80, kResourceY = 180;
constexpr int kStartX = 310, kStartY = 368;

TEST(SoulTransferEndToEndTest, TheBladesSoulIsDrawnIntoItsContainer) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_backslash).Await("[Demo] the soul transfer window shows BTN_PROCESS_START: Start >", 20000);
  run.Settle(1000).Drag(kBladeX, kBladeY, kResourceX, kResourceY)
      .Await("[Demo] the soul transfer window shows its result item", 10000);
  run.Settle(500).Click(kStartX, kStartY).Await("The soul is drawn out.", 30000);
  run.Await("[Demo] the soul transfer window hides its result item", 10000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the soul transfer starts");
  // The request carries the blade's place, (1, 17).
  run.ExpectSent(20701, {0x01, 0x11});
  run.ExpectServed("soul extract from (1, 17) (20703)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
