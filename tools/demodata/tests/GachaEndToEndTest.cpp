// The in-game gacha through the real client. On a display of its own F7
// asks the server for the gacha's list; its answer (with the cash, 1000)
// opens the window. Its button draws once for cash: the server takes 100,
// puts the first of the catalogue's items, the shop red potion, into the
// cash inventory and names it in its answer, whose icon in the window then
// shows the potion; its news of the earning shows in the earning notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window lies at (352, 160): its draw button at (200, 152), 100 x 36.
constexpr int kDrawX = 602, kDrawY = 330;

// The potion's red (200, 40, 40) fills its flask, 12..27 across and 12..31
// down of the earned item's icon at (492, 282); the points read lie in 8 x 8
// JPEG blocks wholly inside it, clear of its light spot.
bool IconShowsPotion(const vtest::PngImage& picture) {
  return NearColour(picture.At(515, 299), 200, 40, 40) && NearColour(picture.At(507, 307), 200, 40, 40);
}

TEST(GachaEndToEndTest, ADrawForCashGivesTheFirstItemAndShowsIt) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F7).Await("[Demo] the in-game gacha opens", 20000);
  run.Settle(1000).Picture();
  run.Click(kDrawX, kDrawY).Await("[Demo] the gacha gives item 30301", 20000);
  run.Await("[Demo] the gacha news: [Gacha] Aldric got Shop red potion!", 20000);
  run.Move(300, 650).Settle(1500).Picture();
  ASSERT_TRUE(run.End());

  run.ExpectServed("17504: body 00");
  run.ExpectServed("17504: the in-game gacha lists 4 items, a draw for 100 cash (12441, 17505)");
  run.ExpectServed("17508: body 01");
  run.ExpectServed(
      "17508: the gacha gives (item 30301 into (4, 0)) for 100 cash and tells the earning (12441, 12348, 17502, 17506)");
  EXPECT_NE(run.Output().find("[Demo] the gacha draws for cash"), std::string::npos);
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_FALSE(IconShowsPotion(pictures[0])) << "nothing earned before the draw";
  EXPECT_TRUE(IconShowsPotion(pictures[1])) << "the earned potion in the gacha's icon";
}

}  // namespace
}  // namespace demodata
