// The names over the actors' heads, end to end: on a display of 1920 x
// 1080 the client's first start takes the screen's size, and on the map the
// slime's name "Lv1 Slime" stands over it in its colour, its letters at
// least 10 pixels high from the player's place: a name a person reads. On
// a display of 1280 x 720, whose window shows the 1024 x 768 frame scaled
// down to its 691 rows, the slime's name keeps at least 9 rows of the
// frame, as its size in the world and the slime's width on the picture
// give it, and back on the character selection the name over the character
// is some 18 rows of the frame high, 16 on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The name's letters: light, their green at least 220 and their red 150
// (a monster of the player's level is named in (183, 255, 72), which the
// drawing's light and the picture's JPEG take towards white); the meadow's
// and the hills' green and grey stay far below, and the slime's teal keeps
// its red low.
bool NameLetter(uint32_t pixel) {
  const int red = int((pixel >> 16) & 0xFF), green = int((pixel >> 8) & 0xFF);
  return green >= 220 && red >= 150;
}

// The rows over the slime, up to 120 above it and within 150 of its middle
// column, that hold the name's letters.
std::vector<int> NameRows(const vtest::PngImage& picture, const PixelBox& slime) {
  std::vector<int> rows;
  const int middle = (slime.left + slime.right) / 2;
  for (int y = std::max(0, slime.top - 120); y < slime.top; ++y) {
    int count = 0;
    for (int x = std::max(0, middle - 150); x <= std::min(int(picture.uiWidth) - 1, middle + 150); ++x) {
      count += NameLetter(picture.At(uint32_t(x), uint32_t(y))) ? 1 : 0;
    }
    if (count >= 2) rows.push_back(y);
  }
  return rows;
}

// The rows of light letters (every channel above 180) in the rectangle.
std::vector<int> LightRows(const vtest::PngImage& picture, int left, int top, int right, int bottom) {
  std::vector<int> rows;
  for (int y = top; y < bottom; ++y) {
    if (LightPixels(picture, uint32_t(left), uint32_t(y), uint32_t(right - left), 1) >= 2) rows.push_back(y);
  }
  return rows;
}

// A name's tallest letters ("A", "l", "d", "1", "S") rise 0.76 of the
// name font's 40 pixels, 30.4, over the line they stand on; at a fifth of
// a unit a pixel they stand 6.08 units high in the world.
constexpr float kNameLetterUnits = 0.76f * 40.0f * 0.2f;
// The character list's Characters button on the character window at (20,
// 130), 12 x 196 into it, 90 x 22.
constexpr int kBackToListX = 20 + 12 + 45, kBackToListY = 130 + 196 + 11;

TEST(NamePlateEndToEndTest, OnALowScreenTheNamesOnTheMapAndOnTheSelectionStageAreTallEnoughToRead) {
  StepRun run({1280, 720}, kFirstStart, 1024, 768);
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Picture();
  run.Tap(XK_c).Await("[Demo] the character window opens", 20000);
  const size_t back = run.Mark();
  run.Click(kBackToListX, kBackToListY).Await("[Demo] the player goes back to the character selection", 20000);
  run.AwaitSince(back, "[Demo] the character list shows", 60000);
  run.Settle(1500).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  // The slime, 50 units wide, stands about as far as its name: the name's
  // letters are 6.08 / 50 of its width on the picture (about 87 columns:
  // 10.6 rows), give or take the sway of its box and the picture's blur.
  const PixelBox slime = SlimeBox(pictures[0]);
  ASSERT_GT(slime.right, slime.left) << "the slime is on the picture";
  const std::vector<int> rows = NameRows(pictures[0], slime);
  ASSERT_FALSE(rows.empty()) << "no name over the slime at " << slime.left << ".." << slime.right << ", " << slime.top;
  const int tall = rows.back() - rows.front() + 1;
  EXPECT_NEAR(float(tall), kNameLetterUnits / 50.0f * float(slime.right - slime.left + 1), 2.5f)
      << "from row " << rows.front() << " to " << rows.back() << " over " << slime.left << ".." << slime.right;
  EXPECT_GE(tall, 9);
  // The stage's camera at (0, -230, 120) looks at (0, 110, 70); the first
  // place, (-57, 110), where the character stands, lies 336 units ahead
  // and its name, over the head, 339: the frustum, 0.3857143 up at a
  // distance of 1, shows 384 / 0.3857143 = 995.6 rows of the 768 a unit at
  // distance 1, so the name stands 6.08 x 995.6 / 339 = 17.9 rows high
  // (16.1 of the window's 691), left of the character list (from column
  // (1024 - 300) x 0.6 = 434), its middle at column 512 - 57 / 336 x 995.6
  // = 343, above the head's top near row 384 - 68 = 316.
  const std::vector<int> stage = LightRows(pictures[1], 253, 160, 433, 316);
  ASSERT_FALSE(stage.empty()) << "no name over the character";
  EXPECT_NEAR(float(stage.back() - stage.front() + 1), 17.9f, 2.5f) << "from row " << stage.front() << " to "
                                                                  << stage.back();
}

TEST(NamePlateEndToEndTest, TheSlimesNameIsTallEnoughToReadOnAWideScreen) {
  StepRun run({1920, 1080}, kFirstStart, 1920, 1080);
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  const PixelBox slime = SlimeBox(pictures[0]);
  ASSERT_GT(slime.right, slime.left) << "the slime is on the picture";
  const std::vector<int> rows = NameRows(pictures[0], slime);
  ASSERT_FALSE(rows.empty()) << "no name over the slime at " << slime.left << ".." << slime.right << ", " << slime.top;
  EXPECT_GE(rows.back() - rows.front() + 1, 10) << "the name's letters from row " << rows.front() << " to "
                                               << rows.back();
  // One line of letters, not a block: the name is no taller than 40 rows.
  EXPECT_LE(rows.back() - rows.front() + 1, 40);
}

}  // namespace
}  // namespace demodata
