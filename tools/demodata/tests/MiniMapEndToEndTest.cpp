// The minimap through the real client: on a display of its own the client
// enters the demo map, the map opens its minimap in the top right corner,
// and once a frame has drawn it the picture shows the player's mark in the
// minimap's middle, where the map's minimap camera, straight above the
// arrivals' place, sees the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The minimap's form stands at (832, 8), 192 x 144. The player arrives on
// the spawn point (120, 80) under the minimap camera (120, 80, 3000): the
// view point (0.5, 0.5), the centre of the map at zoom 0.5, so the mark's
// middle is (832 + 96, 8 + 72) = (928, 80) and its 16 x 16 span (920, 72)
// to (935, 87); inside its white frame of 2, (922, 74) to (933, 85) is
// red. A box of 8 x 8 in its middle holds whatever blur the compressed
// picture gives the frame's edge.
constexpr PixelBox kMarkMiddle{924, 76, 931, 83};
// Above and left of the mark, (900, 30) shows the texel (109, 94) of the
// 256 x 256 map picture, whose middle half (64 to 192 across, 80 to 176
// down at the minimap's 0.75 aspect) fills the minimap: the meadow.
constexpr uint32_t kMeadowX = 900, kMeadowY = 30;

TEST(MiniMapEndToEndTest, ThePlayersMarkStandsInTheMiddleOfTheMiniMap) {
  DisplayRun run;
  const std::string documents = run / "documents";
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(ReadUntil(client, output, "[Demo] the minimap is drawn", kProcessWaitMs)) << output;
  const bool shot = TakeScreenShot(x, client, output, documents, 1);
  run.End();
  ASSERT_TRUE(shot) << output;
  ExpectNoTrouble(output, run / "bin/Log");

  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 1u);
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  for (int y = kMarkMiddle.top; y <= kMarkMiddle.bottom; ++y) {
    for (int x = kMarkMiddle.left; x <= kMarkMiddle.right; ++x) {
      const uint32_t pixel = picture.At(uint32_t(x), uint32_t(y));
      EXPECT_TRUE(MiniMapMarkRed(pixel)) << x << ", " << y << ": " << std::hex << pixel;
    }
  }
  EXPECT_TRUE(MeadowGreen(picture.At(kMeadowX, kMeadowY))) << std::hex << picture.At(kMeadowX, kMeadowY);
  EXPECT_NE(output.find("Application has no object leaks."), std::string::npos);
}

}  // namespace
}  // namespace demodata
