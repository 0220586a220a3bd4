// The big map's alarm ping through the real client on a display of its
// own: the player makes a party of one (the ping is for a party), F3 opens
// the big map over the demo field, a click on it sends the ping (15750)
// with the point counted from the map's corner, the server tells it back
// (15751) and the first alarm cell shows its yellow ring there; F3 closes
// the map again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The party window's "New Party" button, as the party run has it.
constexpr int kNewPartyX = 772, kNewPartyY = 334;
// The big map stands in the middle of the 1024 x 768 window, 512 x 384
// from (256, 192). The click at (456, 342) is (200, 150) of the map.
constexpr int kClickX = 456, kClickY = 342;
// The told point (200, 150) places the 24 x 24 cell 12 back and 6 on
// across, 12 back and 4 on down: at (194, 142) of the map, (450, 334) of
// the window.
constexpr uint32_t kCellX = 450, kCellY = 334, kCellSize = 24;

// The ring's yellow (255, 220, 40): the meadow, the path and the pond of
// the map picture are far from it.
int YellowPixels(const vtest::PngImage& picture) {
  int count = 0;
  for (uint32_t y = kCellY; y < kCellY + kCellSize; ++y) {
    for (uint32_t x = kCellX; x < kCellX + kCellSize; ++x) {
      const uint32_t pixel = picture.At(x, y);
      const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
      if (r >= 200 && g >= 170 && b <= 110) ++count;
    }
  }
  return count;
}

TEST(MiniMapPingEndToEndTest, AClickOnTheBigMapPingsTheParty) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_p).Await("[Demo] the party window's member bars: none", 20000);
  run.Click(kNewPartyX, kNewPartyY).Await("[Demo] the party window's member bars: Aldric", 30000);
  run.Tap(XK_p).Await("[Demo] the party window closes", 20000);
  run.Tap(XK_F3).Await("[Demo] the big map opens", 20000);
  run.Settle(500).Picture();
  run.Click(kClickX, kClickY).Await("[Demo] the big map is clicked at 200, 150", 20000);
  run.Await("[Demo] alarm cell 0 shows at 194, 142", 20000);
  run.Settle(500).Picture();
  run.Tap(XK_F3).Await("[Demo] the big map closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectSent(15750, {0xC8, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00});
  run.ExpectServed("15750: alarm ping at (200, 150) told back");
  run.ExpectNotShown("alarm cell 1 shows");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  // The ring covers 20 x 20 less its clear 12 x 12 middle: 256 pixels.
  EXPECT_LT(YellowPixels(pictures[0]), 5) << "before the ping";
  EXPECT_GT(YellowPixels(pictures[1]), 180) << "after the ping";
}

}  // namespace
}  // namespace demodata
