// The boss result through the real client on a display of its own: on the
// map R asks for the mission's restart (13410, no body, in the server's
// log), the meadow takes the boss ground's mark, and the server's boss
// result (30100) a second later starts the boss screen with the player as
// its one member, holding the global hot keys. Fifteen seconds on the
// screen takes the map over, the four reward cubes fly out in a row in
// front of the camera and the result form shows; a click on the second
// cube sends its pick (13440), which the server names the player's
// (13441): the picture then shows the chosen gold cube. The server opens
// it (13442), the panels slide in, and the form's exit gives the map back
// and tells the server (30107), whose move brings the player back onto the
// meadow (a second map entry) with the client running on.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "testing/ChildProcess.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The camera's frustum at distance 1 is 0.5142857 to the right and
// 0.3857143 up of the 1024 x 768 window's middle (512, 384). Cube 1 stands
// 30 left of the camera, 240 ahead and 20 up, bobbing up to 5.8 more:
// x = 512 - 30 / 240 / 0.5142857 x 512 = 388, y = 384 - 22.9 / 240 /
// 0.3857143 x 384 = 289 at half its bob. Its half side of 10 covers more
// more than 30 pixels about that point, however it spins and bobs.
constexpr int kCubeX = 388, kCubeY = 289;
// The exit button, 140 x 36 at (442, 640).
constexpr int kExitX = 512, kExitY = 658;

// Every face of the cube shows its texture's one gold whatever the light.
constexpr int kGoldRed = 216, kGoldGreen = 166, kGoldBlue = 38;

TEST(ResultEndToEndTest, ThePickedCubeIsShownAndTheExitLeavesForTheMeadow) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  const size_t entries = CountOf(output, "OnRecvFromSwitch(13011,");
  TapKey(x, XK_r);
  const bool asked = ReadUntil(client, output, "[Demo] the boss result is asked for", 20000);
  // The screen starts, holding the hot keys, before it reads its members.
  const bool shown = asked && ReadUntil(client, output, "[Demo] the global hot keys are held", 20000) &&
                     ReadUntil(client, output, "QdBossComplete::ReadFromPacket 1", 20000);
  // Fifteen seconds, the scene's fade and flight, and the four cubes' drop.
  const bool formed = shown && ReadUntil(client, output, "[Demo] the result form shows", 60000);
  bool picked = false;
  if (formed) {
    ReadFor(client, output, 1000);
    const size_t clicked = output.size();
    ClickAt(x, client, output, kCubeX, kCubeY);
    picked = ReadUntilSince(client, output, clicked, "QdBossComplete::ReadFromPacketSelect", 20000);
  }
  const bool pictured = picked && TakeScreenShot(x, client, output, run.Pictures(), 1);
  const bool opened = pictured && ReadUntil(client, output, "QdBossComplete::ReadFromPacketOpen", 20000);
  bool left = false;
  bool back = false;
  if (opened) {
    // The cube opens, the white flash, the panels and the bonus: the exit
    // shows.
    ReadFor(client, output, 6000);
    const size_t clicked = output.size();
    ClickAt(x, client, output, kExitX, kExitY);
    left = ReadUntilSince(client, output, clicked, "[Demo] the result's exit is pressed", 20000);
    back = left && ReadUntil(client, output, "[Demo] the global hot keys are free", 20000) &&
           ReadUntil(client, output, "OnRecvFromSwitch(13011,", 30000) &&
           CountOf(output, "OnRecvFromSwitch(13011,") == entries + 1;
    if (back) ReadFor(client, output, 2000);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(asked) << after << served;
  ASSERT_TRUE(shown) << after << served;
  ASSERT_TRUE(formed) << after << served;
  ASSERT_TRUE(picked) << after << served;
  EXPECT_NE(after.find("PT_C_M_NFY_SELECTED_BOX 1 \n"), std::string::npos) << after;
  ASSERT_TRUE(pictured) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(left) << after << served;
  ASSERT_TRUE(back) << after << served;
  for (const char* line : {" 13410: body \n", " 13410: mission restart: the boss result in 1000 ms (30100)\n",
                           " 13440: body 01000000\n", " 13440: cube 1 picked (13441); it opens in 3000 ms (13442)\n",
                           " 30107: body \n", " 30107: result closed\n",
                           " 30107: back to w_demo_01 (13010, 13011)\n"}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");

  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(ReadOnlyScreenShot(run.Pictures(), picture, error)) << error;
  for (const auto& [column, row] : {std::pair{kCubeX, kCubeY}, std::pair{kCubeX - 12, kCubeY - 12},
                                     std::pair{kCubeX + 12, kCubeY + 12}}) {
    const uint32_t pixel = picture.At(column, row);
    EXPECT_TRUE(NearColour(pixel, kGoldRed, kGoldGreen, kGoldBlue, 16))
        << column << ", " << row << ": " << std::hex << pixel;
  }
}

}  // namespace
}  // namespace demodata
