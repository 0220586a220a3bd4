// The pet rename, end to end: on a display of its own numpad 6 opens the
// rename window for Pip with its price; the name typed into its box and
// Rename ask again in the confirmation window, whose Yes sends the request
// the window stored (19100: the pet slot, the name). The server renames
// Pip in an item change of the pet slot, and the pet window (5) shows the
// new name.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the rename window at (40, 120), its name box
// 276 x 26 at (22, 40) in it, Rename 140 x 36 at (160, 116); the
// confirmation at (380, 120), its Yes 140 x 36 at (120, 56).
constexpr int kNameX = 40 + 22 + 138, kNameY = 120 + 40 + 13;
constexpr int kRenameX = 40 + 160 + 70, kRenameY = 120 + 116 + 18;
constexpr int kYesX = 380 + 120 + 70, kYesY = 120 + 56 + 18;

TEST(PetRenameEndToEndTest, PipTakesTheTypedName) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_6).Await("[Demo] the pet rename opens", 20000);
  run.Settle(500).Click(kNameX, kNameY).Settle(500).Type({XK_n, XK_i, XK_b});
  run.Settle(500).Click(kRenameX, kRenameY).Await("[Demo] the pet rename asks: nib", 10000);
  run.Settle(500).Click(kYesX, kYesY).Await("[Demo] the pet rename request leaves", 10000);
  run.Settle(1000).Tap(XK_5).Await("[Demo] the pet window shows nib, Lv 2, Meadow sprite, No limit", 20000);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the pet rename costs 5 gold", "the price of a rename: ");
  // The pet slot, then the name's three UTF-16 units behind their count.
  run.ExpectSent(19100, {0x07, 0x1A, 0x03, 0x00, 0x00, 0x00, 'n', 0x00, 'i', 0x00, 'b', 0x00});
  run.ExpectServed("pet rename at (7, 26) to \"nib\" (12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
