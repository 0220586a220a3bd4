// The monster card mixer, end to end: on a display of its own numpad -
// makes the mixer and opens its window beside the wolf card's working slot;
// the card dragged onto a card slot names both cards of its definition
// and the beast card they make. Mix turns the gears for two seconds, after
// which the mixer sends the request (14501, the long form of the card's
// definition, no insurance); the server takes both cards and answers with
// the beast card and the card mix's kind bits, and the success window
// names it.
#include <gtest/gtest.h>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slot at (50, 410), 40 wide; the
// mixer at (40, 120), its first card slot at (20, 44) in it, 40 wide, its
// Mix button 140 x 36 at (130, 170).
constexpr int kCardX = 70, kCardY = 430, kSlotX = 40 + 20 + 20, kSlotY = 120 + 44 + 20, kMixX = 40 + 130 + 70,
              kMixY = 120 + 170 + 18;

TEST(CardMixerEndToEndTest, TheWolfAndBoarCardsMakeTheBeastCard) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_Subtract).Await("[Demo] the monster card mixer opens", 20000);
  run.Settle(1000).Point(kCardX, kCardY).Button(true).Settle(500).Point(kSlotX, kSlotY).Button(false)
      .Await("[Demo] the monster card mixer shows Wolf card and Boar card and make Beast card", 20000);
  run.Settle(500).Click(kMixX, kMixY).Await("[Demo] the monster card mixer starts", 20000);
  run.Await("[Demo] the card mix's success says You made the Beast card.", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  // The long form, recipe type 0, definition 31230, the first card's one,
  // no option item, no rate-up nor insurance position.
  run.ExpectServed(" 14501: body 0100000000000000FE790000010000000000000000\n");
  run.ExpectServed("card mix takes 1 of item 31231 from (3, 43)");
  run.ExpectServed("card mix makes 1 of item 31232 at (3, 0) (14503, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
