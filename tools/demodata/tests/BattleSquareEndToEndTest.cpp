// The battle square through the real client on a display of its own. On
// the map B asks the server for the channels (17628), whose answer opens
// the join window with the one channel; a click on its join button asks
// for channel 5 (17610). The server's game follows on the square's own
// map: the state with both teams opens the battle display, the points
// update flies red's 80 and blue's 100 into it and marks blue, the
// player's team, as leading; the game's end shows the result, won, with the
// team's reward, the square banner, and the move back onto the demo map
// closes the display. The result's Close takes it and its reward away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The join window lies at (312, 200), its list at (322, 250), the row's
// join button at (582, 254), 120 x 36.
constexpr int kJoinX = 642, kJoinY = 272;
// The result window at (312, 200), its Close button 100 x 36 at (150, 150)
// in it.
constexpr int kCloseX = 512, kCloseY = 368;

// The panels' fills, a JPEG's few levels aside: red (180, 30, 30), blue
// (30, 50, 180), the leader's gold (240, 200, 40), the result's orange
// (200, 100, 20) and the banner's green (40, 200, 90).
int Red(uint32_t pixel) { return (pixel >> 16) & 0xFF; }
int Green(uint32_t pixel) { return (pixel >> 8) & 0xFF; }
int Blue(uint32_t pixel) { return pixel & 0xFF; }
bool IsRed(uint32_t pixel) { return Red(pixel) > 140 && Green(pixel) < 70 && Blue(pixel) < 70; }
bool IsBlue(uint32_t pixel) { return Red(pixel) < 70 && Green(pixel) < 90 && Blue(pixel) > 140; }
bool IsGold(uint32_t pixel) { return Red(pixel) > 200 && Green(pixel) > 160 && Blue(pixel) < 90; }
bool IsOrange(uint32_t pixel) { return Red(pixel) > 165 && Green(pixel) > 65 && Green(pixel) < 135 && Blue(pixel) < 60; }
bool IsBannerGreen(uint32_t pixel) { return Red(pixel) < 90 && Green(pixel) > 160 && Blue(pixel) < 130; }

TEST(BattleSquareEndToEndTest, AJoinedChannelPlaysItsGameToTheResultAndReward) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_b).Await("[Demo] the battle square's join window opens", 30000);
  run.Settle(1000).Click(kJoinX, kJoinY).Await("[Demo] the battle display opens", 30000);
  run.Await("[Demo] FRM_BS_MY_POINT shows 100 points", 30000);
  // The game goes on during the picture: on a slow machine its end may
  // come while the picture is taken.
  const size_t pointed = run.Mark();
  run.Settle(500).Picture();
  run.AwaitSince(pointed, "[Demo] the battle square's result", 30000);
  run.AwaitSince(pointed, "[Demo] the battle square is left for w_demo_01", 30000);
  run.Settle(1500).Picture();
  run.Click(kCloseX, kCloseY).Await("[Demo] the battle square's result closes", 20000);
  run.Settle(1000).Picture();
  ASSERT_TRUE(run.End());
  for (const char* line : {" 17628: the battle square's channel 5 listed", " 17610: body 05000000\n",
                           " 17610: channel 5 joined: the player in the blue team, Morwen in the red"}) {
    run.ExpectServed(line);
  }
  for (const char* line : {"[Demo] the battle square's channel 5 is asked to join", "[Demo] the battle square's result closes",
                           "[Demo] the battle display opens: 300 s to play",
                           "[Demo] FRM_BS_TEAM_RED_POINT shows 80 points", "[Demo] FRM_BS_TEAM_BLUE_POINT shows 100 points",
                           "[Demo] the battle square's reward 1 of 1: item 30201 x1",
                           "[Demo] the battle square's result: FRM_WON, 2 kills, 1 deaths, 100 points"}) {
    run.ExpectShown(line);
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  // Both teams' panels at the top, blue's gold mark on, red's off; then
  // the result over the middle and the reward's banner under it, the
  // display closed.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 3u);
  const vtest::PngImage& game = pictures[0];
  const vtest::PngImage& end = pictures[1];
  const vtest::PngImage& closed = pictures[2];
  for (const uint32_t column : {366u, 410u, 495u}) {
    EXPECT_TRUE(IsRed(game.At(column, 56))) << "red " << column << ": " << std::hex << game.At(column, 56);
    EXPECT_FALSE(IsRed(end.At(column, 56))) << "red closed " << column << ": " << std::hex << end.At(column, 56);
  }
  for (const uint32_t column : {526u, 570u, 655u}) {
    EXPECT_TRUE(IsBlue(game.At(column, 56))) << "blue " << column << ": " << std::hex << game.At(column, 56);
    EXPECT_FALSE(IsBlue(end.At(column, 56))) << "blue closed " << column << ": " << std::hex << end.At(column, 56);
  }
  EXPECT_TRUE(IsGold(game.At(646, 24))) << "blue leads: " << std::hex << game.At(646, 24);
  EXPECT_TRUE(IsRed(game.At(486, 24))) << "red does not: " << std::hex << game.At(486, 24);
  for (const uint32_t column : {320u, 380u, 680u}) {
    EXPECT_TRUE(IsOrange(end.At(column, 390))) << "result " << column << ": " << std::hex << end.At(column, 390);
    EXPECT_FALSE(IsOrange(game.At(column, 390))) << "no result yet " << column << ": " << std::hex << game.At(column, 390);
    EXPECT_FALSE(IsOrange(closed.At(column, 390))) << "result closed " << column << ": " << std::hex
                                                   << closed.At(column, 390);
  }
  const auto Banner = [](const vtest::PngImage& picture) {
    int banner = 0;
    for (uint32_t row = 470; row < 550; ++row) {
      for (uint32_t column = 440; column < 520; ++column) banner += IsBannerGreen(picture.At(column, row)) ? 1 : 0;
    }
    return banner;
  };
  EXPECT_GT(Banner(end), 100) << "the square banner's flag";
  EXPECT_LT(Banner(closed), 10) << "the reward closed";
}

}  // namespace
}  // namespace demodata
