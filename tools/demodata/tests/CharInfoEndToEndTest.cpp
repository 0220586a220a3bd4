// The character window, end to end: on a display of its own the client
// walks the player to the slime and strikes it; the slime bites back, and
// each change of the player's hit points refreshes the character window,
// which the map entry opened hidden: no refresh misses the window. The C
// key then shows the window and hides it again.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(CharInfoEndToEndTest, TheBittenPlayersRefreshesFindTheCharacterWindowAndCShowsIt) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  // From the spawn point to the slime's right, as the fight walks; one
  // strike provokes it, and its bites change the player's hit points.
  const bool up = WalkTo(x, client, output, kSlimesSide);
  const std::string playerHP = "[QdActor::RefreshHPGaugeBar] Actor:" + player + " Current HP : ";
  const bool struck = up && StrikeUntil(x, client, output, playerHP);
  // A few more bites, each a change of the player's hit points.
  if (struck) ReadFor(client, output, 4000);
  TapKey(x, XK_c);
  const bool opened = struck && ReadUntil(client, output, "[Demo] the character window opens", kProcessWaitMs);
  TapKey(x, XK_c);
  const bool closed = opened && ReadUntil(client, output, "[Demo] the character window closes", kProcessWaitMs);
  const std::string served = run.End();
  ASSERT_TRUE(up) << output;
  ASSERT_TRUE(struck) << output << served;
  EXPECT_TRUE(opened) << output;
  EXPECT_TRUE(closed) << output;
  EXPECT_EQ(output.find("Can't find ID=CharInfo"), std::string::npos) << output;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
