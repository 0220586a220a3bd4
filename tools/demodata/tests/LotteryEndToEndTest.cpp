// The item lottery through the real client on a display of its own: on the
// map the slash opens the lottery window and the copper ores' working
// slot; the ores dragged onto the lottery's material slot open the count
// calculator, whose 2 and OK put two in (the slot names them, two of two
// held), and Draw sends the lottery's request (14501's long form naming
// nothing, its bytes in the server's log). The server takes the ores and
// draws the ring into the bag (14503, 12348) and the making's result
// window shows it, its icon in the screenshot taken then; the ores'
// working slot, which showed them before the draw, is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/MadeRing.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the ores' working slot at (50, 460), 40 wide;
// the lottery window at (40, 120), its material slot at (20, 40) in it, 40
// x 40, Draw at (90, 110), 140 x 36; the calculator centred at (392, 224),
// its 2 at (88, 100) in it, 64 x 36, OK at (20, 272), 96 x 36.
constexpr int kOresX = 70, kOresY = 480;
constexpr int kSlotX = 40 + 20 + 20, kSlotY = 120 + 40 + 20;
constexpr int kDrawX = 40 + 90 + 70, kDrawY = 120 + 110 + 18;
constexpr int kTwoX = 392 + 88 + 32, kTwoY = 224 + 100 + 18;
constexpr int kOkX = 392 + 20 + 48, kOkY = 224 + 272 + 18;

// The ores' icon is the slime jelly's, as the ring's: its teal drop (40,
// 170, 160) at (20, 24) and (12, 22) of the icon, drawn at (50, 460).
bool ShowsOres(const vtest::PngImage& picture) {
  return NearColour(picture.At(50 + 20, 460 + 24), 40, 170, 160) &&
         NearColour(picture.At(50 + 12, 460 + 22), 40, 170, 160);
}

TEST(LotteryEndToEndTest, TheOresDrawTheCopperRing) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_slash).Await("[Demo] the lottery window opens", 20000);
  run.Settle(1000).Drag(kOresX, kOresY, kSlotX, kSlotY).Await("[Demo] the calculator shows ", 20000);
  run.Settle(500).Click(kTwoX, kTwoY).Settle(500).Click(kOkX, kOkY)
      .Await("[Demo] the lottery window shows Copper ore 2 / {C=0xFFFFFFFF/}2", 20000);
  run.Settle(500).Picture();
  run.Click(kDrawX, kDrawY).Await("[Demo] the making result shows Copper ring / 1 piece made.", 20000);
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the lottery request leaves");
  // The long form naming nothing: 17 zeros after the form.
  run.ExpectServed(" 14501: body 01000000" + std::string(34, '0') + "\n");
  ExpectTheRingMade(run);
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(ShowsOres(pictures[0])) << "the ores lie in their slot before the draw";
  EXPECT_FALSE(ShowsOres(pictures[1])) << "the draw took them";
}

}  // namespace
}  // namespace demodata
