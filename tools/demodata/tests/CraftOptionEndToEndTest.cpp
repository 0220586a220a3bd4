// The craft option changer, end to end: on a display of its own [ opens
// the working slots of the starting bag's soul shards and lucky blade. A
// right click uses the shards as from the bag, which opens the changer
// empty; the blade dropped on its item slot places itself, listing its
// soul option and the two shards its grade costs. Change spins, the
// request (17761) leaves at the spin's end, the server raises the
// option's grade and answers with the new enchant record (17762), and
// after the flash the new option stands beside the old and the button
// reads Again.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slots of the shards and the blade lie at (50, 460) and
// (106, 460) of the 1024 x 768 window, the changer's item slot at
// (60, 200), each 40 wide; Change is 140 x 36 at (240, 310).
constexpr int kShardsX = 70, kBladeX = 126, kSlotY = 480;
constexpr int kItemSlotX = 80, kItemSlotY = 220;
constexpr int kChangeX = 310, kChangeY = 328;

TEST(CraftOptionEndToEndTest, TheShardsRollTheBladesSoulOptionAgain) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_bracketleft).Await("[Demo] the craft option changer's slots open", 20000);
  run.Settle(1000).RightClick(kShardsX, kSlotY)
      .Await("[Demo] the craft option changer window shows BTN_ACTION: Change >", 10000);
  run.Settle(500).Drag(kBladeX, kSlotY, kItemSlotX, kItemSlotY)
      .Await("[Demo] the craft option changer window shows SFRM_OPTION_SLOT0: Power", 10000);
  run.Settle(500).Click(kChangeX, kChangeY)
      .Await("[Demo] the craft option changer window shows BTN_ACTION: Again >", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("SFRM_SOUL_TEXT: Soul shards: 2 / 2");
  // The request as it travels, 4 bytes after its type: the shards (3, 16),
  // then the blade (1, 15).
  run.ExpectSent(17761, {0x03, 0x10, 0x01, 0x0F});
  run.ExpectServed("soul option change of (1, 15) with (3, 16) to grade 2 (17762)");
  run.ExpectShown("[Demo] the craft option changer window shows SFRM_OPTION_SLOT2: Power", "the new option beside the old: ");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
