// Job-skill crafting, end to end: Pause opens the crafting window on the
// copper ring, its need filled with the two copper ores of the bag; Make
// runs the creation, whose request (20042) goes out once the arrow has
// played, and the server's history (20040) and result (20043) show the
// ring in the centred result slot. Pause pressed again closes the window.
// The crafting window's List button opens the crafting list, which pages
// the smithing's entries two at a time; a click on an entry's icon selects
// it into the crafting window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window at (40, 100): Make 120 x 28 at (306, 400) in it; the result
// area 170 wide at (256, 286), whose centred slot 40 wide stands at
// 85 - 20 across; its rate line 6 high 42 down; the state arrow 40 x 20 at
// (200, 300).
TEST(JobSkillCraftingEndToEndTest, PauseCraftsTheCopperRingFromTheBagsOresAndClosesAgain) {
  constexpr int kMakeX = 40 + 306 + 60, kMakeY = 100 + 400 + 14;
  constexpr int kSlotX = 40 + 256 + 65, kSlotY = 100 + 286;
  constexpr int kArrowX = 40 + 200 + 20, kArrowY = 100 + 300 + 10;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Pause).Await("[Demo] the crafting window opens: ", 20000);
  run.Settle(1000).Click(kMakeX, kMakeY).Await("[Demo] the crafting window's Make", 20000);
  run.Await("[Demo] the crafting window says Made!", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_Pause).Await("[Demo] the crafting window closes", 20000);
  ASSERT_TRUE(run.End());

  // The exact need: the ore's name, then what is registered of the two.
  run.ExpectShown("[Demo] the crafting window opens: Copper ore 2/2 (enough)\n");
  run.ExpectShown("[Demo] the crafting window says Made!, its first result 30502\n");
  // Save index 4, one material: two of copper ore 30501.
  run.ExpectSent(20042, vtest::Bytes{0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x25, 0x77, 0x00, 0x00, 0x02,
                                     0x00, 0x00, 0x00});
  run.ExpectServed(" 20042: the copper ring crafted: the history (20040), the ring (20043)");
  run.ExpectShown("OnRecvFromSwitch(20040,");
  run.ExpectShown("OnRecvFromSwitch(20043,");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  // The result's rate line at index 0 (the result shows no rate), and the
  // arrow of what can be made green again.
  EXPECT_TRUE(NearColour(picture.At(kSlotX + 20, kSlotY + 45), 40, 60, 60, 16)) << std::hex
                                                                                 << picture.At(kSlotX + 20, kSlotY + 45);
  EXPECT_TRUE(NearColour(picture.At(kArrowX, kArrowY), 80, 200, 100, 16)) << std::hex << picture.At(kArrowX, kArrowY);
}

// The list at (500, 100): its slots 50 apart from (10, 34), each icon
// 40 x 40 at (4, 4) in its slot; the arrows 60 x 24, < at (130, 144) and >
// at (250, 144). The crafting window's List button, 60 x 24, at (366, 40)
// in the window at (40, 100).
TEST(JobSkillCraftingEndToEndTest, TheListPagesTheSmithingsEntriesAndAClickSelectsOneIntoTheCraftingWindow) {
  constexpr int kListX = 40 + 366 + 30, kListY = 100 + 40 + 12;
  constexpr int kBeforeX = 500 + 130 + 30, kNextX = 500 + 250 + 30, kArrowY = 100 + 144 + 12;
  constexpr int kSecondIconX = 500 + 10 + 4 + 20, kSecondIconY = 100 + 34 + 50 + 4 + 20;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_Pause).Await("[Demo] the crafting window opens: ", 20000);
  run.Settle(1000).Click(kListX, kListY).Await("[Demo] the crafting list opens", 20000);
  size_t mark = run.Mark();
  run.Settle(500).Click(kNextX, kArrowY).AwaitSince(mark, "[Demo] the crafting list's page is 2/2", 20000);
  mark = run.Mark();
  run.Settle(500).Click(kBeforeX, kArrowY).AwaitSince(mark, "[Demo] the crafting list's page is 1/2", 20000);
  run.Settle(500).Click(kSecondIconX, kSecondIconY).Await("[Demo] the crafting window holds entry 6", 20000);
  run.Settle(500).Click(kListX, kListY).Await("[Demo] the crafting list closes", 20000);
  ASSERT_TRUE(run.End());

  // What the player can make first (the ring and the ore of recipe 1),
  // then, on the second page, the herb that asks more of the smithing, then
  // the first page again; each line after the one before.
  const std::string kRing = "[Demo] the crafting list shows 5 Copper ring\n";
  const std::string kOre = "[Demo] the crafting list shows 6 Copper ore\n";
  const std::string kHerb = "[Demo] the crafting list shows 7 Meadow herb, SmithingExpertise 5 needed\n";
  const std::string kFirst = "[Demo] the crafting list's page is 1/2\n";
  const std::string kSecond = "[Demo] the crafting list's page is 2/2\n";
  const std::string& shown = run.After();
  size_t at = 0;
  for (const std::string* line : {&kRing, &kOre, &kFirst, &kHerb, &kSecond, &kRing, &kOre, &kFirst}) {
    at = shown.find(*line, at);
    ASSERT_NE(at, std::string::npos) << "in order: " << *line << shown;
    at += line->size();
  }
  EXPECT_EQ(shown.find(kHerb, shown.find(kSecond) + kSecond.size()), std::string::npos) << "one herb line a page";
  run.ExpectShown("[Demo] the crafting window holds entry 6: Copper ore 2/2 (enough)\n");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
