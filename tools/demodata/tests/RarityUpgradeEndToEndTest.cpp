// The rarity upgrade, end to end: on a display of its own Scroll Lock
// opens the rarity choice at the guide, whose first button opens the
// rarity window beside its working slot; the dull
// blade is dragged from its slot onto the window's source slot, which
// names it with its price (nothing, for an item of no level) while the ten
// rarity stones make its material line, Upgrade asks
// in the confirmation box and Try starts the spin. At its end the request
// leaves (12999: the guide's GUID, element 0, the blade's place, neither
// insurance nor grade material); the server answers with success and the
// item change that gives the blade its first option line (the power
// option), which the window takes in again and announces with its value.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the rarity choice at (420, 120), its upgrade
// button 140 x 36 at (30, 36) in it; the rarity window at
// (40, 120), its source slot at (20, 40) in it, 40 wide, Upgrade 140 x 36
// at (110, 268); the confirmation box at (420, 200), Try 140 x 36 at
// (10, 90) in it; the working slot at (50, 460), 40 wide.
constexpr int kChoiceX = 420 + 30 + 70, kChoiceY = 120 + 36 + 18;
constexpr int kBladeX = 70, kBladeY = 480, kSourceX = 80, kSourceY = 180, kUpgradeX = 40 + 110 + 70,
              kUpgradeY = 120 + 268 + 18, kTryX = 420 + 10 + 70, kTryY = 200 + 90 + 18;

TEST(RarityUpgradeEndToEndTest, TheDraggedBladeGainsItsFirstOptionLine) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Scroll_Lock).Await("[Demo] the rarity choice opens", 20000);
  run.Settle(500).Click(kChoiceX, kChoiceY).Await("[Demo] the rarity window opens", 20000);
  run.Settle(1000).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the rarity window names Dull blade for 0 copper: Ready: rarity stones 10/10", 20000);
  run.Click(kUpgradeX, kUpgradeY).Await("[Demo] the rarity upgrade asks", 20000);
  run.Settle(500).Click(kTryX, kTryY).Await("[Demo] the rarity upgrade request leaves", 20000);
  run.Await("The rarity upgrade succeeded.", 20000);
  // The power option's line, 10 at its first level, told in its colours.
  run.Await("Power {C=FF208020/}10{C=FF202020/}gained", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the rarity upgrade spins");
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, element 0, the blade at
  // (1, 21), no insurance at (0, 0), no grade material at (0, 0).
  run.ExpectServed(" 12999: body 3C0A1E6D4F2B8E4C9A715F3D2C1B0A01000000000115000000000000\n");
  run.ExpectServed("rarity upgrade of item 31000 at (1, 21): option line 1 (13000, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
