// The smash's status effect through the real client: on a display of its
// own the player walks to the slime and smashes it; the server puts the
// effect on the slime (13100), the client adds it to the slime's unit and
// hangs its mark over the slime's head, and when the server ends it (13101)
// the mark goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "testing/Fixture.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The mark's magenta light, added to what lies behind it: red and blue high
// over a lower green. The slime's teal, the meadow, the sky and the gauge's
// red bar keep red or blue low.
int MarkPixelsAbove(const vtest::PngImage& picture, const PixelBox& slime) {
  const int middle = (slime.left + slime.right) / 2;
  int count = 0;
  for (int y = std::max(0, slime.top - 160); y < slime.top; ++y) {
    for (int x = std::max(0, middle - 40); x <= std::min(int(picture.uiWidth) - 1, middle + 40); ++x) {
      const uint32_t pixel = picture.At(uint32_t(x), uint32_t(y));
      const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
      if (r >= 200 && b >= 200 && g + 50 <= std::min(r, b)) ++count;
    }
  }
  return count;
}

TEST(EffectEndToEndTest, TheSmashDazesTheSlimeWithItsMarkUntilTheServerEndsIt) {
  DisplayRun run;
  // The slime stands where it is struck: no scripted steps carry it away.
  const std::string monster = vtest::ReadFile(run / "server/monster.xml");
  vtest::WriteFile(run / "server/monster.xml", std::regex_replace(monster, std::regex("<STEP [^>]*/>\\s*"), ""));
  const std::string documents = run / "documents";
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  // To the slime's right, within the smash's reach of 80, as the drop's
  // run walks; then the smash key until the slime has its effect.
  const bool up = WalkTo(x, client, output, kSlimesSide);
  const std::string added = "QdStatusEffectMan::AddStatusEffect() Pilot:" + slime;
  for (int blow = 0; blow < 10 && up && output.find(added) == std::string::npos; ++blow) {
    TapKey(x, XK_s);
    ReadUntilRetry(client, output, added, 4500);
  }
  const bool dazed = up && output.find(added) != std::string::npos;
  // The mark's effect loads beside the frames: pictures are taken until one
  // shows it (at most four, well within the effect's 5 s).
  size_t shotsTaken = 0;
  bool marked = false;
  while (dazed && !marked && shotsTaken < 4 && TakeScreenShot(x, client, output, documents, shotsTaken + 1)) {
    ++shotsTaken;
    vtest::PngImage picture;
    std::string error;
    if (!vtest::ReadJpeg(ScreenShots(documents).back(), picture, error)) break;
    const PixelBox body = SlimeBox(picture);
    marked = body.right > body.left && MarkPixelsAbove(picture, body) >= 20;
  }
  const bool firstShot = shotsTaken > 0;
  // The effect lasts 5 s on the server, which then ends it; the end may
  // have come while the picture was taken.
  const std::string end = "OnRecvFromSwitch(13101,";
  const bool ended = firstShot && (output.find(end) != std::string::npos || ReadUntil(client, output, end, 20000));
  const size_t beforeEnd = ended ? output.find(end) : output.size();
  ReadForFrames(x, client, output, 1500, kWholeFrames);
  const bool secondShot = ended && TakeScreenShot(x, client, output, documents, shotsTaken + 1);
  const std::string served = run.End();
  ASSERT_TRUE(up) << output;
  ASSERT_TRUE(dazed) << output << served;
  ASSERT_TRUE(firstShot) << output;
  ASSERT_TRUE(ended) << output << served;
  ASSERT_TRUE(secondShot) << output;

  // The server put effect 10001 on the slime for the smash's 5 s; the client
  // added it to the slime's unit, with its definition and its mark, and
  // took it away at the end.
  EXPECT_NE(served.find("the monster gets effect 10001 for 5000 ms (13100, then 13101)"), std::string::npos) << served;
  EXPECT_TRUE(std::regex_search(output, std::regex(std::regex_replace(added, std::regex("[()]"), "\\$&") +
                                                   "[^\n]*EffectID : 10001 ")))
      << output;
  EXPECT_EQ(output.find("EffectDef Not Found"), std::string::npos) << output;
  EXPECT_EQ(output.find("QdStatusEffectMan::GetStatusEffectEx"), std::string::npos) << output;
  EXPECT_NE(output.find("QdStatusEffectMan::RemoveStatusEffect() Pilot:" + slime, beforeEnd), std::string::npos)
      << output.substr(beforeEnd);

  // The pictures: the mark's magenta over the slime while it is dazed,
  // none once the effect ended.
  // The last picture taken while dazed, and the one after the end.
  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), shotsTaken + 1);
  vtest::PngImage pictures[2];
  for (size_t i = 0; i < 2; ++i) {
    std::string error;
    ASSERT_TRUE(vtest::ReadJpeg(shots[shotsTaken - 1 + i], pictures[i], error)) << error;
  }
  const PixelBox dazedBody = SlimeBox(pictures[0]), freeBody = SlimeBox(pictures[1]);
  ASSERT_GT(dazedBody.right, dazedBody.left);
  ASSERT_GT(freeBody.right, freeBody.left);
  EXPECT_GE(MarkPixelsAbove(pictures[0], dazedBody), 20);
  EXPECT_LE(MarkPixelsAbove(pictures[1], freeBody), 3);
}

}  // namespace
}  // namespace demodata
