// The item skill window, end to end: on a display of its own C opens the
// worn items' strip beside the character window; the apprentice blade is
// dragged from the equipment bag's slot 19 onto the weapon slot (the
// training sword goes to the blade's place) and the apprentice guard from
// slot 20 onto the worn slot 7. With both pieces of the apprentice set
// worn, the strip's Skills button opens the item skill window, which lists
// the set's skill with its name and description.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the strip at (330, 130), its slots 40 wide at
// 10 (weapon), 172 (worn slot 7), 224 and 276 (bag slots 19, 20) across,
// 10 down; the Skills button 140 x 36 at (10, 58).
constexpr int kSlotY = 130 + 10 + 20;
constexpr int kWeaponX = 330 + 10 + 20, kWorn7X = 330 + 172 + 20, kBag19X = 330 + 224 + 20, kBag20X = 330 + 276 + 20;
constexpr int kSkillsX = 330 + 10 + 70, kSkillsY = 130 + 58 + 18;

TEST(ItemSkillEndToEndTest, BothApprenticePiecesWornListTheirSkill) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(1000).Drag(kBag19X, kSlotY, kWeaponX, kSlotY).Await("[QdActor] EquipItemByPos(6, 31500, 0)", 20000);
  run.Settle(1000).Drag(kBag20X, kSlotY, kWorn7X, kSlotY).Await("[QdActor] EquipItemByPos(7, 31501, 0)", 20000);
  run.Settle(1000).Click(kSkillsX, kSkillsY).Await("[Demo] the item skill window opens", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());
  run.ExpectServed("the player moves item 31500 from (1, 19) to (7, 6) (12348)");
  run.ExpectServed("the player moves item 31501 from (1, 20) to (7, 7) (12348)");
  run.ExpectShown(
      "[Demo] the item skill window lists Apprentice's resolve: Both apprentice pieces worn steady the wearer's "
      "hand.");
  EXPECT_EQ(run.Served().find("item move ("), std::string::npos) << "a move refused: " << run.Served();
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
