// A person-to-person trade through the real client on a display of its
// own: on the map F5 asks Mirelle, the walker, to trade (13210 of her name);
// the server opens the trade and the window shows her half (two herbs and
// 1 silver 50 copper, ready). The plus stone dragged from the working slot
// onto the player's half is put up (13214), Ready readies the half, Confirm
// confirms (13216): the halves change hands, the herbs into the bag, the
// coins into the purse, the window closes and the line tells the trade
// done. Before, F5 gives an open trade up and Escape does, each ending it
// with its window (13212, the server's quiet end 13218).
#include <gtest/gtest.h>

#include "tools/demodata/tests/ClientOutput.h"

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the working slot at (50, 460), 40 wide; the
// trade window at (262, 200), the player's first item slot at (16, 38) in
// it, 40 wide, Ready and Confirm at (12, 280) and (132, 280), 112 x 28.
constexpr int kStoneX = 70, kStoneY = 480;
constexpr int kFirstSlotX = 262 + 16 + 20, kFirstSlotY = 200 + 38 + 20;
constexpr int kReadyX = 262 + 12 + 56, kOkX = 262 + 132 + 56, kButtonY = 200 + 280 + 14;

TEST(TradeEndToEndTest, ThePlayersStoneGoesForMirellesHerbsAndCoins) {
  StepRun run;
  run.Run().AddSecondPlayer();
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F5).Await("[Demo] the trade with Mirelle opens", 20000);
  run.Settle(500).Tap(XK_F5).Await("[Demo] the player gives the trade up", 20000);
  run.Await("[Demo] the trade is over", 20000);
  run.Settle(500).Tap(XK_F5).Await("[Demo] the trade with Mirelle opens", 20000);
  run.Settle(500).Tap(XK_Escape).Await("[Demo] the player gives the trade up", 20000);
  run.Await("[Demo] the trade is over", 20000);
  run.Settle(500).Tap(XK_F5).Await("[Demo] the trade with Mirelle opens", 20000);
  run.Await("[Demo] the trade shows Mirelle: 0 / 1 / 50, ready", 20000);
  run.Settle(1000).Drag(kStoneX, kStoneY, kFirstSlotX, kFirstSlotY).Await("; the player: 0 / 0 / 0, not ready", 20000);
  run.Settle(500).Click(kReadyX, kButtonY).Await("; the player: 0 / 0 / 0, ready", 20000);
  run.Settle(500).Click(kOkX, kButtonY).Await("[Demo] the trade is over", 20000);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  // Her name as it travels: 7 units of UTF-16.
  run.ExpectSent(13210, {0x07, 0, 0, 0, 'M', 0, 'i', 0, 'r', 0, 'e', 0, 'l', 0, 'l', 0, 'e', 0});
  run.ExpectServed(": 1 items, 0 copper, not ready (13215)");
  run.ExpectServed(": 1 items, 0 copper, ready (13215)");
  run.ExpectServed(" done, gives item 30002 x1 from (3, 11), takes item 30801 x2 into (3, 0) and 150 copper, "
                   "money 150 copper (13217, 12348, 12441, 13218)");
  run.ExpectShown("The trade is done.");
  EXPECT_EQ(CountOf(run.Served(), " given up (13218)"), 2u) << run.Served();
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
