// The failed socket's reset, end to end: on a display of its own numpad 8
// opens the socket window at the guide, beside its working slots, and its
// Reset button turns it to the reset; the cracked blade is dragged from
// its slot onto the window's source slot, which names it with its price
// (nothing), the rarity stones as its souls and its failed first socket,
// the one to be reset. Add takes the socket ward as its insurance, Make
// asks in the confirmation box and Try starts
// the spin. At its end the request leaves (17110: the guide's GUID, the
// ward's place, the blade's place, socket 1); the server answers with
// success and the item change that unmakes the socket, and the client
// tells the socket is reset.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the socket window at (40, 120), Reset 60 x 24
// at (238, 4) in it, its source slot at (20, 40), 40 wide, the last material
// line's Add 60 x 24 at (250, 166), Make 140 x 36 at (110, 268); the
// confirmation box at (420, 200), Try 140 x 36 at (10, 90) in it; the working
// slots at (50, 460), the cracked blade's the third, 60 apart.
constexpr int kAddX = 40 + 250 + 30, kAddY = 120 + 166 + 12, kResetX = 40 + 238 + 30, kResetY = 120 + 4 + 12,
              kBladeX = 190, kBladeY = 480, kSourceX = 80, kSourceY = 180, kMakeX = 40 + 110 + 70,
              kMakeY = 120 + 268 + 18, kTryX = 420 + 10 + 70, kTryY = 200 + 90 + 18;

TEST(SocketResetEndToEndTest, TheCrackedBladesFailedSocketIsReset) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_KP_8).Await("[Demo] the socket window opens", 20000);
  run.Settle(1000).Click(kResetX, kResetY).Await("[Demo] the socket window turns to its reset", 20000);
  run.Settle(500).Point(kBladeX, kBladeY).Button(true).Settle(500).Point(kSourceX, kSourceY).Button(false)
      .Await("[Demo] the socket window names Cracked blade for 0 copper: souls 10/2, socket 1", 20000);
  run.Settle(500).Click(kAddX, kAddY).Await("[Demo] the socket window holds insurance true, probability false", 20000);
  run.Click(kMakeX, kMakeY).Await("[Demo] the socket reset asks: Reset socket 1?", 20000);
  run.Settle(500).Click(kTryX, kTryY).Await("[Demo] the socket reset request leaves", 20000);
  run.Await("The socket is reset.", 20000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());
  run.ExpectShown("[Demo] the socket reset spins");
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01, the socket ward at (3, 24),
  // the blade at (1, 27), socket 1.
  run.ExpectServed(" 17110: body 3C0A1E6D4F2B8E4C9A715F3D2C1B0A010318011B01000000\n");
  run.ExpectServed("socket 1 of item 31104 at (1, 27) reset (17111, 12348)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
