// The effect-time list, end to end: the festival's blessing (Insert at the
// guide, then Receive) asks to be listed, so the world puts an item for it
// into the list at (600, 610) of the 1024 x 768 window (over the meadow), named after its skill
// row and with its bar counting down the blessing's minute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the guide's window at (360, 200), Receive
// 140 x 36 at (80, 104) in it.
constexpr int kEffectTimeReceiveX = 360 + 80 + 70, kEffectTimeReceiveY = 200 + 104 + 18;
// The list's first item: its bar's image (the load bar, 120 x 12, green
// 80, 180, 90) drawn from the item's corner as wide as the time left is of
// the duration, the text 126 to the right of the corner.
constexpr uint32_t kItemX = 600, kItemY = 610, kBarImageW = 120, kBarImageH = 12, kTextX = kItemX + 126;

// The bar's green pixels on its middle row, counted from two pixels into
// the item (a JPEG blurs the edge).
uint32_t BarGreenRun(const vtest::PngImage& picture) {
  uint32_t uiRun = 0;
  while (uiRun < 200 && NearColour(picture.At(kItemX + 2 + uiRun, kItemY + kBarImageH / 2), 80, 180, 90, 16)) {
    ++uiRun;
  }
  return uiRun;
}

TEST(EffectTimeEndToEndTest, TheBlessingCountsDownInTheEffectTimeList) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(500).Tap(XK_Insert).Await("[Demo] the festival's blessing window opens", 20000);
  run.Settle(500).Picture();
  run.Click(kEffectTimeReceiveX, kEffectTimeReceiveY).Await("OnRecvFromSwitch(13100,", 20000);
  run.Await("[Demo] the effect-time list shows Festival's blessing, its bar of 60000 ms", 20000);
  // A second and more after the blessing came: under 59 of its 60 seconds
  // are left, and far more than 30 while the run lasts.
  run.Settle(1500).Picture();
  run.Tap(XK_Insert).Await("[Demo] the festival's blessing window closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(BarGreenRun(pictures[0]), 0u) << "no list before the blessing";
  EXPECT_EQ(LightPixels(pictures[0], kTextX, kItemY, 150, 18), 0) << "no name before the blessing";
  // The time left r, 30000 < r < 59000 ms, of 60000: the bar's image
  // 120 * r / 60000 wide, from 60 to 117 pixels: the run from the third
  // pixel 58 to 115, one more or less at the JPEG's edge.
  const uint32_t uiRun = BarGreenRun(pictures[1]);
  EXPECT_GE(uiRun, 57u) << "the bar shows more than half of the minute left";
  EXPECT_LE(uiRun, 116u) << "the bar has counted down";
  EXPECT_FALSE(NearColour(pictures[1].At(kItemX + kBarImageW + 2, kItemY + kBarImageH / 2), 80, 180, 90, 16))
      << "the image ends at its width";
  EXPECT_FALSE(NearColour(pictures[1].At(kItemX + 20, kItemY + kBarImageH + 3), 80, 180, 90, 16))
      << "the image is 12 high";
  // The name in white, then the time in the light yellow of more than ten
  // seconds left (255, 245, 104).
  EXPECT_GT(LightPixels(pictures[1], kTextX, kItemY, 150, 18), 20) << "the effect's name";
  int iYellow = 0;
  for (uint32_t y = kItemY; y < kItemY + 18; ++y)
    for (uint32_t x = kTextX; x < 1024; ++x) iYellow += WarmYellow(pictures[1].At(x, y)) ? 1 : 0;
  EXPECT_GT(iYellow, 10) << "the time left";
}

}  // namespace
}  // namespace demodata
