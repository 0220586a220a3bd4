// The enchant shift, end to end: on a display of its own the character
// finds the starting bag's +5 and +0 blades and the shift scroll, E opens
// the shift window beside its working slots, the +5 blade is dragged onto
// the source slot and the +0 one onto the target slot, and Shift is
// pressed. The failure is not protected, so the window asks first (box
// 77); the target has no enchantment, so no second question (box 75)
// follows. The request (17746) leaves once the bar is full; the server
// answers with a shift that keeps the level (17747) and the item change
// that moves +5 onto the target. When the roulette stops the result line
// names the target "+5 Practice blade" and the button reads Confirm.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The working slots of the +5 and +0 blades (the equipment bag's slots 12
// and 13) lie at (50, 460) and (106, 460) of the 1024 x 768 window, the
// shift window's source and target slots at (60, 140) and (140, 140), each
// 40 wide; Shift is 140 x 36 at (240, 380), the question's Yes 120 x 36 at
// (372, 339).
constexpr int kSourceItemX = 70, kTargetItemX = 126, kItemY = 480;
constexpr int kSourceSlotX = 80, kTargetSlotX = 160, kSlotY = 160;
constexpr int kShiftX = 310, kShiftY = 398, kYesX = 432, kYesY = 357;

// E opens the window, the +5 blade goes onto the source slot and the +0
// one onto the target slot: the window is ready to shift.
void PlaceBothBlades(StepRun& run) {
  run.Tap(XK_e).Await("SFRM_STEP_TEXT: Place the item whose enchantment moves.", 20000);
  run.Settle(1000).Drag(kSourceItemX, kItemY, kSourceSlotX, kSlotY)
      .ReadUntil("SFRM_STEP_TEXT: Place the blade that receives it.", 10000)
      .Drag(kTargetItemX, kItemY, kTargetSlotX, kSlotY)
      .Await("SFRM_STEP_TEXT: Press Shift to move the enchantment.", 10000);
}

TEST(EnchantShiftEndToEndTest, TheDraggedBladesShiftPlusFiveOntoTheTarget) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  PlaceBothBlades(run);
  run.Click(kShiftX, kShiftY).Await("[Demo] the box asks: A failure is not protected. Shift anyway?", 10000);
  run.Settle(500).Click(kYesX, kYesY).Await("BTN_SHIFT: Confirm >", 30000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  // The request as it travels, 21 bytes with its type: the source (1, 12),
  // the target (1, 13), no rate-up items, the soul information ticked (the
  // source's rarity is not below the target's), no base options.
  vtest::Bytes expected = {0x01, 0x0C, 0x01, 0x0D};
  expected.resize(16, 0x00);
  for (const uint8_t byte : {0x01, 0x00, 0x00}) expected.push_back(byte);
  run.ExpectSent(17746, expected);
  EXPECT_EQ(run.After().find("The target's enchantment is replaced."), std::string::npos) << run.After();
  run.ExpectServed("enchant shift of +5 from item 30401 at (1, 12) to item 30402 at (1, 13) (17747, 12348)");
  run.ExpectShown("+5 Practice blade gave its enchantment to +5 Practice blade.");
  run.ExpectNoTrouble();
}

// With both blades placed, + of result slot 2 (the outcome one level
// below the source's) registers the bag's luck charms at once, the one
// rate-up kind the bag holds; the request carries their place, the other
// items' slot 19, in that slot's entry. + is 12 wide at (208, 294).
constexpr int kRateUpButtonX = 214, kRateUpButtonY = 300;

TEST(EnchantShiftEndToEndTest, ALuckCharmOnAResultSlotTravelsWithTheRequest) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  PlaceBothBlades(run);
  run.Settle(500).Click(kRateUpButtonX, kRateUpButtonY)
      .Await("[Demo] the enchant shift's result slot 2 registers item 30417", 10000);
  run.Click(kShiftX, kShiftY).Await("[Demo] the box asks: A failure is not protected. Shift anyway?", 10000);
  run.Settle(500).Click(kYesX, kYesY).Await("BTN_SHIFT: Confirm >", 30000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  // The entries run from result slot 5 down to 0: slot 2's is the fourth.
  vtest::Bytes expected = {0x01, 0x0C, 0x01, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x13,
                           0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00};
  run.ExpectSent(17746, expected);
  run.ExpectServed("enchant shift of +5 from item 30401 at (1, 12) to item 30402 at (1, 13) (17747, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
