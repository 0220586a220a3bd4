// The item making through the real client on a display of its own: on the
// map N opens the making window with its one definition, whose button
// chooses it (the window names its material, two copper ores), and Make
// sends the short request (14501, its bytes in the server's log). The
// server makes the copper ring into the bag (14503, 12348) and the result
// window shows it: its name and how many were made. The screenshot taken
// then shows the ring's icon in the result window.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/MadeRing.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the making window at (40, 120), the list's
// first definition button at (60, 156) and Make at (130, 316), each
// 140 x 36.
constexpr int kChooseX = 130, kChooseY = 174, kMakeX = 200, kMakeY = 334;

TEST(MakingEndToEndTest, TheChosenDefinitionMakesTheCopperRing) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_n).Await("[Demo] the making window opens", 20000);
  run.Settle(1000).Click(kChooseX, kChooseY).Await("[Demo] the making window needs Copper ore 2 pieces", 20000);
  run.Click(kMakeX, kMakeY).Await("[Demo] the making result shows Copper ring / 1 piece made.", 20000);
  // The result window fades in over a few frames, slow ones on a busy
  // machine.
  run.Settle(2000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the making window chose a definition");
  // The short form: marker 0, two empty positions.
  run.ExpectServed(" 14501: body 0000000000000000\n");
  ExpectTheRingMade(run);
}

}  // namespace
}  // namespace demodata
