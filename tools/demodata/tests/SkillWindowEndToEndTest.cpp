// The skill window and the quick-slot bar through the real client on a
// display of its own. On the map F6 opens both: the window shows the
// fighter's strike, which the player has learned, in colour. Dragged onto
// the bar's first position it is sent to the server (12356), which tells
// the change back (12357), and the position shows the strike; a right
// click on the position plays the strike, whose request reaches the
// server (13110).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window lies at (250, 150) of the 1024 x 768 window, the strike's
// icon 10 and 40 into it, 40 x 40; the bar at (300, 700), its first
// position 4 and 4 into it, 40 x 40.
constexpr int kStrikeX = 280, kStrikeY = 210, kFirstSlotX = 324, kFirstSlotY = 724;

TEST(SkillWindowEndToEndTest, TheLearnedStrikeDraggedOntoTheBarIsUsedFromThere) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F6).Await("[Demo] the skill window opens, the strike learned", 20000);
  run.Settle(1000).Drag(kStrikeX, kStrikeY, kFirstSlotX, kFirstSlotY).Await("OnRecvFromSwitch(12357,", 20000);
  const size_t beforeUse = run.Mark();
  run.Settle(1000).RightClick(kFirstSlotX, kFirstSlotY).Await("[Demo] quick slot 0 used", 20000);
  run.AwaitSince(beforeUse, "ActionNo : 101000101", 20000);
  run.Settle(500).Picture();
  ASSERT_TRUE(run.End());

  // Position 0, a tree skill (kind 102), the strike 101000101.
  run.ExpectSent(12356, {0x00, 0x00, 0x00, 0x00, 0x66, 0xA5, 0x23, 0x05, 0x06});
  run.ExpectServed(" 12356: quick slot 0 holds 101000101 (kind 102)");
  run.ExpectServed(" 13110: action 101000101 ");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  // The strike's icon: its red blade (200, 40, 40), the lowest of its three
  // squares 8 to 16 across and 26 to 34 down, on its dark green (20, 70,
  // 40); in the window at (260, 190) and on the bar at (304, 704).
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  for (const auto& [left, top] : {std::pair<uint32_t, uint32_t>{260, 190}, {304, 704}}) {
    EXPECT_TRUE(NearColour(picture.At(left + 12, top + 30), 200, 40, 40)) << left << ": " << std::hex << picture.At(left + 12, top + 30);
    EXPECT_TRUE(NearColour(picture.At(left + 34, top + 36), 20, 70, 40)) << left << ": " << std::hex << picture.At(left + 34, top + 36);
  }
}

}  // namespace
}  // namespace demodata
