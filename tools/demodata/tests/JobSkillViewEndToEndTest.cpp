// The job-skill windows a player reaches, end to end: the grave key's view
// window shows the demo character's job skills from its record, each with
// its name and expertise, and the exhaustion gauge of the allowance left;
// the herb gathering's expertness rise opens the new-entry notice with the
// copper ore it has made gatherable, whose Next button closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The gauge's bar 200 x 14 at (500 + 10 + 110, 120 + 340 + 14): the
// allowance of 200 less the 35 used fills its first 165 columns.
TEST(JobSkillViewEndToEndTest, GraveShowsTheJobSkillsWithTheirExpertiseAndTheExhaustionLeft) {
  constexpr int kGaugeX = 620, kGaugeY = 474;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_grave).Await("[Demo] the job-skill view shows ", 20000);
  run.Settle(1500).Picture();
  run.Tap(XK_grave).Await("[Demo] the job-skill view closes", 20000);
  ASSERT_TRUE(run.End());

  // The major skill's icon, then the frames in their order, each with the
  // expertness of the record in whole units.
  run.ExpectShown("[Demo] the job-skill view shows 85092201, Herbalism Expertise 25, Foraging Expertise 1, Mining "
                  "Expertise 2, Quarrying Expertise 3, Smithing Expertise 4, Tailoring Expertise 5, Alchemy "
                  "Expertise 6, Cooking Expertise 7; exhaustion left 165 / 200\n");
  run.ExpectNotShown("the job-skill view shows no job skill");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  // Amber near the bar's left end and just short of column 165, the
  // panel's dark a little past it and near the bar's right end (the
  // JPEG's blur beside the amber edge allowed for); the window's frame one
  // pixel into its left edge, blurred as every dialog frame.
  const int kRow = kGaugeY + 7;
  EXPECT_TRUE(NearColour(picture.At(kGaugeX + 8, kRow), 220, 160, 40)) << std::hex << picture.At(kGaugeX + 8, kRow);
  EXPECT_TRUE(NearColour(picture.At(kGaugeX + 162, kRow), 220, 160, 40)) << std::hex << picture.At(kGaugeX + 162, kRow);
  EXPECT_TRUE(NearColour(picture.At(kGaugeX + 172, kRow), 30, 34, 52, 16)) << std::hex << picture.At(kGaugeX + 172, kRow);
  EXPECT_TRUE(NearColour(picture.At(kGaugeX + 192, kRow), 30, 34, 52, 16)) << std::hex << picture.At(kGaugeX + 192, kRow);
  EXPECT_TRUE(NearColour(picture.At(501, 300), 200, 200, 220, 40)) << std::hex << picture.At(501, 300);
}

// The notice 360 x 80 at (332, 560), its Next button 60 x 24 at (288, 28)
// in it.
TEST(JobSkillViewEndToEndTest, GatheringTheHerbsRaisesTheExpertnessAndTheNoticeTellsTheCopperOre) {
  constexpr int kNextX = 332 + 288 + 30, kNextY = 560 + 28 + 12;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Walk(kInTheHerbs);
  run.Settle(500).Tap(XK_6).Await("[Demo] the player asks to gather at trg_herbs", 20000);
  run.AwaitShown("[Demo] the gathering ends: a success", 20000);
  run.AwaitShown("[Demo] the new-entry notice shows New: Copper ore can be gathered", 20000);
  run.Settle(1000).Picture();
  run.Click(kNextX, kNextY).Await("[Demo] the new-entry notice closes", 20000);
  ASSERT_TRUE(run.End());

  run.ExpectServed("the herb expertness raised (12348)");
  run.ExpectShown("OnRecvFromSwitch(12348,");
  // Only the ore asks an expertness the rise from 1 to 2 reaches.
  run.ExpectNotShown("[Demo] the new-entry notice shows New: Meadow herb");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  // The panel's frame one pixel into its left edge, its dark above the
  // icon.
  EXPECT_TRUE(NearColour(picture.At(333, 600), 200, 200, 220, 40)) << std::hex << picture.At(333, 600);
  EXPECT_TRUE(NearColour(picture.At(345, 570), 30, 34, 52, 16)) << std::hex << picture.At(345, 570);
}

}  // namespace
}  // namespace demodata
