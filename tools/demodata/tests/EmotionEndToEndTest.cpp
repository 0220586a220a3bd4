// An emotion through the real client on a display of its own: on the map,
// Enter opens the chat bar, "/wave" is typed with the display's keys and
// Enter sends it. The chat's emotion command finds the demo's waving
// emotion (number 2 of xml/Start/LINE_COMMAND.xml) and asks the server for
// it (19011), which logs it and tells the player's own character to perform
// it (19013). The player's actor enters the emotion's action, a_emotion_wave,
// and swings its arm up before it: the picture taken then differs from the
// standing player's in the player's place on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The follow camera keeps the standing fighter's feet on column 512, row
// 590, and 2.16 pixels to a world unit there (FacingEndToEndTest): its 90
// units reach row 396, and the arm swung up, 64 units long from the
// shoulder, 67 up, reaches no higher than row 307. The box holds the
// standing body and the raised arm, a few pixels to spare.
constexpr PixelBox kPlayerPlace{432, 280, 592, 610};
// The raised arm covers pixels of the meadow beside the body and uncovers
// those the hanging arm covered, thousands of them; a JPEG's noise changes
// far fewer by more than 48 levels summed over the channels.
constexpr int kLeastChangedPixels = 600;
constexpr int kChangedLevels = 48;

int ChangedPixels(const vtest::PngImage& before, const vtest::PngImage& after, const PixelBox& place) {
  int changed = 0;
  for (int y = place.top; y <= place.bottom; ++y) {
    for (int x = place.left; x <= place.right; ++x) {
      const uint32_t a = before.At(uint32_t(x), uint32_t(y)), b = after.At(uint32_t(x), uint32_t(y));
      int levels = 0;
      for (int shift : {16, 8, 0}) levels += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
      if (levels > kChangedLevels) ++changed;
    }
  }
  return changed;
}

TEST(EmotionEndToEndTest, SlashWaveAsksTheServerAndThePlayerWaves) {
  StepRun run;
  std::string player, slime;
  ASSERT_TRUE(run.Start(player, slime));
  run.Picture();
  const std::string entered = "Action : a_emotion_wave,";
  run.ChatLine({XK_slash, XK_w, XK_a, XK_v, XK_e}).Await(entered, 30000);
  // The arm is up from the first second of the wave's four to the third
  // (the action is logged as it starts).
  run.Settle(1500).Picture();
  const bool passed = run.End();
  run.ExpectServed(" 19011: emotion 2 of " + player + " granted");
  ASSERT_TRUE(passed);
  const std::string& output = run.Output();
  const size_t at = output.find(entered);
  const size_t lineStart = output.rfind('\n', at) + 1;
  EXPECT_NE(output.substr(lineStart, at - lineStart).find("bRet : 1"), std::string::npos)
      << output.substr(lineStart, output.find('\n', at) - lineStart);

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_GE(ChangedPixels(pictures[0], pictures[1], kPlayerPlace), kLeastChangedPixels);
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
