// The slime's gauge through the real client: on a display of its own the
// player walks to the slime and strikes it once; the gauge then shows over
// the slime, its red bar as long as the hit points the slime has left, and
// the client's shut-down lets every actor's gauge go from the gauges' list.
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
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The bar's texels are (235, 35, 35), drawn unlit and unblended; the
// player's damage numbers (255, 84, 64) and the fighter's red texels, lit
// at most to half, stay outside these bounds.
bool IsBarRed(uint32_t pixel) {
  const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
  return r >= 180 && g <= 72 && b <= 72;
}

// The rows of bar red above the slime, within 60 of its middle column:
// each row's count of such pixels and its first column.
struct BarRow {
  int y = 0, count = 0, left = 0;
};

std::vector<BarRow> BarRowsAbove(const vtest::PngImage& picture, const PixelBox& slime) {
  std::vector<BarRow> rows;
  const int middle = (slime.left + slime.right) / 2;
  for (int y = std::max(0, slime.top - 120); y < slime.top; ++y) {
    BarRow row{y, 0, 1 << 30};
    for (int x = std::max(0, middle - 60); x <= std::min(int(picture.uiWidth) - 1, middle + 60); ++x) {
      if (!IsBarRed(picture.At(uint32_t(x), uint32_t(y)))) continue;
      ++row.count;
      row.left = std::min(row.left, x);
    }
    // A stray pixel of a compressed edge is no bar row.
    if (row.count >= 8) rows.push_back(row);
  }
  return rows;
}

int Median(std::vector<int> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

TEST(GaugeEndToEndTest, TheStruckSlimesGaugeShowsItsHitPointsLeft) {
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
  // To the slime's right, within the strike's reach, as the drop's run
  // walks; then the attack key until one blow took hit points.
  const bool up = WalkTo(x, client, output, kSlimesSide);
  const std::string gaugeSet = "[QdActor::RefreshHPGaugeBar] Actor:" + slime + " iMaxHP:";
  for (int blow = 0; blow < 40 && up && output.find(gaugeSet) == std::string::npos; ++blow) {
    TapKey(x, XK_x);
    ReadForFrames(x, client, output, 700);
  }
  // The falling piece and the blink last 0.3 s; the gauge shows for 5 s.
  // The bar in the picture is as long as the gauge was before the picture
  // was asked for: a blow pressed earlier may still land after it.
  ReadForFrames(x, client, output, 1000, kWholeFrames);
  const std::string beforeShot = output;
  const bool shot = up && output.find(gaugeSet) != std::string::npos && TakeScreenShot(x, client, output, documents, 1);
  run.End();
  ASSERT_TRUE(up) << output;
  ASSERT_TRUE(shot) << output;

  // The bar's length: 90 pixels at full hit points, the last value the
  // gauge took before the picture.
  const std::regex setLine(std::regex_replace(gaugeSet, std::regex("[\\[\\]]"), "\\$&") +
                           "([0-9]+) Before HP : [0-9]+ New HP: ([0-9]+)");
  std::vector<std::smatch> sets;
  for (auto at = std::sregex_iterator(beforeShot.begin(), beforeShot.end(), setLine); at != std::sregex_iterator();
       ++at) {
    sets.push_back(*at);
  }
  ASSERT_FALSE(sets.empty()) << output;
  const int maxHP = std::stoi(sets.back()[1]), leftHP = std::stoi(sets.back()[2]);
  ASSERT_GT(maxHP, 0);
  ASSERT_GT(leftHP, 0) << "one blow leaves the slime standing";
  const int length = int(90.0f * float(leftHP) / float(maxHP));

  const std::vector<std::string> shots = ScreenShots(documents);
  ASSERT_EQ(shots.size(), 1u);
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], picture, error)) << error;
  const PixelBox body = SlimeBox(picture);
  ASSERT_GT(body.right, body.left);
  // Over the slime: 12 rows of red, each as long as the hit points left,
  // beginning 45 left of the slime's middle (the frame's 96 centred, the
  // bar 3 in from its left); the compressed picture blurs each edge by a
  // pixel or two, and its top and bottom rows into the frame's dark. The
  // gauge hangs on the slime's place while its box follows its sway and
  // its bite's lean (seen from 99 to 109 pixels wide, its middle up to 9
  // off the place's column).
  const std::vector<BarRow> rows = BarRowsAbove(picture, body);
  ASSERT_GE(rows.size(), 11u) << "over the slime at " << body.left << ".." << body.right << ", " << body.top;
  EXPECT_LE(rows.size(), 13u);
  EXPECT_EQ(rows.back().y - rows.front().y + 1, int(rows.size())) << "one band of rows";
  // The screen's text lines are drawn over the gauge and may cross a few of
  // its rows where the slime stands under them: the rows' middle values
  // stand for the bar.
  const int middle = (body.left + body.right) / 2;
  std::vector<int> counts, lefts;
  for (size_t i = 1; i + 1 < rows.size(); ++i) {
    counts.push_back(rows[i].count);
    lefts.push_back(rows[i].left);
  }
  EXPECT_NEAR(Median(counts), length, 3);
  EXPECT_NEAR(Median(lefts), middle - 45, 12);
  for (int count : counts) EXPECT_LE(count, length + 3) << "no row is longer than the hit points left";
  // The frame stands over the slime's top, not over its body.
  EXPECT_LT(rows.back().y, body.top);

  // The pieces fell on the time the gauges are updated with, within the
  // screen's reach.
  EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
  // The actors let their gauges go at shut-down, each still in the list.
  EXPECT_EQ(output.find("DestroyGauge() Not Found"), std::string::npos) << output;
  EXPECT_NE(output.find("Application has no object leaks."), std::string::npos);
}

}  // namespace
}  // namespace demodata
