// The player's name over the head, end to end, around a chat line: on a
// display of 1920 x 1080 the player stands in the middle of the picture
// with "Aldric" over the head; the person presses Enter, types "Hi" and
// presses Enter, the server tells the line back, and once the line's
// balloon time (four seconds) is over the name stands there again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The name's letters are white: every channel at least 200 (the JPEG blurs
// their edges); the meadow's greens keep red and blue far below that.
bool NameLetter(uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) >= 200 && ((pixel >> 8) & 0xFF) >= 200 && (pixel & 0xFF) >= 200;
}

// Over the player's head: the name's 14 rows stand at 526 to 540 and its
// letters from 927 to 993, the hair's top at 566; the box leaves room on
// every side and ends above the head.
struct NameLetters {
  int count = 0;
  int top = 0;
  int bottom = -1;
};

NameLetters LettersOverTheHead(const vtest::PngImage& picture) {
  NameLetters letters;
  letters.top = 1080;
  for (int y = 470; y < 562; ++y) {
    for (int x = 860; x < 1060; ++x) {
      if (!NameLetter(picture.At(uint32_t(x), uint32_t(y)))) continue;
      ++letters.count;
      letters.top = std::min(letters.top, y);
      letters.bottom = std::max(letters.bottom, y);
    }
  }
  return letters;
}

TEST(NameAfterChatEndToEndTest, ThePlayersNameComesBackOnceTheBalloonTimeIsOver) {
  StepRun run({1920, 1080}, kFirstStart, 1920, 1080);
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Picture();
  run.ChatLine({XK_H, XK_i}).Await("OnRecvFromSwitch(50004,", 30000);
  // The balloon's four seconds and one more.
  run.Settle(5000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  run.ExpectServed(" 50003: chat mode 2 \"Hi\" (48 00 69 00)");
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const NameLetters letters = LettersOverTheHead(pictures[i]);
    const char* when = i == 0 ? "before the line" : "after the balloon's time";
    // "Aldric" in white fills some 300 pixels of its box.
    EXPECT_GE(letters.count, 150) << "the name's letters over the head " << when;
    EXPECT_GE(letters.bottom - letters.top + 1, 10) << "letters a person reads " << when;
  }
}

}  // namespace
}  // namespace demodata
