// The notice page, end to end: after the glade movie, the next 8 on the map
// plays the demo's page movie (Movie/notice.html) in the browser control:
// 2.5 s later the page is laid out and drawn over the whole window in its
// night green; five seconds after it showed, its refresh to about:blank
// ends the movie and the map is drawn again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The page's background, #184830 (notice.css), drawn as it is.
bool IsNoticeGreen(uint32_t pixel) { return NearColour(pixel, 0x18, 0x48, 0x30, 4); }

struct PagePlace {
  uint32_t x, y;
};
// The body's margins, where no text lies.
constexpr PagePlace kPagePlaces[] = {{2, 2}, {1021, 2}, {512, 760}, {2, 765}, {1021, 765}};

TEST(PageEndToEndTest, TheNoticePageCoversTheWindowAndEndsItself) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_8).Await("[Demo] the glade movie plays", 20000);
  run.Settle(7000).Tap(XK_8).Await("[Demo] the notice movie plays", 20000);
  run.Settle(4500).Picture();
  run.Settle(9000).Picture();
  ASSERT_TRUE(run.End());

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  size_t greenAfter = 0;
  for (const PagePlace& place : kPagePlaces) {
    EXPECT_TRUE(IsNoticeGreen(pictures[0].At(place.x, place.y)))
        << place.x << "," << place.y << ": " << std::hex << pictures[0].At(place.x, place.y);
    if (IsNoticeGreen(pictures[1].At(place.x, place.y))) ++greenAfter;
  }
  EXPECT_LT(greenAfter, 2u) << "the page ended and the map is drawn again";
  run.ExpectNotShown("[Demo] the notice movie does not play");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
