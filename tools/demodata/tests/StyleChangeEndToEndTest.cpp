// The style change, end to end: on a display of its own numpad . opens the
// working slots of the starting bag's three style items, and no frame-rate
// display shows (F11, the client's frame-rate key, then draws it). A right click on the hair
// style ticket uses it as from the bag, which opens the style window on the
// hair style tab with the ticket in its grid; the hair colour tab lists the
// dye. A click on each chooses it, Change uses both (12422), the dye's
// kind first, and closes the window; the server logs each and takes it
// away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slot of the ticket lies at (106, 460) of the 1024 x 768
// window, 40 wide. The style window stands at (300, 100): its first tab
// at (310, 134), 100 x 24; the grid's first icon at (312, 166), 40 wide;
// Change, 100 x 36, at (500, 450).
constexpr int kTicketX = 126, kSlotY = 480;
constexpr int kColourTabX = 360, kTabY = 146;
constexpr int kFirstIconX = 332, kFirstIconY = 186;
constexpr int kChangeX = 550, kChangeY = 468;

// The frame-rate display of the top left corner: its digits, blue (the
// material's emittance (0, 0, 0.8)), over the hit-point gauge's red inside
// its frame (9, 9) to (230, 22); the count of live objects under it in the
// debug text's green, which shows as the display is switched on (the
// digits only once the first rate is counted).
int FrameRateDigitPixels(const vtest::PngImage& picture) {
  int blue = 0;
  for (uint32_t y = 11; y < 21; ++y) {
    for (uint32_t x = 11; x < 60; ++x) {
      const uint32_t pixel = picture.At(x, y);
      const int red = pixel >> 16 & 0xFF, b = pixel & 0xFF;
      blue += b > 120 && b > red + 40 ? 1 : 0;
    }
  }
  return blue;
}

int ObjectCountPixels(const vtest::PngImage& picture) {
  int green = 0;
  for (uint32_t y = 46; y < 70; ++y) {
    for (uint32_t x = 8; x < 240; ++x) {
      const uint32_t pixel = picture.At(x, y);
      const int red = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
      green += g > red + 60 && g > b + 60 ? 1 : 0;
    }
  }
  return green;
}

TEST(StyleChangeEndToEndTest, TheChosenDyeAndTicketAreUsed) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_Decimal).Await("[Demo] the style change's slots open", 20000);
  run.Settle(1500).Picture();
  run.Settle(500).RightClick(kTicketX, kSlotY).Await("[Demo] the style change window opens", 10000);
  run.Settle(500).Click(kFirstIconX, kFirstIconY).Await("[Demo] the style change chooses item 30419", 10000);
  run.Settle(500).Click(kColourTabX, kTabY).Settle(500).Click(kFirstIconX, kFirstIconY)
      .Await("[Demo] the style change chooses item 30418", 10000);
  run.Settle(500).Click(kChangeX, kChangeY).Await("[Demo] the style change window closes", 10000);
  // F11 is the frame-rate display's alone.
  const size_t shown = run.Mark();
  run.Settle(500).Tap(XK_F11).Settle(1500).Picture();
  run.Settle(500);
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(FrameRateDigitPixels(pictures[0]), 0);
  EXPECT_EQ(ObjectCountPixels(pictures[0]), 0);
  EXPECT_GT(ObjectCountPixels(pictures[1]), 40);
  EXPECT_EQ(run.Output().find("[Demo] the style change's slots", shown), std::string::npos) << "F11 kept the slots";

  run.ExpectServed("style change with 30418 at (2, 11): style kind 0 (12348)");
  run.ExpectServed("style change with 30419 at (2, 12): style kind 1 (12348)");
  EXPECT_LT(run.Served().find("30418 at (2, 11)"), run.Served().find("30419 at (2, 12)")) << "kind 0 first";
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
