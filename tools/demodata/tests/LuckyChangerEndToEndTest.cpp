// The lucky changer, end to end: on a display of its own ; opens the
// working slots of the starting bag's lucky clover and lucky blade. A
// right click uses the clover as from the bag, which opens the lucky
// changer; the blade dragged onto its slot lists its soul option, the
// first row chosen. OK asks in the yes/no box, whose yes sends the change
// (17136) with the first lucky item of the bags; the server answers with
// a success (17137) and its message box says so.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slots of the clover and the blade lie at (50, 460) and
// (106, 460) of the 1024 x 768 window, the changer's slot at (60, 140),
// each 40 wide; OK is 140 x 36 at (240, 310), the question's Yes 120 x 36
// at (372, 339).
constexpr int kCloverX = 70, kBladeX = 126, kSlotY = 480;
constexpr int kChangerX = 80, kChangerY = 160;
constexpr int kOkX = 310, kOkY = 328, kYesX = 432, kYesY = 357;

TEST(LuckyChangerEndToEndTest, TheCloverRollsTheBladesChosenSoulOption) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_semicolon).Await("[Demo] the lucky changer's slots open", 20000);
  run.Settle(1000).RightClick(kCloverX, kSlotY).Await("[Demo] the lucky changer window shows FRM_ITEM0: ", 10000);
  run.Settle(500).Drag(kBladeX, kSlotY, kChangerX, kChangerY)
      .Await("[Demo] the lucky changer window shows FRM_ITEM0: Power", 10000);
  run.Settle(500).Click(kOkX, kOkY).Await("[Demo] the box asks: Roll the chosen soul option with a lucky item?", 10000);
  run.Settle(500).Click(kYesX, kYesY).Await("[Demo] the message box says: The soul option is rolled anew.", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  // The request as it travels, 8 bytes after its type: the first row's
  // option set (numbered from 0), the blade (1, 15), the clover (2, 15).
  run.ExpectSent(17136, {0x00, 0x00, 0x00, 0x00, 0x01, 0x0F, 0x02, 0x0F});
  run.ExpectServed("lucky change of option set 0 of (1, 15) with (2, 15) (17137)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
