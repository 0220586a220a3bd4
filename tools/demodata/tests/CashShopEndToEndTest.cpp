// The cash shop through the real client. On a display of its own the Y key
// asks the server to enter; its answer opens the shop with a tab for each
// of the catalogue's two categories, the first listing its two potions.
// The first goods' button opens the buy dialog showing the cash (1000), its
// button buys: the server reads the 40-byte purchase, lowers the cash and
// puts the shop red potion, timed for seven hours from the sale by the
// server's clock (begun when the server starts), into the cash inventory,
// whose first slot then shows it in colour, not gray as expired; the slot
// picked, the renew button opens the renew dialog,
// whose button asks about seven hours more and the yes sends the 37-byte
// renew with the item's place (the server takes the potion's renew price,
// 100), whose answer the message box tells; the second tab lists the
// scroll, whose gift button opens the gift dialog: the name typed there,
// Bryn's, its button sends the 51-byte gift and the server takes the
// scroll's 100 cash,
// so the scroll's buy dialog shows the cash left (200). Y again ends the
// visit; the chat served the shop's screen meanwhile, and a line typed
// back on the map is said. What was bought stays: at the next entry of the
// character the potion lies in its slot and the cash is what was left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): its first cell's button at (40, 76) of the
// cell at (20, 80), 100 x 36; the buy dialog at (362, 254), its button at
// (100, 146), 100 x 36; the cash inventory's first icon at (24, 250); the
// second tab at (130, 40), 100 x 24; the first cell's gift button at
// (144, 84), 32 x 24; the gift dialog's name at (120, 40) of the dialog,
// 160 x 26, its button where the buy dialog's is; the first slot's pick
// box at (24, 294) of the shop, 40 x 20, the renew button at (460, 250),
// 100 x 36, the renew dialog's button where the buy dialog's is; the
// question box at (312, 231), its yes at (60, 108), 120 x 36; the message
// box where the question box is, its button at (140, 108), 120 x 36.
constexpr int kGoodsBuyX = 322, kGoodsBuyY = 308, kDialogBuyX = 512, kDialogBuyY = 418, kSecondTabX = 392,
              kSecondTabY = 186, kGoodsGiftX = 392, kGoodsGiftY = 310, kGiftNameX = 562, kGiftNameY = 307,
              kPickX = 256, kPickY = 438, kRenewX = 722, kRenewY = 402, kYesX = 432, kYesY = 357, kMessageOkX = 512,
              kMessageOkY = 357;

// The potion's red (200, 40, 40) fills its flask, 12..27 across and 12..31
// down of the icon at (236, 384); the points read lie in 8 x 8 JPEG blocks
// wholly inside it. An expired item's icon draws gray, which this red
// tells apart.
bool CashSlotHoldsPotion(const vtest::PngImage& picture) {
  return NearColour(picture.At(256, 400), 200, 40, 40) && NearColour(picture.At(258, 408), 200, 40, 40);
}

TEST(CashShopEndToEndTest, TheFirstGoodsBoughtLowersTheCashAndFillsTheCashInventory) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Settle(1000).Picture();
  run.Click(kGoodsBuyX, kGoodsBuyY).Await("[Demo] the buy dialog shows cash 1000", 20000);
  run.Click(kDialogBuyX, kDialogBuyY).Await("OnRecvFromSwitch(12348,", 20000);
  run.Move(300, 650).Settle(1500).Picture();
  run.Click(kPickX, kPickY).Settle(500);
  run.Click(kRenewX, kRenewY).Await("[Demo] the renew dialog opens", 20000);
  run.Click(kDialogBuyX, kDialogBuyY).Await("[Demo] the box asks: 7h more: renew the item?", 20000);
  run.Click(kYesX, kYesY).Await("[Demo] the message box says: The item is renewed.", 20000);
  run.Click(kMessageOkX, kMessageOkY).Settle(500);
  run.Click(kSecondTabX, kSecondTabY).Await("[Demo] the cash shop lists Scrolls: 103", 20000);
  run.Click(kGoodsGiftX, kGoodsGiftY).Await("[Demo] the gift dialog opens", 20000);
  run.Click(kGiftNameX, kGiftNameY).Settle(1000).Type({XK_b, XK_r, XK_y, XK_n});
  run.Click(kDialogBuyX, kDialogBuyY).Await("OnRecvFromSwitch(16217,", 20000);
  run.Click(kGoodsBuyX, kGoodsBuyY).Await("[Demo] the buy dialog shows cash 200", 20000);
  run.Tap(XK_y).Await("[Demo] the cash shop closes", 20000);
  run.Settle(1000).ChatLine({XK_o, XK_k}).Settle(1000);
  ASSERT_TRUE(run.End());

  // The shop and the field are screens the chat serves: the mode lines are
  // said in stays the ordinary one throughout.
  EXPECT_NE(run.Output().find("[Demo] the cash shop opens in chat mode 2"), std::string::npos);
  EXPECT_NE(run.Output().find("[Demo] the cash shop closes, back to chat mode 2"), std::string::npos);
  run.ExpectServed(" 50003: chat mode 2 \"ok\" (6F 00 6B 00)");
  run.ExpectNotShown("Not Support Chat Mode");
  run.ExpectServed("16230: the player leaves the cash shop");

  run.ExpectServed("16218: the cash shop opens with cash 1000 and mileage 0 (12441, 16221)");
  // Kind 2, one entry: goods 101, time unit 1, seven days; no mileage; the catalogue's null GUID.
  run.ExpectServed("16206: body 02010000006500000001070000000000000000000000" + std::string(32, '0'));
  run.ExpectServed("16206: cash shop purchase of 40 bytes, kind 2, 1 goods");
  run.ExpectServed("16206: the player buys goods 101 (item 30301 into (4, 0)) for 600 cash, 400 left");
  EXPECT_NE(run.Output().find("OnRecvFromSwitch(16209,"), std::string::npos);
  // Goods 101, time unit 1, seven days; the potion's place (4, 0); no
  // mileage; the catalogue's null GUID.
  run.ExpectServed("16234: body 65000000010700000004000000000000000000" + std::string(32, '0'));
  run.ExpectServed("16234: cash shop renew of 37 bytes, item (4, 0)");
  run.ExpectServed("16234: the player renews the item in (4, 0) with goods 101 for 100 cash, 300 left (16236, 12441)");
  // Goods 103, time unit 1, seven days; the name "bryn", no comment, no
  // mileage; the catalogue's null GUID.
  run.ExpectServed("16214: body 67000000010700000004000000620072007900" "6E00000000000000000000000000" +
                   std::string(32, '0'));
  run.ExpectServed("16214: cash shop gift of 51 bytes to \"bryn\"");
  run.ExpectServed("16214: the player gives goods 103 to Bryn for 100 cash, 200 left (16217, 12441)");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_FALSE(CashSlotHoldsPotion(pictures[0])) << "the cash inventory is empty before the purchase";
  EXPECT_TRUE(CashSlotHoldsPotion(pictures[1]))
      << "the bought potion in the cash inventory's first slot, in colour: its use time is not over";
}

// The character window at (20, 130): its Characters button 12 x 196 into
// it, 90 x 22. The character list at (434, 104): its Start button 90 x 490
// into it, 120 x 36.
constexpr int kCharactersX = 20 + 12 + 45, kCharactersY = 130 + 196 + 11;
constexpr int kStartX = 434 + 90 + 60, kStartY = 104 + 470 + 20 + 18;
// The second cell's buy button, 190 to the right of the first's.
constexpr int kSecondGoodsBuyX = kGoodsBuyX + 190;

// The potion bought (600 of the 1000 cash), then back to the character
// selection and onto the map again: a new session of the character, whose
// record carries the potion in the cash inventory's first slot (drawn in
// colour in the shop), and the blue potion's buy dialog shows the 400 cash
// left.
TEST(CashShopEndToEndTest, WhatWasBoughtStaysBoughtAtTheNextEntry) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Settle(1000).Click(kGoodsBuyX, kGoodsBuyY).Await("[Demo] the buy dialog shows cash 1000", 20000);
  run.Click(kDialogBuyX, kDialogBuyY).Await("OnRecvFromSwitch(12348,", 20000);
  run.Tap(XK_y).Await("[Demo] the cash shop closes", 20000);
  run.Settle(1000).Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  const size_t back = run.Mark();
  run.Click(kCharactersX, kCharactersY).Await("[Demo] the player goes back to the character selection", 20000);
  run.AwaitSince(back, "[Demo] the character list shows", 60000);
  run.Settle(1500).Click(kStartX, kStartY).Await("Demo_MapLoaded Action from Network start", 60000);
  run.Settle(1000).Tap(XK_y).Await("[Demo] the cash shop lists Potions: 101 102", 20000);
  run.Move(300, 650).Settle(1500).Picture();
  run.Click(kSecondGoodsBuyX, kGoodsBuyY).Await("[Demo] the buy dialog shows cash 400", 20000);
  ASSERT_TRUE(run.End());

  run.ExpectServed("16206: the player buys goods 101 (item 30301 into (4, 0)) for 600 cash, 400 left");
  EXPECT_EQ(CountOf(run.Served(), " 4128: character Aldric enters w_demo_01 (13010, 13011), holding "), 1u)
      << run.Served();
  run.ExpectServed("16218: the cash shop opens with cash 400 and mileage 0 (12441, 16221)");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_TRUE(CashSlotHoldsPotion(pictures[0])) << "the potion kept in the cash inventory's first slot";
}

}  // namespace
}  // namespace demodata
