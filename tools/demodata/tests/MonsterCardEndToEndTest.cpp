// The skill extension, end to end: on a display of its own D opens the
// working slot of the starting bag's slime card, whose tooltip opens when
// the pointer rests on it. A right click uses the
// card as from the bag, which opens its window listing the skills its kind
// extends, the fighter's first from the highest; the first row's mark
// chooses its skill and Use sends the request (17769). The server answers
// with a success (17770), the result window opens and the chat log tells
// the skill's new highest level.
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The card's working slot lies at (50, 460) of the 1024 x 768 window, 40
// wide; the first row's mark is 24 wide at (344, 184), Use 140 x 36 at
// (240, 296).
constexpr int kCardX = 70, kCardY = 480;
constexpr int kMarkX = 356, kMarkY = 196;
constexpr int kUseX = 310, kUseY = 314;

TEST(MonsterCardEndToEndTest, TheCardRaisesTheChosenSkillsHighestLevel) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.Tap(XK_d).Await("[Demo] the monster card's slot opens", 20000);
  // Resting on the card opens its own tooltip, headed by its grade. Two
  // moves at least: the client's mouse reports a move only from its second
  // place on.
  run.Settle(1000);
  for (const int step : {12, 8, 4, 0}) {
    run.Move(kCardX - step, kCardY - step).Settle(300);
  }
  run.AwaitShown("[Demo] the tooltip TOOLTIPSKILLEXTEND shows [Bronze]Slime card\n", 20000);
  run.Settle(500).RightClick(kCardX, kCardY).Await("SFRM_TOP: Bronze Slime card +1", 10000);
  run.Settle(500).Click(kMarkX, kMarkY).Await("[Demo] the monster card window chose the skill of ", 10000);
  run.Settle(500).Click(kUseX, kUseY).Await("The Bronze Slime card raised a skill's highest level to 6.", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectShown("for the Fighter", "the usable skills first: ");
  // The request as it travels, 6 bytes after its type: the card (2, 14),
  // then the fighter's higher skill, 101000201.
  run.ExpectSent(17769, {0x02, 0x0E, 0x09, 0x24, 0x05, 0x06});
  run.ExpectServed("skill extension of skill 101000201 with (2, 14) (17770)");
  run.ExpectShown("SFRM_TEXT: Slime card raised the skill's highest level to 6.");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
