// The pet window through the real client on a display of its own: the
// player carries Pip, not summoned, in the pet slot; the 5 key shows the
// character window's pet page filled from the pet item (its name, level,
// class and time). Grow asks for a change of the pet (19101: the pet slot
// (7, 26), change kind 1, no change item); the server's item change of the
// pet slot raises Pip a level and the page shows the new level. 5 hides
// the page again.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the character window at (20, 130), the pet
// page over it, Grow at (100, 168) in it, 100 x 36.
constexpr int kGrowX = 20 + 100 + 50, kGrowY = 130 + 168 + 18;

TEST(PetWindowEndToEndTest, FiveShowsPipAndGrowRaisesItALevel) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_5).Await("[Demo] the pet window opens", 20000);
  run.Await("[Demo] the pet window shows Pip, Lv 2, Meadow sprite, No limit", 20000);
  run.Settle(1000).Click(kGrowX, kGrowY).Await("[Demo] the pet's grow is pressed", 20000);
  run.Await("[Demo] the pet window shows Pip, Lv 3, Meadow sprite, No limit", 20000);
  run.Settle(500).Tap(XK_5).Await("[Demo] the pet window closes", 20000);
  ASSERT_TRUE(run.End());

  // The pet slot's position, then the change kind.
  run.ExpectSent(19101, {0x07, 0x1A, 0x01});
  run.ExpectServed("pet change of kind 1: Pip grows to level 3 (12348)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
