// The slime's chase, end to end: on a display of its own the client walks
// the player up to the slime's line and stops out of its bite's reach; the
// shock wave strikes it from there, and the slime runs after the player
// through the real client (the server's running action and direction
// update), stops beside it and bites, where the client draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(ChaseEndToEndTest, TheSlimeRunsAfterThePlayerWhoStruckItFromAfar) {
  DisplayRun run;
  const std::string documents = run / "documents";
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  // From the spawn point (120, 80) up past y = 190, then left past x = 60:
  // the slime on (-100, 200) some 150 ahead, within the wave's 250, out of
  // the bite's 75, within the slime's aggro range of 300.
  const bool up = WalkUntil(x, client, output, XK_Up, false, 190.0f, false);
  const bool left = up && WalkUntil(x, client, output, XK_Left, true, 60.0f, true);
  if (left) ReadForFrames(x, client, output, 1500, kWholeFrames);
  const bool firstShot = left && TakeScreenShot(x, client, output, documents, 1);
  // The wave, again after its cool time of 1.5 s, until the slime runs.
  const std::string runs = "Slime(" + slime + ") SkillID: 100000201";
  bool ran = false;
  for (int wave = 0; wave < 5 && firstShot && !ran; ++wave) {
    TapKey(x, XK_a);
    ran = ReadUntilRetry(client, output, runs, 1800);
  }
  const size_t running = output.size();
  const bool stopped = ran && ReadUntil(client, output, "Slime(" + slime + ") SkillID: 100000101", 20000);
  const bool bit = stopped && ReadUntil(client, output, "Slime(" + slime + ") SkillID: 600000101", 20000);
  if (bit) ReadForFrames(x, client, output, 1500, kWholeFrames);
  const bool secondShot = bit && TakeScreenShot(x, client, output, documents, 2);
  const std::string served = run.End();
  ASSERT_TRUE(left) << output;
  ASSERT_TRUE(firstShot) << output;
  ASSERT_TRUE(ran) << output << served;
  ASSERT_TRUE(stopped) << output.substr(running) << served;
  ASSERT_TRUE(bit) << output.substr(running) << served;
  ASSERT_TRUE(secondShot) << output.substr(running);

  // The server ran the slime right (facing and moving right, 0x22) from its
  // place and stopped it within the bite's reach of where the wave came from.
  std::smatch wave, stop;
  ASSERT_TRUE(std::regex_search(served, wave,
                                std::regex("13110: action 101000201 on the monster: [0-9]+ damage, [0-9]+ HP left")))
      << served;
  EXPECT_NE(served.find("the monster runs after the player from (-100, 200, 26) (13112 action 100000201, 13117 codes 34)"),
            std::string::npos)
      << served;
  ASSERT_TRUE(std::regex_search(served, stop, std::regex("the monster stops on \\((-?[0-9]+), 200, 26\\)"))) << served;
  std::smatch from;
  ASSERT_TRUE(std::regex_search(output, from,
                                std::regex("ActionNo : 101000201 [^\\n]* ActionPos:(-?[0-9.]+),(-?[0-9.]+),")))
      << output;
  // The reach on the ground, as the server measures it: within the bite's
  // 75, where the strike's 80 reaches it too, less the last step of its
  // run at the server's tenth-of-a-second pace. A slow frame carries the
  // player's walk well past its mark up the map, so the slime on y = 200
  // stops short of it across.
  const float stopX = std::stof(stop[1]), playerX = std::stof(from[1]), playerY = std::stof(from[2]);
  const float reach = std::hypot(playerX - stopX, playerY - 200.0f);
  EXPECT_GT(stopX, -100.0f) << served;
  EXPECT_LT(stopX, playerX) << served;
  EXPECT_LE(reach, 75.5f) << served;  // the stop is logged in whole units
  EXPECT_GT(reach, 55.0f) << served;

  // The pictures: the slime left of the player before the wave, nearer to
  // it (further right) once it stopped.
  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 2u);
  vtest::PngImage before, after;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], before, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[1], after, error)) << error;
  const PixelBox standing = SlimeBox(before), chased = SlimeBox(after);
  ASSERT_GT(standing.right, standing.left);
  ASSERT_GT(chased.right, chased.left);
  EXPECT_GT(chased.left, standing.left + 40) << "the slime's picture moved towards the player";
}

}  // namespace
}  // namespace demodata
