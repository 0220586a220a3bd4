// A fall and rebirth in the emporia battle through the real client on a
// display of its own. F1 joins the Reed Keep's battle; once it runs, its
// ground is the emporia battle's (attribute 35), and the server takes the
// player's last hit points: the death counts down to the next rebirth
// instead of the death dialog. The server's rebirth closes the count-down
// and shows the battle areas with each side's fighters; three seconds
// later the client chooses the least occupied of the areas the battle
// holds, its one area 1, for the player to rise in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The areas' window lies at (780, 440) to the window's right edge, on the
// orange panel (200, 100, 20), a JPEG's few levels aside; under its two
// rows, from row 560 down, it holds nothing else.
bool IsOrange(uint32_t pixel) {
  const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  return red > 165 && green > 65 && green < 135 && blue < 60;
}

TEST(EmporiaRebirthEndToEndTest, AFallenFighterCountsDownAndRisesInTheChosenArea) {
  StepRun run;
  // Aldric leads Dawnwatch, as in the demo's own accounts.
  ASSERT_TRUE(run.Run().DressAldric("GUILD=\"Dawnwatch\" "));
  ASSERT_TRUE(run.Start());
  run.AwaitSince(0, "OnRecvFromSwitch(50102,", 30000);
  run.Settle(1500).Tap(XK_F1).Await("[Demo] the Reed Keep's battle is asked to join", 30000);
  run.Await("[Demo] the emporia battle starts", 30000);
  run.Await("[Demo] the rebirth counts down from ", 30000);
  // Each next line may come while the picture before it is taken, which
  // reads the output: it is awaited from a mark set before.
  const size_t counting = run.Mark();
  run.Settle(500).Picture();
  run.AwaitSince(counting, "[Demo] the reborn player may rise in Area 1 1/10 against 1/10, Area 2 0/10 against 0/10",
                 30000);
  const size_t offered = run.Mark();
  run.Settle(500).Picture();
  run.AwaitSince(offered, "[Demo] the player rises in area 1", 30000);
  // Leaving asks for the map move back onto the meadow, whose entry comes
  // after the client told the leave.
  run.AwaitShown("[Demo] the emporia battle is left", 30000);
  const size_t left = run.Mark();
  run.AwaitSince(left, "OnRecvFromSwitch(13011,", 30000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401: Dawnwatch attacks the Reed Wardens");
  // The count-down of the emporia battle's kind; no death dialog.
  run.ExpectShown("(kind 256)");
  run.ExpectNotShown("DeadDlg");
  run.ExpectNotShown("(not a function)");
  run.ExpectNotShown("attempt to");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  const vtest::PngImage& fallen = pictures[0];
  const vtest::PngImage& reborn = pictures[1];
  for (const uint32_t column : {784u, 900u, 1020u}) {
    EXPECT_FALSE(IsOrange(fallen.At(column, 600))) << "no areas yet " << column << ": " << std::hex
                                                   << fallen.At(column, 600);
    EXPECT_TRUE(IsOrange(reborn.At(column, 600))) << "areas " << column << ": " << std::hex << reborn.At(column, 600);
  }
}

}  // namespace
}  // namespace demodata
