// The item tooltip, end to end: on a display of its own U opens the plus
// window beside its working slots, and the pointer rests on the slot of the
// starting bag's plus stone (the other items' bag, slot 11). The slot asks
// for its tooltip: the item tooltip form opens with the stone's name as
// its first line, at the slot under the pointer, drawn over the world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The stone's working slot lies at (106, 400) of the 1024 x 768 window, 40
// wide; the tooltip opens there, 230 x 120, blue (40, 60, 120), its text
// from 12 down, and fades in over a few frames. The working slots' panel,
// 116 x 60 from (40, 390), is dark (24, 28, 48) within its frame, beside
// and below its slots (40 x 40 from (50, 400) and (106, 400)).
constexpr int kStoneX = 126, kStoneY = 420;

// Within 20 levels a channel: the picture is a JPEG, whose blocks on the
// panel's edge and text stray more than a dozen levels; the two panels are
// far further apart.
bool Near(const vtest::PngImage& picture, uint32_t x, uint32_t y, int r, int g, int b) {
  return NearColour(picture.At(x, y), r, g, b, 20);
}

TEST(TooltipEndToEndTest, HoveringTheStoneOpensItsTooltipAtTheSlot) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_u).Await("[Demo] the plus window opens", 20000);
  run.Settle(1000);
  // Two moves: the client's mouse reports a move only from its second
  // place on.
  for (const int step : {12, 8, 4, 0}) {
    run.Move(kStoneX - step, kStoneY - step).Settle(300);
  }
  run.AwaitShown("[Demo] the tooltip TOOLTIP2 shows Plus stone\n", 20000);
  // The tooltip fades in over a few frames.
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  // Its panel above the text at both ends (150 and 330 across, 404 down)
  // and at its bottom right (330, 515), over the working slots' panel and
  // the meadow; that panel shows left of the first slot (45, 420) and under
  // it (70, 444), beside the tooltip.
  for (const auto& at : {std::make_pair(150u, 404u), std::make_pair(330u, 404u), std::make_pair(330u, 515u)})
    EXPECT_TRUE(Near(picture, at.first, at.second, 40, 60, 120)) << at.first << "," << at.second;
  for (const auto& at : {std::make_pair(45u, 420u), std::make_pair(70u, 444u)})
    EXPECT_TRUE(Near(picture, at.first, at.second, 24, 28, 48)) << at.first << "," << at.second;
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
