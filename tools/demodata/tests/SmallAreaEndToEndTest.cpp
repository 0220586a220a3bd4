// The small areas of the demo map, end to end: on a display of its own the
// character arrives in the area of the spawn point, which the client tells
// the server (12416), and a walk west with the left arrow key over the
// line x = 0 takes him into the next area, told once (tables/map.txt lays
// the areas out).
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(SmallAreaEndToEndTest, AWalkIntoTheNextSmallAreaIsToldToTheServerOnce) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.WalkPast(XK_Left, true, -60.0f, true);
  run.AwaitShown("The Small Area Index has been changed to 15(", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  // The arrival's area is told as the player first stands, before the run
  // counts him on the map.
  EXPECT_NE(run.Output().find("The Small Area Index has been changed to 21("), std::string::npos);
  const std::string& served = run.Served();
  EXPECT_EQ(CountOf(served, " 12416: the player enters small area 21 at ("), 1u) << served;
  EXPECT_EQ(CountOf(served, " 12416: the player enters small area 15 at ("), 1u) << served;
  EXPECT_EQ(CountOf(served, " 12416: the player "), 2u) << served;
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
