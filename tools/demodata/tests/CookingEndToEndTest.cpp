// The cooking through the real client on a display of its own: on the map
// the period opens the ring recipe's working slot; a right click uses the
// recipe as from the bag, which opens the cooking window with it (its
// name, the two copper ores held of two, the copper ring to come), and
// Cook sends the long request (14501 of the making kind and the
// definition 30501, its bytes in the server's log). The server makes the
// ring into the bag (14503, 12348) and the making's result window shows
// it, its icon in the screenshot taken then.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/MadeRing.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the recipe's working slot at (50, 460), 40
// wide; the cooking window at (40, 120), Cook at (90, 176) in it, 140 x 36.
constexpr int kRecipeX = 70, kRecipeY = 480;
constexpr int kCookX = 40 + 90 + 70, kCookY = 120 + 176 + 18;

TEST(CookingEndToEndTest, TheRecipeCooksTheCopperRing) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_period).Await("[Demo] the cooking's slot opens", 20000);
  run.Settle(1000).RightClick(kRecipeX, kRecipeY)
      .Await("[Demo] the cooking window shows Ring recipe / {C=0xFFFFFFFF/}Copper ore "
             "{C=0xFFFFFFFF/}Held 2 pcs / 2 / Copper ring",
             20000);
  run.Click(kCookX, kCookY).Await("[Demo] the making result shows Copper ring / 1 piece made.", 20000);
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the cooking request leaves");
  // The long form: the making kind 1, definition 30501, once, no option, no
  // rate-up or insurance item.
  run.ExpectServed(" 14501: body 010000000100000025770000010000000000000000\n");
  ExpectTheRingMade(run);
}

}  // namespace
}  // namespace demodata
