// The cash shop's costume mix through the real client. On a display of its
// own the Y key opens the shop; its mix button turns the window into the
// costume mix and asks the server for its tables (17504, flag 1). The
// answer (17505 led by 1) reaches the costume mix, which writes the points
// each grade brings and the span of its levels' points into its window.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): the mix button at (360, 36) of it, 100 x 36.
constexpr int kMixButtonX = 622, kMixButtonY = 188;

TEST(CostumeMixEndToEndTest, TheMixButtonShowsTheServersMixTables) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000));
  run.Settle(1000);
  EXPECT_TRUE(run.Click(kMixButtonX, kMixButtonY).Await("[Demo] the costume mix asks for its tables", 20000));
  EXPECT_TRUE(run.Await("[Demo] the costume mix shows Mix points 100 to 200, Normal 10, Legend 50", 20000));
  ASSERT_TRUE(run.End());

  run.ExpectServed("17504: body 01");
  run.ExpectServed("17504: the cash shop's gacha lists 4 items in its roulette (17505)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
