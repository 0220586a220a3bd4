// The monster-kill counter through the real client on a display of its
// own: 1 opens the quick menu's counter with the kill count 0 under the
// first reward's count 1 and its square banner; one blow kills this run's
// weakened slime, the server raises the kill count (ability 999 in 12419),
// and the counter shows the reached 1 in its lit digits while the banner
// flies off, the next reward's medal beside them; 1 closes the counter,
// and opened again it ends the lit display: the count 1 under the next
// reward's count 3. (The counter hides on a field: while it is open the
// meadow is none.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

struct Colour {
  int red, green, blue;
};
// The grounds of the digit cells (msKillNum), by digit, and the lit cells'
// gold above their lowest 8 rows.
constexpr Colour kDigit[] = {{200, 40, 40}, {40, 180, 40}, {40, 60, 200}, {180, 40, 180}};
constexpr Colour kLitGold{250, 215, 60};
// The quick menu at (860, 320): each number's ones digit is its fourth
// cell of 24 x 32, 72 in; the count on top, the target 40 below. Points in
// a cell's lowest rows (28 down) and beside its glyph (1 in, 12 down),
// away from the digit's white.
constexpr int kOnesLowX = 860 + 72 + 12, kOnesSideX = 860 + 72 + 1;
constexpr int kCountLowY = 320 + 28, kCountSideY = 320 + 12, kTargetLowY = 360 + 28;
// The reward icon at (964, 320), 40 x 40: the banner's green flag from
// (12, 6) to (34, 20), the medal's gold disc from (10, 16) to (30, 36).
constexpr int kFlagX = 964 + 22, kFlagY = 320 + 12;
constexpr int kDiscX = 964 + 20, kDiscY = 320 + 28;
constexpr Colour kFlag{40, 200, 90}, kDisc{230, 190, 40};

::testing::AssertionResult Shows(const vtest::PngImage& picture, int column, int row, const Colour& colour) {
  const uint32_t pixel = picture.At(column, row);
  if (NearColour(pixel, colour.red, colour.green, colour.blue, 40)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << column << ", " << row << ": " << std::hex << pixel;
}

TEST(KillCountEndToEndTest, TheCounterFollowsTheKillsToTheNextReward) {
  StepRun run;
  // One blow (12 or more) kills this run's slime.
  ASSERT_TRUE(SlimeOfOneBlow(run.Run() / "server/monster.xml"));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  run.Tap(XK_1).Await("[Demo] the kill counter shows", 20000);
  run.Settle(1000);
  run.Picture();
  run.Walk(kSlimesSide);
  // The kill count follows the blow's notice that leaves the slime nothing.
  run.StrikeUntil("[QdActor::RefreshHPGaugeBar] Actor:" + slime + " Current HP : 0");
  run.Settle(1500);
  run.Picture();
  run.ReadUntil("[Demo] the kill reward's icon has landed", 5000);
  run.Tap(XK_1).Await("[Demo] the kill counter closes", 20000);
  run.Tap(XK_1).Await("[Demo] the kill counter shows", 20000);
  run.Settle(1000);
  run.Picture();
  ASSERT_TRUE(run.End());
  run.ExpectServed("the player's kill count is 1 (12419)");
  // The banner's flight ended with the reward's script.
  run.ExpectShown("[Demo] the kill reward's icon has landed");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 3u);
  // Before the kill: 0 over 1, the banner.
  EXPECT_TRUE(Shows(pictures[0], kOnesLowX, kCountLowY, kDigit[0]));
  EXPECT_TRUE(Shows(pictures[0], kOnesSideX, kCountSideY, kDigit[0]));
  EXPECT_TRUE(Shows(pictures[0], kOnesLowX, kTargetLowY, kDigit[1]));
  EXPECT_TRUE(Shows(pictures[0], kFlagX, kFlagY, kFlag));
  // The reward reached: the lit 1 over the reached 1; beside them already
  // the medal of the next reward.
  EXPECT_TRUE(Shows(pictures[1], kOnesLowX, kCountLowY, kDigit[1]));
  EXPECT_TRUE(Shows(pictures[1], kOnesSideX, kCountSideY, kLitGold));
  EXPECT_TRUE(Shows(pictures[1], kOnesLowX, kTargetLowY, kDigit[1]));
  EXPECT_TRUE(Shows(pictures[1], kDiscX, kDiscY, kDisc));
  // Opened again: the plain 1 over the next reward's 3.
  EXPECT_TRUE(Shows(pictures[2], kOnesLowX, kCountLowY, kDigit[1]));
  EXPECT_TRUE(Shows(pictures[2], kOnesSideX, kCountSideY, kDigit[1]));
  EXPECT_TRUE(Shows(pictures[2], kOnesLowX, kTargetLowY, kDigit[3]));
  EXPECT_TRUE(Shows(pictures[2], kDiscX, kDiscY, kDisc));
}

}  // namespace
}  // namespace demodata
