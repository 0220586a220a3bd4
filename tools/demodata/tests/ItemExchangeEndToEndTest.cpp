// The item exchange, end to end: on a display of its own Page Down opens
// the guide's antique collection, whose Item exchange opens the socket
// card exchange beside the socket card shards' working slot; the five
// shards dragged onto the material slot show the socket card they trade
// for with the counts held and needed, Trade asks in the yes/no box, and
// its yes sends the exchange (17131). The server takes three shards and
// gives the card, the chat says so, and the answer resets the window.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the antique window at (40, 120), its Item
// exchange 140 x 36 at (166, 170); the exchange window in its place, its
// material slot at (30, 44), 40 wide, Trade 140 x 36 at (90, 170); the
// shards' working slot at (50, 400), 40 wide; the question's Yes 120 x 36
// at (372, 339).
constexpr int kExchangeX = 276, kExchangeY = 308, kShardsX = 70, kShardsY = 420, kMaterialX = 90, kMaterialY = 184;
constexpr int kTradeX = 200, kTradeY = 308, kYesX = 432, kYesY = 357;

TEST(ItemExchangeEndToEndTest, ThreeDraggedShardsTradeForASocketCard) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Next).Await("[Demo] the antique collection opens", 20000);
  run.Settle(500).Click(kExchangeX, kExchangeY).Await("[Demo] the item exchange opens", 20000);
  run.Await("[Demo] the item exchange shows Place socket card shards to trade them. | target 0 | trade on", 20000);
  run.Settle(1000).Drag(kShardsX, kShardsY, kMaterialX, kMaterialY)
      .Await("[Demo] the item exchange shows It becomes Socket card. (5 held, 3 needed) | target 31304 | trade on",
             20000);
  run.Settle(500).Click(kTradeX, kTradeY).Await("[Demo] the box asks: It becomes Socket card. Change it?", 20000);
  run.Settle(500).Click(kYesX, kYesY).Await("[Socket card] is yours.", 20000);
  run.Await("[Demo] the item exchange shows Place socket card shards to trade them. | target 0 | trade on", 20000);
  run.Tap(XK_Next).Await("[Demo] the item exchange closes", 20000);
  ASSERT_TRUE(run.End());
  // Kind 7, the shards (3, 28), target 31304.
  run.ExpectSent(17131, {0x07, 0x00, 0x00, 0x00, 0x03, 0x1C, 0x48, 0x7A, 0x00, 0x00});
  run.ExpectServed("item exchange takes 3 of item 31303 from (3, 28)");
  run.ExpectServed("item exchange of kind 7 from (3, 28) for item 31304: given at ");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
