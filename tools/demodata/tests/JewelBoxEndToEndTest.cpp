// The jewel box, end to end: on a display of its own Delete opens the
// shelf of items to use; a right click on the jewel box uses it, which
// opens the jewel box window with the key the cash inventory holds for
// it, and Open sends both (17141: the box's place, the key's). The server
// uses them up and gives the ruby, which the window names.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the shelf's second slot at (106, 400), 40
// wide; the jewel box window at (40, 120), Open 140 x 36 at (90, 150).
constexpr int kBoxX = 126, kBoxY = 420, kOpenX = 40 + 90 + 70, kOpenY = 120 + 150 + 18;

TEST(JewelBoxEndToEndTest, TheBoxOpensIntoTheRubyWithItsKey) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Delete).Await("[Demo] the shelf opens", 20000);
  run.Settle(1000).RightClick(kBoxX, kBoxY).Await("[Demo] the jewel box window holds key and jewel 30916 and 0", 20000);
  run.Click(kOpenX, kOpenY).Await("[Demo] the jewel box window shows SFRM_COLOR_TEXT: The box held Ruby.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the jewel box window shows SFRM_COLOR_TEXT: The key is ready: open the jewel box.");
  run.ExpectShown("[Demo] the jewel box window holds key and jewel 30916 and 30917");
  // The box at (4, 32), the key at (4, 33).
  run.ExpectServed(" 17141: body 04200421\n");
  run.ExpectServed("jewel box 30915 at (4, 32) opened with key 30916 at (4, 33): item 30917 at (3, 0) (17142, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
