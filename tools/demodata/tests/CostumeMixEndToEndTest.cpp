// The cash shop's costume mix through the real client. On a display of its
// own the Y key opens the shop; its mix button turns the window into the
// costume mix and asks the server for its tables (17504, flag 1). The
// answer (17505 led by 1) reaches the costume mix, which writes the points
// each grade brings and the span of its levels' points into its window.
// A click on each of the cash inventory's two legend costumes (50 points
// each) puts it into a mix slot; a click on a filled slot takes its
// costume out. Two costumes reach the first level (100) and enable the
// start button, which asks to mix (17517): the server draws the normal
// costume, which the client takes at once (17521) and names in the
// earned-item notice and the earning news. The legend costume draws the
// potion's icon, the normal one the blade's: the cash inventory's first
// costume and the first mix slot show the potion's red before the mix and
// neither does after it.
#include <gtest/gtest.h>

#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): the mix button at (360, 36) of it, 100 x 36;
// the mix at (0, 80) of the shop: the costumes of cash slots 30 and 31 at
// (20, 60) and (64, 60), 40 x 40; the second mix slot's icon at (180, 58),
// 40 x 40; the start button at (400, 60), 100 x 36.
constexpr int kMixButtonX = 622, kMixButtonY = 188;
constexpr int kFirstCostumeX = 252, kSecondCostumeX = 296, kCostumeY = 294;
constexpr int kSecondSlotX = 412, kSecondSlotY = 292;
constexpr int kStartX = 662, kStartY = 292;

constexpr int kWait = 20000;

// The potion's red (200, 40, 40) fills its flask, 12..27 across and 12..31
// down of a 40 x 40 icon; the points read, (20, 16) and (22, 24) of the
// icon, lie in 8 x 8 JPEG blocks wholly inside it. The cash inventory's
// first costume lies at (232, 274), the first mix slot's icon at
// (130 + 2, 56 + 2) of the mix: (344, 272).
bool IconShowsPotion(const vtest::PngImage& picture, int left, int top) {
  return NearColour(picture.At(left + 20, top + 16), 200, 40, 40) &&
         NearColour(picture.At(left + 22, top + 24), 200, 40, 40);
}
constexpr int kCostumeIconLeft = 232, kCostumeIconTop = 274, kSlotIconLeft = 344, kSlotIconTop = 272;

// A click and the lines the client writes after it.
struct MixClick {
  int column, row;
  std::vector<const char*> lines;
};

TEST(CostumeMixEndToEndTest, TwoCostumesInTheSlotsMixIntoTheDrawnCostume) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", kWait));
  run.Settle(1000);
  EXPECT_TRUE(run.Click(kMixButtonX, kMixButtonY).Await("[Demo] the costume mix asks for its tables", kWait));
  EXPECT_TRUE(
      run.Await("[Demo] the costume mix shows Mix points 100 to 200, Normal 10, Legend 50, Points 0 / 200", kWait));
  run.Settle(500);

  const MixClick clicks[] = {
      {kFirstCostumeX, kCostumeY,
       {"[Demo] the costume mix holds Points 50 / 200, its start disabled",
        "[Demo] the costume mix takes the costume of slot 30"}},
      {kFirstCostumeX, kCostumeY,
       {"[Demo] the message box says: That costume is in a slot already.",
        "[Demo] the costume mix refuses the costume of slot 30"}},
      {kSecondCostumeX, kCostumeY,
       {"[Demo] the costume mix holds Points 100 / 200, its start enabled",
        "[Demo] the costume mix takes the costume of slot 31"}},
      {kSecondSlotX, kSecondSlotY,
       {"[Demo] the costume mix holds Points 50 / 200, its start disabled",
        "[Demo] the costume mix gives back a slot's costume"}},
      {kSecondCostumeX, kCostumeY,
       {"[Demo] the costume mix holds Points 100 / 200, its start enabled",
        "[Demo] the costume mix takes the costume of slot 31"}},
      {kStartX, kStartY,
       {"[Demo] the costume mix asks to mix", "[Demo] the costume mix draws, 0 reloads left",
        "[Demo] the earned-item notice says: You got Normal costume from the gacha.",
        "[Demo] the gacha news: [Gacha] Aldric got Normal costume!",
        "[Demo] the costume mix holds Points 0 / 200, its start disabled",
        "[Demo] the costume mix's slots are cleared"}},
  };
  for (const MixClick& click : clicks) {
    // The costumes are in and the start not yet pressed: the picture.
    if (click.column == kStartX) run.Settle(1000).Picture();
    const size_t mark = run.Mark();
    run.Click(click.column, click.row);
    for (const char* line : click.lines) EXPECT_TRUE(run.AwaitSince(mark, line, kWait)) << line;
  }
  run.Settle(1500).Picture();
  ASSERT_TRUE(run.End());

  run.ExpectServed("17504: body 01");
  run.ExpectServed("17504: the cash shop's gacha lists 4 items in its roulette (17505)");
  // Two positions: the cash inventory (4), slots 30 (0x1E) and 31 (0x1F).
  run.ExpectSent(17517, vtest::Bytes{0x02, 0x00, 0x00, 0x00, 0x04, 0x1E, 0x04, 0x1F});
  run.ExpectServed(
      "17517: the costume mix mixes the costumes at (4, 30) (4, 31) for 100 points and draws item 30461 (17518, 17520)");
  run.ExpectServed(
      "17521: the costume mix gives item 30461 into (4, 30) for the costumes at (4, 30) (4, 31) and tells the earning "
      "(12348, 17522, 17524)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_TRUE(IconShowsPotion(pictures[0], kCostumeIconLeft, kCostumeIconTop)) << "the legend costume in the bag";
  EXPECT_TRUE(IconShowsPotion(pictures[0], kSlotIconLeft, kSlotIconTop)) << "the legend costume in the first slot";
  EXPECT_FALSE(IconShowsPotion(pictures[1], kCostumeIconLeft, kCostumeIconTop)) << "the normal costume in its place";
  EXPECT_FALSE(IconShowsPotion(pictures[1], kSlotIconLeft, kSlotIconTop)) << "the cleared slot";
}

}  // namespace
}  // namespace demodata
