// The binding, end to end: on a display of its own numpad 3 opens the
// working slots of the binding scroll and the training sword; a right
// click on the scroll uses it, which opens the binding window, the sword
// dragged onto its slot is held there, and Bind sends the request (16261:
// the scroll's place, the sword's). The server binds the sword and answers
// with success and the item change, on which the client says the item is
// bound.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slots at (50, 400) (the scroll)
// and (106, 400) (the sword), 40 wide; the binding window at (40, 120),
// its slot at (20, 90) in it, Bind 140 x 36 at (90, 160).
constexpr int kScrollX = 70, kScrollY = 420, kSwordX = 126, kSwordY = 420, kSlotX = 80, kSlotY = 230,
              kBindX = 40 + 90 + 70, kBindY = 120 + 160 + 18;

TEST(BindingEndToEndTest, TheScrollBindsTheDraggedSword) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_3).Await("[Demo] the binding's slots open", 20000);
  run.Settle(1000).RightClick(kScrollX, kScrollY).Await("[Demo] the binding window holds item 0", 20000);
  run.Point(kSwordX, kSwordY).Button(true).Settle(500).Point(kSlotX, kSlotY).Button(false)
      .Await("[Demo] the binding window holds item 30001", 20000);
  run.Click(kBindX, kBindY).Await("The item is bound.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the binding request leaves");
  // The scroll at (2, 21), the sword at (1, 10).
  run.ExpectServed(" 16261: body 0215010A\n");
  run.ExpectServed("binding of item 30001 at (1, 10) with (2, 21) (16262, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
