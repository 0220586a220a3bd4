// The repair, end to end: on a display of its own the character takes the
// welcome letter's 100 copper (L), numpad 1 opens the repair window at the
// guide beside its working slot, the worn blade (40 of its 100 points of
// durability) is dragged from its slot onto the window's source slot, which
// names it and its price, and Repair sends the request (14401: the guide's
// GUID, one position). The server brings the blade back to 100 and tells
// it in an item change of the repair cause, on which the client lights the
// repair's effect and says the items are repaired; the request has
// emptied the window.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the post window's first row and the letter's
// take button as the mail's test clicks them; the repair window at
// (40, 120), its source slot at (20, 40) in it, 40 wide, Repair 140 x 36 at
// (14, 140); the working slot at (50, 400), 40 wide.
constexpr int kRowX = 214, kRowY = 238, kTakeX = 688, kTakeY = 333;
constexpr int kBladeX = 70, kBladeY = 420, kSourceX = 80, kSourceY = 180, kRepairX = 40 + 14 + 70,
              kRepairY = 120 + 140 + 18;

TEST(RepairEndToEndTest, TheDraggedWornBladeIsRepairedForItsPrice) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_l).Await("[Demo] the post window shows", 30000);
  run.Settle(1000).Click(kRowX, kRowY).Await("[Demo] the letter window opens", 20000);
  run.Click(kTakeX, kTakeY).Await("OnRecvFromSwitch(12441,", 20000);
  run.Tap(XK_l).Await("[Demo] the post window closes", 20000);
  run.Tap(XK_KP_1).Await("[Demo] the repair window opens", 20000);
  run.Settle(1000).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the repair window names Worn blade for 42 copper", 20000);
  run.Click(kRepairX, kRepairY).Await("[Demo] the message box says: The items are repaired.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  // The request clears the window: no name, no price.
  const std::string& after = run.After();
  const size_t left = after.find("[Demo] the repair request leaves");
  ASSERT_NE(left, std::string::npos) << after;
  EXPECT_NE(after.find("[Demo] the repair window names  for 0 copper", left), std::string::npos) << after;
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, one position: (1, 18).
  run.ExpectServed(" 14401: body 3C0A1E6D4F2B8E4C9A715F3D2C1B0A01010000000112\n");
  run.ExpectServed("repair of item 30421 at (1, 18) from 40 to 100 (12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
