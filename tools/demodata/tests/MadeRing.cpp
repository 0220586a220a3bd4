#include <gtest/gtest.h>

#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/MadeRing.h"
// Last: the X11 headers' macros would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {

namespace {

// The result window at (380, 120) of the 1024 x 768 window, the made
// item's picture at (14, 30) in it, 40 x 40.
constexpr int kIconX = 380 + 14, kIconY = 120 + 30;

}  // namespace

void ExpectTheRingMade(StepRun& run) {
  // The starting bag's two copper ores go into the ring.
  run.ExpectServed(" 14501: item making takes 2 of item 30501 from (3, 17)");
  run.ExpectServed(" 14501: item making makes item 30502 at (3, 15) (14503, 12348)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_FALSE(pictures.empty());
  const vtest::PngImage& picture = pictures.back();
  // The ring's icon is the slime jelly's (its resource): a teal drop
  // (40, 170, 160) with a light glint (200, 250, 240) at (14, 14) to
  // (18, 18) of the icon, on a clear ground. The glint is four pixels
  // wide: the JPEG's colour planes smear it more.
  const struct {
    int column, row, red, green, blue, levels;
  } kIcon[] = {{kIconX + 20, kIconY + 24, 40, 170, 160, 8}, {kIconX + 12, kIconY + 22, 40, 170, 160, 8},
               {kIconX + 16, kIconY + 16, 200, 250, 240, 16}};
  for (const auto& point : kIcon) {
    const uint32_t pixel = picture.At(point.column, point.row);
    EXPECT_TRUE(NearColour(pixel, point.red, point.green, point.blue, point.levels))
        << point.column << ", " << point.row << ": " << std::hex << pixel;
  }
}

}  // namespace demodata
