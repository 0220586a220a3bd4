// The ranking through the real client on a display of its own: on the map
// Q opens the ranking window, whose level ranking the client fetches once
// from the test server's ranking endpoint (the one request in the
// server's log); the first row shows the served first entry, the second
// the demo character, the third stays hidden. Q closes the window again.
// The screenshot taken with the window open shows the panel, the two rows
// with their names and no third row.
#include <gtest/gtest.h>

#include <string>

#include "testing/ChildProcess.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the ranking window at (438, 187), 440 x 200;
// its rows 420 x 40 from (448, 247) every 44 rows, each name from 50
// across and 10 down, 110 x 20.
constexpr uint32_t kRowX = 448, kFirstRowY = 247, kRowStep = 44, kRowW = 420;
constexpr uint32_t kNameX = kRowX + 50, kNameDown = 10, kNameW = 110, kNameH = 20;

TEST(RankingEndToEndTest, TheWindowShowsTheServedLevelRanking) {
  DisplayRun run;
  const FailedPictures kept(run.Pictures());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  TapKey(x, XK_q);
  const bool opened = ReadUntil(client, output, "[Demo] the ranking opens", 20000);
  const bool ranked =
      opened && ReadUntil(client, output, "[Demo] the ranking's first row shows 1 Mira 27 Meadow Wardens 5120", 20000);
  ReadFor(client, output, 1000);
  const bool pictured = ranked && TakeScreenShot(x, client, output, run.Pictures(), 1);
  TapKey(x, XK_q);
  const bool closed = pictured && ReadUntil(client, output, "[Demo] the ranking closes", 20000);
  const std::string served = run.End();
  const std::string shown = output.substr(onTheMap);
  ASSERT_TRUE(opened) << shown;
  ASSERT_TRUE(ranked) << shown << served;
  EXPECT_EQ(CountOf(served, "ranking: GET /ranking?type=1002&class=0&realm="), 1u) << served;
  EXPECT_NE(served.find(" answered with 2 entries"), std::string::npos) << served;
  EXPECT_TRUE(closed) << shown;
  EXPECT_EQ(shown.find("(not a function)"), std::string::npos) << shown;
  ExpectNoTrouble(output, run / "bin/Log");

  // The panel's green (30, 52, 40) at its foot; a row's green (46, 78, 60)
  // at the right end of the first two rows, the panel's where the third
  // would be; the names drawn in white on the first two rows only.
  ASSERT_TRUE(pictured) << shown;
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(ReadOnlyScreenShot(run.Pictures(), picture, error)) << error;
  EXPECT_TRUE(NearColour(picture.At(442, 383), 30, 52, 40)) << "panel " << std::hex << picture.At(442, 383);
  for (uint32_t row = 0; row < 3; ++row) {
    const uint32_t pixel = picture.At(kRowX + kRowW - 6, kFirstRowY + row * kRowStep + 4);
    EXPECT_TRUE(row < 2 ? NearColour(pixel, 46, 78, 60) : NearColour(pixel, 30, 52, 40))
        << "row " << row << " " << std::hex << pixel;
    const int light = LightPixels(picture, kNameX, kFirstRowY + row * kRowStep + kNameDown, kNameW, kNameH);
    if (row < 2) {
      EXPECT_GT(light, 20) << "row " << row;
    } else {
      EXPECT_EQ(light, 0) << "third row";
    }
  }
}

}  // namespace
}  // namespace demodata
