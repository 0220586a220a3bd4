// The festival's blessing at the guide, end to end: on a display of its own
// Insert opens the window on the guide with two of the seven event quests
// done (the character's record), its icon lit; Receive asks for the
// blessing (19041: the guide's GUID), the server puts its effect on the
// player (13100), and Receive again is refused by the client: the player
// has the blessing already.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the window at (360, 200), Receive 140 x 36 at
// (80, 104) in it.
constexpr int kReceiveX = 360 + 80 + 70, kReceiveY = 200 + 104 + 18;

TEST(EventQuestEffectEndToEndTest, TheBlessingIsReceivedOnce) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Settle(500).Tap(XK_Insert).Await("[Demo] the player asks the guide about the festival", 20000);
  run.Await("[Demo] the festival's blessing window opens", 20000);
  run.Await("[Demo] the festival's blessing window shows 2 of the festival's seven quests done, the icon lit", 20000);
  run.Click(kReceiveX, kReceiveY).Await("[Demo] the player asks for the festival's blessing", 20000);
  run.Await("OnRecvFromSwitch(13100,", 20000);
  run.Settle(500).Click(kReceiveX, kReceiveY).Await("You already have the festival's blessing.", 20000);
  run.Tap(XK_Insert).Await("[Demo] the festival's blessing window closes", 20000);
  ASSERT_TRUE(run.End());
  // The guide 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01.
  run.ExpectSent(19041, {0x3C, 0x0A, 0x1E, 0x6D, 0x4F, 0x2B, 0x8E, 0x4C, 0x9A, 0x71, 0x5F, 0x3D, 0x2C, 0x1B, 0x0A,
                         0x01});
  run.ExpectServed(" 19041: event quest blessing: effect 408201 on the player (13100)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
