// The memory transfer card, end to end, as far as the demo's grounds let
// it go: on a display of its own End asks to memorize the player's place,
// which the meadow, a field, refuses without asking the server; Delete
// opens the shelf of items to use, and a right click on the memory card,
// with no place memorized, asks nothing and sends nothing.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the shelf's sixth slot at (330, 400), 40 wide.
constexpr int kCardX = 350, kCardY = 420;

TEST(MemoryCardEndToEndTest, TheMeadowIsNoPlaceToMemorizeAndTheCardAsksNothing) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_End).Await("This place cannot be memorized.", 20000);
  run.Tap(XK_Delete).Await("[Demo] the shelf opens", 20000);
  run.Settle(1000).RightClick(kCardX, kCardY).Await("[Demo] a working slot uses the item of bag 2", 20000);
  run.Settle(2000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the player memorizes the place");
  run.ExpectNotShown("[Demo] the box asks");
  run.ExpectNotShown("The place is memorized.");
  run.ExpectNoTrouble();
  EXPECT_EQ(run.Served().find(" 17101: "), std::string::npos) << "nothing is memorized";
  EXPECT_EQ(run.Served().find(" 17103: "), std::string::npos) << "nothing is transferred";
}

}  // namespace
}  // namespace demodata
