// Another player's character card through the real client on a display of
// its own: on the map F10 opens Mirelle's window on its card page and asks
// for her card (16971 of her GUID); the server's answer fills the page with
// her name, sex, age, popularity and comment, and the action button offers
// to recommend her. F10 again closes the window; opened again, Escape
// closes it.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(CardEndToEndTest, F10ShowsMirellesCard) {
  StepRun run;
  run.Run().AddSecondPlayer();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F10).Await("[Demo] the player asks for Mirelle's card", 20000);
  run.Await("[Demo] the card shows Mirelle, female, 23, popularity 12 (2 today): Herbs for sale by the mill.; "
            "Recommend",
            20000);
  run.Settle(500).Tap(XK_F10).Await("[Demo] the card closes", 20000);
  run.Settle(500).Tap(XK_F10).Await("[Demo] the player asks for Mirelle's card", 20000);
  run.Settle(1000).Tap(XK_Escape).Await("[Demo] the card closes", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectServed(": card of Mirelle asked for: told (16973)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
