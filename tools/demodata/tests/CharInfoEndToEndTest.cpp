// The character window, end to end: on a display of its own the client
// walks the player to the slime and strikes it; the slime bites back, and
// each change of the player's hit points refreshes the character window,
// which the map entry opened hidden: no refresh misses the window. The C
// key then shows the window with the player's values and hides it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The window stands at (20, 130) of the 1024 x 768 window; the value boxes
// of its left rows at (96, 96) of it and of its right rows at (246, 96),
// 46 x 18 each, a row every 20 down; the right rows' labels from (146, 96)
// up to their value boxes.
constexpr uint32_t kLeftValueX = 20 + 96, kRightValueX = 20 + 246, kFirstValueY = 130 + 96;
constexpr uint32_t kRightLabelX = 20 + 146;
constexpr uint32_t kValueW = 46, kValueH = 18, kRowStep = 20;

// The columns from the first to the last that hold a pixel of the value's
// white text in the box of the row; 0 for an empty box.
uint32_t InkWidth(const vtest::PngImage& picture, uint32_t left, uint32_t row) {
  const uint32_t top = kFirstValueY + row * kRowStep;
  uint32_t first = 0, last = 0;
  bool inked = false;
  for (uint32_t column = left; column < left + kValueW; ++column) {
    if (LightPixels(picture, column, top, 1, kValueH) == 0) continue;
    if (!inked) first = column;
    last = column;
    inked = true;
  }
  return inked ? last - first + 1 : 0;
}

// Aldric's stat points, as in the demo's own accounts, and what the shared
// rules derive from them at level 1, worked out by hand:
// - left, the stats: strength 14, intelligence 10, vitality 12, dexterity
//   11, total 47;
// - right: physical attack 14 x 1.5 + 12 / 6 = 23, magic attack
//   10 x log10(10) = 10, the hit rating 0 (dexterity times the class's
//   factor, which the demo's class table does not give), then the critical
//   power 0% and the attack speed 100% of the class;
// - maximum hit points 12 x 25 x 1.01 = 303; defence 14 x 0.8 + 12 x 0.4 +
//   11 x 0.2 = 18.2, of which 18 x 0.4 = 7 counts against a blow, so that a
//   level-1 slime's bite of 5 takes 5 x (1 - 5.8 / 27.8) = 3.96, 3.
constexpr char kAldricsStats[] = "STR=\"14\" INT=\"10\" CON=\"12\" DEX=\"11\" ";

TEST(CharInfoEndToEndTest, TheBittenPlayersRefreshesFindTheCharacterWindowAndCShowsIt) {
  StepRun run;
  ASSERT_TRUE(run.Run().DressAldric(kAldricsStats));
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  // From the spawn point to the slime's right, as the fight walks; one
  // strike provokes it, and its bites change the player's hit points.
  run.Walk(kSlimesSide);
  run.StrikeUntil("[QdActor::RefreshHPGaugeBar] Actor:" + player + " Current HP : ");
  // A few more bites, each a change of the player's hit points.
  run.Settle(4000).Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  run.Settle(500).Picture();
  run.Tap(XK_c).Await("[Demo] the character window closes", kProcessWaitMs);
  ASSERT_TRUE(run.End());
  EXPECT_EQ(run.Output().find("Can't find ID=CharInfo"), std::string::npos) << run.Output();
  run.ExpectNoTrouble();
  // The client's maximum is the server's, and the bites are the server's
  // reckoning of the player's defence.
  run.ExpectShown("Actor:" + player + " iMaxHP:303 Before HP : 303 New HP: ", "the derived maximum of hit points");
  run.ExpectServed("the monster strikes the player (action 600000101): 3 damage, 300 HP left");

  // The values by their digits: the hit rating's 0 gives one digit's ink
  // (6 columns); a digit advances 7, so that two digits take 13 or 14
  // columns and three 20 or more. Every value of the stats and of the two
  // attacks has two digits, where each showed a single 0 before the demo's
  // characters had stats.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 1u);
  const vtest::PngImage& picture = pictures[0];
  const uint32_t digit = InkWidth(picture, kRightValueX, 2);
  ASSERT_GE(digit, 4u) << "the hit rating's 0";
  ASSERT_LE(digit, 8u) << "the hit rating's 0";
  const struct {
    uint32_t left;
    uint32_t row;
    const char* name;
  } twoDigits[] = {{kLeftValueX, 0, "strength"},        {kLeftValueX, 1, "intelligence"}, {kLeftValueX, 2, "vitality"},
                   {kLeftValueX, 3, "dexterity"},       {kLeftValueX, 4, "total"},        {kRightValueX, 0, "physical attack"},
                   {kRightValueX, 1, "magic attack"}};
  for (const auto& value : twoDigits) {
    const uint32_t width = InkWidth(picture, value.left, value.row);
    EXPECT_GE(width, 2 * digit - 2) << value.name << ": " << width << " columns, the 0 " << digit;
    EXPECT_LE(width, 3 * digit - 1) << value.name << ": " << width << " columns, the 0 " << digit;
  }
  // Every right row has its label: the last three are named by their
  // abilities (accuracy, critical power, attack speed), which showed blank
  // before the demo's tables named them.
  for (uint32_t row = 0; row < 5; ++row) {
    EXPECT_GT(LightPixels(picture, kRightLabelX, kFirstValueY + row * kRowStep, kRightValueX - kRightLabelX, kValueH), 0u)
        << "the label of right row " << row;
  }
}

}  // namespace
}  // namespace demodata
