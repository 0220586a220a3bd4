// Putting on and taking off, end to end: on a display of its own C opens
// the character window with the worn weapon's slot beside it; the worn
// blade is dragged from the equipment bag's slot 18 onto the weapon slot
// (12347 from (1, 18) to (7, 6)). The server checks the blade may be worn
// there and answers with the item change that swaps the blade and the worn
// training sword, on which the client equips the blade on the player's
// model and says so. The blade dragged from the weapon slot onto the bag's
// empty first slot is taken off the model again. Standing is a plain
// action, during which worn items may be taken off.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the worn weapon's strip at (330, 130), its
// slots 40 wide at 10, 68 and 120 across, 10 down.
constexpr int kSlotY = 130 + 10 + 20;
constexpr int kWornX = 330 + 10 + 20, kBladeX = 330 + 68 + 20, kEmptyX = 330 + 120 + 20;

TEST(EquipEndToEndTest, TheBladeDraggedOntoTheWeaponSlotIsWornAndTakenOffAgain) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(1000).Drag(kBladeX, kSlotY, kWornX, kSlotY).Await("[QdActor] EquipItemByPos(6, 30421, 0)", 20000);
  run.Await("ItemNo : 30421 ikEquipLimit: 64", 20000);
  // Taken off, the blade's model leaves the weapon's place (limit 64) and
  // goes back to the item cache.
  run.Settle(1000).Point(kWornX, kSlotY).Button(true).Settle(500).Point(kEmptyX, kSlotY).Button(false)
      .Await("DetachParts Actor : Aldric From QdActor::DetachParts(64)", 20000);
  run.Await("CacheItem ", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  run.ExpectServed(" 12347: body 01120706");
  run.ExpectServed("the player moves item 30421 from (1, 18) to (7, 6) (12348)");
  run.ExpectServed("the player moves item 30421 from (7, 6) to (1, 0) (12348)");
  EXPECT_EQ(run.Served().find("item move ("), std::string::npos) << "a move refused: " << run.Served();
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
