// The megaphone, end to end: on the map a said line asking for the
// megaphone is called out by the test server as a server megaphone. The
// megaphone window shows the speaker's line under the server mark, the
// chat logs it, and its close timer takes the window away six seconds
// later.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(MegaphoneEndToEndTest, AServerMegaphoneShowsItsLineAndClosesByItself) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.ChatLine({XK_m, XK_e, XK_g, XK_a, XK_p, XK_h, XK_o, XK_n, XK_e})
      .Await("[Demo] the megaphone window shows FRM_TEXT: Aldric : megaphone", 30000);
  run.Await("[Demo] the megaphone window closes", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectServed(" 50003: server megaphone sent (50604)");
  run.ExpectShown("[Demo] the megaphone window marks a server megaphone");
  // The line is the chat's too, under the speaker's name.
  run.ExpectShown("[Megaphone]Aldric : megaphone\n");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
