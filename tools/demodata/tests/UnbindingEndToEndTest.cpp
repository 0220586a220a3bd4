// The unbinding, end to end: on a display of its own numpad 2 opens the
// working slots of the unbinding scroll and the bound blade; a right click
// on the scroll uses it, which opens the unbinding window with its title,
// the blade dragged onto its slot is held there, and Unbind sends the
// request (16263: the scroll's place, the blade's). The server takes the
// binding off and answers with success and the scroll's number, on which
// the client says so with the scroll's light.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slots at (50, 400) (the scroll)
// and (106, 400) (the blade), 40 wide; the unbinding window at (40, 120),
// its slot at (20, 90) in it, Unbind 140 x 36 at (90, 160).
constexpr int kScrollX = 70, kScrollY = 420, kBladeX = 126, kBladeY = 420, kSlotX = 80, kSlotY = 230,
              kUnbindX = 40 + 90 + 70, kUnbindY = 120 + 160 + 18;

TEST(UnbindingEndToEndTest, TheScrollUnbindsTheDraggedBlade) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_2).Await("[Demo] the unbinding's slots open", 20000);
  run.Settle(1000).RightClick(kScrollX, kScrollY).Await("[Demo] the unbinding window holds item 0", 20000);
  run.Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSlotX, kSlotY).Button(false)
      .Await("[Demo] the unbinding window holds item 30910", 20000);
  run.Click(kUnbindX, kUnbindY).Await("The binding is taken off the item.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the unbinding window shows TITLE: Unbinding");
  run.ExpectShown("[Demo] the unbinding request leaves");
  // The scroll at (2, 22), the blade at (1, 30).
  run.ExpectServed(" 16263: body 0216011E\n");
  run.ExpectServed("unbinding of item 30910 at (1, 30) with item 98000380 at (2, 22) (16264, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
