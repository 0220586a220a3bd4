// The list of quests in progress, end to end: on a display of its own the
// character takes the guide's errand (T, Accept, Escape), numpad 9 opens the
// list, which shows the errand's line under its group, its information and
// the count of one quest. T, the guide's quest, now shows the errand in the
// list, which stays open (a talk would close it). Give up sends the quest
// request (12438), the server takes the quest out of the player's list, and
// the list is empty; T then talks to the guide again about his offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the talk panel's accept button as the quest's
// test clicks it; the list at (180, 120), its information at (340, 36) in
// it, the Give up button 100 x 36 at (180, 0) in the information.
constexpr int kAcceptX = 692, kAcceptY = 708;
constexpr int kGiveUpX = 180 + 340 + 180 + 50, kGiveUpY = 120 + 36 + 18;

// Give up's up cell (Button100x36.dds: (70, 90, 150)) left of its word.
bool ShowsGiveUp(const vtest::PngImage& picture) {
  const uint32_t pixel = picture.At(kGiveUpX - 44, kGiveUpY - 12);
  return NearColour(pixel, 70, 90, 150, 12) || NearColour(pixel, 90, 115, 185, 12);
}

TEST(QuestListEndToEndTest, TheTakenErrandIsListedAndGivenUp) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Tap(XK_t).Await("[Demo] the talk's page is shown", 30000);
  run.Click(kAcceptX, kAcceptY).Await("[Demo] the answer 10001 goes to the guide", 20000);
  run.Await("OnRecvFromSwitch(12432,", 20000);
  run.Settle(500).Tap(XK_Escape).Await("[Demo] the player ends the talk", 20000);
  run.Await("OnRecvFromSwitch(12432,", 20000);
  run.Settle(1000).Tap(XK_KP_9).Await("[Demo] the quest list opens", 20000);
  // The three parts tell in the order their ticks come.
  run.AwaitShown("[Demo] the quest list shows quest 1001 [1] The guide's errand", 20000);
  run.AwaitShown("[Demo] the quest list shows information The guide's errand, Give up at 700, 156", 20000);
  run.AwaitShown("[Demo] the quest list shows count 1 / 10", 20000);
  run.Picture();
  const size_t listed = run.Mark();
  run.Settle(500).Tap(XK_t).Await("[Demo] the guide's errand shows in the quest list", 20000);
  run.Settle(1000).Picture();
  const size_t shownAgain = run.Mark();
  run.Settle(500).Click(kGiveUpX, kGiveUpY).Await("[Demo] the player gives the quest up", 20000);
  run.Await("[Demo] the quest list shows count 0 / 10", 20000);
  run.Tap(XK_KP_9).Await("[Demo] the quest list closes", 20000);
  run.Settle(500).Tap(XK_t).Await("[Demo] the guide's talk menu opens", 30000);
  const bool acted = run.End();
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_TRUE(acted);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(ShowsGiveUp(pictures[0])) << std::hex << pictures[0].At(kGiveUpX - 44, kGiveUpY - 12);
  EXPECT_TRUE(ShowsGiveUp(pictures[1])) << std::hex << pictures[1].At(kGiveUpX - 44, kGiveUpY - 12);
  const std::string between = run.Output().substr(listed, shownAgain - listed);
  EXPECT_EQ(between.find("[Demo] the quest list closes"), std::string::npos) << between;
  EXPECT_EQ(between.find("[Demo] the player talks to the guide"), std::string::npos) << between;
  // Quest 1001.
  run.ExpectSent(12438, {0xE9, 0x03, 0x00, 0x00});
  run.ExpectServed(" 12438: quest 1001 given up");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
