// The thrown dagger, end to end: on a display of its own the player walks
// into the slime's line, turns to it and presses numpad +; the dagger flies from
// his hand, meets the slime, the client reports the hit (80), the test
// server strikes the slime and answers (81), and the client's record of
// the slime's hit points falls by the answer, through the real keys,
// skill scripts, projectile and packets, with no error line on the way.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
#include "tools/demodata/tests/SlimePickUp.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(ThrownDaggerEndToEndTest, TheDaggerKeyStrikesTheSlimeFromAfar) {
  DisplayRun run;
  KeepTheSlimeStill(run.Folder());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  // From the spawn point (120, 80) up to the slime's line (-100, 200), then
  // left toward it, which turns the player to it: the dagger flies along
  // his looking direction, and the slime stands within its 300 units.
  const bool up = WalkUntil(x, client, output, XK_Up, false, 190.0f, false);
  const bool beside = up && WalkUntil(x, client, output, XK_Left, true, 60.0f, true);
  // A slow frame may lose a tap: the key is pressed again while no hit was
  // reported, each press after the skill's cool time of 1.2 s.
  const std::string report = "[QdProjectileMan::BroadCast_PAction] CasterGUID:" + player + " ActionID:101000401 ";
  const std::string slimeHP = "[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : ";
  const size_t beforeThrow = output.size();
  bool reported = false;
  for (int press = 0; press < 5 && beside && !reported; ++press) {
    TapKey(x, XK_KP_Add);
    ReadForFrames(x, client, output, 2000);
    reported = output.find(report) != std::string::npos;
  }
  const bool shown = reported && ReadUntilSince(client, output, beforeThrow, slimeHP, 20000);
  ReadFor(client, output, 1000);
  const std::string all = run.End();
  ASSERT_TRUE(beside) << output;
  ASSERT_TRUE(reported) << output;
  EXPECT_NE(output.find("[QdProjectileMan::BroadCast_PAction] TargetGUID : " + slime), std::string::npos) << output;
  ASSERT_TRUE(shown) << output;

  // The server struck the slime on the report and answered it; the client
  // took the answer's hit points.
  std::smatch struck;
  static const std::regex hitLine(" 80: projectile [0-9]+ of action 101000401 on the monster: [0-9]+ damage, ([0-9]+) HP left");
  ASSERT_TRUE(std::regex_search(all, struck, hitLine)) << all;
  EXPECT_LT(std::stoi(struck[1]), 300) << all;
  EXPECT_NE(all.find(" 80: projectile 0 of action 101000401: 81 sent"), std::string::npos) << all;
  EXPECT_NE(output.find(slimeHP + struck[1].str() + "\n"), std::string::npos) << output;
  EXPECT_NE(output.find("OnRecvFromSwitch(81"), std::string::npos) << output;
  EXPECT_EQ(all.find("not taken"), std::string::npos) << all;
  EXPECT_EQ(output.find("(not a function)"), std::string::npos) << output;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
