// The card fitting, end to end: on a display of its own Page Up opens the
// working slot of the fern card, and a right click uses the card, which
// opens the card window with its titles, the chance of success (70 %) and
// the socket ward as its insurance, listing the open blade, the one item
// with an open, empty first socket. +1 adds a ward (the first adds
// nothing to the chance); the blade's Fit asks in the yes/no box, whose
// Yes sends the request (17108: the card's place, the blade's, the ward
// once); the server fits the card, uses it up and answers, and the client
// tells the card is fitted.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slot at (450, 370), 40 wide; the
// card window at (440, 120), its list at (20, 56) with the first item's Fit
// 60 x 24 at (250, 3) in it, the insurance's +1 40 x 24 at (240, 3) in the
// insurance line at (20, 156).
constexpr int kCardX = 470, kCardY = 390, kFitX = 440 + 20 + 250 + 30, kFitY = 120 + 56 + 3 + 12,
              kPlusX = 440 + 20 + 240 + 20, kPlusY = 120 + 156 + 3 + 12;

TEST(CardFitEndToEndTest, TheFernCardGoesIntoTheOpenBlade) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Prior).Await("[Demo] the card fitting's slot opens", 20000);
  run.Settle(1000).RightClick(kCardX, kCardY)
      .Await("[Demo] the card window shows Card fitting: Success 70%, Insure with Socket ward x0", 20000);
  run.Settle(500).Click(kPlusX, kPlusY)
      .Await("[Demo] the card window shows Card fitting: Success 70%, Insured with Socket ward x1", 20000);
  run.Settle(500).Click(kFitX, kFitY).Await("[Demo] the card fitting asks for Open blade", 20000);
  run.Await("[Demo] the box asks: Fit the card with the insurance?", 20000);
  run.Settle(500).Tap(XK_Return).Await("The card is fitted.", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  // The card at (2, 27), the blade at (1, 28), the ward 31102 once.
  run.ExpectServed(" 17108: body 021B011C7E79000001000000\n");
  run.ExpectServed("card item 31106 fitted into socket 1 of item 31105 at (1, 28) as card 2, 1 of insurance item "
                   "31102 added (17109, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
