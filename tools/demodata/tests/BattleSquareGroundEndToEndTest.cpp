// The battle square's own ground through the real client on a display of
// its own. B and the join button of the one channel take the player off
// the meadow onto the square's map, a battle-square ground by its script:
// the map entry carries the square's state, the team lists open with the
// player in the blue team and follow the rosters' scores, and a while after the game's result the server
// moves the player back onto the meadow, which closes the square's display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The join window's one row and its join button (as the battle display's
// run clicks it).
constexpr int kJoinX = 642, kJoinY = 272;

// The team lists lie at (10, 130), 400 x 200, on the square's orange panel
// (200, 100, 20), a JPEG's few levels aside; under blue's rows, from row
// 300 down, the panel holds nothing else; left of the result window that
// stays after the move back.
bool IsOrange(uint32_t pixel) {
  const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  return red > 165 && green > 65 && green < 135 && blue < 60;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

TEST(BattleSquareGroundEndToEndTest, TheJoinLeadsOntoTheSquaresGroundAndBackToTheMeadow) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_b).Await("[Demo] the battle square's join window opens", 30000);
  run.Settle(1000).Click(kJoinX, kJoinY).Await("[Demo] the battle square's ground is entered", 30000);
  run.Await("[Demo] the battle square's team list opens: in a team", 30000);
  run.Await("[Demo] FRM_BS_MY_POINT shows 100 points", 30000);
  // The rosters after the points update rank both teams' one member with
  // the new scores: Morwen 80 points, Aldric 100 and his medal.
  run.AwaitShown("[Demo] the team lists show red 1 Morwen 80 0; blue 1 Aldric 100 1", 30000);
  // The ground's time may run out while the picture is read from the output.
  const size_t ranked = run.Mark();
  run.Settle(500).Picture();
  run.AwaitSince(ranked, "[Demo] the battle square is left for w_demo_01", 30000);
  run.Settle(1500).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectServed(" 17610: into w_demo_bs (13010, 13011), back to w_demo_01 12000 ms after its map is ready");
  // The client applied each of the three map entries: the meadow, the
  // square, the meadow again.
  EXPECT_EQ(Count(run.Served(), " 21262: map ready"), 3u) << run.Served();
  run.ExpectShown("[Demo] the battle square's map entry is read");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  const vtest::PngImage& square = pictures[0];
  const vtest::PngImage& meadow = pictures[1];
  for (const uint32_t column : {16u, 150u, 290u}) {
    EXPECT_TRUE(IsOrange(square.At(column, 315))) << "lists " << column << ": " << std::hex << square.At(column, 315);
    EXPECT_FALSE(IsOrange(meadow.At(column, 315))) << "lists closed " << column << ": " << std::hex
                                                   << meadow.At(column, 315);
  }
}

}  // namespace
}  // namespace demodata
