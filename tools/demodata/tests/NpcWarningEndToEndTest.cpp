// The guide's warning, end to end: on a display of its own the character
// walks west until the guide stands beside him on screen, a click on the
// guide opens his talk, and Warning in its menu ends the talk and opens the
// warning window with his WARNING line; Close closes it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the guide's chest once the character stands
// west of x -480 and south of y -250, above the chat lines, where the
// walk's end puts it; the talk menu's fourth button, 120 x
// 36 at (24 + 390, 192) in the talk panel at (112, 500); the warning
// window, 340 x 150 in the screen's middle at (342, 247), its Close 100 x
// 36 at (120, 104).
const std::initializer_list<StepRun::Place> kGuide = {{335, 375}, {300, 375}, {370, 375}, {265, 375}, {405, 375}};
constexpr int kWarningX = 112 + 24 + 390 + 60, kWarningY = 500 + 192 + 18;
constexpr int kCloseX = 342 + 120 + 50, kCloseY = 247 + 104 + 18;

TEST(NpcWarningEndToEndTest, TheGuidesMenuShowsHisWarningInItsWindow) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.WalkPast(XK_Left, true, -480.0f, true);
  run.WalkPast(XK_Down, false, -250.0f, true);
  run.Settle(1000).ClickUntil(kGuide, "[Demo] the NPC's talk menu offers", 5000);
  run.Await("[Demo] the talk's page is shown", 20000);
  run.Click(kWarningX, kWarningY).Await("[Demo] the player picks WARNING in the NPC's talk menu", 20000);
  run.Await("[Demo] the warning window opens", 20000);
  run.Await("[Demo] the warning window says: Stay on the road: the slimes bite those who stray.", 20000);
  run.Settle(500).Click(kCloseX, kCloseY).Await("[Demo] the warning window closes", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());
  // The talk ended before the window opened.
  const std::string& after = run.After();
  const size_t ended = after.find("[Demo] the NPC's talk ends");
  ASSERT_NE(ended, std::string::npos) << after;
  EXPECT_LT(ended, after.find("[Demo] the warning window opens")) << after;
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
