// The defence mission through the real client on a display of its own: G
// asks for the mission's information (13434), whose answer opens the entry
// window with the level bands of the mission's two slots; Enter asks to enter (13436), the defence starts on the meadow
// with the team's 100 points in the centre window; the player walks down
// and right into the install point "Guardian_00", whose guardian window
// opens; Install asks in the yes/no box, and its "yes" sends the install
// (13497) for "Guardian_00": the server's guardian list puts the
// guardian's panel into the centre window and its points go down to 70.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The middles of the entry window's Enter, the guardian window's Install
// and the yes/no box's "yes" (xml/UI/Mission.xml).
constexpr int kEnterX = 530, kEnterY = 238;
constexpr int kInstallX = 530, kInstallY = 418;
constexpr int kYesX = 432, kYesY = 430;
// Inside "Guardian_00", 100 wide round (300, -150): below its upper edge,
// past its left one.
constexpr float kInsideY = -110.0f;
constexpr float kInsideX = 260.0f;

TEST(MissionEndToEndTest, AGuardianInstalledAtItsPointLowersTheDefencePoints) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_g).Await("[Demo] the mission window opens for mission 30801 of kind 5", 20000);
  // The mission's table row gives the window its level bands.
  run.Await("[Demo] level slot 0: Levels 1 to 20 on Meadow", 20000);
  run.Await("[Demo] level slot 1: Every level on Meadow", 20000);
  run.Settle(500).Click(kEnterX, kEnterY).Await("[Demo] the defence of mission 30801 starts at stage 1", 20000);
  run.Await("[Demo] the defence window shows 100 points", 20000);
  const size_t beforeTheWalk = run.Mark();
  if (run.Passed()) {
    DisplayRun& display = run.Run();
    run.Require(WalkUntil(display.Keys(), display.Client(), display.Output(), XK_Down, false, kInsideY, true) &&
                    WalkUntil(display.Keys(), display.Client(), display.Output(), XK_Right, true, kInsideX, false),
                "the walk never reached the guardian's point");
  }
  // The window opens during the walk's last step or just after it.
  run.AwaitSince(beforeTheWalk, "[Demo] the guardian window opens at Guardian_00", 10000);
  run.Settle(500).Click(kInstallX, kInstallY)
      .Await("[Demo] the install is asked: Install the stone guardian for 30 points?", 20000);
  run.Settle(500);
  const size_t beforeTheYes = run.Mark();
  // The panel (13498) and the points (13495) may show in one tick or two.
  run.Click(kYesX, kYesY).AwaitSince(beforeTheYes, "[Demo] the guardian panel shows Guardian_00: stone guardian", 20000);
  run.AwaitSince(beforeTheYes, "[Demo] the defence window shows 70 points", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  for (const char* line : {" 13434: mission information: mission 30801, a defence (13435)\n",
                           " 13436: mission 30801 entered on the demo map: stage 1, 100 points (13470, 13495)\n",
                           " 13497: guardian 30802 at Guardian_00 installed: points 100 -> 70 (13498, 13495)\n"}) {
    run.ExpectServed(line);
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
