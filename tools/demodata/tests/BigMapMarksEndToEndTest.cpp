// The big map's marks through the real client on a display of its own: F3
// opens the big map in the middle of the screen with the player's red mark
// on it; closed again, by F3 or by Escape, and after a boss result left,
// no mark stays in the middle of the screen (the small map in the corner
// keeps its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The big map stands in the middle of the 1024 x 768 window, 512 x 384
// from (256, 192); the meadow's red banner stands behind it, 610 to 670
// across and 180 to 275 down, and is left out.
constexpr uint32_t kMapLeft = 256, kMapRight = 768, kMapTop = 192, kMapBottom = 576;
constexpr uint32_t kBannerLeft = 610, kBannerRight = 670, kBannerTop = 180, kBannerBottom = 275;

// The pixels of the middle in the player mark's red (230, 30, 30).
int RedMarkPixels(const vtest::PngImage& picture) {
  int count = 0;
  for (uint32_t y = kMapTop; y < kMapBottom; ++y) {
    for (uint32_t x = kMapLeft; x < kMapRight; ++x) {
      const bool banner = x >= kBannerLeft && x < kBannerRight && y >= kBannerTop && y < kBannerBottom;
      count += !banner && MiniMapMarkRed(picture.At(x, y)) ? 1 : 0;
    }
  }
  return count;
}

TEST(BigMapMarksEndToEndTest, NoMarkStaysInTheMiddleOnceTheBigMapCloses) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(1500).Picture();
  run.Tap(XK_F3).Await("[Demo] the big map opens", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_F3).Await("[Demo] the big map closes", 20000);
  run.Settle(1500).Picture();
  run.Tap(XK_F3).Await("[Demo] the big map opens", 20000);
  run.Settle(1000).Tap(XK_Escape).Await("[Demo] the big map closes", 20000);
  run.Settle(1500).Picture();
  // A boss result, and left.
  run.Tap(XK_r).Await("[Demo] the boss result is asked for", 20000);
  run.Await("[Demo] the global hot keys are held", 30000);
  run.Settle(3000).Tap(XK_r).Await("[Demo] the result is left", 30000);
  run.Await("[Demo] the global hot keys are free", 30000);
  run.Settle(2000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_EQ(RedMarkPixels(pictures[0]), 0) << "before the big map";
  EXPECT_GT(RedMarkPixels(pictures[1]), 50) << "the player's mark on the big map";
  EXPECT_EQ(RedMarkPixels(pictures[2]), 0) << "closed by F3";
  EXPECT_EQ(RedMarkPixels(pictures[3]), 0) << "closed by Escape";
  EXPECT_EQ(RedMarkPixels(pictures[4]), 0) << "after the boss result";
}

}  // namespace
}  // namespace demodata
