// The mission result's reward roulette through the real client on a
// display of its own: after a boss result left by its exit (30107), R on
// the meadow asks for the mission's restart again, and the server answers
// with the full mission result (13411) with the player as its one member
// and the gold coin pouch (30601) as the reward. The screen counts the
// player's block up, gives way to the bonus panel and turns the reward
// roulette, its candidates the bag group's items (the constellation's
// reward board), until it stops on the pouch; the exit gives the map back and the
// next map move brings the player back onto the meadow.
#include <gtest/gtest.h>

#include <string>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/ResultWalk.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The mission result's exit, 140 x 36 at (566, 673) in its reward panel,
// 420 x 124 at (302, (768 - 124) x 0.95 = 611).
constexpr int kExitX = 636, kExitY = 691;
// The roulette's window stands at (318, 645) in the panel (16, 34 in), 40 x
// 40, its icon drawn at twice that size from its corner. The pouch's icon
// (the slime jelly's look) is a teal drop over cells 10-29 across and
// 14-31 down with a light spot about cell (12, 15): (355, 688), 37 and 43
// from the corner, is its cell (18, 21), teal in the drop's middle.
constexpr int kIconX = 355, kIconY = 688;
constexpr int kTealRed = 40, kTealGreen = 170, kTealBlue = 160;

TEST(MissionRouletteEndToEndTest, TheRouletteStopsOnTheWonItem) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  LeaveBossResult(run);

  run.Tap(XK_r).Await("[Demo] the mission result is asked for", 20000);
  run.Await("QdMissionComplete::ReadFromPacket 1", 20000);
  run.Await("[Demo] the mission result shows", 20000);
  run.Await("[Demo] the mission's bonus panel shows", 90000);
  run.Await("ItemNo : 30601", 30000);
  // The roulette stops 9.2 s after it began; the bonus display then ends.
  run.Await("SendPacket(13464)", 30000);
  run.Settle(1000);
  run.Picture();
  const size_t ending = run.Mark();
  run.Click(kExitX, kExitY).AwaitSince(ending, "[Demo] the mission result's exit is pressed", 20000);
  run.AwaitSince(ending, "OnRecvFromSwitch(13011,", 60000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  for (const char* line : {" 30107: result closed\n", " 13410: mission restart: the mission result (13411)\n",
                           " 8244: back to w_demo_01 (13010, 13011)\n"}) {
    run.ExpectServed(line);
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  run.ExpectServed(" 13464: the mission result's bonus display ended\n");

  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(ReadOnlyScreenShot(run.Run().Pictures(), picture, error)) << error;
  const uint32_t pixel = picture.At(kIconX, kIconY);
  EXPECT_TRUE(NearColour(pixel, kTealRed, kTealGreen, kTealBlue, 16)) << std::hex << pixel;
}

}  // namespace
}  // namespace demodata
