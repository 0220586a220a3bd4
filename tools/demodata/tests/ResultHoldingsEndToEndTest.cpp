// What the player holds stays shown across the boss result, end to end: on
// a display of its own C opens the character window with the worn weapon's
// strip beside it: the equipment bag's blade and the apprentice set's blade
// and guard in their slots, nothing worn yet; R plays the boss result and
// Leave brings the player back onto the meadow. The map entry that brings
// him back carries his bag: the same three icons stand in the strip, its
// empty slots still empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/ResultWalk.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the strip at (330, 130), its six slots 40 x 40
// at 10, 68, 120, 172, 224 and 276 across, 10 down; each slot's inside 4 in
// from its frame. A sword's or a guard's icon lights about a hundred of the
// inside's pixels above 180 in every channel; the dark empty slot none.
constexpr uint32_t kStripX = 330, kStripY = 130;
constexpr uint32_t kSlotX[] = {10, 68, 120, 172, 224, 276};
constexpr bool kHeld[] = {false, true, false, false, true, true};

int LitInside(const vtest::PngImage& picture, size_t slot) {
  return LightPixels(picture, kStripX + kSlotX[slot] + 4, kStripY + 10 + 4, 32, 32);
}

void ExpectStrip(const vtest::PngImage& picture, const char* when) {
  SCOPED_TRACE(when);
  for (size_t slot = 0; slot < std::size(kSlotX); ++slot) {
    if (kHeld[slot]) {
      EXPECT_GT(LitInside(picture, slot), 40) << "slot " << slot << " shows no icon";
    } else {
      EXPECT_EQ(LitInside(picture, slot), 0) << "slot " << slot << " is not empty";
    }
  }
}

TEST(ResultHoldingsEndToEndTest, TheWornItemsAndTheBagStillShowAfterTheBossResult) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_c).Await("[Demo] the character window opens", 20000);
  run.Settle(1000).Picture();
  LeaveBossResult(run);
  run.Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  ExpectStrip(pictures[0], "before the result");
  ExpectStrip(pictures[1], "after Leave");
}

}  // namespace
}  // namespace demodata
