// The legend item help, end to end: on a display of its own Z opens the
// training sword's help from the demo's help document. The window names
// the sword and lists its two steps in their order, each with its how-to
// text, the counts each item needs and the counts the starting bag holds
// (the plus stone and the sword itself, one each, and the two copper ores
// of the making windows); Z closes it again.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(LegendHelpEndToEndTest, TheSwordsHelpListsItsStepsWithTheHeldCounts) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_z).Await("[Demo] the legend help opens", 20000);
  run.Await("[Demo] the legend help lists Step 2", 20000);
  run.Settle(500).Tap(XK_z).Await("[Demo] the legend help closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the legend help shows Training sword: The sword of the drills, forged from the meadow's ore.");
  const std::string& after = run.After();
  const size_t trade = after.find("[Demo] the legend help lists Step 1 Trade it 5/0 1/0 1/2");
  const size_t make = after.find("[Demo] the legend help lists Step 2 Make it 3/2 1/1 1/1");
  EXPECT_NE(trade, std::string::npos) << after;
  ASSERT_NE(make, std::string::npos) << after;
  EXPECT_LT(trade, make) << "the steps in their order";
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
