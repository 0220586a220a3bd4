// The socket creation, end to end: on a display of its own numpad 8 opens
// the socket window at the guide in its creation menu, beside its working
// slot; the plain blade is dragged from its slot onto the window's source
// slot, which names it with its price (nothing) while the rarity stones
// make its soul line and its first socket is the one to be made. Make asks
// in the confirmation box, without the socket charm, and Try starts the
// spin. At its end the request leaves (17106: the guide's GUID, the
// blade's place, no probability item, socket 1); the server answers with
// success and the item change that opens the socket, and the client tells
// the socket is made.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the socket window at (40, 120), its source
// slot at (20, 40) in it, 40 wide, Make 140 x 36 at (110, 268); the
// confirmation box at (420, 200), Try 140 x 36 at (10, 90) in it; the
// working slot at (50, 460), 40 wide.
constexpr int kBladeX = 70, kBladeY = 480, kSourceX = 80, kSourceY = 180, kMakeX = 40 + 110 + 70,
              kMakeY = 120 + 268 + 18, kTryX = 420 + 10 + 70, kTryY = 200 + 90 + 18;

TEST(SocketCreateEndToEndTest, TheDraggedBladeGainsItsFirstSocket) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_8).Await("[Demo] the socket window opens", 20000);
  run.Settle(1000).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the socket window names Plain blade for 0 copper: souls 10/2, socket 1", 20000);
  run.Click(kMakeX, kMakeY).Await("[Demo] the socket creation asks: Make socket 1 without a Socket charm?", 20000);
  run.Settle(500).Click(kTryX, kTryY).Await("[Demo] the socket creation request leaves", 20000);
  run.Await("The socket is made.", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the socket creation spins");
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the blade at (1, 23), no
  // probability item at (0, 0), socket 1.
  run.ExpectServed(" 17106: body 3C0A1E6D4F2B8E4C9A715F3D2C1B0A010117000001000000\n");
  run.ExpectServed("socket 1 created in item 31010 at (1, 23) (17107, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
