// The new-quest notice through the real client on a display of its own.
// Once the map entry told the client of the guide's offer (12428, which
// loads quest 1001), 0 asks which quests the player may take now: the
// notice shows its button for the quests that are not story quests only;
// the button opens the list of those quests, whose one item is the guide's
// errand by its title, its remote-accept button grey (the quest cannot be
// taken from afar) and its near mark in colour (the guide's map is the
// quest's place). 0 again closes both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The notice lies at (392, 90), its second button at (128, 36) in it,
// 100 x 36.
constexpr int kOtherQuestsX = 392 + 128 + 50, kOtherQuestsY = 90 + 36 + 18;
// The notice's board (40, 70, 50) left of its first button's place.
constexpr uint32_t kBoardX = 398, kBoardY = 110;

TEST(NewQuestNoticeEndToEndTest, ZeroListsTheGuidesErrand) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  // The offer may come before the player stands on the map.
  if (run.Output().find("OnRecvFromSwitch(12428,") == std::string::npos) run.Await("OnRecvFromSwitch(12428,", 30000);
  run.Settle(500).Tap(XK_0).Await("[Demo] the new-quest notice opens", 20000);
  run.Await("[Demo] the new-quest notice shows New quests", 20000);
  run.Picture();
  run.Click(kOtherQuestsX, kOtherQuestsY).Await("[Demo] the new quests list opens", 20000);
  run.Await("[Demo] the new quest 1001 shows The guide's errand, not from afar, here", 20000);
  run.Settle(500).Tap(XK_0).Await("[Demo] the new-quest notice closes", 20000);
  run.Settle(500);
  ASSERT_TRUE(run.End());

  run.ExpectNotShown("the new-quest notice shows Story quests");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(NearColour(pictures[0].At(kBoardX, kBoardY), 40, 70, 50))
      << "the notice's board " << std::hex << pictures[0].At(kBoardX, kBoardY);
  EXPECT_FALSE(NearColour(pictures[0].At(kBoardX, 80), 40, 70, 50)) << "above the notice";
}

}  // namespace
}  // namespace demodata
