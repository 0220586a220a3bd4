// The defence mission through the real client on a display of its own: G
// asks for the mission's information (13434), whose answer the client reads
// into the entry window of a defence mission: the mission's boss picture
// and its defence card, open, under the text of the one defence mode the
// mission offers, with the card's picture and the defence's entry levels
// from the demo's scripts; the level cards and the card field stay hidden.
// (The meadow is a field, whose entry windows stay open wherever the player
// walks.) Enter asks to enter (13436): the defence starts on the meadow
// with the team's 100 points in the centre window; the player walks down
// and right into the install point "Guardian_00", whose guardian window
// opens; Install asks in the yes/no box, and its "yes" sends the
// install (13497) for "Guardian_00": the server's guardian list puts the
// guardian's panel into the centre window and its points go down to 70.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The middles of the entry window's Enter, the guardian window's Install
// and the yes/no box's "yes" (xml/UI/Mission.xml).
constexpr int kEnterX = 512, kEnterY = 308;
constexpr int kInstallX = 530, kInstallY = 418;
constexpr int kYesX = 432, kYesY = 357;
// Inside "Guardian_00", 100 wide round (300, -150): below its upper edge,
// past its left one.
constexpr float kInsideY = -110.0f;
constexpr float kInsideX = 260.0f;

constexpr const char* kFilledWindow =
    "[Demo] the mission window shows the boss ../Data/6_ui/mission/msBossImg_30801.tga, the defence card "
    "Guardian defence (open, Levels 1 to 99)";

struct MissionColour {
  int red, green, blue;
};
// The boss picture at (368, 132), 100 x 100 (msBossImg_30801): its
// dusk-red ground 10 in, the great slime's green 30 in and 60 down. The
// defence card's picture at (478, 156), 60 x 60 (msDfsMode6): the
// meadow's green 6 in, the guardian's grey at its middle; gray-scaled,
// the green would be grey too.
constexpr int kBossGroundX = 378, kBossGroundY = 142, kSlimeX = 398, kSlimeY = 192;
constexpr int kCardGreenX = 484, kCardGreenY = 162, kGuardianX = 508, kGuardianY = 186;
constexpr MissionColour kDusk{90, 40, 40}, kSlime{60, 170, 70}, kMeadow{70, 150, 60}, kStone{150, 150, 160};

::testing::AssertionResult ShowsColour(const vtest::PngImage& picture, int column, int row,
                                       const MissionColour& colour) {
  const uint32_t pixel = picture.At(column, row);
  if (NearColour(pixel, colour.red, colour.green, colour.blue, 24)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << column << ", " << row << ": " << std::hex << pixel;
}

TEST(MissionEndToEndTest, AGuardianInstalledAtItsPointLowersTheDefencePoints) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_g).Await("[Demo] the mission information of mission 30801 of kind 5 arrives", 20000);
  run.Await(kFilledWindow, 20000);
  run.Settle(500);
  run.Picture();
  run.Click(kEnterX, kEnterY).Await("[Demo] the mission window closes", 20000);
  run.Await("[Demo] the defence of mission 30801 starts at stage 1", 20000);
  run.Await("[Demo] the defence window shows 100 points", 20000);
  const size_t beforeTheWalk = run.Mark();
  if (run.Passed()) {
    DisplayRun& display = run.Run();
    run.Require(WalkUntil(display.Keys(), display.Client(), display.Output(), XK_Down, false, kInsideY, true) &&
                    WalkUntil(display.Keys(), display.Client(), display.Output(), XK_Right, true, kInsideX, false),
                "the walk never reached the guardian's point");
  }
  // The window opens during the walk's last step or just after it.
  run.AwaitSince(beforeTheWalk, "[Demo] the guardian window opens at Guardian_00", 10000);
  run.Settle(500).Click(kInstallX, kInstallY)
      .Await("[Demo] the install is asked: Install the stone guardian for 30 points?", 20000);
  run.Settle(500);
  const size_t beforeTheYes = run.Mark();
  // The panel (13498) and the points (13495) may show in one tick or two.
  run.Click(kYesX, kYesY).AwaitSince(beforeTheYes, "[Demo] the guardian panel shows Guardian_00: stone guardian", 20000);
  run.AwaitSince(beforeTheYes, "[Demo] the defence window shows 70 points", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  for (const char* line : {" 13434: mission information: mission 30801, a defence (13435)\n",
                           " 13436: mission 30801 entered on the demo map: stage 1, 100 points (13470, 13495)\n",
                           " 13497: guardian 30802 at Guardian_00 installed: points 100 -> 70 (13498, 13495)\n"}) {
    run.ExpectServed(line);
  }
  // Neither the level cards nor the card field of other missions showed.
  run.ExpectNotShown("the level cards");
  run.ExpectNotShown("the card field");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(ShowsColour(pictures[0], kBossGroundX, kBossGroundY, kDusk));
  EXPECT_TRUE(ShowsColour(pictures[0], kSlimeX, kSlimeY, kSlime));
  EXPECT_TRUE(ShowsColour(pictures[0], kCardGreenX, kCardGreenY, kMeadow));
  EXPECT_TRUE(ShowsColour(pictures[0], kGuardianX, kGuardianY, kStone));
}

}  // namespace
}  // namespace demodata
