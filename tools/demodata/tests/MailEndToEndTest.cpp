// The mailbox through the real client on a display of its own: on the map
// L opens the post window and asks for the newest letters (16006, its bytes
// in the server's log); the list's first row shows the welcome letter's
// title, and a click on it opens the letter window (16010 with action 1); its button takes the
// letter's 100 copper (16010 with action 8), and the post window's money
// shows 100 copper more. The screenshot taken with both windows open shows
// the panels, the first row's title and an empty second row, and the
// letter's long text in its box, cut at the box's foot, and the Down
// button's label on one line inside it; the letter's Down pages its text on by the box less a line, and the next picture shows
// the rest in the box, the window above it clear of it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the post window at (176, 184), its first row at
// (186, 224), 300 x 28, clicked between its mark and its title; the letter
// window at (528, 223), 320 x 260, its take button at (638, 315), 100 x
// 36, and its text's box at (540, 381), 296 x 100, at the window's foot.
constexpr int kRowX = 214, kRowY = 238;
constexpr int kTakeX = 688, kTakeY = 333;
// The letter's Up and Down at (708, 351) and (776, 351), 60 x 24 each.
constexpr int kDownX = 806, kDownY = 363;
constexpr uint32_t kDownLeft = 776, kDownTop = 351;
constexpr uint32_t kBoxLeft = 540, kBoxRight = 836, kBoxTop = 381, kBoxBottom = 481, kLetterBottom = 483;
const char* const kShown = "\\[Demo\\] the post window shows ([0-9]+) gold ([0-9]+) silver ([0-9]+) copper";

// The money the last line of the post window's foot showed, in copper.
long long LastShownMoney(const std::string& output) {
  long long money = -1;
  const std::regex shown(kShown);
  for (std::sregex_iterator it(output.begin(), output.end(), shown), end; it != end; ++it) {
    money = std::stoll((*it)[1]) * 10000 + std::stoll((*it)[2]) * 100 + std::stoll((*it)[3]);
  }
  return money;
}

TEST(MailEndToEndTest, TheWelcomeLetterIsListedOpenedAndItsMoneyTaken) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_l).Await("[Demo] the post window opens", 30000);
  run.Await("OnRecvFromSwitch(16009,", 30000);
  run.Await("[Demo] the post window shows", 30000);
  run.Settle(1000);
  const long long before = LastShownMoney(run.Output());
  // The row's title is cut to 14 units and "...".
  run.Click(kRowX, kRowY).Await("[Demo] the letter window opens", 20000);
  run.Await("[Demo] the letter \"Welcome to the...\" is opened", 20000);
  run.Settle(1000).Picture();
  run.Click(kDownX, kDownY).Await("[Demo] the letter shows its text from row 84 of ", 20000);
  run.Settle(1000).Picture();
  run.Click(kTakeX, kTakeY).Await("OnRecvFromSwitch(12441,", 20000);
  run.Settle(2000);
  const long long after = LastShownMoney(run.Output());
  ASSERT_TRUE(run.End());
  // Key 0, count -8.
  run.ExpectServed(" 16006: body 0000000000000000F8\n");
  run.ExpectServed(" 16006: mail list from key 0 count -8: 1 of 1 letters");
  // The mailbox 5A11B0C5-0D3E-4F21-8C47-2E6B9D0A1F01, the letter of key 1, action 1 (read) on opening.
  const std::string letter = "C5B0115A3E0D214F8C472E6B9D0A1F01" "00E8771E000000408000000000000001";
  run.ExpectServed(" 16010: body " + letter + "01\n");
  run.ExpectServed(" 16010: body " + letter + "08\n");
  run.ExpectServed(" 16010: mail action 8 on 1E77E800-0000-4000-8000-000000000001: 100 copper taken from "
                   "letter 1, money 100 copper");
  EXPECT_GE(before, 0) << run.After();
  EXPECT_EQ(after - before, 100) << run.After();
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  // The panels' blue (28, 36, 60) inside both windows' frames; the first
  // row's blue (48, 60, 92) left of its title, which is drawn in white,
  // and no text on the second row.
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  const vtest::PngImage& picture = pictures[0];
  EXPECT_TRUE(NearColour(picture.At(181, 214), 28, 36, 60)) << "post window " << std::hex << picture.At(181, 214);
  EXPECT_TRUE(NearColour(picture.At(533, 228), 28, 36, 60)) << "letter window " << std::hex << picture.At(533, 228);
  EXPECT_TRUE(NearColour(picture.At(214, 230), 48, 60, 92)) << "first row " << std::hex << picture.At(214, 230);
  const auto light = [&picture](uint32_t top) {
    int count = 0;
    for (uint32_t row = top; row < top + 20; ++row) {
      for (uint32_t column = 218; column < 364; ++column) {
        const uint32_t pixel = picture.At(column, row);
        count += ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 200 && (pixel & 0xFF) > 200 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(light(228), 20) << "the first row's title";
  EXPECT_EQ(light(260), 0) << "the second row";
  // The letter's text: white letters down the whole box, and none below
  // the window, which the text would run past.
  const auto white = [&picture](uint32_t top, uint32_t bottom) {
    int count = 0;
    for (uint32_t row = top; row < bottom; ++row) {
      for (uint32_t column = kBoxLeft; column < kBoxRight; ++column) {
        const uint32_t pixel = picture.At(column, row);
        count += ((pixel >> 16) & 0xFF) > 220 && ((pixel >> 8) & 0xFF) > 220 && (pixel & 0xFF) > 220 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(white(kBoxTop, kBoxTop + 20), 30) << "the text's first line";
  EXPECT_GT(white(kBoxBottom - 20, kBoxBottom), 30) << "the text at the box's foot";
  EXPECT_LT(white(kLetterBottom + 2, kLetterBottom + 80), 5) << "no text below the letter window";
  // The Down button's white label, inside its frame (2 wide): "Down" in
  // the window's 12-pixel font is some 34 columns across and 10 rows high
  // on one line; broken after "Dow" it would stand two lines, over 20 rows,
  // and 25 columns across.
  PixelsFound label = FindPixels(picture, {int(kDownLeft) + 2, int(kDownTop) + 2, int(kDownLeft) + 58, int(kDownTop) + 22},
                                 [](uint32_t pixel) {
                                   return ((pixel >> 16) & 0xFF) > 220 && ((pixel >> 8) & 0xFF) > 220 &&
                                          (pixel & 0xFF) > 220;
                                 });
  ASSERT_GT(label.count, 20) << "the Down button's label";
  EXPECT_LE(label.Height(), 14) << "rows " << label.box.top << " to " << label.box.bottom;
  EXPECT_GE(label.Width(), 28) << "columns " << label.box.left << " to " << label.box.right;
  // Paged on: the box's first line is the line that stood 84 rows down,
  // the rest follows to the box's foot, and the head over the box, from
  // the take button's foot (351) to the box (381), holds no text left of
  // the page buttons.
  ASSERT_EQ(pictures.size(), 2u);
  const vtest::PngImage& paged = pictures[1];
  const auto pagedWhite = [&paged](uint32_t top, uint32_t bottom) {
    int count = 0;
    for (uint32_t row = top; row < bottom; ++row) {
      for (uint32_t column = kBoxLeft; column < 700; ++column) {
        const uint32_t pixel = paged.At(column, row);
        count += ((pixel >> 16) & 0xFF) > 220 && ((pixel >> 8) & 0xFF) > 220 && (pixel & 0xFF) > 220 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(pagedWhite(kBoxTop, kBoxTop + 16), 30) << "the next page's first line";
  EXPECT_EQ(pagedWhite(kBoxTop - 28, kBoxTop - 2), 0) << "the head covers the first page's lines";
  EXPECT_GT(pagedWhite(kBoxTop + 20, kBoxBottom), 30) << "the text's rest";
}

}  // namespace
}  // namespace demodata
