// The rarity build-up, end to end: on a display of its own Scroll Lock
// opens the rarity choice at the guide, whose second button opens the
// build-up window beside its working slot; the keen blade (the power
// option at level 1 on its first line) is dragged from its slot onto the
// window's source slot, which shows the line with its next levels; the
// line's check button is ticked and Build up starts. Six seconds later the
// request leaves (17765: the build-up crystal's place, the blade's, line
// 0); the server raises the line to level 2 and takes a crystal, and the
// client announces the grown option.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the rarity choice at (420, 120), its build-up
// button 140 x 36 at (30, 80) in it; the build-up window at (40, 120), its source
// slot at (20, 40) in it, 40 wide, the first line's check button 20 wide
// at (20, 92), Build up 140 x 36 at (140, 288); the working slot at
// (50, 470), 40 wide.
constexpr int kChoiceX = 420 + 30 + 70, kChoiceY = 120 + 80 + 18;
constexpr int kBladeX = 70, kBladeY = 490, kSourceX = 80, kSourceY = 180, kCheckX = 40 + 20 + 10,
              kCheckY = 120 + 92 + 10, kBuildX = 40 + 140 + 70, kBuildY = 120 + 288 + 18;

TEST(RarityBuildUpEndToEndTest, TheTickedLineOfTheDraggedBladeRises) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Scroll_Lock).Await("[Demo] the rarity choice opens", 20000);
  run.Settle(500).Click(kChoiceX, kChoiceY).Await("[Demo] the build-up window opens", 20000);
  run.Settle(1000).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("| line 0: ", 20000);
  // The check button answers its press, while the click still holds it.
  run.Settle(500).Click(kCheckX, kCheckY).Settle(500);
  run.Click(kBuildX, kBuildY).Await("[Demo] the build-up starts", 20000);
  run.Await("Option line 1 grew:", 30000);
  // Power 10 at level 1, 20 at level 2: 10 more, in its colours.
  run.Await("Power {C=FF208020/}10{C=FF202020/}gained", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  // The crystal at (4, 29), the blade at (1, 22), line 0.
  run.ExpectShown("[Demo] the build-up line 0 is ticked");
  run.ExpectServed(" 17765: body 041D011600000000\n");
  run.ExpectServed("rarity build-up of item 31001 at (1, 22): line 0 to level 2 with (4, 29) (12348, 17766)");
  // Taken in again at level 2: its rows start at 20.
  run.ExpectShown("| line 0: Power / Power 20 / Power 30 /");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
