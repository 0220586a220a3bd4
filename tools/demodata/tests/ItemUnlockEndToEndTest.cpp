// The special unlock, end to end: on a display of its own ] opens the
// working slots of the starting bag's unlock charm and sealed blade. A
// right click uses the charm as from the bag, which opens the unlock
// window with what the charm unlocks; a right click on the blade places it
// as the target. Try plays the spin, the request (17771) leaves at its
// end, the server answers with a success (17772), and after the flash the
// chat log names the unlocked blade.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slots of the charm and the blade lie at (50, 460) and
// (106, 460) of the 1024 x 768 window, 40 wide; Try is 140 x 36 at
// (130, 240).
constexpr int kCharmX = 70, kBladeX = 126, kSlotY = 480;
constexpr int kTryX = 200, kTryY = 258;

TEST(ItemUnlockEndToEndTest, TheCharmLiftsTheBladesSpecialLock) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_bracketright).Await("[Demo] the special unlock's slots open", 20000);
  run.Settle(1000).RightClick(kCharmX, kSlotY).Await("FRM_UIMODEL: Place the sealed item to unlock.", 10000);
  run.Settle(500).RightClick(kBladeX, kSlotY).Settle(1000).Click(kTryX, kTryY)
      .Await("The special lock of Sealed blade is lifted.", 30000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("SFRM_SHADOW: Unlocks items of the plain grade.");
  // The request as it travels, 4 bytes after its type: the charm (3, 14),
  // then the blade (1, 14).
  run.ExpectSent(17771, {0x03, 0x0E, 0x01, 0x0E});
  run.ExpectServed("special unlock of (1, 14) with (3, 14) (17772)");
  run.ExpectShown("FRM_UIMODEL: The special lock is lifted.");
  run.ExpectShown("BTN_TRY_REFINE: Again >");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
