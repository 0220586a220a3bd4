// Gathering, end to end: the player walks into the meadow's herbs and 6
// asks to gather them (20005: the herb skill, "trg_herbs"). The server's
// spot list (20001) marks the herbs, its start (20003) sets the player
// gathering with the gather timer showing the gathering's 3 seconds, and
// its result (20004) closes the timer and ends the gathering with a
// success, the player standing again; the herbs are marked spent (20002).
// The first gathering is also told the running event quest (17401, whole),
// whose window it opens with the quest's title.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Inside the herbs' spot, 100 across around (0, 400), whichever way the
// last step of each walk ends.
constexpr StandPlace kInTheHerbs{30.0f, 380.0f};

TEST(GatheringEndToEndTest, SixGathersTheHerbsWithTheTimerShownAndEndsInASuccess) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Walk(kInTheHerbs);
  run.Settle(500).Tap(XK_6).Await("[Demo] the player asks to gather at trg_herbs", 20000);
  run.Await("[Demo] the player gathers the herbs", 20000);
  run.AwaitShown("[Demo] the gather timer shows Gathering: 3 s", 20000);
  run.Await("[Demo] the gather timer closes", 20000);
  run.AwaitShown("[Demo] the gathering ends: a success", 20000);
  run.AwaitShown("OnRecvFromSwitch(20002,", 20000);
  run.AwaitShown("[Demo] the event quest window shows \"Slime Jelly Harvest\"", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  // The herb skill 700000101 at "trg_herbs".
  run.ExpectSent(20005, vtest::Bytes{0x65, 0x27, 0xB9, 0x29, 0x09, 0x00, 0x00, 0x00, 't', 'r', 'g', '_', 'h', 'e',
                                     'r', 'b', 's'});
  run.ExpectServed(" 20005: spot list (20001), gathering the herbs for 3000 ms (20003), the event quest's state "
                   "(17401), then a success (20004) and the herbs picked (20002)");
  run.ExpectShown("OnRecvFromSwitch(20001,");
  run.ExpectShown("OnRecvFromSwitch(20003,");
  run.ExpectShown("OnRecvFromSwitch(20004,");
  run.ExpectShown("OnRecvFromSwitch(17401,");
  run.ExpectShown("[Demo] the event quest window opens");
  run.ExpectNotShown("[Demo] the gathering ends: nothing");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
