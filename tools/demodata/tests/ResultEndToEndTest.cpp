// The boss result through the real client on a display of its own: on the
// map R asks for the mission's restart (13410, no body, in the server's
// log), the meadow takes the boss ground's mark, and the server's boss
// result (30100) a second later starts the boss screen with the player and
// the companion Brenna as its members, holding the global hot keys. Fifteen seconds on the
// screen takes the map over, the four reward cubes fly out in a row in
// front of the camera and the result form shows; a click on the second
// cube sends its pick (13440), which the server names the player's
// (13441), and Brenna picks the third (13441): the picture then shows the
// chosen gold cube. The server opens
// it (13442), the panels slide in, the other members' panel shows Brenna's
// level and experience, and the form's exit gives the map back
// and tells the server (30107), whose move brings the player back onto the
// meadow (a second map entry) with the client running on.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The camera's frustum at distance 1 is 0.5142857 to the right and
// 0.3857143 up of the 1024 x 768 window's middle (512, 384). Cube 1 stands
// 30 left of the camera, 240 ahead and 20 up, bobbing up to 5.8 more:
// x = 512 - 30 / 240 / 0.5142857 x 512 = 388, y = 384 - 22.9 / 240 /
// 0.3857143 x 384 = 289 at half its bob. Its half side of 10 covers more
// more than 30 pixels about that point, however it spins and bobs.
constexpr int kCubeX = 388, kCubeY = 289;
// Brenna's block of the other members' panel, 300 x 90 at (724, 210),
// right of its numbers.
constexpr int kOtherX = 1018, kOtherY = 290;
// The exit button, 140 x 36 at (442, 665) in its panel, 200 x 56 at (412,
// (768 - 56) x 0.92 = 655).
constexpr int kExitX = 512, kExitY = 683;

// Every face of the cube shows its texture's one gold whatever the light.
constexpr int kGoldRed = 216, kGoldGreen = 166, kGoldBlue = 38;

TEST(ResultEndToEndTest, ThePickedCubeIsShownAndTheExitLeavesForTheMeadow) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  const size_t entries = CountOf(run.Output(), "OnRecvFromSwitch(13011,");
  run.Tap(XK_r).Await("[Demo] the boss result is asked for", 20000);
  // The screen starts, holding the hot keys, before it reads its members.
  run.Await("[Demo] the global hot keys are held", 20000);
  run.Await("QdBossComplete::ReadFromPacket 2", 20000);
  // Fifteen seconds, the scene's fade and flight, and the four cubes' drop.
  run.Await("[Demo] the result form shows", 60000);
  run.Settle(1000);
  const size_t picking = run.Mark();
  run.Click(kCubeX, kCubeY).AwaitSince(picking, "QdBossComplete::ReadFromPacketSelect", 20000);
  // The cube opens while the picture may still be read from the output.
  const size_t picked = run.Mark();
  run.Picture();
  run.AwaitSince(picked, "QdBossComplete::ReadFromPacketOpen", 20000);
  // The cube opens, the white flash, the panels and the bonus: the exit
  // shows.
  run.AwaitSince(picked, "[Demo] the result's exit shows", 60000);
  run.Settle(500);
  run.Require(CountOf(run.Output(), "QdBossComplete::ReadFromPacketSelect") == 2, "not two picks read");
  run.Click(kOtherX, kOtherY).Await("[Demo] other member: Lv. 12 Brenna | 300 | 120", 20000);
  const size_t leaving = run.Mark();
  run.Click(kExitX, kExitY).AwaitSince(leaving, "[Demo] the result's exit is pressed", 20000);
  run.Await("[Demo] the global hot keys are free", 20000);
  run.Await("OnRecvFromSwitch(13011,", 30000);
  run.Require(CountOf(run.Output(), "OnRecvFromSwitch(13011,") == entries + 1, "not one more entry into the map");
  run.Settle(2000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("PT_C_M_NFY_SELECTED_BOX 1 \n");
  for (const char* line : {" 13410: body \n", " 13410: mission restart: the boss result in 1000 ms (30100)\n",
                           " 13440: body 01000000\n",
                           " 13440: cube 1 picked (13441), Brenna picks cube 2 (13441); it opens in 3000 ms (13442)\n",
                           " 30107: body \n", " 30107: result closed\n",
                           " 30107: back to w_demo_01 (13010, 13011)\n"}) {
    run.ExpectServed(line);
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(ReadOnlyScreenShot(run.Run().Pictures(), picture, error)) << error;
  for (const auto& [column, row] : {std::pair{kCubeX, kCubeY}, std::pair{kCubeX - 12, kCubeY - 12},
                                     std::pair{kCubeX + 12, kCubeY + 12}}) {
    const uint32_t pixel = picture.At(column, row);
    EXPECT_TRUE(NearColour(pixel, kGoldRed, kGoldGreen, kGoldBlue, 16))
        << column << ", " << row << ": " << std::hex << pixel;
  }
}

}  // namespace
}  // namespace demodata
