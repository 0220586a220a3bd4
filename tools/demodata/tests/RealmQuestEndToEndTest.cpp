// The realm quest information, end to end: on a display of its own numpad
// 0 asks for the demo's realm goal (19504: its ID as a text); the server's
// answer (19506) opens the window with the goal's title, description,
// reward and the realm's count of 37 of 100; numpad 0 again closes it.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(RealmQuestEndToEndTest, TheRealmGoalIsAskedForAndShown) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(500).Tap(XK_KP_0).Await("[Demo] the player asks for the realm quest", 20000);
  run.Await("[Demo] the realm quest window opens", 20000);
  run.Await("[Demo] the realm quest window shows The meadow's clearing | Every player of the realm drives slimes off "
            "the meadow. | A day of fair weather for all. | 37 of 100 slimes driven off",
            20000);
  run.Tap(XK_KP_0).Await("[Demo] the realm quest window closes", 20000);
  ASSERT_TRUE(run.End());
  // "DEMO_REALM_GOAL": 15 UTF-16 units.
  run.ExpectSent(19504, {0x0F, 0x00, 0x00, 0x00, 'D', 0, 'E', 0, 'M', 0, 'O', 0, '_', 0, 'R', 0, 'E', 0, 'A', 0,
                         'L', 0, 'M', 0, '_', 0, 'G', 0, 'O', 0, 'A', 0, 'L', 0});
  run.ExpectServed(" 19504: realm quest DEMO_REALM_GOAL: 37 of 100 (19506)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
