// The fire-love messages, end to end: on the map a said line asking for
// fireworks brings three megaphone messages of the fire-love kind from the
// test server. The first fills the window, the other two wait; each Next
// shows the one after it, and the Next after the last closes the window.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Next is 140 x 36 at (90, 140) of the window at (352, 200).
constexpr int kNextX = 512, kNextY = 358;
const std::string kShows = "[Demo] the fire-love window shows ";

TEST(FireLoveEndToEndTest, QueuedMessagesShowOneAfterTheOther) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.ChatLine({XK_f, XK_i, XK_r, XK_e, XK_w, XK_o, XK_r, XK_k, XK_s})
      .Await(kShows + "FRM_BOY_NAME: Aldric", 30000);
  run.Settle(1000).Click(kNextX, kNextY).Await(kShows + "FRM_BOY_NAME: Cedric", 15000);
  run.Settle(500).Click(kNextX, kNextY).Await(kShows + "FRM_BOY_NAME: Edwin", 15000);
  run.Settle(500).Click(kNextX, kNextY).Await("[Demo] the fire-love messages are all read", 15000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 50003: fire-love messages sent (50604): 3");
  run.ExpectShown(kShows + "FRM_GIRL_NAME: Brenna");
  run.ExpectShown(kShows + "FRM_GIRL_NAME: Dana");
  run.ExpectShown(kShows + "FRM_GIRL_NAME: Freya");
  run.ExpectShown(kShows + "SFRM_RECV_TIME: Arrived at ");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
