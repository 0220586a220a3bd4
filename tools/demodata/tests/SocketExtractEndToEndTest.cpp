// The card's extraction, end to end: on a display of its own numpad 8 opens
// the socket window at the guide, beside its working slots, and its Extract
// button turns it to the extraction; the carded blade is dragged from its
// slot onto the window's source slot, which names it with its price
// (nothing), the value of its card's extraction (100 with no dust) and
// its first socket, the one with the card. Add registers one of the two
// dust the card asks for, which halves the value; Make asks in the
// confirmation box and Try starts the spin. At its end the request leaves
// (17114: the guide's GUID, the blade's place, socket 1, one dust); the
// server answers with success and the card item's name, and the item
// change that empties the socket; the client names the card in the chat
// and tells it is extracted.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the socket window at (40, 120), Extract 60 x 24
// at (298, 4) in it, its source slot at (20, 40), 40 wide, the dust's Add
// 40 x 24 at (260, 190), Make 140 x 36 at (110, 268); the confirmation box
// at (420, 200), Try 140 x 36 at (10, 90) in it; the working slots at
// (50, 460), the carded blade's the second, 60 further.
constexpr int kExtractX = 40 + 298 + 30, kExtractY = 120 + 4 + 12, kBladeX = 130, kBladeY = 480, kSourceX = 80,
              kSourceY = 180, kAddX = 40 + 260 + 20, kAddY = 120 + 190 + 12, kMakeX = 40 + 110 + 70,
              kMakeY = 120 + 268 + 18, kTryX = 420 + 10 + 70, kTryY = 200 + 90 + 18;

TEST(SocketExtractEndToEndTest, TheCardedBladesCardIsExtracted) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_8).Await("[Demo] the socket window opens", 20000);
  run.Settle(1000).Click(kExtractX, kExtractY).Await("[Demo] the socket window turns to its extraction", 20000);
  run.Settle(500).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the socket window names Carded blade for 0 copper: extraction 100, socket 1", 20000);
  run.Settle(500).Click(kAddX, kAddY)
      .Await("[Demo] the socket window names Carded blade for 0 copper: extraction 50, socket 1", 20000);
  run.Click(kMakeX, kMakeY).Await("[Demo] the socket extraction asks: Extract the card of socket 1?", 20000);
  run.Settle(500).Click(kTryX, kTryY).Await("[Demo] the socket extraction request leaves", 20000);
  run.Await("Moss card received", 20000);
  run.Await("The card is extracted.", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the socket extraction spins");
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the blade at (1, 26),
  // socket 1, one dust.
  run.ExpectServed(" 17114: body 3C0A1E6D4F2B8E4C9A715F3D2C1B0A01011A0100000001000000\n");
  run.ExpectServed(
      "card 1 (item 31101) extracted from socket 1 of item 31100 at (1, 26) with 1 materials (17115, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
