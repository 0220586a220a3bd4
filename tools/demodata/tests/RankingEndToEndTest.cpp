// The ranking through the real client on a display of its own: on the map
// Q opens the ranking window, whose level ranking the client fetches once
// from the test server's ranking endpoint (the one request in the
// server's log); the first row shows the served first entry, the second
// the demo character, the third stays hidden. Q closes the window again.
// The screenshot taken with the window open shows the panel, the two rows
// with their names and no third row.
#include <gtest/gtest.h>

#include <string>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the ranking window at (438, 187), 440 x 200;
// its rows 420 x 40 from (448, 247) every 44 rows, each name from 50
// across and 10 down, 110 x 20.
constexpr uint32_t kRowX = 448, kFirstRowY = 247, kRowStep = 44, kRowW = 420;
constexpr uint32_t kNameX = kRowX + 50, kNameDown = 10, kNameW = 110, kNameH = 20;

TEST(RankingEndToEndTest, TheWindowShowsTheServedLevelRanking) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_q).Await("[Demo] the ranking opens", 20000);
  run.Await("[Demo] the ranking's first row shows 1 Mira 27 Meadow Wardens 5120", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_q).Await("[Demo] the ranking closes", 20000);
  ASSERT_TRUE(run.End());
  EXPECT_EQ(CountOf(run.Served(), "ranking: GET /ranking?type=1002&class=0&realm="), 1u) << run.Served();
  run.ExpectServed(" answered with 2 entries");
  run.ExpectNotShown("(not a function)");
  run.ExpectNoTrouble();

  // The panel's green (30, 52, 40) at its foot; a row's green (46, 78, 60)
  // at the right end of the first two rows, the panel's where the third
  // would be; the names drawn in white on the first two rows only.
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(ReadOnlyScreenShot(run.Run().Pictures(), picture, error)) << error;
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
