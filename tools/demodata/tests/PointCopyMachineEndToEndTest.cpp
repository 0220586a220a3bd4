// The point copy machine, end to end: on a display of its own G opens the
// defence mission's entry window and Enter starts the defence, whose start
// sets the machine going for the player (13530): the panel shows its three
// charges (the marble's cell 7), 120 of 200 points and the kill button's
// five monsters, and the chat names who set it going. Kill asks in the
// yes/no box and its yes sends the kill (13535): 70 points are left, no
// kills. Exchange asks with the eight charges that stay empty and its yes
// sends the exchange (13533): the chat tells the 70 strategic points
// gained, and the panel is idle again with both buttons off.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the mission entry window's Enter; the panel at
// (700, 120), its Exchange and Kill 140 x 36 at (10, 96) and (150, 96);
// the question's Yes 120 x 36 at (372, 339).
constexpr int kEnterX = 512, kEnterY = 308;
constexpr int kExchangeX = 780, kKillX = 920, kButtonY = 234, kYesX = 432, kYesY = 357;

TEST(PointCopyMachineEndToEndTest, TheDefencesMachineKillsAndExchangesItsPoints) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_g).Await("[Demo] the mission information of mission 30801 of kind 5 arrives", 20000);
  run.Settle(500).Click(kEnterX, kEnterY).Await("[Demo] the defence of mission 30801 starts at stage 1", 20000);
  run.Await("Aldric sets the point copy machine going.", 20000);
  run.Await("[Demo] the point copy machine is in use", 20000);
  run.Await("[Demo] the point copy machine shows marble 7, 120 / 200, Exchange on, Kill 5 on, charges 3 of 11", 20000);
  run.Settle(500).Click(kKillX, kButtonY).Await("[Demo] the box asks: Kill 5 monsters with the accumulated points?",
                                                20000);
  run.Settle(500).Click(kYesX, kYesY)
      .Await("[Demo] the point copy machine shows marble 7, 70 / 200, Exchange on, Kill 0 on, charges 3 of 11", 20000);
  run.Settle(500).Click(kExchangeX, kButtonY)
      .Await("[Demo] the box asks: Exchange the accumulated points for strategic points? 8 charges stay empty.", 20000);
  run.Settle(500).Click(kYesX, kYesY).Await("70 strategic points gained.", 20000);
  run.Await("[Demo] the point copy machine is idle", 20000);
  run.Await("[Demo] the point copy machine shows marble 1, 0 / 0, Exchange off, Kill 0 off, charges 0 of 11", 20000);
  ASSERT_TRUE(run.End());
  // Both requests travel without a body.
  run.ExpectServed(" 13535: body \n");
  run.ExpectServed(" 13533: body \n");
  run.ExpectServed("point copy machine in use by Aldric: 3 charges, 120 of 200 points, 5 kills (13530)");
  run.ExpectServed(" 13535: monster kill by accumulated points: 3 charges, 70 of 200 points, 0 kills (13532)");
  run.ExpectServed(" 13533: accumulated point exchange: 70 strategic points (13531)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
