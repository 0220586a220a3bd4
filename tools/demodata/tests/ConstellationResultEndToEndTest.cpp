// The constellation run's result through the real client, on a display of
// its own. F9 opens the dungeon window and Enter enters the dungeon; the
// run on the meadow is cleared and its result follows (16611): the result
// window names the player, reveals the reward board of the bag the result
// names (its ten items in the bag's order), shows the first reward, the
// square medal, and spins the roulette, which stops on the slot the server
// chose, the second: its shop blue potion becomes the first turn's reward
// and the stop is told to the server (16614). The player carries the
// map's bonus item, so Again asks for a further turn (16612); the server's
// answer (16613) spins the roulette once more, onto the red potion of the
// fourth slot, the second turn's reward. The close button, enabled again
// once the roulette stopped, closes the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The dungeon window's Enter button: (190, 344) of the window at (262, 130),
// 120 x 36.
constexpr int kEnterX = 512, kEnterY = 492;
// The result window's Again button, (40, 344) of it, 88 x 36, and its
// close button, (140, 344), 120 x 36.
constexpr int kAgainX = 396, kAgainY = 498;
constexpr int kCloseX = 512, kCloseY = 498;

// The result window lies at (312, 136): the board's first icon at (40, 88)
// of it, the player's reward icons from (40, 216), 48 apart, each 40 x 40.
// The point read, (20, 28) of an icon, lies in an 8 x 8 JPEG block wholly
// inside the potions' flask (12..27 across, 12..31 down, clear of the light
// spot at 14..17, 16..19) and the medal's disc (10..29, 16..35); outside
// an item, the window's violet panel (50, 40, 110). The board's second
// icon, the roulette's stop, is drawn grey once it stopped: the shop blue
// potion's (40, 80, 200) at the luminance 0.3 x 40 + 0.59 x 80 + 0.11 x 200
// = 81.2.
struct IconPoint {
  int x, y;
};
constexpr IconPoint kBoardFirst = {372, 252};
constexpr IconPoint kBoardStop = {420, 252};
constexpr IconPoint kFirstReward = {372, 380};
constexpr IconPoint kFirstTurn = {420, 380};
constexpr IconPoint kSecondTurn = {468, 380};

testing::AssertionResult Shows(const vtest::PngImage& picture, IconPoint point, int red, int green, int blue) {
  const uint32_t pixel = picture.At(point.x, point.y);
  if (NearColour(pixel, red, green, blue)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pixel " << pixel << " at (" << point.x << ", " << point.y << ")";
}

TEST(ConstellationResultEndToEndTest, TheBoardIsRevealedAndTheRouletteStopsOnTheServersSlot) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F9).Await("[Demo] the constellation's parties: ", 20000);
  run.Settle(500).Click(kEnterX, kEnterY).Await("[Demo] the constellation dungeon's entry is granted", 20000);
  run.Await("[Demo] the constellation's result opens", 20000);
  run.Await("[Demo] the constellation's first reward: 30202", 20000);
  // The roulette may stop while the picture is read from the output.
  const size_t rewarded = run.Mark();
  run.Picture();
  run.AwaitSince(rewarded, "[Demo] the constellation's roulette turn 1 gives 30302", 30000);
  run.Settle(1500).Picture();
  run.Click(kAgainX, kAgainY).Await("[Demo] the constellation's further turn is asked for", 20000);
  run.Await("[Demo] the constellation's roulette turn 2 gives 30101", 30000);
  run.Settle(1500).Picture();
  run.Click(kCloseX, kCloseY).Await("[Demo] the constellation's result closes", 20000);
  ASSERT_TRUE(run.End());

  run.ExpectShown("[Demo] the constellation's reward board is revealed");
  run.ExpectShown("[Demo] the constellation's board: 30301 30302 30303 30101 30102 30201 30202 20001 30401 30403",
                  "the bag's ten items in their order");
  // The server takes the stop only with no body.
  run.ExpectServed("16614: the constellation's roulette stopped");
  run.ExpectServed("16612: the constellation's second turn stops on slot 3 (16613)");
  run.ExpectNotShown("[Demo] the constellation's roulette turn 3");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_TRUE(Shows(pictures[0], kBoardFirst, 200, 40, 40)) << "the shop red potion first on the board";
  EXPECT_TRUE(Shows(pictures[0], kFirstReward, 230, 190, 40)) << "the medal's gold as the first reward";
  EXPECT_TRUE(Shows(pictures[0], kFirstTurn, 50, 40, 110)) << "nothing won before the roulette stops";
  EXPECT_TRUE(Shows(pictures[0], kBoardStop, 40, 80, 200)) << "the board's second item in its colours";
  EXPECT_TRUE(Shows(pictures[1], kBoardFirst, 200, 40, 40)) << "the board stays";
  EXPECT_TRUE(Shows(pictures[1], kFirstReward, 230, 190, 40));
  EXPECT_TRUE(Shows(pictures[1], kFirstTurn, 40, 80, 200)) << "the shop blue potion won";
  EXPECT_TRUE(Shows(pictures[1], kBoardStop, 81, 81, 81)) << "the stop marked grey on the board";
  EXPECT_TRUE(Shows(pictures[1], kSecondTurn, 50, 40, 110)) << "no second turn yet";
  EXPECT_TRUE(Shows(pictures[2], kFirstTurn, 40, 80, 200)) << "the first turn's reward stays";
  EXPECT_TRUE(Shows(pictures[2], kSecondTurn, 200, 40, 40)) << "the red potion of the second turn";
}

}  // namespace
}  // namespace demodata
