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

// Mode turns the window to insert mode; the blade soul (the consumables'
// slot 20, working slot at (106, 460)) goes onto the resource slot, then
// the +0 practice blade (the equipment bag's slot 13, at (162, 460)); Start
// fills the bar, the insertion (20702) goes, and the server's success
// (20704) shows the insert mode's message and empties the window. Mode is
// 140 x 36 at (60, 350).
constexpr int kSoulX = 126, kTargetX = 182;
constexpr int kModeX = 130, kModeY = 368;

TEST(SoulTransferEndToEndTest, TheBladeSoulIsWrittenIntoTheBlade) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_backslash).Await("[Demo] the soul transfer window shows BTN_PROCESS_START: Start >", 20000);
  run.Settle(500).Click(kModeX, kModeY)
      .Await("[Demo] the soul transfer window shows BTN_PROCESS_START: Insert >", 10000);
  run.Settle(500).Drag(kSoulX, kBladeY, kResourceX, kResourceY)
      .Await("[Demo] the soul transfer window shows its resource", 10000);
  run.Settle(500).Drag(kTargetX, kBladeY, kResourceX, kResourceY)
      .Await("[Demo] the soul transfer window shows its result item", 10000);
  run.Settle(500).Click(kStartX, kStartY).Await("The soul is written into the item.", 30000);
  run.Await("[Demo] the soul transfer window hides its result item", 10000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the soul transfer window turns to insert mode");
  // The request: the soul item (2, 20), the destination (1, 13), no
  // insurance, no rate-up items.
  run.ExpectSent(20702, {0x02, 0x14, 0x01, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00});
  run.ExpectServed("soul insert from (2, 20) into (1, 13), insurance 0, 0 rate-up items (20704)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
