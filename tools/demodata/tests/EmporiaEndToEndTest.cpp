// The emporia window, end to end: on a display of its own F8 opens the
// window and asks for the board of the tables' emporia, the Reed Keep
// (30801 with its GUID); the server's status (30802: the challenge
// running, three guilds applied for 100,000) fills the information lines,
// and the emporia's definition the reward icons with the tournament
// winner's banner and the first grade's medal.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(EmporiaEndToEndTest, F8ShowsTheReedKeepsBoardAndRewards) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_F8).Await("[Demo] the emporia window opens", 20000);
  run.Await("[Demo] the emporia's board is asked for", 20000);
  // Each guild's share, 100,000 / 3, in units of 10,000; the time left is
  // the clock's, not checked here.
  run.Await(" | 3 guilds applied | 3 | rewards 30201 and 30202", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  // 30801: the Reed Keep's GUID (21 7C 3A 0E ...) and kind 0.
  run.ExpectServed(" 30801: body 217C3A0E601F5B4D139A2E8CF7D6B40100000000\n");
  run.ExpectServed(" 30801: the Reed Keep's board: the challenge runs, 3 guilds applied");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
