// The cash shop's gacha through the real client. On a display of its own
// the Y key opens the shop; its gacha button turns the window into the
// gacha and asks the server for the roulette's items (17504, flag 1). The
// answer (17505 led by 1) reaches the shop's gacha, whose first cell then
// holds and shows the first of the catalogue's items, the red potion, where
// the first goods cell stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): the gacha button at (470, 36) of it,
// 100 x 36; the gacha's first cell at the corner of its frame at (0, 80).
constexpr int kGachaButtonX = 732, kGachaButtonY = 188;

// The potion's red (200, 40, 40) fills its flask, 12..27 across and 12..31
// down of the icon at (212, 214); the points read lie in the 8 x 8 JPEG
// block (232..239, 232..239) wholly inside it.
bool FirstCellHoldsPotion(const vtest::PngImage& picture) {
  return NearColour(picture.At(234, 234), 200, 40, 40) && NearColour(picture.At(238, 238), 200, 40, 40);
}

TEST(CashShopGachaEndToEndTest, TheGachaButtonListsTheRoulettesItems) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Settle(1000).Picture();
  run.Click(kGachaButtonX, kGachaButtonY).Await("[Demo] the cash shop's gacha asks for its items", 20000);
  run.Await("[Demo] the cash shop's gacha shows its items", 20000);
  run.Move(300, 650).Settle(1500).Picture();
  ASSERT_TRUE(run.End());

  run.ExpectServed("17504: body 01");
  run.ExpectServed("17504: the cash shop's gacha lists 4 items in its roulette (17505)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_FALSE(FirstCellHoldsPotion(pictures[0])) << "the goods cell stands there before";
  EXPECT_TRUE(FirstCellHoldsPotion(pictures[1])) << "the gacha's first cell shows the red potion";
}

}  // namespace
}  // namespace demodata
