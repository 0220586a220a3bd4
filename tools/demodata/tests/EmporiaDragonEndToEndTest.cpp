// The protect-the-dragon variant of the emporia battle through the real
// client on a display of its own. On the map, once the guild's record has
// come, 3 asks for the Reed Keep's dragon battle (30812, join value 1); the
// server plays the battle as content kind 512: the dragon display shows
// the defence's progress against its maximum of 600 and the dragon's panel
// with one fighter on each side and the dragon at full strength; the
// player's fall counts down to a rebirth of the dragon kind. The end shows
// the result under the variant's banner and the player leaves the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The dragon's panel lies at (312, 90), 400 x 60, framed, dark (50, 50, 50)
// inside, a JPEG's few levels aside, between the red count at its left and
// the blue one at its right.
bool IsPanelDark(uint32_t pixel) {
  const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  return red < 80 && green < 80 && blue < 80;
}

TEST(EmporiaDragonEndToEndTest, TheDragonBattleShowsTheDragonsPanelToTheResult) {
  StepRun run;
  // Aldric leads Dawnwatch, as in the demo's own accounts.
  ASSERT_TRUE(run.Run().DressAldric("GUILD=\"Dawnwatch\" "));
  ASSERT_TRUE(run.Start());
  run.AwaitSince(0, "OnRecvFromSwitch(50102,", 30000);
  run.Settle(1500).Tap(XK_3).Await("[Demo] the Reed Keep's dragon battle is asked to join", 30000);
  run.Await("[Demo] the emporia battle starts", 30000);
  run.Await("[Demo] the dragon battle shows Reed Wardens 0 / 600; Dragon 100%, red 1 blue 1", 30000);
  run.Settle(500).Picture();
  run.AwaitShown("[Demo] the rebirth counts down from ", 30000);
  run.AwaitShown("(kind 512)", 30000);
  // The end under the dragon variant's own banner: the attack won.
  run.AwaitShown("[Demo] the emporia battle's result: Attack Dawnwatch, Defence Reed Wardens; Aldric 1 kills, 0 deaths, "
                 "20 points; won",
                 30000);
  run.AwaitShown("[Demo] the emporia battle is left", 30000);
  const size_t left = run.Mark();
  run.AwaitSince(left, "OnRecvFromSwitch(13011,", 30000);
  run.Settle(1500);
  ASSERT_TRUE(run.End());

  // 30812: the Reed Keep's GUID (21 7C 3A 0E ...) and join value 1.
  run.ExpectServed(" 30812: body 217C3A0E601F5B4D139A2E8CF7D6B40101\n");
  run.ExpectServed(" 30812: emporia join 0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401: Dawnwatch attacks the Reed Wardens and "
                   "their dragon");
  run.ExpectNotShown("(not a function)");
  run.ExpectNotShown("attempt to");
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  for (const uint32_t column : {370u, 390u, 410u}) {
    EXPECT_TRUE(IsPanelDark(pictures[0].At(column, 104))) << "the dragon's panel " << column << ": " << std::hex
                                                          << pictures[0].At(column, 104);
  }
}

}  // namespace
}  // namespace demodata
