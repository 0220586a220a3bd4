// The cash shop gacha's roulette through the real client. On a display of
// its own the Y key opens the shop and its gacha button lists what the
// roulette gives; the roll button spends the first of the two gacha coins
// of the bags (17510, the consumables' slot 10). The server takes the
// coin and answers with the roulette landing on the red potion (17511,
// 17513): the roulette window opens with the potion in the cell the
// client drew, its mark turns once round the ten cells (two rows of five)
// and on to that cell, and the client asks for the item (17514), which the
// server puts into the bags and hands over (17515) with the gacha's notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): the gacha button at (470, 36) of it, the
// roll button at (250, 36), each 100 x 36.
constexpr int kGachaButtonX = 732, kGachaButtonY = 188;
constexpr int kRollButtonX = 512, kRollButtonY = 188;
// The roulette window lies at (212, 552), 320 x 200, wholly dark; cell i
// at (20 + 56 (i % 5), 32 + 64 (i / 5)) of it, 40 x 40: its icon's corner
// at (232 + 56 (i % 5), 584 + 64 (i / 5)), a multiple of 8 both ways.
constexpr int kCellsX = 232, kCellStepX = 56, kCellsY = 584, kCellStepY = 64;
// The potion's red (200, 40, 40) fills its flask, 12..27 across and 12..31
// down of its icon (its highlight 14..17 across, 16..19 down); the points
// read lie in the 8 x 8 JPEG block (16..23, 24..31) of the icon, wholly
// inside the flask and away from its highlight and edges, within the
// JPEG's noise (24 levels) of that red; the blue potion, the scroll and the
// window's dark ground lie far from it.
constexpr int kJpegNoise = 24;
bool CellHoldsPotion(const vtest::PngImage& picture, int cell) {
  const int x = kCellsX + kCellStepX * (cell % 5);
  const int y = kCellsY + kCellStepY * (cell / 5);
  return NearColour(picture.At(x + 19, y + 24), 200, 40, 40, kJpegNoise) &&
         NearColour(picture.At(x + 22, y + 27), 200, 40, 40, kJpegNoise);
}

// The cell of the client's stop line, or -1 without one.
int StopCell(const std::string& output) {
  const std::string stop = "[Demo] the roulette stops on cell ";
  const size_t at = output.find(stop);
  if (at == std::string::npos || at + stop.size() >= output.size()) return -1;
  const char digit = output[at + stop.size()];
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

TEST(CashShopRouletteEndToEndTest, TheRouletteTurnsAndStopsOnTheWonItem) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Settle(1000);
  run.Click(kGachaButtonX, kGachaButtonY).Await("[Demo] the cash shop's gacha shows its items", 20000);
  run.Click(kRollButtonX, kRollButtonY).Await("[Demo] the gacha roll spends a coin", 20000);
  run.Await("[Demo] the roulette turns towards cell ", 20000);
  run.Await("[Demo] the roulette stops on cell ", 60000);
  run.Await("[Demo] the gacha's item notice opens", 20000);
  run.Move(300, 720).Settle(1500).Picture();
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 17510: gacha roll for the coin at (2, 10), 1 left (12348, 17511)");
  run.ExpectServed(" 17510: the gacha's roulette lands on item 30301, 1 reloads left (17513)");
  run.ExpectServed(" 17514: the gacha hands item 30301 over into (3, 0) (12348, 17515)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  const int cell = StopCell(run.Output());
  ASSERT_GE(cell, 0) << "the client names the cell it stopped on";
  run.ExpectShown("[Demo] the roulette turns towards cell " + std::to_string(cell) + "\n");
  run.ExpectShown("[Demo] the roulette stops on cell " + std::to_string(cell) +
                  ": item 30301, 1 reloads, 1 coins left\n");

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  for (int other = 0; other < 10; ++other) {
    EXPECT_EQ(CellHoldsPotion(pictures[0], other), other == cell) << "cell " << other;
  }
}

}  // namespace
}  // namespace demodata
