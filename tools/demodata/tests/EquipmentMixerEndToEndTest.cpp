// The equipment mix creator, end to end: on a display of its own numpad 7
// opens the mixers' working slots; a right click on the bronze blade
// recipe uses it, which opens the creator with the two materials (held of
// needed) in its two builders' slots, the blade it makes and the empty
// insurance and rate-up slots. Mix turns the gears for two seconds, after
// which the creator sends the request (14501, the long form of the
// recipe's definition, no extra positions); the server answers with the
// blade and the equipment mix's kind bits, the creator's success window
// names it, and the item change, which took the last recipe, closes the
// creator.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slots at (50, 410) and (106, 410),
// 40 wide; the creator at (40, 120), its Mix button 140 x 36 at (130, 220)
// in it.
constexpr int kRecipeX = 126, kRecipeY = 430, kMixX = 40 + 130 + 70, kMixY = 120 + 220 + 18;

TEST(EquipmentMixerEndToEndTest, TheRecipeMixesTheBronzeBlade) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_7).Await("[Demo] the mixers' shelf opens", 20000);
  run.Settle(1000).RightClick(kRecipeX, kRecipeY)
      .Await("[Demo] the equipment mix creator shows Bronze blade; Bronze ingot 2 of 2; Oak hilt 1 of 1; "
             "FRM_INSURANCE_SCROLL 99600130; FRM_RATE_UP_SCROLL 98001180",
             20000);
  run.Settle(500).Click(kMixX, kMixY).Await("[Demo] the equipment mix creator starts", 20000);
  // The item change closes the creator as it comes, before the success
  // window's next tick tells its text.
  run.Await("[Demo] the equipment mix creator closes", 20000);
  run.Await("[Demo] the mix creator's success says You made Bronze blade.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  // The long form, recipe type 0, definition 31220, once, no option item,
  // no rate-up nor insurance position.
  run.ExpectServed(" 14501: body 0100000000000000F4790000010000000000000000\n");
  run.ExpectServed("equipment mix takes 1 of item 31220 from (3, 39)");
  run.ExpectServed("equipment mix makes 1 of item 31223 at (3, 0) (14503, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
