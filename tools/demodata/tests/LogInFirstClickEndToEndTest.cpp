// A person's first click on the log-in window, through the real client on
// a display of its own started with no account, three times over. The
// account box has the keyboard as the dialog shows: "demo" typed goes
// there. Then, a few frames after the window shows, a second after or a
// while after, the pointer comes onto the password box in two moves (the
// client's first mouse input, which also shows its cursor, only tells the
// mouse where it stands; the second reaches the windows), and the click
// gives the box the keyboard:
// the password typed goes into it and Enter logs in at the first try; none
// of the keys reaches the game's bindings. In the last run Alt+F4's
// question comes up in the middle of the password and its No gives the
// password box the keyboard again: the rest of the password goes there too.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/LogInScreens.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(LogInFirstClickEndToEndTest, TheFirstClickOnABoxTakesTheKeys) {
  struct Case {
    int waitMs;     // after the window shows, before the hand moves
    bool question;  // Alt+F4 in the middle of the password, answered No
  };
  for (const Case c : {Case{300, false}, Case{1000, false}, Case{2500, true}}) {
    SCOPED_TRACE("the hand moves " + std::to_string(c.waitMs) + " ms after the window shows");
    StepRun run;
    run.Run().WithoutAccount();
    ASSERT_TRUE(run.Run().Start());
    run.Await("[Demo] the log-in window opens", kProcessWaitMs);
    run.Settle(c.waitMs).Type(kAccountKeys);
    // Two moves onto the box, then the click. The display gives the window
    // the keyboard's focus as it is first clicked, and a Shift let go in
    // the moment that takes is lost: the typing waits for it.
    run.Move(kLogInBoxX + 96, kPasswordBoxY + 9).Settle(200).Move(kLogInBoxX + 100, kPasswordBoxY + 13);
    run.Button(true).Settle(200).Button(false).Settle(500);
    run.Type(kPasswordStart);
    if (c.question) {
      run.TapWith(XK_Alt_L, XK_F4).Await("[Demo] the box asks", 20000);
      run.Settle(1000).Click(kQuestionNoX, kQuestionY).Settle(1000);
    }
    run.Type(kPasswordEnd).Settle(500);
    const size_t typed = run.Mark();
    run.Tap(XK_Return).AwaitSince(typed, "OnRecvFromLogin(13901,", 30000);
    run.Settle(500);
    ASSERT_TRUE(run.End());

    run.ExpectServed(" 18: account demo logged in; realm list sent (13901)");
    EXPECT_EQ(CountOf(run.Served(), " 18: account "), 1u) << "one try: " << run.Served();
    EXPECT_EQ(run.Output().find(kRoadPassword), std::string::npos);
    if (c.question) EXPECT_NE(run.Output().find("[Demo] the box asks"), std::string::npos);
    run.ExpectNoTrouble();
  }
}

}  // namespace
}  // namespace demodata
