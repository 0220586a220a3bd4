// The combo window, end to end: on the map 7 opens it, and the skill tree
// lists the two combos of the player's weapon from ui/BasicComboData.xml,
// each with its class and level limit, its stars, its dash mark and the
// key of each step; 7 closes it again.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(ComboEndToEndTest, SevenListsTheWeaponsCombosWithTheirSteps) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_7).Await("[Demo] the combo window opens", 20000);
  run.Settle(1000).Tap(XK_7).Await("[Demo] the combo window closes", 15000);
  ASSERT_TRUE(run.End());

  // The first open to the player, struck with X and then a charged Z; the
  // second from level 99, a dash into X with the right key.
  run.ExpectShown("[Demo] the combo list shows Fighter from level 1: 2 stars, IMG_KEY_X, IMG_KEY_Z_CHARGE\n");
  run.ExpectShown("[Demo] the combo list shows Fighter from level 99: 4 stars, dash, IMG_KEY_X_RIGHT\n");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
