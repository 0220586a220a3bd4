// The preview set bought together through the real client. On a display of
// its own the Y key opens the cash shop; the second tab lists the scroll
// and the shop sword, whose try-on button puts the sword on the shop's
// preview. The buy-set button opens the set's dialog with the sword's
// price (150), the cash (1000) and what is left (850); its button buys the
// set: the server reads the 40-byte purchase of buy kind 10, lowers the
// cash and puts the sword, timed, into the cash inventory. The scroll's
// buy dialog then shows the cash left (850).
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): the second tab at (130, 40), 100 x 24; the
// goods cells at (20, 80) and (210, 80), 180 x 120, each with its try-on
// button at (4, 84), 32 x 24, and its buy button at (40, 76), 100 x 36;
// the buy-set button at (360, 350), 100 x 36; the set's dialog at
// (362, 254), its button at (100, 190), 100 x 36.
constexpr int kSecondTabX = 392, kSecondTabY = 186, kSecondTryX = 442, kSecondTryY = 310, kBuySetX = 622,
              kBuySetY = 502, kSetBuyX = 512, kSetBuyY = 462, kFirstBuyX = 322, kFirstBuyY = 308;

TEST(CashShopPreviewSetEndToEndTest, TheGoodsTriedOnAreBoughtTogether) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Click(kSecondTabX, kSecondTabY).Await("[Demo] the cash shop lists Scrolls: 103 111", 20000);
  run.Click(kSecondTryX, kSecondTryY).Await("[Demo] the preview tries on goods 111", 20000);
  run.Click(kBuySetX, kBuySetY).Await("[Demo] the set's dialog shows cost 150, cash 1000, left 850", 20000);
  run.Click(kSetBuyX, kSetBuyY).Await("OnRecvFromSwitch(12348,", 20000);
  run.Click(kFirstBuyX, kFirstBuyY).Await("[Demo] the buy dialog shows cash 850", 20000);
  ASSERT_TRUE(run.End());

  // Kind 10, one entry: goods 111, time unit 1, seven days; no mileage; the catalogue's null GUID.
  run.ExpectServed("16206: body 0A010000006F00000001070000000000000000000000" + std::string(32, '0'));
  run.ExpectServed("16206: cash shop purchase of 40 bytes, kind 10, 1 goods");
  run.ExpectServed("16206: the player buys goods 111 (item 30391 into (4, 0)) for 150 cash, 850 left");
  EXPECT_NE(run.Output().find("OnRecvFromSwitch(16209,"), std::string::npos);
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
