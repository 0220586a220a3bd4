// The experience card, end to end: on a display of its own ' opens the
// working slot of the starting bag's experience card. A right click uses
// the card as from the bag, which sends the switch-on request (17191); the
// server's success (17192) opens the card-in-use window with the card's
// fill rate, 400 of 1000. The next right click switches it off (17193)
// and the server's success (17194) closes the window. The full card
// beside it opens the full card window with its book; Use asks, and the
// question's Use sends the card and the book to be used up (17195).
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The cards' working slots lie at (50, 460) and (106, 460) of the
// 1024 x 768 window, 40 wide; the Use buttons of the full card window and
// of its question are 140 x 36 at (380, 310).
constexpr int kCardX = 70, kFullCardX = 126, kCardY = 480;
constexpr int kUseX = 450, kUseY = 328;

TEST(ExpCardEndToEndTest, TheCardIsSwitchedOnShowingItsRateAndOffAgain) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_apostrophe).Await("[Demo] the experience card's slot opens", 20000);
  run.Settle(1000).RightClick(kCardX, kCardY).Await("[Demo] the experience card window shows FRM_ACCUM_RATE: 40", 20000);
  run.Settle(500).RightClick(kCardX, kCardY).Await("[Demo] the experience card window closes", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  // The switch-on request carries the card's place, (2, 16); the
  // switch-off request has no body.
  run.ExpectSent(17191, {0x02, 0x10});
  run.ExpectServed("experience card at (2, 16) switched on (17192)");
  run.ExpectServed("experience card switched off (17194)");
  run.ExpectNoTrouble();
}

TEST(ExpCardEndToEndTest, TheFullCardIsUsedUpWithItsBook) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_apostrophe).Await("[Demo] the experience card's slot opens", 20000);
  run.Settle(1000).RightClick(kFullCardX, kCardY).Await("[Demo] the full experience card window opens", 20000);
  run.Settle(500).Click(kUseX, kUseY)
      .Await("[Demo] the experience card question window shows SFRM_BG: Use the Experience card with its "
             "1000 experience?",
             20000);
  run.Settle(500).Click(kUseX, kUseY).Settle(3000);
  ASSERT_TRUE(run.End());

  // The request carries the full card's place, (2, 17), and its book's,
  // (2, 18).
  run.ExpectSent(17195, {0x02, 0x11, 0x02, 0x12});
  run.ExpectServed("full experience card at (2, 17) used with the book at (2, 18), 1000 experience (17196)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
