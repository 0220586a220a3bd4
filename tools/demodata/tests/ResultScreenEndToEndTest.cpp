// The boss and mission results on a wide and a large screen through the
// real client on a display of its own, with windows open: the bag, the
// friend list and the guild page, the world map; the ranking opened and
// closed again, the quit question answered No. R asks for the boss
// result: a notice tells that its cubes follow while the screen lets the
// fall be seen, and from the result's start the map's keys are held (M
// and I change nothing). The cube picked, Leave stands in its own panel
// low in the middle of the screen, below the player, not at the place of
// a 1024 x 768 screen; a click on it gives the screen back as it was
// before: the same windows with what they showed, over each other as they
// stood, the ranking and the question still closed. R again asks for the
// mission result: its block stands in its panel above the player with a
// label on each row and each share on one line beside its bar; its reward
// panel low in the middle holds the reward, Ranking and Exit; the world
// map does not come back over it, M held; Exit gives the screen back as it
// was again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/ResultWalk.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Where things stand on a screen of width W and height H, worked out from
// the layouts (a layout's place at 1024 x 768; an aligned window takes its
// share of the free space, (W - w) x ALIGN_X / 100 across and the same
// down).
struct ResultScreen {
  int width, height;
  // The second cube's middle: 30 right of the camera's axis at 240 ahead,
  // 23 up with its bob; the frustum at distance 1 is 0.3857143 up and 16 /
  // 9 of that across: W / 2 x (1 - 30 / 240 / 0.6857143) and H / 2 x (1 -
  // 22.9 / 240 / 0.3857143).
  int cubeX, cubeY;

  // The boss's notice: 640 x 44, centred, 120 down.
  int NoticeX() const { return (width - 640) / 2; }
  // The boss result's exit panel: 200 x 56, centred, ALIGN_Y 92; its
  // button 140 x 36 30 and 10 in. It stands in the result's form, sized to
  // the screen, which is held one pixel short of the screen's right and
  // bottom edges and so stands at (-1, -1): the panel one up and one left.
  int ExitPanelX() const { return (width - 200) / 2 - 1; }
  int ExitPanelY() const { return (height - 56) * 92 / 100 - 1; }
  // The mission result's block: 440 x 200, centred, 40 down; its labels 16
  // in, one a row 30 apart from 36 down.
  int BlockX() const { return (width - 440) / 2; }
  // The mission's reward panel: 420 x 124, centred, ALIGN_Y 95; Ranking
  // 140 x 36 at 116, 62 in, Exit at 264, 62 in.
  int RewardX() const { return (width - 420) / 2; }
  int RewardY() const { return (height - 124) * 95 / 100; }
  // The quit question: 400 x 160, centred, ALIGN_Y 38; its No 120 x 36 at
  // 220, 108 in.
  int QuestionNoX() const { return (width - 400) / 2 + 220; }
  int QuestionNoY() const { return (height - 160) * 38 / 100 + 108; }
  // The world map: 600 x 400 in the middle (ALIGN 50, 50).
  int MapX() const { return (width - 600) / 2; }
  int MapY() const { return (height - 400) / 2; }
  // The guild page: 300 x 240 at the right edge, ALIGN_Y 80.
  int GuildX() const { return width - 300; }
  int GuildY() const { return (height - 240) * 80 / 100; }
  // The friend list: 300 x 250 at the right edge, 160 down; the bag, 220 x
  // 100, lies under it, at its distance of 44 from the right edge, 240
  // down.
  int FriendsX() const { return width - 300; }
  // The ranking: 440 x 200 at ALIGN_X 75, ALIGN_Y 33, its first row's
  // points in gold (80 x 20, 345 and 70 in) clear of the other windows.
  int RankingPointsX() const { return (width - 440) * 75 / 100 + 345; }
  int RankingPointsY() const { return (height - 200) * 33 / 100 + 70; }
};

constexpr ResultScreen kWide{1920, 1080, 785, 406};
constexpr ResultScreen kLarge{2560, 1440, 1047, 542};

// A button's fill (70, 90, 150), 6 in from its corner.
void ExpectButton(const vtest::PngImage& picture, const char* what, int left, int top) {
  const uint32_t pixel = picture.At(uint32_t(left + 6), uint32_t(top + 6));
  EXPECT_TRUE(NearColour(pixel, 70, 90, 150, 30)) << what << " at " << left << ", " << top << ": " << std::hex << pixel;
}

// The yellow (255, 224, 128) of a notice or the gold (255, 208, 64) of
// points in the rectangle: light and warm, its red 30 or more above its
// blue.
int YellowLetters(const vtest::PngImage& picture, int left, int top, int width, int height) {
  return FindPixels(picture, {left, top, left + width, top + height}, WarmYellow).count;
}

// The share of the rectangle's pixels, every 4th across and down, that two
// pictures show alike (each channel within 24 levels: the JPEGs').
double Alike(const vtest::PngImage& a, const vtest::PngImage& b, int left, int top, int width, int height) {
  int same = 0, all = 0;
  for (int y = top; y < top + height; y += 4) {
    for (int x = left; x < left + width; x += 4) {
      const uint32_t p = b.At(uint32_t(x), uint32_t(y));
      same += NearColour(a.At(uint32_t(x), uint32_t(y)), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), 24)
                  ? 1
                  : 0;
      ++all;
    }
  }
  return all == 0 ? 0.0 : double(same) / all;
}

// The world map's sea (40, 90, 160) 40 in and 300 down, its island's
// meadow in the middle.
bool MapShown(const vtest::PngImage& picture, const ResultScreen& screen) {
  return NearColour(picture.At(uint32_t(screen.MapX() + 40), uint32_t(screen.MapY() + 300)), 40, 90, 160, 20);
}

// The screen as it was before the result: the world map with its island,
// the guild page as it showed, the friend list over the bag, the ranking
// closed.
void ExpectAsBefore(const vtest::PngImage& before, const vtest::PngImage& after, const ResultScreen& screen,
                    const char* when) {
  SCOPED_TRACE(when);
  EXPECT_TRUE(MapShown(after, screen)) << "the world map";
  const PixelArea island{screen.MapX() + 220, screen.MapY() + 170, screen.MapX() + 380, screen.MapY() + 270};
  EXPECT_GT(FindPixels(after, island, MeadowGreen).count, 500) << "the world map's island";
  EXPECT_GT(Alike(before, after, screen.MapX() + 20, screen.MapY() + 40, 560, 100), 0.95) << "the world map";
  EXPECT_GT(Alike(before, after, screen.GuildX() + 4, screen.GuildY() + 4, 292, 232), 0.95) << "the guild page";
  EXPECT_GT(Alike(before, after, screen.FriendsX() + 4, 164, 292, 242), 0.95) << "the friend list over the bag";
  EXPECT_EQ(YellowLetters(after, screen.RankingPointsX(), screen.RankingPointsY(), 80, 20), 0) << "the ranking came back";
}

void RunResultsOnTheScreen(const ResultScreen& screen) {
  StepRun run({screen.width, screen.height}, kFirstStart, uint32_t(screen.width), uint32_t(screen.height));
  ASSERT_TRUE(run.Start());
  run.Tap(XK_i).Await("[Demo] the bag opens", 20000);
  run.Tap(XK_f).Await("[Demo] the guild page shows ", 30000);
  run.Tap(XK_m).Await("[Demo] the world map opens", 20000);
  run.Tap(XK_q).Await("[Demo] the ranking's first row shows", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_q).Await("[Demo] the ranking closes", 20000);
  // The quit question, answered No.
  run.TapWith(XK_Alt_L, XK_F4).Await("[Demo] the box asks", 20000);
  run.Settle(1000).Click(screen.QuestionNoX() + 60, screen.QuestionNoY() + 18);
  run.Settle(1000).Picture();
  // The boss result: its notice while the screen waits; the keys held.
  run.Tap(XK_r).Await("[Demo] the boss result is asked for", 20000);
  run.Await("[Demo] the global hot keys are held", 20000);
  const size_t held = run.Mark();
  run.Tap(XK_m).Tap(XK_i).Settle(1000).Picture();
  run.Await("[Demo] the result form shows", 60000);
  run.Settle(1000);
  const size_t picking = run.Mark();
  run.Click(screen.cubeX, screen.cubeY).AwaitSince(picking, "QdBossComplete::ReadFromPacketSelect", 20000);
  run.Await("QdBossComplete::ReadFromPacketOpen", 20000);
  // The cube opens, the white flash, the panels and the bonus: the exit
  // shows.
  run.AwaitSince(picking, "[Demo] the result's exit shows", 60000);
  run.Settle(500).Picture();
  const size_t leaving = run.Mark();
  run.Click(screen.ExitPanelX() + 100, screen.ExitPanelY() + 28)
      .AwaitSince(leaving, "[Demo] the result's exit is pressed", 20000);
  run.AwaitSince(leaving, "[Demo] the global hot keys are free", 20000);
  AwaitMeadow(run, leaving);
  run.Picture();
  // The mission result, M held while it shows.
  run.Tap(XK_r).Await("[Demo] the mission result is asked for", 20000);
  run.Await("[Demo] the mission result shows", 20000);
  run.Tap(XK_m).Settle(500).Picture();
  run.Await("[Demo] the mission's ability share shows", 60000);
  run.Settle(500).Picture();
  run.Await("[Demo] the mission's bonus panel shows", 90000);
  run.Await("SendPacket(13464)", 40000);
  run.Settle(1000).Picture();
  const size_t ending = run.Mark();
  run.Click(screen.RewardX() + 334, screen.RewardY() + 80)
      .AwaitSince(ending, "[Demo] the mission result's exit is pressed", 20000);
  AwaitMeadow(run, ending);
  run.Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  // No key of the map changed a window while a result held them.
  const std::string whileHeld = run.Output().substr(held);
  EXPECT_EQ(CountOf(whileHeld, "[Demo] the world map closes"), 0u);
  EXPECT_EQ(CountOf(whileHeld, "[Demo] the world map opens"), 0u);
  EXPECT_EQ(CountOf(whileHeld, "[Demo] the bag closes"), 0u);
  // The question answered No asks no more: it does not come back. (Each
  // line of the demo's comes twice, once through the debug output.)
  EXPECT_EQ(CountOf(run.Output(), "[ODS] [Demo] the box asks"), 1u);

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 9u);
  const vtest::PngImage& ranking = pictures[0];
  const vtest::PngImage& before = pictures[1];
  const vtest::PngImage& waiting = pictures[2];
  const vtest::PngImage& boss = pictures[3];
  const vtest::PngImage& mission = pictures[5];
  const vtest::PngImage& shares = pictures[6];
  const vtest::PngImage& reward = pictures[7];
  EXPECT_GT(YellowLetters(ranking, screen.RankingPointsX(), screen.RankingPointsY(), 80, 20), 20) << "the ranking's points";
  EXPECT_EQ(YellowLetters(before, screen.RankingPointsX(), screen.RankingPointsY(), 80, 20), 0) << "the ranking closed";
  EXPECT_EQ(YellowLetters(before, screen.NoticeX(), 120, 640, 44), 0) << "no notice before R";
  EXPECT_GT(YellowLetters(waiting, screen.NoticeX(), 120, 640, 44), 100) << "the notice while the screen waits";
  EXPECT_TRUE(MapShown(waiting, screen)) << "the world map stays while the screen waits, M held";
  // Leave in its panel, low in the middle; nothing of it at the 1024 x 768
  // place (442, 640).
  const int exitX = screen.ExitPanelX(), exitY = screen.ExitPanelY();
  EXPECT_EQ(DarkDialogMisses(boss, exitX, exitY, 200, 56, exitX + 10, exitY + 28), "") << "the exit's panel";
  ExpectButton(boss, "Leave", exitX + 30, exitY + 10);
  EXPECT_GT(exitY, screen.height * 85 / 100) << "below the player";
  EXPECT_FALSE(NearColour(boss.At(uint32_t(screen.width / 2 - 64), 646), 70, 90, 150, 30)) << "no exit on the player";
  ExpectAsBefore(before, pictures[4], screen, "after Leave");
  // The mission's block: its panel at the top, a label on each of its five
  // rows; the world map does not come back over it.
  const int blockX = screen.BlockX();
  EXPECT_EQ(DarkDialogMisses(mission, blockX, 40, 440, 200, blockX + 420, 60), "") << "the mission's block";
  for (int row = 0; row < 5; ++row) {
    EXPECT_GT(LightPixels(mission, uint32_t(blockX + 16), uint32_t(40 + 36 + 30 * row), 160, 20), 15) << "label " << row;
  }
  EXPECT_FALSE(MapShown(mission, screen)) << "the world map over the mission result";
  // The two shares' percentages, each one line 130 right of its bar's
  // start (its text 2 above the bar, rows 108 and 138 down): the 30 rows
  // between and below them stay dark, where a text wrapped to the 120 of
  // its bar would break after each figure.
  const uint32_t shareX = uint32_t(blockX + 180 + 130);
  EXPECT_GT(LightPixels(shares, shareX, 108, 60, 16), 15) << "the sense share";
  EXPECT_GT(LightPixels(shares, shareX, 138, 60, 16), 15) << "the ability share";
  EXPECT_EQ(LightPixels(shares, shareX - 10, 126, 80, 10), 0) << "a broken sense share";
  EXPECT_EQ(LightPixels(shares, shareX - 10, 156, 80, 14), 0) << "a broken ability share";
  // The reward panel low in the middle, Ranking and Exit inside it.
  const int rewardX = screen.RewardX(), rewardY = screen.RewardY();
  EXPECT_EQ(DarkDialogMisses(reward, rewardX, rewardY, 420, 124, rewardX + 110, rewardY + 110), "") << "the reward panel";
  ExpectButton(reward, "Ranking", rewardX + 116, rewardY + 62);
  ExpectButton(reward, "Exit", rewardX + 264, rewardY + 62);
  EXPECT_GT(rewardY, screen.height * 80 / 100) << "below the player";
  EXPECT_FALSE(MapShown(reward, screen)) << "the world map over the reward panel";
  ExpectAsBefore(before, pictures[8], screen, "after Exit");
}

TEST(ResultScreenEndToEndTest, OnAWideScreenTheResultsStandInTheirPanelsAndLeaveTheScreenAsItWas) {
  RunResultsOnTheScreen(kWide);
}

TEST(ResultScreenEndToEndTest, OnALargeScreenTheResultsStandInTheirPanelsAndLeaveTheScreenAsItWas) {
  RunResultsOnTheScreen(kLarge);
}

}  // namespace
}  // namespace demodata
