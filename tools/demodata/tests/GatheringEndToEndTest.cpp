// Gathering, end to end: the player walks into the meadow's herbs and 6
// asks to gather them (20005: the herb skill, "trg_herbs"). The server's
// spot list (20001) marks the herbs, its start (20003) sets the player
// gathering with the gather timer showing the gathering's 3 seconds, and
// its result (20004) closes the timer and ends the gathering with a
// success, the player standing again; the herbs are marked spent (20002).
// The first gathering is also told the running event quest (17401, whole),
// whose window it opens with the quest's title.
// The quick-slot bar's herb gathering gathers the same way.
// The minus key's gathering list shows what the herb gathering reaches
// first, then what asks more expertise, and only the first once its check
// is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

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

// The quick-slot bar (F6) starts with the herb gathering at its last
// position; its right click there asks to gather the herbs (20005, as 6
// does), and the cast gauge under the player fills over the gathering's 3
// seconds: a while after the timer shows, its green has come part of the
// way only.
TEST(GatheringEndToEndTest, TheQuickBarsHerbGatheringGathersWithTheCastGaugeFilling) {
  // The bar's position 7 at 300 + 4 + 7 x 44 across, 704 down, 40 x 40;
  // the gauge's bar 196 x 14 at (414, 452).
  constexpr int kHerbSlotX = 632, kHerbSlotY = 724;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Walk(kInTheHerbs);
  run.Tap(XK_F6).Await("[Demo] the skill window opens", 20000);
  run.Settle(1000).RightClick(kHerbSlotX, kHerbSlotY).Await("[Demo] quick slot 7 used", 20000);
  run.Await("[Demo] the player asks to gather at trg_herbs", 20000);
  run.AwaitShown("[Demo] the gather timer shows Gathering: 3 s", 20000);
  run.Settle(1200).Picture();
  run.AwaitShown("[Demo] the gather timer closes", 20000);
  run.AwaitShown("[Demo] the gathering ends: a success", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectSent(20005, vtest::Bytes{0x65, 0x27, 0xB9, 0x29, 0x09, 0x00, 0x00, 0x00, 't', 'r', 'g', '_', 'h', 'e',
                                     'r', 'b', 's'});
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  // Filled at its left end, its groove still dark at its right, both on
  // the bar's middle row, away from the caption.
  EXPECT_TRUE(NearColour(picture.At(420, 459), 90, 200, 120)) << std::hex << picture.At(420, 459);
  EXPECT_TRUE(NearColour(picture.At(600, 459), 24, 30, 28)) << std::hex << picture.At(600, 459);
}

// The list's entries of tables/jobskill_saveidx.txt: the meadow herb, the
// copper ore asking an expertise of 2, never the unlisted slime jelly; the
// equals key's learn window shows the eight learnable job skills.
TEST(GatheringEndToEndTest, MinusListsWhatThePlayerCanGatherFirstAndEqualsTheSkillsToLearn) {
  // The check's box at (14, 380) in the window at (40, 100).
  constexpr int kOnlyLearnX = 60, kOnlyLearnY = 490;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_minus).Await("[Demo] the gathering list opens", 20000);
  run.Settle(1000);
  const size_t uiBeforeCheck = run.Mark();
  run.Click(kOnlyLearnX, kOnlyLearnY);
  run.AwaitSince(uiBeforeCheck, "[Demo] the gathering list's page is 1/1", 20000);
  run.Settle(500).Tap(XK_minus).Await("[Demo] the gathering list closes", 20000);
  run.Settle(500).Tap(XK_equal).Await("[Demo] the learn window shows the job skills", 20000);
  run.Settle(500).Tap(XK_equal).Await("[Demo] the learn window closes", 20000);
  ASSERT_TRUE(run.End());

  const std::string& kShown = run.After();
  const std::string kHerb = "[Demo] the gathering list shows Meadow herb\n";
  const std::string kOre = "[Demo] the gathering list shows Copper ore, Expertise 2 needed\n";
  const size_t uiFirstHerb = kShown.find(kHerb);
  ASSERT_NE(uiFirstHerb, std::string::npos) << kShown;
  EXPECT_NE(kShown.find(kOre, uiFirstHerb), std::string::npos) << "the ore after the herb";
  const size_t uiChecked = kShown.rfind(kHerb);
  EXPECT_GT(uiChecked, uiFirstHerb) << "the checked list shows the herb again";
  EXPECT_EQ(kShown.find(kOre, uiChecked), std::string::npos) << "but not the ore";
  run.ExpectNotShown("Slime jelly");
  // The eight in the window's order, each with its definition.
  run.ExpectShown("[Demo] the learn window shows the job skills 85000100 85000300 85000500 85000700 85091601 "
                  "85091701 85091901 85092001\n");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
