// The rarity amplify, end to end: on a display of its own the character
// walks south, then west until the smith by the gate stands beside him on
// screen, and a click on the smith opens his talk, whose menu offers his
// amplify; it opens his choice, whose button opens the amplify window
// beside its working slot. The keen blade is dragged from its slot onto
// the window's source slot, which shows it with its three material lines:
// the rarity stones and the ember dust in colour, the socket ward grey
// until Insure switches the insurance on. Amplify starts the spin; at its
// end the request leaves (17767: the blade's place, the ward's), the
// server raises the blade to amplify level 1, takes two stones, a dust and
// a ward, and the client tells the success and keeps the blade for the
// next level, whose row asks three stones; Escape closes the window. While
// the window is open the working slots draw the keen blade in colour and
// the plain blade beside it, which has no option to grow, grey.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the smith's chest once the character stands
// west of x -580 and south of y -250, where the guide's stands in his own
// talk's walk (the smith stands 100 west of the guide, the walk ends 100
// further west); the talk panel at (112, 500), its menu at (24, 192) in it,
// the first button 120 x 36; the choice at (420, 120), its button 140 x 36
// at (30, 36); the amplify window at (40, 120): its source slot at (20,
// 40), 40 wide, the material lines' icons at (100, 100), (180, 100) and
// (260, 100), the insurance's button 100 x 36 at (230, 146), Amplify 140
// x 36 at (110, 270); the working slots at (50, 450) and (100, 450), 40
// wide.
const std::initializer_list<StepRun::Place> kSmith = {{335, 375}, {300, 375}, {370, 375}, {265, 375}, {405, 375}};
constexpr int kMenuX = 112 + 24 + 60, kMenuY = 500 + 192 + 18;
constexpr int kChoiceX = 420 + 30 + 70, kChoiceY = 120 + 36 + 18;
constexpr int kBladeX = 70, kBladeY = 470, kSourceX = 80, kSourceY = 180;
constexpr int kInsureX = 40 + 230 + 50, kInsureY = 120 + 146 + 18, kAmplifyX = 40 + 110 + 70, kAmplifyY = 120 + 270 + 18;

// The icons' cells: the source's and the three lines'.
constexpr int kSourceCellX = 40 + 20, kSourceCellY = 120 + 40;
constexpr int kLineCellY = 120 + 100, kStoneCellX = 40 + 100, kDustCellX = 40 + 180, kWardCellX = 40 + 260;
constexpr int kWorkCellY = 440 + 10, kKeenWorkCellX = 40 + 10, kPlainWorkCellX = 40 + 60;

struct IconPoint {
  const char* what;
  int x, y, red, green, blue;
};

// Worked out from the icons' pictures (data/6_UI/Icon): the blade's steel
// (200, 210, 225) fills 16..21 across, 8..25 down, of its cell; the
// stone's grey violet (120, 110, 150) 12..27 across, 18..26 down clear of
// its facet and foot; the dust and the ward draw the slime jelly's teal
// drop (40, 170, 160) at (20, 24). Grey, the ward's teal is its luminance,
// 0.3 x 40 + 0.59 x 170 + 0.11 x 160 = 129.9; the plain blade draws the
// same steel, grey 0.3 x 200 + 0.59 x 210 + 0.11 x 225 = 208.65.
constexpr IconPoint kBlade = {"the blade", kSourceCellX + 18, kSourceCellY + 16, 200, 210, 225};
constexpr IconPoint kStone = {"the stones", kStoneCellX + 20, kLineCellY + 22, 120, 110, 150};
constexpr IconPoint kDust = {"the dust", kDustCellX + 20, kLineCellY + 24, 40, 170, 160};
constexpr IconPoint kGreyWard = {"the ward, grey", kWardCellX + 20, kLineCellY + 24, 130, 130, 130};
constexpr IconPoint kWard = {"the ward", kWardCellX + 20, kLineCellY + 24, 40, 170, 160};
constexpr IconPoint kKeenWork = {"the keen blade's working slot", kKeenWorkCellX + 18, kWorkCellY + 16, 200, 210, 225};
constexpr IconPoint kPlainWork = {"the plain blade's working slot, grey", kPlainWorkCellX + 18, kWorkCellY + 16, 209, 209,
                                  209};

void ExpectIcons(const vtest::PngImage& picture, std::initializer_list<IconPoint> points) {
  for (const IconPoint& point : points) {
    const uint32_t pixel = picture.At(uint32_t(point.x), uint32_t(point.y));
    EXPECT_TRUE(NearColour(pixel, point.red, point.green, point.blue, 12))
        << point.what << " at " << point.x << ", " << point.y << ": " << std::hex << pixel;
  }
}

TEST(RarityAmplifyEndToEndTest, TheSmithAmplifiesTheDraggedBladeInsured) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.WalkPast(XK_Down, false, -250.0f, true);
  run.WalkPast(XK_Left, true, -580.0f, true);
  run.Settle(1000);
  run.ClickUntil(kSmith, "[Demo] the player clicks the NPC 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02, who answers", 5000);
  // The smith's menu offers neither the guide's quest nor another entry.
  run.AwaitShown("[Demo] the NPC's talk menu offers RARITY_AMPLIFY\n", 20000);
  run.Await("[Demo] the talk's page is shown", 20000);
  run.Click(kMenuX, kMenuY).Await("[Demo] the amplify choice opens", 20000);
  run.Settle(500).Click(kChoiceX, kChoiceY).Await("[Demo] the amplify window opens", 20000);
  run.Settle(1000).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the amplify window shows item 31001, line 1 item 79000030, line 2 item 31211, line 3 item "
             "31102, insurance off, 0 copper: Amplify the item's options a level. / Rarity stones 2/2 / "
             "Material 1/1",
             20000);
  run.Settle(1000).Picture();
  run.Click(kInsureX, kInsureY).Await("[Demo] the amplify insurance is on", 20000);
  run.Settle(1000).Picture();
  run.Click(kAmplifyX, kAmplifyY).Await("[Demo] the amplify spins", 20000);
  run.Await("The amplify succeeded.", 20000);
  // Kept for level 2, whose row asks three stones; the ward left insures it.
  run.Await("[Demo] the amplify window shows item 31001, line 1 item 79000030, line 2 item 31211, line 3 item "
            "31102, insurance on, 0 copper: Amplify the item's options a level. / Rarity stones 3/3 / "
            "Material 1/1",
            20000);
  run.Settle(500).Tap(XK_Escape).Await("[Demo] the amplify window closes", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the player picks RARITY_AMPLIFY in the NPC's talk menu");
  // The blade at (1, 22), the ward at (3, 24).
  run.ExpectServed(" 17767: body 01160318\n");
  run.ExpectServed("rarity amplify takes 2 of item 79000030 from (3, 21)");
  run.ExpectServed("rarity amplify takes 1 of item 31211 from (3, 37)");
  run.ExpectServed("rarity amplify of item 31001 at (1, 22) to level 1, insured from (3, 24) (12348, 17768)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  ExpectIcons(pictures[0], {kBlade, kStone, kDust, kGreyWard, kKeenWork, kPlainWork});
  ExpectIcons(pictures[1], {kBlade, kStone, kDust, kWard, kKeenWork, kPlainWork});
}

}  // namespace
}  // namespace demodata
