// The skill sets through the real client on a display of its own. On the
// map O opens the skill-set window with the buff list; the pause skill is
// dragged from below the list into set 1's first slot, which raises the
// next slot's delay to three tenths of a second and enables the save; the
// third slot's up button gives it a tenth. The save sends every filled set
// (181); the server answers it as saved (182)
// and blesses the player (13100), whose buff list shows the blessing's icon
// and minute and counts it down. The slot shows the pause it holds, and the
// saved set's icon is in colour while the locked set's is gray.
// The window's Basic set button copies the basic set into the player's
// sets and announces it as learned; the help window's OK puts it on the
// quick-slot bar (12356), which the server confirms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window lies at (250, 430) of the 1024 x 768 window: the pause's icon
// at (260, 610), 40 x 40; set 1's first slot at (308, 460), its icon 2 and
// 18 into it, 40 x 40, its delay's up button 34 into it, 10 x 16, the slots
// 44 apart; the save button at (640, 614), 120 x 36.
constexpr int kPauseX = 280, kPauseY = 630, kFirstSlotX = 330, kFirstSlotY = 498, kThirdUpX = 435, kThirdUpY = 468,
              kSaveX = 700, kSaveY = 632;
// Set 1 as the save writes it after the count (1) and the full set's mark
// (2): the set number, the delays (slot 1 waits three tenths, slot 2 one),
// the skill types (the pause's 246), the skills (100001001 in slot 0) and
// no skills checked in their place.
const std::string kSavedBody = "01000000" "02" "01" "000301" + std::string(14, '0') + "F6" + std::string(18, '0') +
                               "E9E4F505" + std::string(72, '0') + std::string(80, '0');
const std::string kBlessingShown = "[Demo] the buff list shows effect 901251 for ";

// The times the buff list's lines name, each once, in their order (the
// client writes a script's line twice, to its output and its debug output).
std::vector<std::string> BlessingTimes(const std::string& output) {
  std::vector<std::string> times;
  for (const std::string& line : Lines(output)) {
    const size_t at = line.find(kBlessingShown);
    if (at == std::string::npos) continue;
    const std::string time = line.substr(at + kBlessingShown.size());
    if (times.empty() || times.back() != time) times.push_back(time);
  }
  return times;
}

// The seconds a time names: the minute, or the seconds under it in red;
// -1 for another text.
int SecondsOf(const std::string& time) {
  if (time == "1m") return 60;
  const std::string red = "{C=0xFFFF0000/}";
  if (time.rfind(red, 0) != 0 || time.size() < red.size() + 2 || time.back() != 's') return -1;
  return std::stoi(time.substr(red.size(), time.size() - red.size() - 1));
}

TEST(SkillSetEndToEndTest, ThePauseDraggedIntoASetIsSavedAndTheBlessingCountsDown) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_o).Await("[Demo] the skill-set window opens", 20000);
  run.Settle(1000).Drag(kPauseX, kPauseY, kFirstSlotX, kFirstSlotY).Settle(500).Click(kThirdUpX, kThirdUpY)
      .Click(kSaveX, kSaveY).Await("OnRecvFromSwitch(182,", 20000);
  run.Await(kBlessingShown, 20000);
  // Its first time, then the next the count-down writes.
  for (int i = 0; run.Passed() && i < 20 && BlessingTimes(run.Output()).size() < 2; ++i) run.Settle(250);
  run.Picture();
  ASSERT_TRUE(run.End());
  run.ExpectServed(" 181: body " + kSavedBody);
  run.ExpectServed(" 181: skill sets saved: set 1, slot 0 skill 100001001 (type 246, delay 0), slot 1 skill 0 "
                   "(type 0, delay 3), slot 2 skill 0 (type 0, delay 1)\n");
  // The minute, or the first seconds under it, then a second less.
  const std::vector<std::string> times = BlessingTimes(run.Output());
  ASSERT_GE(times.size(), 2u) << run.After();
  EXPECT_GE(SecondsOf(times[0]), 58) << times[0];
  EXPECT_EQ(SecondsOf(times[1]), SecondsOf(times[0]) - 1) << times[0] << ", " << times[1];
  EXPECT_EQ(run.Output().find("Can't find ID=SFRM_SKILLSET"), std::string::npos) << run.Output();
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
  // The pause's icon: its white bars (235, 235, 240) 12 to 18 and 22 to 28
  // across, 10 to 30 down, on its slate (80, 95, 120); the blessing's time
  // in red under the buff list's first icon, whose text lies at (420, 88),
  // 40 x 16.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  for (const uint32_t column : {275u, 285u}) {
    EXPECT_TRUE(NearColour(picture.At(column, 630), 235, 235, 240)) << column << ": " << std::hex << picture.At(column, 630);
  }
  EXPECT_TRUE(NearColour(picture.At(280, 630), 80, 95, 120)) << std::hex << picture.At(280, 630);
  EXPECT_TRUE(NearColour(picture.At(266, 616), 80, 95, 120)) << std::hex << picture.At(266, 616);
  int red = 0;
  for (uint32_t row = 88; row < 104; ++row) {
    for (uint32_t column = 420; column < 460; ++column) {
      const uint32_t pixel = picture.At(column, row);
      red += ((pixel >> 16) & 0xFF) > 150 && ((pixel >> 8) & 0xFF) < 120 && (pixel & 0xFF) < 140 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 12) << "the blessing's time";
  // The pause in set 1's first slot, whose icon lies at (310, 478): its
  // bars 322 to 327 and 332 to 337 across, 488 to 507 down, the slate
  // between them.
  for (const uint32_t column : {324u, 335u}) {
    EXPECT_TRUE(NearColour(picture.At(column, 498), 235, 235, 240)) << column << ": " << std::hex << picture.At(column, 498);
  }
  EXPECT_TRUE(NearColour(picture.At(330, 498), 80, 95, 120)) << std::hex << picture.At(330, 498);
  // The set icons (the pause's picture) at (260, 476) and, for the locked
  // set 2, 60 lower: set 1's slate in colour now that it holds a set, set
  // 2's gray (its channels within a few levels of each other).
  EXPECT_TRUE(NearColour(picture.At(264, 480), 80, 95, 120)) << std::hex << picture.At(264, 480);
  const uint32_t locked = picture.At(264, 540);
  const int lockedRed = static_cast<int>((locked >> 16) & 0xFF), lockedBlue = static_cast<int>(locked & 0xFF);
  EXPECT_LE(std::abs(lockedBlue - lockedRed), 10) << std::hex << locked;
  EXPECT_GT(lockedRed, 40) << std::hex << locked;
  // The blessing's icon, 32 x 32 at the buff list's first place (420, 8),
  // its 40 x 40 picture scaled by 4/5: the pale gold centre (picture 20, 20)
  // at (436, 24), the deep blue ground (picture 3, 3) at (423, 11).
  EXPECT_TRUE(NearColour(picture.At(436, 24), 250, 230, 120)) << std::hex << picture.At(436, 24);
  EXPECT_TRUE(NearColour(picture.At(423, 11), 30, 50, 140)) << std::hex << picture.At(423, 11);
}

// The Basic set button, 120 x 36 at (266, 184) in the window; the help
// window at (252, 180), its OK 120 x 36 at (388, 192) in it.
TEST(SkillSetEndToEndTest, TheBasicSetIsAnnouncedOnceAndItsHelpPutsItOnTheBar) {
  constexpr int kBasicX = 250 + 266 + 60, kBasicY = 430 + 184 + 18, kOkX = 252 + 388 + 60, kOkY = 180 + 192 + 18;
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_o).Await("[Demo] the skill-set window opens", 20000);
  run.Settle(1000).Click(kBasicX, kBasicY).Await("[Demo] the basic-set help window shows ", 20000);
  run.Settle(1000);
  const size_t beforeOk = run.Mark();
  run.Click(kOkX, kOkY).Await("[Demo] the basic-set help window closes", 20000);
  run.AwaitSince(beforeOk, "OnRecvFromSwitch(12357,", 20000);
  run.Settle(500).Click(kBasicX, kBasicY).Await("[Demo] the basic set was announced before", 20000);
  ASSERT_TRUE(run.End());
  // Set 31 shown as set 1, learned: the fighter's strike is the player's.
  run.ExpectShown("[Demo] the basic-set help window shows Skill set 1: Skill set 1 holds the skills of set 1.\n");
  run.ExpectShown("[Demo] the basic-set help window puts set 31 on the bar\n");
  // Bar slot 5, the basic set's icon group 245 as its kind, set 31.
  run.ExpectSent(12356, vtest::Bytes{0x05, 0x00, 0x00, 0x00, 0xF5, 0x1F, 0x00, 0x00, 0x00});
  run.ExpectServed("quick slot 5 holds 31 (kind 245)");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
