// The effect-time list, end to end: the festival's blessing (Insert at the
// guide, then Receive) asks to be listed, so the world puts an item for it
// into the list at (8, 48) of the 1024 x 768 window (under the hit-point
// gauge), named after its skill row and with its bar counting down the
// blessing's minute.
#include <gtest/gtest.h>

#include <regex>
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
constexpr uint32_t kItemX = 8, kItemY = 48, kBarImageW = 120, kBarImageH = 12, kTextX = kItemX + 126;
constexpr uint32_t kDuration = 60000;

bool BarGreen(const vtest::PngImage& picture, uint32_t x) {
  return NearColour(picture.At(x, kItemY + kBarImageH / 2), 80, 180, 90, 16);
}

// The bar's green pixels on its middle row, counted from two pixels into
// the item (a JPEG blurs the edge).
uint32_t BarGreenRun(const vtest::PngImage& picture) {
  uint32_t uiRun = 0;
  while (uiRun < 200 && BarGreen(picture, kItemX + 2 + uiRun)) ++uiRun;
  return uiRun;
}

// The bar's drawn width for a time left: its image's width times the part
// of the duration left, cut to whole pixels.
uint32_t BarWidth(uint32_t uiLeft) { return kBarImageW * uiLeft / kDuration; }

// The times left the list's tick told, each with where its line ends in the
// client's output. The client's output echoes each line (its debug string
// once more): a time the same as the one before is that echo.
struct TimeLeft {
  size_t uiAt;
  uint32_t uiMs;
};

std::vector<TimeLeft> TimesLeft(const std::string& output) {
  static const std::regex s_kLine("\\[Demo\\] the effect-time bar: ([0-9]+) ms left");
  std::vector<TimeLeft> times;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), s_kLine); it != std::sregex_iterator(); ++it) {
    const uint32_t uiMs = uint32_t(std::stoul((*it)[1]));
    if (times.empty() || times.back().uiMs != uiMs) times.push_back({size_t(it->position(0) + it->length(0)), uiMs});
  }
  return times;
}

TEST(EffectTimeEndToEndTest, TheBlessingCountsDownInTheEffectTimeList) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(500).Tap(XK_Insert).Await("[Demo] the festival's blessing window opens", 20000);
  run.Settle(500).Picture();
  run.Click(kEffectTimeReceiveX, kEffectTimeReceiveY).Await("OnRecvFromSwitch(13100,", 20000);
  run.Await("[Demo] the effect-time list shows Festival's blessing, its bar of 60000 ms", 20000);
  // A second and more after the blessing came. The list's tick tells the
  // time left four times a second: the frame pictured was drawn after the
  // last time told before the print key went, and before the second one
  // told after it (the client takes the key at its next frame).
  run.Settle(1500);
  const size_t uiBeforeKey = run.Mark();
  run.Picture();
  run.Tap(XK_Insert).Await("[Demo] the festival's blessing window closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(BarGreenRun(pictures[0]), 0u) << "no list before the blessing";
  EXPECT_EQ(LightPixels(pictures[0], kTextX, kItemY, 150, 18), 0) << "no name before the blessing";
  // The bar's width worked out from the times told around the picture: the
  // bar 120 x r / 60000 pixels for the time left r (one pixel for each half
  // second), the run counted from its third pixel, one more or less at the
  // JPEG's edge; the pixel past the widest the bar may be is not green.
  const std::vector<TimeLeft> times = TimesLeft(run.Output());
  size_t uiNext = 0;
  while (uiNext < times.size() && times[uiNext].uiAt <= uiBeforeKey) ++uiNext;
  ASSERT_GT(uiNext, 0u) << "a time left told before the picture";
  ASSERT_LT(uiNext + 1, times.size()) << "two times left told after the print key";
  const uint32_t uiMost = times[uiNext - 1].uiMs, uiLeast = times[uiNext + 1].uiMs;
  ASSERT_LE(uiLeast, uiMost);
  ASSERT_GT(uiLeast, kDuration / 2) << "the picture while more than half the minute is left";
  ASSERT_LT(uiMost, kDuration) << "the picture after the bar began to count down";
  const uint32_t uiRun = BarGreenRun(pictures[1]);
  EXPECT_GE(uiRun + 2, BarWidth(uiLeast) - 1) << "the bar for " << uiLeast << " to " << uiMost << " ms left";
  EXPECT_LE(uiRun + 2, BarWidth(uiMost) + 1) << "the bar for " << uiLeast << " to " << uiMost << " ms left";
  EXPECT_FALSE(BarGreen(pictures[1], kItemX + BarWidth(uiMost) + 1))
      << "the bar ends at " << BarWidth(uiMost) << " pixels";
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
