// The names over the actors' heads, end to end: on a display of 1920 x
// 1080 the client's first start takes the screen's size, and on the map the
// slime's name "Lv1 Slime" stands over it in its colour, its letters at
// least 10 pixels high from the player's place: a name a person reads.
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
