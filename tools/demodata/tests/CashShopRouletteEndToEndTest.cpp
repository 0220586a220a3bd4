// The cash shop gacha's roulette through the real client. On a display of
// its own the Y key opens the shop and its gacha button lists what the
// roulette gives; the roll button spends the first of the two gacha coins
// of the bags (17510, the consumables' slot 10). The server takes the
// coin and answers with the roulette landing on the red potion (17511,
// 17513): the roulette window opens with the potion in the cell the
// client drew, and its mark turns once round the ten cells (two rows of
// five) and on to that cell. The reload button rolls again (17512): the
// new roulette lands on the blue potion, its cells filled anew. The take
// button asks for the item (17514), which the server puts into the bags
// and hands over (17515) with the gacha's notice.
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
// Its reload and take buttons at (20, 156) and (140, 156) of it, 100 x 36.
constexpr int kReloadButtonX = 282, kTakeButtonX = 402, kRouletteButtonsY = 726;
// Each potion's colour fills its flask, 12..27 across and 12..31 down of
// its icon (its highlight 14..17 across, 16..19 down): the red potion's
// (200, 40, 40), the blue one's (40, 80, 200). The points read lie in the
// 8 x 8 JPEG block (16..23, 24..31) of the icon, wholly inside the flask
// and away from its highlight and edges, within the JPEG's noise (24
// levels) of that colour; the other potion, the scroll and the window's
// dark ground lie far from both.
constexpr int kJpegNoise = 24;
struct Colour {
  int red, green, blue;
};
constexpr Colour kRedPotion{200, 40, 40}, kBluePotion{40, 80, 200};

bool CellHolds(const vtest::PngImage& picture, int cell, const Colour& flask) {
  const int x = kCellsX + kCellStepX * (cell % 5);
  const int y = kCellsY + kCellStepY * (cell / 5);
  return NearColour(picture.At(x + 19, y + 24), flask.red, flask.green, flask.blue, kJpegNoise) &&
         NearColour(picture.At(x + 22, y + 27), flask.red, flask.green, flask.blue, kJpegNoise);
}

std::vector<int> CellsHolding(const vtest::PngImage& picture, const Colour& flask) {
  std::vector<int> cells;
  for (int cell = 0; cell < 10; ++cell) {
    if (CellHolds(picture, cell, flask)) cells.push_back(cell);
  }
  return cells;
}

// The cell of the client's stop line after the mark, or -1 without one.
int StopCell(const std::string& output, size_t since) {
  const std::string stop = "[Demo] the roulette stops on cell ";
  const size_t at = output.find(stop, since);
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
  const size_t rolling = run.Mark();
  run.Click(kRollButtonX, kRollButtonY).Await("[Demo] the gacha roll spends a coin", 20000);
  run.AwaitSince(rolling, "[Demo] the roulette turns towards cell ", 20000);
  run.AwaitSince(rolling, "[Demo] the roulette stops on cell ", 60000);
  run.Move(600, 720).Settle(1500).Picture();
  const size_t reloading = run.Mark();
  run.Click(kReloadButtonX, kRouletteButtonsY).AwaitSince(reloading, "[Demo] the roulette is reloaded", 20000);
  run.AwaitSince(reloading, "[Demo] the roulette turns towards cell ", 20000);
  run.AwaitSince(reloading, "[Demo] the roulette stops on cell ", 60000);
  run.Move(600, 720).Settle(1500).Picture();
  const size_t taking = run.Mark();
  run.Click(kTakeButtonX, kRouletteButtonsY).AwaitSince(taking, "[Demo] the roulette's item is asked for", 20000);
  run.AwaitSince(taking, "[Demo] the gacha's item notice opens", 20000);
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 17510: gacha roll for the coin at (2, 10), 1 left (12348, 17511)");
  run.ExpectServed(" 17510: the gacha's roulette lands on item 30301, 1 reloads left (17513)");
  run.ExpectServed(" 17512: the gacha's roulette lands on item 30302, 0 reloads left (17513)");
  run.ExpectServed(" 17514: the gacha hands item 30302 over into (3, 0) (12348, 17515)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  const int first = StopCell(run.Output(), rolling);
  const int second = StopCell(run.Output(), reloading);
  ASSERT_GE(first, 0) << "the client names the cell it stopped on";
  ASSERT_GE(second, 0) << "the client names the cell the reload stopped on";
  run.ExpectShown("[Demo] the roulette turns towards cell " + std::to_string(first) + "\n");
  run.ExpectShown("[Demo] the roulette stops on cell " + std::to_string(first) +
                  ": item 30301, 1 reloads, 1 coins left\n");
  run.ExpectShown("[Demo] the roulette stops on cell " + std::to_string(second) +
                  ": item 30302, 0 reloads, 1 coins left\n");

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(CellsHolding(pictures[0], kRedPotion), std::vector<int>{first}) << "the red potion lands on its cell";
  EXPECT_EQ(CellsHolding(pictures[0], kBluePotion).size(), 1u) << "the blue potion stands in one other cell";
  EXPECT_EQ(CellsHolding(pictures[1], kBluePotion), std::vector<int>{second}) << "the reload lands on the blue one";
  EXPECT_EQ(CellsHolding(pictures[1], kRedPotion).size(), 1u) << "no cell keeps the last roulette's potion";
}

}  // namespace
}  // namespace demodata
