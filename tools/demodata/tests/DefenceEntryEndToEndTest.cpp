// The party's defence, end to end: on a display of its own P and New Party
// make the player a party's master; Backspace opens the defence window,
// whose fatigue panel lights its first step. Open asks to open the defence
// (15900), whose answer opens the entry window; Enter enters the defence
// (15902), which tires the player to 1500 (the step of 70%); Restore uses
// a restore potion (12422), which lowers the fatigue to 500 (20%); Cancel
// cancels the defence (15904), and the chat says so.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the party window's New Party; the defence
// window at (40, 120), its Restore at (70, 92), Open and Cancel at (20,
// 148) and (166, 148), each 140 x 36; the entry window at (40, 340), its
// Enter at (90, 48).
constexpr int kNewPartyX = 772, kNewPartyY = 334;
constexpr int kRestoreX = 180, kRestoreY = 230, kOpenX = 130, kCancelX = 276, kButtonY = 286, kEnterX = 200,
              kEnterY = 406;

TEST(DefenceEntryEndToEndTest, TheMasterEntersTiresRestoresAndCancels) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_p).Await("[Demo] the party window's member bars: none", 20000);
  run.Settle(500).Click(kNewPartyX, kNewPartyY).Await("[Demo] the party window's member bars: Aldric", 20000);
  run.Tap(XK_p).Await("[Demo] the party window closes", 20000);
  run.Tap(XK_BackSpace).Await("[Demo] the defence window opens", 20000);
  run.Await("[Demo] the defence window shows Fatigue 0 (0%) | step 0%", 20000);
  run.Settle(500).Click(kOpenX, kButtonY).Await("[Demo] the defence entry window opens", 20000);
  run.Settle(500).Click(kEnterX, kEnterY).Await("[Demo] the defence is entered", 20000);
  run.Await("[Demo] the defence window shows Fatigue 1500 (70%) | step 70%", 20000);
  run.Settle(500).Click(kRestoreX, kRestoreY).Await("[Demo] the defence window shows Fatigue 500 (20%) | step 20%",
                                                    20000);
  run.Settle(500).Click(kCancelX, kButtonY).Await("The defence is cancelled.", 20000);
  run.Await("[Demo] the defence's entry time starts again", 20000);
  run.Tap(XK_BackSpace).Await("[Demo] the defence window closes", 20000);
  ASSERT_TRUE(run.End());
  run.ExpectServed(" 15900: the defence opens for the party (15901)");
  run.ExpectServed(" 15902: the defence is entered: fatigue 1500 (12419, 15903)");
  // The first potion of the bags: (3, 29).
  run.ExpectServed(" 12422: item use of the restore potion at (3, 29): fatigue 500 (12348, 12419)");
  run.ExpectServed(" 15904: the defence is cancelled (15905)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
