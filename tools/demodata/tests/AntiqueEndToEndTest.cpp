// The antique collection, end to end: on a display of its own Page Down
// opens the guide's antique counter beside the old bronze coin's working
// slot; the coin dragged onto the material slot shows its first target,
// the bronze amulet, with the arrows (Down off at the first); Up walks to
// the bronze mirror, Change asks in the yes/no box, and its yes sends the
// change (17129). The server takes the coin and gives the mirror, the chat
// says so, and the answer resets the window.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the coin's working slot at (50, 400), 40 wide;
// the antique window at (40, 120), its material slot at (30, 44) in it, 40
// wide, Up 60 x 24 at (236, 100), Change 140 x 36 at (20, 170); the
// question's Yes 120 x 36 at (372, 339).
constexpr int kCoinX = 70, kCoinY = 420, kMaterialX = 90, kMaterialY = 184;
constexpr int kUpX = 306, kUpY = 232, kChangeX = 130, kChangeY = 308, kYesX = 432, kYesY = 357;

TEST(AntiqueEndToEndTest, TheDraggedCoinBecomesTheChosenTarget) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Next).Await("[Demo] the antique collection opens", 20000);
  run.Await("[Demo] the antique collection shows Place an antique to see what it becomes. | target 0 | up hidden, "
            "down hidden",
            20000);
  run.Settle(1000).Drag(kCoinX, kCoinY, kMaterialX, kMaterialY)
      .Await("[Demo] the antique collection shows Choose what it becomes with the arrows. | target 31301 | up on, "
             "down off",
             20000);
  run.Settle(500).Click(kUpX, kUpY)
      .Await("[Demo] the antique collection shows Choose what it becomes with the arrows. | target 31302 | up off, "
             "down on",
             20000);
  run.Settle(500).Click(kChangeX, kChangeY).Await("[Demo] the box asks: It becomes Bronze mirror. Change it?", 20000);
  run.Settle(500).Click(kYesX, kYesY).Await("[Bronze mirror] is yours.", 20000);
  run.Await("[Demo] the antique collection shows Place an antique to see what it becomes. | target 0 | up hidden, "
            "down hidden",
            20000);
  run.Tap(XK_Next).Await("[Demo] the antique collection closes", 20000);
  ASSERT_TRUE(run.End());
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, store kind 6, the coin
  // (3, 27), item 31300, target 31302.
  run.ExpectSent(17129, {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B,
                         0x0A, 0x01, 0x06, 0x00, 0x00, 0x00, 0x03, 0x1B, 0x44, 0x7A, 0x00, 0x00, 0x46, 0x7A,
                         0x00, 0x00});
  run.ExpectServed("antique change of item 31300 at (3, 27) into item 31302: given at ");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
