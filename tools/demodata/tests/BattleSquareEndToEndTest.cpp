// The battle square through the real client on a display of its own. On
// the map B asks the server for the channels (17628), whose answer opens
// the join window with the one channel; a click on its join button asks
// for channel 5 (17610). The server's game follows on the demo map: the
// state with both teams opens the battle display, the points update flies
// red's 80 and blue's 100 into it and marks blue, the player's team, as
// leading; the game's end closes the display and shows the result, won,
// with the team's reward, the square banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The join window lies at (312, 200), its list at (322, 250), the row's
// join button at (582, 254), 120 x 36.
constexpr int kJoinX = 642, kJoinY = 272;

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
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  const FailedPictures pictures(run.Pictures());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_b);
  const bool window = ReadUntil(client, output, "[Demo] the battle square's join window opens", 30000);
  bool display = false;
  bool points = false;
  bool result = false;
  bool pictured = false;
  if (window) {
    ReadFor(client, output, 1000);
    ClickAt(x, client, output, kJoinX, kJoinY);
    display = ReadUntil(client, output, "[Demo] the battle display opens", 30000);
  }
  if (display) {
    points = ReadUntil(client, output, "[Demo] FRM_BS_MY_POINT shows 100 points", 30000);
    if (points) ReadFor(client, output, 500);
    pictured = points && TakeScreenShot(x, client, output, run.Pictures(), 1);
    result = pictured && ReadUntil(client, output, "[Demo] the battle square's result", 30000);
    if (result) ReadFor(client, output, 1500);
    pictured = result && TakeScreenShot(x, client, output, run.Pictures(), 2);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(window) << after << served;
  ASSERT_TRUE(display) << after << served;
  ASSERT_TRUE(points) << after << served;
  ASSERT_TRUE(result) << after << served;
  ASSERT_TRUE(pictured) << after;
  for (const char* line : {" 17628: the battle square's channel 5 listed", " 17610: body 05000000\n",
                           " 17610: channel 5 joined: the player in the blue team, Morwen in the red"}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  for (const char* line : {"[Demo] the battle square's channel 5 is asked to join",
                           "[Demo] the battle display opens: 300 s to play",
                           "[Demo] FRM_BS_TEAM_RED_POINT shows 80 points", "[Demo] FRM_BS_TEAM_BLUE_POINT shows 100 points",
                           "[Demo] the battle square's reward 1 of 1: item 30201 x1",
                           "[Demo] the battle square's result: FRM_WON, 2 kills, 1 deaths, 100 points"}) {
    EXPECT_NE(after.find(line), std::string::npos) << line << "\n" << after;
  }
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");

  // Both teams' panels at the top, blue's gold mark on, red's off; then
  // the result over the middle and the reward's banner under it, the
  // display closed.
  const std::vector<std::string> shots = ScreenShots(run.Pictures());
  ASSERT_EQ(shots.size(), 2u);
  vtest::PngImage game, end;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], game, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[1], end, error)) << error;
  ASSERT_EQ(game.uiWidth, 1024u);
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
  }
  int banner = 0;
  for (uint32_t row = 470; row < 550; ++row) {
    for (uint32_t column = 440; column < 520; ++column) banner += IsBannerGreen(end.At(column, row)) ? 1 : 0;
  }
  EXPECT_GT(banner, 100) << "the square banner's flag";
}

}  // namespace
}  // namespace demodata
