// The world map through the real client on a display of its own: on the
// map M opens the world map window on the demo's world: the sea, the demo
// map's island with its name and the arrow over it (the player is on that
// map) and the world's text. With the mouse on the island its lighter
// picture shows; M closes the window again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the world map window in the middle, 600 x 400
// from (212, 184), its pictures counted from there. The island (160 x 100,
// its shore 6 wide) at (220, 170): (432, 354) on the window. The arrow
// (16 x 32) stands over the island's middle (300, 220), from 292 across
// and from 188 down, bobbing up to 20 lower: rows 208 to 219 always hold
// it, (511, 401) on the window. The world's text at (20, 12) of the window;
// the island's name from its middle across and 10 above its foot down.
constexpr int kSeaX = 252, kSeaY = 484;
constexpr int kIslandX = 450, kIslandY = 370;
constexpr int kArrowX = 511, kArrowY = 401;
constexpr uint32_t kTextX = 232, kTextY = 196, kTextW = 200, kTextH = 20;
constexpr uint32_t kNameX = 512, kNameY = 444, kNameW = 60, kNameH = 16;
// Where the mouse rests: on the sea, then on the island, both away from
// the pixels looked at.
constexpr int kOnSeaX = 240, kOnSeaY = 560, kOnIslandX = 560, kOnIslandY = 430;

struct Expected {
  int column, row, red, green, blue;
};

void ExpectPixels(const std::string& shot, const std::vector<Expected>& points) {
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shot, picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  for (const Expected& point : points) {
    const uint32_t pixel = picture.At(point.column, point.row);
    EXPECT_TRUE(NearColour(pixel, point.red, point.green, point.blue))
        << shot << " " << point.column << ", " << point.row << ": " << std::hex << pixel;
  }
  EXPECT_GT(LightPixels(picture, kTextX, kTextY, kTextW, kTextH), 20) << shot << ": the world's text";
  EXPECT_GT(LightPixels(picture, kNameX, kNameY, kNameW, kNameH), 10) << shot << ": the island's name";
}

TEST(WorldMapEndToEndTest, TheWorldMapShowsThePlayersIslandAndLightsItUnderTheMouse) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_m).Await("[Demo] the world map opens", 20000);
  run.Point(kOnSeaX, kOnSeaY).Picture();
  // The lighter picture fades in over a few frames.
  run.Point(kOnIslandX, kOnIslandY).Settle(1000).Picture();
  run.Tap(XK_m).Await("[Demo] the world map closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  const std::vector<std::string> shots = ScreenShots(run.Run().Pictures());
  ASSERT_EQ(shots.size(), 2u);
  // The sea (40, 90, 160), the island's meadow (78, 140, 62), the arrow's
  // red (230, 40, 40); under the mouse the island's lighter (150, 205, 110).
  ExpectPixels(shots[0], {{kSeaX, kSeaY, 40, 90, 160}, {kIslandX, kIslandY, 78, 140, 62}, {kArrowX, kArrowY, 230, 40, 40}});
  ExpectPixels(shots[1], {{kSeaX, kSeaY, 40, 90, 160}, {kIslandX, kIslandY, 150, 205, 110}, {kArrowX, kArrowY, 230, 40, 40}});
}

}  // namespace
}  // namespace demodata
