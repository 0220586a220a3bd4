// The pet upgrade, end to end: on a display of its own numpad 5 opens the
// pet upgrade window beside the bag and the working slot of the ember egg
// (an ember of class 910 at level 20). The egg dragged onto the window's
// slot is placed with its price (none: the ember's class upgrades free;
// gold, silver and copper each written with its coin),
// and Upgrade sends the request (19111: the egg's place, the server time);
// the server raises the ember to class 911 in an item change of its place.
// Numpad 5 again closes the window with the bag it opened; a bag opened
// before (I) stays when the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the bag at (760, 240), the pet upgrade window
// beside it at (460, 240), its slot at (20, 40) in it, Upgrade 140 x 36 at
// (140, 120); the egg's working slot at (470, 450), 40 wide.
constexpr int kEggX = 490, kEggY = 470, kSlotX = 460 + 40, kSlotY = 240 + 60;
constexpr int kUpgradeX = 460 + 140 + 70, kUpgradeY = 240 + 120 + 18;

// The bag's panel (24, 28, 48) right of its slots and below them.
bool ShowsBag(const vtest::PngImage& picture) {
  return NearColour(picture.At(960, 260), 24, 28, 48, 12) && NearColour(picture.At(900, 330), 24, 28, 48, 12);
}

// A zero of each coin: the system emoticon font's characters U+E101 to
// U+E103 in UTF-8.
std::string Coin(const char* glyph) {
  return std::string("{T=__sf/C=__sc/}{C=0xFFFFFFFF/T=SysEmoFont/}") + glyph + "{T=__rf/C=__rc/}";
}
const std::string kFreePrice =
    "0 " + Coin("\xEE\x84\x81") + "  0 " + Coin("\xEE\x84\x82") + "  0 " + Coin("\xEE\x84\x83");

TEST(PetUpgradeEndToEndTest, TheEmberEggRisesToItsNextClass) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_5).Await("[Demo] the pet upgrade opens", 20000);
  run.Settle(1000).Drag(kEggX, kEggY, kSlotX, kSlotY)
      .Await("[Demo] the pet upgrade window shows SFRM_PRICE_BG: " + kFreePrice, 10000);
  run.Settle(500).Click(kUpgradeX, kUpgradeY).Await("[Demo] the pet upgrade request leaves", 10000);
  run.Settle(1500).Picture();
  run.Tap(XK_KP_5).Await("[Demo] the pet upgrade closes", 20000);
  run.Settle(1000).Picture();
  // The bag opened first stays.
  run.Tap(XK_i).Await("[Demo] the bag opens", 20000);
  run.Settle(500).Tap(XK_KP_5).Await("[Demo] the pet upgrade opens", 20000);
  const size_t second = run.Mark();
  run.Settle(500).Tap(XK_KP_5).Await("[Demo] the pet upgrade closes", 20000);
  run.Settle(1000).Picture();
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_TRUE(ShowsBag(pictures[0])) << "beside the window: " << std::hex << pictures[0].At(960, 260);
  EXPECT_FALSE(ShowsBag(pictures[1])) << "closed with it: " << std::hex << pictures[1].At(960, 260);
  EXPECT_TRUE(ShowsBag(pictures[2])) << "opened before it: " << std::hex << pictures[2].At(960, 260);
  run.ExpectShown("[Demo] the bag closes");
  EXPECT_EQ(run.Output().find("[Demo] the bag closes", second), std::string::npos);
  run.ExpectServed(" 19111: body 021F");
  run.ExpectServed("pet upgrade at (2, 31): class 910 to 911 at level 20 (12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
