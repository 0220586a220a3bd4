// The expedition result through the real client on a display of its own:
// after a boss result and a mission result left by their exits, R on the
// meadow plays the end of an expedition: the server makes the player the
// master of an expedition (15601) and sends its result (30300), whose
// screen takes the map over: the best team, player and supporter and team
// 1's rewards slide in, the bidding list drops from above and the server
// opens the bidding for its one item (30308). Need bids for it (30310 with
// the player's pilot), the server names the player the winner (30309), and
// when the countdown ends the winner stands in the item's row. Leave asks
// first (message box kind 84); its OK leads the screen out, which tells the
// server it leaves (15647): the expedition ends (15609) and the player is
// back on the meadow.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/ResultWalk.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The exit, 140 x 36 at ((1024 - 140) / 2, (768 - 36) x 0.92 = 673): low in
// the middle, below the player.
constexpr int kExitX = 512, kExitY = 691;
// The best block, 300 x 200 at (714, 120), and its empty corner.
constexpr int kBestX = 1000, kBestY = 300;
// The reward row at (714, 350), 300 x 44: right of its item.
constexpr int kRewardX = 1000, kRewardY = 372;
// The bidding row at (10, 120), 560 x 60: its Need button at (135, 132),
// 120 x 36, and a place below its item.
constexpr int kNeedX = 195, kNeedY = 150;
constexpr int kTenderX = 30, kTenderY = 175;
// The message box's Yes.
constexpr int kYesX = 432, kYesY = 357;

TEST(ExpeditionResultEndToEndTest, TheWonItemIsShownAndLeavingEndsTheExpedition) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  LeaveBossResult(run);
  ShowMissionResult(run);
  LeaveMissionResult(run);

  const size_t asking = run.Mark();
  run.Tap(XK_r).AwaitSince(asking, "[Demo] the expedition result is asked for", 20000);
  run.AwaitSince(asking, "QdExpeditionComplete::Start", 20000);
  run.AwaitSince(asking, "[Demo] the expedition result shows", 20000);
  run.AwaitSince(asking, "OnRecvFromSwitch(30308,", 40000);
  run.Settle(1000);
  run.Click(kBestX, kBestY).Await("[Demo] expedition best: 1 team | Damage 240 | Aldric | Damage 240 | ", 20000);
  run.Click(kRewardX, kRewardY).Await("[Demo] expedition reward row: Aldric (the player)", 20000);
  const size_t bidding = run.Mark();
  run.Click(kNeedX, kNeedY).AwaitSince(bidding, "SendPacket(30310)", 20000);
  run.AwaitSince(bidding, "OnRecvFromSwitch(30309,", 20000);
  // Six seconds of countdown are left to the winner.
  run.Settle(8000);
  run.Click(kTenderX, kTenderY).Await("[Demo] tender row: Aldric wins", 20000);
  const size_t leavingExpedition = run.Mark();
  run.Click(kExitX, kExitY).AwaitSince(leavingExpedition, "[Demo] leaving the expedition is asked", 20000);
  run.Settle(1000);
  run.Click(kYesX, kYesY).AwaitSince(leavingExpedition, "SendPacket(15647)", 20000);
  run.AwaitSince(leavingExpedition, "OnRecvFromSwitch(15609,", 20000);
  run.AwaitSince(leavingExpedition, "OnRecvFromSwitch(13011,", 30000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());
  for (const char* line :
       {" 13410: mission restart: the expedition (15601), its result in 1000 ms (30300), the bidding in 16000 ms "
        "(30308)\n",
        " 30310: bid: item 30601 goes to the player (30309)\n", " 15647: body \n",
        " 15647: the expedition ends (15609)\n", " 15647: back to w_demo_01 (13010, 13011)\n"}) {
    run.ExpectServed(line);
  }
  run.ExpectShown("QdExpeditionComplete::Init\n");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
