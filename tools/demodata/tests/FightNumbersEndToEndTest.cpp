// What a blow shows through the real client: on a display of its own the
// player walks to the slime and strikes it twice; the picture taken as the
// second blow lands shows its damage number over the slime, the one taken
// next the combo counter's count and label at the screen's right, where
// the picture before the first blow shows neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RoadRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb ColourOf(uint32_t pixel) { return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)}; }

// The damage dealt to a monster is drawn unlit in its digits' (255, 232,
// 120); the combo counter's digits and label are (255, 210, 80). The
// compressed picture moves each by a few steps; the meadow, the sky, the
// slime, the fighter and the gauge's red are far from both.
bool IsDamageYellow(const Rgb& c) { return c.r >= 225 && c.g >= 205 && c.b >= 85 && c.b <= 155 && c.r - c.b >= 80; }
bool IsComboGold(const Rgb& c) { return c.r >= 215 && c.g >= 170 && c.g <= 240 && c.b <= 125; }

// The pixels of the colour in the area, and their bounding box.
template <typename Colour>
PixelsFound FindIn(const vtest::PngImage& picture, const PixelArea& area, Colour isColour) {
  return FindPixels(picture, area, [&](uint32_t pixel) { return isColour(ColourOf(pixel)); });
}

// The combo counter of a one-digit count on the 1024 x 768 screen: the
// digit's cell (its width in the digit strip: 38, 24, 35, 37, 41, 36, 37,
// 36, 35, 36 for 0 to 9, 47 high) at 0.4 of the height, row 307, its left
// where the digit's 0.7 advance and the 130 wide label end at the right
// edge; the label 10 rows lower, right of the advance. Counts of 2 to 9
// (the counter shows from the second hit) put the digit's left at 866 to
// 877 and the label's at 890 to 901.
struct ComboPlace {
  PixelArea digit, label;
};

ComboPlace ComboPlaceOf(int count) {
  constexpr int kCellWidths[10] = {38, 24, 35, 37, 41, 36, 37, 36, 35, 36};
  const int advance = int(0.7f * float(kCellWidths[count]));
  const int left = 1024 - 130 - advance;
  return {{left, 307, left + kCellWidths[count], 307 + 47}, {left + advance, 317, 1024, 317 + 40}};
}

PixelArea CountsFromTwoToNine(bool label) {
  PixelArea all{1 << 30, 0, 0, 0};
  for (int count = 2; count <= 9; ++count) {
    const PixelArea area = label ? ComboPlaceOf(count).label : ComboPlaceOf(count).digit;
    all = {std::min(all.left, area.left), area.top, std::max(all.right, area.right), area.bottom};
  }
  return all;
}

TEST(FightNumbersEndToEndTest, ABlowShowsItsDamageOverTheSlimeAndTheComboCountsTheBlows) {
  DisplayRun run;
  const std::string documents = run / "documents";
  FailedPictures kept(documents);
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  // To the slime's right, within the strike's reach, as the gauge's run
  // walks; a picture there before any blow.
  const bool up = WalkTo(x, client, output, kSlimesSide);
  const bool firstShot = up && TakeScreenShot(x, client, output, documents, 1);
  // The strike until the second blow lands: each blow the client lands
  // flashes on the slime as its damage number is made; the picture is
  // asked for at once, while the number holds (half a second). (The debug
  // output writes each line twice, once behind a tag.) The slime's bites
  // flash on the player: only the flashes on the slime's place, (-100,
  // 200), count.
  const std::string flash = "AttachToPoint kLoc:(-100.000000,200.000000,";
  int landed = 0;
  for (int blow = 0; blow < 40 && firstShot && landed < 2; ++blow) {
    TapKey(x, XK_x);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    std::string line;
    while (std::chrono::steady_clock::now() < end && landed < 2) {
      if (!client.ReadLine(line, 50)) continue;
      output += line + "\n";
      if (line.rfind(flash, 0) == 0 && line.find("Hit/e_dmg.nif") != std::string::npos) ++landed;
    }
  }
  const bool secondShot = landed == 2 && TakeScreenShot(x, client, output, documents, 2);
  // The counter counts a blow once the server's result reached the ended
  // strike; it shows for 3 s after.
  const bool thirdShot = secondShot && TakeScreenShot(x, client, output, documents, 3);
  // The last strike ends before the client does: an actor whose action the
  // shut-down cuts outlives the world and asks for it.
  if (thirdShot) ReadFor(client, output, 3000);
  run.End();
  ASSERT_TRUE(up) << output;
  ASSERT_TRUE(firstShot) << output;
  ASSERT_TRUE(secondShot) << output;
  ASSERT_TRUE(thirdShot) << output;
  ExpectNoTrouble(output, run / "bin/Log");
  EXPECT_NE(output.find("Application has no object leaks."), std::string::npos);

  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 3u);
  vtest::PngImage before, struck, counted;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], before, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[1], struck, error)) << error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[2], counted, error)) << error;
  ASSERT_EQ(struck.uiWidth, 1024u);
  ASSERT_EQ(struck.uiHeight, 768u);

  // The combo counter in the last picture: a count in gold at the digit's
  // cell (the client does not tell its count), the label beside it, none
  // of its gold left of the digit; none of it before the blows.
  const PixelArea digitArea = CountsFromTwoToNine(false), labelArea = CountsFromTwoToNine(true);
  const PixelArea counter{digitArea.left, digitArea.top, 1024, labelArea.bottom};
  EXPECT_EQ(FindIn(before, counter, IsComboGold).count, 0);
  // The digit's columns that no label reaches.
  const PixelsFound digit = FindIn(counted, {digitArea.left, digitArea.top, labelArea.left, digitArea.bottom}, IsComboGold);
  EXPECT_GE(digit.count, 20) << "the count's digit at " << digitArea.left;
  // The label's columns that no digit reaches.
  const PixelsFound label = FindIn(counted, {digitArea.right, labelArea.top, 1024, labelArea.bottom}, IsComboGold);
  EXPECT_GE(label.count, 150) << "the label at " << labelArea.left;
  const PixelsFound leftOfIt = FindIn(counted, {digitArea.left - 60, digitArea.top, digitArea.left - 2, labelArea.bottom},
                                IsComboGold);
  EXPECT_EQ(leftOfIt.count, 0) << "gold left of the counter, from " << leftOfIt.box.left;

  // The damage number of the second blow: its yellow digits, the digits'
  // own colour at their middle, over the slime's top (the gauge between).
  // It starts over the slime's place; two digits stand on the planes 20
  // units left of the place and on it, 24 wide, so they span 44 units and
  // their middle is 10 units left of the place, one digit stands on it.
  // The slime's box follows its sway and its bite's lean by up to 9
  // pixels either side, and the fighter before it hides some of its edge.
  const PixelBox body = SlimeBox(struck, uint32_t(digitArea.left - 60));
  ASSERT_GT(body.right, body.left);
  const PixelArea screen{0, 0, digitArea.left - 60, 768};
  EXPECT_EQ(FindIn(before, screen, IsDamageYellow).count, 0);
  const PixelArea over{body.left - 60, body.top - 150, body.right + 60, body.bottom};
  const PixelsFound number = FindIn(struck, over, IsDamageYellow);
  ASSERT_GE(number.count, 20) << "over the slime at " << body.left << ".." << body.right << ", " << body.top;
  EXPECT_EQ(FindIn(struck, screen, IsDamageYellow).count, number.count) << "that yellow elsewhere";
  const int core = FindIn(struck, over, [](const Rgb& c) {
                     return c.r >= 240 && std::abs(c.g - 232) <= 16 && std::abs(c.b - 120) <= 16;
                   }).count;
  EXPECT_GE(core, 10);
  // The blows' damage: the slime's hit points fell by it with each.
  const std::regex hpLine("\\[QdActor::RefreshHPGaugeBar\\] Actor:" + slime + " Current HP : ([0-9]+)\n");
  std::vector<int> hpLeft;
  for (auto at = std::sregex_iterator(output.begin(), output.end(), hpLine); at != std::sregex_iterator(); ++at) {
    const int hp = std::stoi((*at)[1]);
    if (hpLeft.empty() || hpLeft.back() != hp) hpLeft.push_back(hp);
  }
  ASSERT_GE(hpLeft.size(), 2u) << output;
  const int damage = hpLeft[0] - hpLeft[1];
  ASSERT_GT(damage, 0);
  ASSERT_LT(damage, 100) << "one or two digits";
  const float width = float(number.box.right - number.box.left + 1);
  const float offset = damage >= 10 ? -10.0f * width / 44.0f : 0.0f;
  const int middle = (body.left + body.right) / 2;
  EXPECT_NEAR(float(number.box.left + number.box.right) / 2.0f, float(middle) + offset, 20.0f)
      << number.box.left << ".." << number.box.right << " over " << body.left << ".." << body.right;
  // The two digits' 44 units stand about as wide as the slime: narrower
  // than its box once that box's sway of up to 9 pixels either side is
  // taken out.
  EXPECT_LT(number.box.right - number.box.left, body.right - body.left + 18);
  EXPECT_LT(number.box.bottom, body.top);
}

}  // namespace
}  // namespace demodata
