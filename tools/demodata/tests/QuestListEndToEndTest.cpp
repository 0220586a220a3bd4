// The list of quests in progress, end to end: on a display of its own the
// character takes the guide's errand (T, Accept, Escape), numpad 9 opens the
// list, which shows the errand's line under its group, its information and
// the count of one quest; Give up sends the quest request (12438), the
// server takes the quest out of the player's list, and the list is empty.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the talk panel's accept button as the quest's
// test clicks it; the list at (180, 120), its information at (340, 36) in
// it, the Give up button 100 x 36 at (180, 0) in the information.
constexpr int kAcceptX = 692, kAcceptY = 708;
constexpr int kGiveUpX = 180 + 340 + 180 + 50, kGiveUpY = 120 + 36 + 18;

TEST(QuestListEndToEndTest, TheTakenErrandIsListedAndGivenUp) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Tap(XK_t).Await("[Demo] the talk's page is shown", 30000);
  run.Click(kAcceptX, kAcceptY).Await("[Demo] the answer 10001 goes to the guide", 20000);
  run.Await("OnRecvFromSwitch(12432,", 20000);
  run.Settle(500).Tap(XK_Escape).Await("[Demo] the player ends the talk", 20000);
  run.Await("OnRecvFromSwitch(12432,", 20000);
  run.Settle(1000).Tap(XK_KP_9).Await("[Demo] the quest list opens", 20000);
  // The three parts tell in the order their ticks come.
  run.AwaitShown("[Demo] the quest list shows quest 1001 [1] The guide's errand", 20000);
  run.AwaitShown("[Demo] the quest list shows information The guide's errand, Give up at 700, 156", 20000);
  run.AwaitShown("[Demo] the quest list shows count 1 / 10", 20000);
  run.Picture();
  run.Settle(500).Click(kGiveUpX, kGiveUpY).Await("[Demo] the player gives the quest up", 20000);
  run.Await("[Demo] the quest list shows count 0 / 10", 20000);
  run.Tap(XK_KP_9).Await("[Demo] the quest list closes", 20000);
  ASSERT_TRUE(run.End());
  // Quest 1001.
  run.ExpectSent(12438, {0xE9, 0x03, 0x00, 0x00});
  run.ExpectServed(" 12438: quest 1001 given up");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
