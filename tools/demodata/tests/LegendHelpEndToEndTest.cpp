// The legend item help, end to end: on a display of its own Z opens the
// training sword's help from the demo's help document. The window names
// the sword and lists its two steps in their order, each with its how-to
// text, the counts each item needs and the counts the starting bag holds
// (the plus stone and the sword itself, one each, and the two copper ores
// of the making windows); Z closes it again.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

TEST(LegendHelpEndToEndTest, TheSwordsHelpListsItsStepsWithTheHeldCounts) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_z);
  const bool opened = ReadUntil(client, output, "[Demo] the legend help opens", 20000);
  const bool listed = opened && ReadUntil(client, output, "[Demo] the legend help lists Step 2", 20000);
  bool closed = false;
  if (listed) {
    ReadFor(client, output, 500);
    TapKey(x, XK_z);
    closed = ReadUntil(client, output, "[Demo] the legend help closes", 20000);
  }
  run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(opened) << after;
  ASSERT_TRUE(listed) << after;
  EXPECT_TRUE(closed) << after;
  EXPECT_NE(after.find("[Demo] the legend help shows Training sword: The sword of the drills, forged from the "
                       "meadow's ore."),
            std::string::npos)
      << after;
  const size_t trade = after.find("[Demo] the legend help lists Step 1 Trade it 5/0 1/0 1/2");
  const size_t make = after.find("[Demo] the legend help lists Step 2 Make it 3/2 1/1 1/1");
  EXPECT_NE(trade, std::string::npos) << after;
  ASSERT_NE(make, std::string::npos) << after;
  EXPECT_LT(trade, make) << "the steps in their order";
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
