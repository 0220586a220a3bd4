// The player's name over the head, end to end, around a chat line: on a
// display of 1920 x 1080 the player stands in the middle of the picture
// with "Aldric" over the head; the person presses Enter, types "Hi" and
// presses Enter, the server tells the line back and the line stands in its
// balloon over the head, under the speaker's name, in the client's colour
// and as typed; once the balloon's time (four seconds) is over the balloon
// is gone and the name stands there again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

int Red(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
int Green(uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
int Blue(uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

// The name's letters are white: every channel at least 200 (the JPEG blurs
// their edges); the meadow's greens keep red and blue far below that.
bool NameLetter(uint32_t pixel) { return Red(pixel) >= 200 && Green(pixel) >= 200 && Blue(pixel) >= 200; }
// The letters' shadow, half a unit down and right of them, is black; the
// meadow's greens are far brighter.
bool NameShadow(uint32_t pixel) { return Red(pixel) < 50 && Green(pixel) < 50 && Blue(pixel) < 50; }

// Over the player's head: the name's 14 rows stand at 526 to 540 and its
// letters from 927 to 993, the hair's top at 566; the box leaves room on
// every side and ends above the head.
constexpr PixelArea kOverTheHead{860, 470, 1060, 562};
// The balloon's room: from well above the name down to the hair.
constexpr PixelArea kBalloonRoom{860, 400, 1060, 566};

// The colours of the balloon's recipe (data/6_UI/ChatBalloon.dds.tex)
// within the JPEG's blur, which shifts the colours of a 2-pixel line the
// most in blue: the body's dark blue and the line's pale gold.
bool Near(uint32_t pixel, int r, int g, int b, int within, int blueWithin) {
  return std::abs(Red(pixel) - r) <= within && std::abs(Green(pixel) - g) <= within &&
         std::abs(Blue(pixel) - b) <= blueWithin;
}
bool Body(uint32_t pixel) { return Near(pixel, 24, 32, 64, 16, 16); }
bool Line(uint32_t pixel) { return Near(pixel, 240, 220, 130, 40, 60); }
// The name line's bold yellow and the text's white (text runs are each
// byte / 256), both blurred over the body.
bool Yellow(uint32_t pixel) {
  return Red(pixel) >= 150 && Green(pixel) >= 150 && Red(pixel) >= Blue(pixel) + 50;
}
bool White(uint32_t pixel) { return Red(pixel) >= 170 && Green(pixel) >= 170 && Blue(pixel) >= 170; }

// The balloon, worked out from the pattern (xml/Start/BALLOON_FORM.xml):
// "Aldric" in bold Font_Chat is some 35 pixels wide, wider than "Hi", so
// the content takes three 16-wide top pieces (an odd count keeps the tail
// in the middle), 48 pixels; the name's line and the text's, 18 and 16
// rows, snap to 40. With the 8-pixel corners and the 10-row bottom row the
// frame is 64 x 58, the tail's point ending its last row; the body lies 2
// pixels inside the line: 60 columns, and 54 rows down to the tail's.
void ExpectTheBalloon(const vtest::PngImage& picture) {
  const PixelsFound line = FindPixels(picture, kBalloonRoom, Line);
  ASSERT_GE(line.count, 300) << "the balloon's line over the head";
  EXPECT_NEAR(line.Width(), 64, 1);
  EXPECT_NEAR(line.Height(), 58, 1);
  const int left = line.box.left, top = line.box.top;
  EXPECT_NEAR(left + 32, 960, 3) << "centred over the player";
  EXPECT_LT(top + 58, 566) << "above the head";
  const PixelsFound body = FindPixels(picture, kBalloonRoom, Body);
  EXPECT_GE(body.count, 1500) << "the body inside it";
  EXPECT_NEAR(body.Width(), 60, 2);
  EXPECT_NEAR(body.Height(), 54, 2);
  // The line's middles at the top and on either side, the tail's point,
  // 4 columns in the middle of the frame, and the body below the text.
  const std::pair<int, int> lines[] = {{left + 32, top}, {left, top + 28}, {left + 63, top + 28}, {left + 31, top + 56}};
  for (const auto& [x, y] : lines)
    EXPECT_TRUE(Line(picture.At(uint32_t(x), uint32_t(y)))) << "the line at " << x << ", " << y;
  EXPECT_TRUE(Body(picture.At(uint32_t(left + 32), uint32_t(top + 45)))) << "the body under the text";
  // The name: 2 columns past the corner, in its 16-row line 8 rows down.
  const PixelsFound name = FindPixels(picture, {left + 8, top + 8, left + 56, top + 24}, Yellow);
  EXPECT_GE(name.count, 60) << "the speaker's name in yellow";
  EXPECT_NEAR(name.box.left, left + 10, 2);
  EXPECT_NEAR(name.Width(), 35, 4) << "\"Aldric\"";
  // The text below it, from 10 columns and 26 rows in: "Hi" is some 10
  // pixels wide; its colour tag, had it been shown, would more than fill
  // the width.
  const PixelsFound text = FindPixels(picture, {left + 8, top + 26, left + 56, top + 48}, White);
  EXPECT_GE(text.count, 15) << "the line's letters";
  EXPECT_NEAR(text.box.left, left + 11, 2);
  EXPECT_NEAR(text.Width(), 10, 3) << "\"Hi\" and nothing more";
}

TEST(NameAfterChatEndToEndTest, TheLineStandsInItsBalloonOverTheHeadThenTheNameComesBack) {
  StepRun run({1920, 1080}, kFirstStart, 1920, 1080);
  ASSERT_TRUE(run.Start());
  run.Settle(1000).Picture();
  run.ChatLine({XK_H, XK_i}).Await("OnRecvFromSwitch(50004,", 30000);
  // The balloon at full size, past its 100 ms of growing.
  run.Settle(500).Picture();
  // The balloon's four seconds and one more.
  run.Settle(5000).Picture();
  ASSERT_TRUE(run.End());
  run.ExpectNoTrouble();
  run.ExpectServed(" 50003: chat mode 2 \"Hi\" (48 00 69 00)");
  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 3u);
  ExpectTheBalloon(pictures[1]);
  for (size_t i : {0u, 2u}) {
    const char* when = i == 0 ? "before the line" : "after the balloon's time";
    EXPECT_LT(FindPixels(pictures[i], kBalloonRoom, Body).count, 50) << "no balloon " << when;
    const PixelsFound letters = FindPixels(pictures[i], kOverTheHead, NameLetter);
    // "Aldric" in white fills some 145 pixels of its box (strokes a pixel
    // or two wide), its black shadow about as many beside them.
    EXPECT_GE(letters.count, 110) << "the name's letters over the head " << when;
    EXPECT_GE(letters.Height(), 10) << "letters a person reads " << when;
    const PixelsFound shadow = FindPixels(pictures[i], kOverTheHead, NameShadow);
    EXPECT_GE(shadow.count, 80) << "the letters' shadow " << when;
    EXPECT_GT(shadow.box.right, letters.box.right) << "the shadow right of the letters " << when;
    EXPECT_GT(shadow.box.bottom, letters.box.bottom) << "and below them " << when;
  }
}

}  // namespace
}  // namespace demodata
