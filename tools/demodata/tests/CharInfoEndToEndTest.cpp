// The character window, end to end: on a display of its own the client
// walks the player to the slime and strikes it; the slime bites back, and
// each change of the player's hit points refreshes the character window,
// which the map entry opened hidden: no refresh misses the window. The C
// key then shows the window and hides it again.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(CharInfoEndToEndTest, TheBittenPlayersRefreshesFindTheCharacterWindowAndCShowsIt) {
  StepRun run;
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  // From the spawn point to the slime's right, as the fight walks; one
  // strike provokes it, and its bites change the player's hit points.
  run.Walk(kSlimesSide);
  run.StrikeUntil("[QdActor::RefreshHPGaugeBar] Actor:" + player + " Current HP : ");
  // A few more bites, each a change of the player's hit points.
  run.Settle(4000).Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  run.Tap(XK_c).Await("[Demo] the character window closes", kProcessWaitMs);
  ASSERT_TRUE(run.End());
  EXPECT_EQ(run.Output().find("Can't find ID=CharInfo"), std::string::npos) << run.Output();
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
