// The cash shop's goods tooltip, end to end: on a display of its own Y
// opens the shop, and the pointer rests on the first goods cell (the red
// potion, goods 101) beside its texts. The cell asks for its tooltip: the
// package tooltip form opens at the cursor with the goods' name as its
// first line, drawn over the shop.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134), its first cell at (20, 80) of it, 180 x 120;
// the cell's texts end 52 down and its button starts 76 down, 40 across.
// The pointer rests at (236, 280), left of the button.
constexpr int kCellX = 236, kCellY = 280;

TEST(CashShopToolTipEndToEndTest, RestingOnAGoodsCellOpensItsTooltipAtTheCursor) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop opens", 20000);
  run.Settle(1000);
  // Two moves: the client's mouse reports a move only from its second
  // place on.
  for (const int step : {12, 8, 4, 0}) {
    run.Move(kCellX - step, kCellY - step).Settle(300);
  }
  run.AwaitShown("[Demo] the tooltip TOOLTIP_PACKAGEITEM shows Red potion\n", 20000);
  // The tooltip fades in over a few frames.
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  // The tooltip's blue panel (40, 60, 120) right of and below the pointer,
  // over the shop, at both ends of its first 230 pixels.
  for (const auto& at : {std::make_pair(250u, 286u), std::make_pair(450u, 286u), std::make_pair(450u, 380u)}) {
    EXPECT_TRUE(NearColour(picture.At(at.first, at.second), 40, 60, 120, 20)) << at.first << "," << at.second;
  }
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
