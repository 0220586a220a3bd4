// Enter on the character list, through the real client on a display of its
// own started with no account: the account and the password typed log in,
// a click on Channel 3 and on Connect bring the character list with the
// account's one character selected, and Enter starts it as the Start
// button does: the server lets Aldric enter and the player stands on the
// map.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(CharacterListEnterEndToEndTest, EnterStartsTheSelectedCharacter) {
  StepRun run;
  run.Run().WithoutAccount();
  ASSERT_TRUE(run.Run().Start());
  run.Await("[Demo] the log-in window opens", kProcessWaitMs);
  // The account box has the keyboard as the dialog shows.
  run.LogInByHand();
  run.Settle(3000);
  const size_t listed = run.Mark();
  run.Tap(XK_Return).AwaitSince(listed, "[Demo] the selected character starts", 20000);
  run.AwaitSince(listed, "PT_C_M_REQ_ACTION(", kProcessWaitMs);
  run.Settle(1000);
  ASSERT_TRUE(run.End());

  run.ExpectServed("3: realm 1 channel 3; hand-over to");
  run.ExpectServed("4128: character Aldric enters");
  EXPECT_EQ(CountOf(run.Served(), " enters"), 1u) << "started once: " << run.Served();
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
