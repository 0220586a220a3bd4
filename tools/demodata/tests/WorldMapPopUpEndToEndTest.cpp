// The world map's pop-up through the real client on a display of its own:
// on the map M opens the world map, a click on the demo map's island opens
// its pop-up on the field page: the island's picture centred on the page's
// picture place, the map's name and where it lies, and the slime of the
// map's own monster bag in the field monsters' row and on the first of the
// mission cards, the others saying the map holds no mission. M closes the pop-up, a
// second click opens it again alike; M closes it, then the world map.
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

// Of the 1024 x 768 window: the field page's picture form 950 x 668 from
// (37, 50), the picture (160 x 100, its shore 6 wide) centred on (223, 143)
// of it, all one pixel up and left (the pop-up, as large as the screen,
// stands at (-1, -1)): from (179, 142) to (338, 241). Its middle lies on
// the world map's sea (the world map window 600 x 400 from (212, 184)),
// its left shore beside the window.
constexpr int kMiddleX = 259, kMiddleY = 192;
// The shores are checked as the mean of a 4 x 4 square inside the strip,
// a pixel from its edges: a single pixel of a 6-wide strip takes the sea's
// blue from the JPEG's ringing, more or less from run to run.
constexpr int kLeftShoreX = 180, kLeftShoreY = 190;
constexpr int kLeftMeadowX = 187, kLeftMeadowY = 192;
constexpr int kCornerShoreX = 334, kCornerShoreY = 237;
constexpr int kCornerMeadowX = 330, kCornerMeadowY = 233;
// The page's texts from (232, 260), one line each, over the world map's sea.
constexpr uint32_t kNameX = 232, kNameY = 260, kTextW = 200, kTextH = 24;
constexpr uint32_t kPlaceX = 232, kPlaceY = 284;
// The field monsters' row from (106, 377) of the page: the map's own bag's
// slime first, its 40 x 40 icon.
constexpr int kMonsterIconX = 37 + 106, kMonsterIconY = 50 + 377;
// The page's four mission pictures, 103 x 123 from (425 + 107 i, 122) of
// the page, from (462, 172) on the window: the map holds no mission, so
// the first shows the meadow's slime, its green body 41 x 34 from (31, 40)
// of the card (its middle (513, 229)), and the other three say "NO
// MISSION" in light letters on the card's rows 50 to 74 (222 to 246).
constexpr int kSlimeCardX = 513, kSlimeCardY = 229;
constexpr int kCardLefts[] = {569, 676, 783}, kCardTextTop = 222;
// The island on the world map, away from its arrow; where the mouse rests
// on the sea before.
constexpr int kIslandX = 560, kIslandY = 430;
constexpr int kOnSeaX = 240, kOnSeaY = 560;

constexpr const char* kShown =
    "[Demo] the world map pop-up shows the field page of Meadow, In the middle of the sea, with its picture";

constexpr int kSea[] = {40, 90, 160}, kMeadow[] = {78, 140, 62}, kShore[] = {210, 195, 140};

vtest::PngImage Shot(const std::string& file) {
  vtest::PngImage picture;
  std::string error;
  EXPECT_TRUE(vtest::ReadJpeg(file, picture, error)) << error;
  return picture;
}

void ExpectColour(const vtest::PngImage& picture, int column, int row, const int (&colour)[3],
                  const std::string& what) {
  const uint32_t pixel = picture.At(column, row);
  EXPECT_TRUE(NearColour(pixel, colour[0], colour[1], colour[2]))
      << what << " at " << column << ", " << row << ": " << std::hex << pixel;
}

void ExpectMeanColour(const vtest::PngImage& picture, int left, int top, const int (&colour)[3],
                      const std::string& what) {
  int sum[3] = {0, 0, 0};
  for (int y = top; y < top + 4; ++y) {
    for (int x = left; x < left + 4; ++x) {
      const uint32_t pixel = picture.At(x, y);
      for (int c = 0; c < 3; ++c) sum[c] += static_cast<int>((pixel >> (16 - 8 * c)) & 0xFF);
    }
  }
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(sum[c] / 16, colour[c], 8) << what << " from " << left << ", " << top << ", channel " << c;
  }
}

TEST(WorldMapPopUpEndToEndTest, AClickOnTheIslandShowsItsMapsFieldPage) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_m).Await("[Demo] the world map opens", 20000);
  run.Point(kOnSeaX, kOnSeaY).Picture();
  run.Click(kIslandX, kIslandY).Await(kShown, 20000);
  run.Point(kOnSeaX, kOnSeaY).Settle(500).Picture();
  run.Tap(XK_m).Await("[Demo] the world map pop-up closes", 20000);
  // Closing released the page's controls: the next opening makes them anew.
  const size_t closed = run.Mark();
  run.Click(kIslandX, kIslandY);
  run.AwaitSince(closed, kShown, 20000);
  run.Point(kOnSeaX, kOnSeaY).Settle(500).Picture();
  run.Tap(XK_m).Await("[Demo] the world map pop-up closes", 20000);
  run.Tap(XK_m).Await("[Demo] the world map closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectNotShown("(not a function)");
  run.ExpectNotShown("Can't find ID");
  run.ExpectNoTrouble();

  const std::vector<std::string> shots = ScreenShots(run.Run().Pictures());
  ASSERT_EQ(shots.size(), 3u);
  const vtest::PngImage before = Shot(shots[0]);
  ASSERT_EQ(before.uiWidth, 1024u);
  ExpectColour(before, kMiddleX, kMiddleY, kSea, "the world map's sea before the pop-up");
  EXPECT_EQ(LightPixels(before, kNameX, kNameY, kTextW, kTextH), 0) << "no name before the pop-up";

  for (size_t opening = 1; opening < shots.size(); ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    const vtest::PngImage after = Shot(shots[opening]);
    ASSERT_EQ(after.uiWidth, 1024u);
    ExpectColour(after, kMiddleX, kMiddleY, kMeadow, "the picture's middle");
    ExpectMeanColour(after, kLeftShoreX, kLeftShoreY, kShore, "the picture's left shore");
    ExpectColour(after, kLeftMeadowX, kLeftMeadowY, kMeadow, "the meadow inside the left shore");
    ExpectMeanColour(after, kCornerShoreX, kCornerShoreY, kShore, "the picture's lower right shore");
    ExpectColour(after, kCornerMeadowX, kCornerMeadowY, kMeadow, "the meadow inside the lower right shore");
    EXPECT_GT(LightPixels(after, kNameX, kNameY, kTextW, kTextH), 10) << "the map's name";
    EXPECT_GT(LightPixels(after, kPlaceX, kPlaceY, kTextW, kTextH), 10) << "where the map lies";
    int slimeGreen = 0;
    for (int y = kMonsterIconY; y < kMonsterIconY + 40; ++y) {
      for (int x = kMonsterIconX; x < kMonsterIconX + 40; ++x) slimeGreen += NearColour(after.At(x, y), 60, 170, 70);
    }
    EXPECT_GT(slimeGreen, 20) << "the slime's icon in the field monsters' row";
    EXPECT_TRUE(NearColour(after.At(kSlimeCardX, kSlimeCardY), 60, 170, 70))
        << "the slime on the first mission card " << std::hex << after.At(kSlimeCardX, kSlimeCardY);
    for (const int left : kCardLefts) {
      int letters = 0;
      for (int y = kCardTextTop; y < kCardTextTop + 24; ++y) {
        for (int x = left + 6; x < left + 97; ++x) letters += ((after.At(x, y) >> 16) & 0xFF) > 130 ? 1 : 0;
      }
      EXPECT_GT(letters, 20) << "the words of the card at " << left;
    }
  }
}

}  // namespace
}  // namespace demodata
