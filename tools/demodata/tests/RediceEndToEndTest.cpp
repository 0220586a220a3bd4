// The redice, end to end: on a display of its own numpad 4 opens the
// working slots of the starting bag's redice stones and of Pip's whistle
// in the pet slot. A right click uses the stones as from the bag, which
// opens the redice window empty; the whistle dropped on its slot lists
// Pip's options now (none) and the stones held. Redice plays the window's
// animation, the request (17763) leaves at its end, the server spends a
// stone and answers with Pip's new enchant record (17764), whose option
// fills the new column and the chat; pressed again, the button places
// Pip anew, now showing the option the server's item change gave it.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slots of the stones and the whistle lie at (50, 430) and
// (106, 430) of the 1024 x 768 window, the redice window's pet slot at
// (60, 240), each 40 wide; Redice is 140 x 36 at (240, 310).
constexpr int kStonesX = 70, kPetX = 126, kWorkY = 450;
constexpr int kRegX = 80, kRegY = 260;
constexpr int kOkX = 310, kOkY = 328;

TEST(RediceEndToEndTest, TheStoneRollsPipsOptionsAnew) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_4).Await("[Demo] the redice's slots open", 20000);
  run.Settle(1000).RightClick(kStonesX, kWorkY).Await("[Demo] the redice window shows BTN_OK: Redice >", 10000);
  run.Settle(500).Drag(kPetX, kWorkY, kRegX, kRegY)
      .Await("[Demo] the redice window shows SFRM_NEED: Redice stone held: 1", 10000);
  run.Settle(500).Click(kOkX, kOkY).Await("[Demo] the redice window shows SFRM_ATTR_RIGHT0: Power", 20000);
  run.Settle(1500).Click(kOkX, kOkY).Await("[Demo] the redice window shows SFRM_ATTR_LEFT0: Power", 10000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the redice window shows SFRM_NEED: Redice stone held: 0", "the window opened empty: ");
  // The request as it travels, 4 bytes after its type: the stones (2, 30),
  // then the pet slot (7, 26).
  // The new option in the chat, its value in its colour.
  run.ExpectShown("[System]The pet's new options: Power +");
  run.ExpectSent(17763, {0x02, 0x1E, 0x07, 0x1A});
  run.ExpectServed("pet redice of (7, 26) with (2, 30): option 6 at grade 1 (17764, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
