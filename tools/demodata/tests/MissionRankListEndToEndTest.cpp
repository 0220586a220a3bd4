// The mission ranking through the real client on a display of its own:
// after a boss result left by its exit, R on the meadow asks for the
// mission's result; once its bonus display ended, the bonus panel's
// Ranking button asks for the mission's ranking (13445 with the result's
// mission number), and the server's ranking result (13411, kind 2) fills
// the ranking list as it arrives: the five ranks of the demo's result file,
// the first three with their layout's place names, the others numbered.
// A click on a row tells what it shows; the list's button closes it and
// the exit gives the map back.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/ResultWalk.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The reward panel's Ranking button, 140 x 36 at (418, 673): the panel
// stands at (302, (768 - 124) x 0.95 = 611), the button 116 and 62 in.
constexpr int kRankX = 488, kRankY = 691;
// The list stands in the middle, at (212, 214); its rows, 580 x 40, at
// (222, 284 + 44 j). (795, y) lies right of every text of a row.
constexpr int kRowX = 795;
constexpr int RowY(int row) { return 304 + 44 * row; }
// The list's button, 140 x 36 at (442, 510).
constexpr int kCloseX = 512, kCloseY = 528;

TEST(MissionRankListEndToEndTest, TheRankingResultFillsTheListAsItArrives) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  LeaveBossResult(run);
  ShowMissionResult(run);
  const size_t asking = run.Mark();
  run.Click(kRankX, kRankY).AwaitSince(asking, "[Demo] the mission ranking shows", 20000);
  run.Click(kRowX, RowY(0)).Await("[Demo] rank row: 1st | Seraphine | Magician | Lv.30 | 00:01:01 | 980 | Too easy",
                                  20000);
  run.Click(kRowX, RowY(3))
      .Await("[Demo] rank row: 4th | Brenna | Thief | Lv.12 | 01:02:03 | 610 | Slow and sure", 20000);
  run.Click(kRowX, RowY(4)).Await("[Demo] rank row: 5th | Odo | Fighter | Lv.9 | 01:06:40 | 420 | ", 20000);
  run.Click(kCloseX, kCloseY).Settle(1000);
  LeaveMissionResult(run);
  ASSERT_TRUE(run.End());
  for (const char* line : {" 13445: body 00000000\n", " 13445: the ranking of mission 0: 5 ranks (13411)\n"}) {
    run.ExpectServed(line);
  }
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
