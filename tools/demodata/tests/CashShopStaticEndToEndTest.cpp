// The purchase window outside the shop through the real client. On a
// display of its own the Y key opens the cash shop; its quick buy button
// asks the server for a purchase (16241), whose answer (16246) opens the
// window for cash-shop type 0's red potion with its seven-hour period
// chosen and the cash (1000); its button buys the potion (the 40-byte
// 16243 with buy kind 16) and ends the window (16242): the server lowers
// the cash and puts the potion, timed, into the cash inventory's first
// slot. The quick renew button asks for that slot's renew; the window then
// shows the cash left (400), its button asks about seven hours more and the
// yes sends the 37-byte 16244 with the item's place and ends the window;
// the server takes the potion's renew price (100) and the message box tells
// the renew.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): its quick buy button at (30, 350), its quick
// renew button at (140, 350), each 100 x 36; the purchase window at
// (362, 254), its button at (100, 190), 100 x 36; the question box at
// (312, 231), its yes at (60, 108), 120 x 36; the message box where the
// question box is, its button at (140, 108), 120 x 36.
constexpr int kQuickBuyX = 292, kQuickBuyY = 502, kQuickRenewX = 402, kQuickRenewY = 502, kWindowBuyX = 512,
              kWindowBuyY = 462, kYesX = 432, kYesY = 357, kMessageOkX = 512, kMessageOkY = 357;

TEST(CashShopStaticEndToEndTest, ThePurchaseWindowBuysThePotionAndRenewsIt) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Click(kQuickBuyX, kQuickBuyY).Await("[Demo] the purchase window shows Quick buy: Red potion", 20000);
  run.Click(kWindowBuyX, kWindowBuyY).Await("OnRecvFromSwitch(12348,", 20000);
  run.Click(kQuickRenewX, kQuickRenewY).Await("[Demo] the purchase window shows Quick renew: Red potion", 20000);
  run.Click(kWindowBuyX, kWindowBuyY).Await("[Demo] the box asks: 7h more: renew the item?", 20000);
  run.Click(kYesX, kYesY).Await("[Demo] the message box says: The item is renewed.", 20000);
  run.Click(kMessageOkX, kMessageOkY).Settle(500);
  ASSERT_TRUE(run.End());

  EXPECT_NE(run.Output().find("[Demo] the purchase window shows Quick buy: Red potion, 7h / 600 cash, cash 1000"),
            std::string::npos);
  EXPECT_NE(run.Output().find("[Demo] the purchase window shows Quick renew: Red potion, 7h / 100 cash, cash 400"),
            std::string::npos);
  // Kind 16, one entry: goods 101, time unit 1, seven days; no mileage; the catalogue's null GUID.
  run.ExpectServed("16243: body 10010000006500000001070000000000000000000000" + std::string(32, '0'));
  run.ExpectServed("16243: cash shop purchase of 40 bytes, kind 16, 1 goods");
  run.ExpectServed("16243: the player buys goods 101 (item 30301 into (4, 0)) for 600 cash, 400 left");
  EXPECT_NE(run.Output().find("OnRecvFromSwitch(16209,"), std::string::npos);
  // Goods 101, time unit 1, seven days; the potion's place (4, 0); no
  // mileage; the catalogue's null GUID.
  run.ExpectServed("16244: body 65000000010700000004000000000000000000" + std::string(32, '0'));
  run.ExpectServed("16244: the player renews the item in (4, 0) with goods 101 for 100 cash, 300 left (16236, 12441)");
  // The buy sent at once and the renew's yes each end the window.
  EXPECT_EQ(CountOf(run.Served(), "16241: a purchase outside the shop opens (16246)"), 2u);
  EXPECT_EQ(CountOf(run.Served(), "16242: the purchase window outside the shop is done"), 2u);
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
