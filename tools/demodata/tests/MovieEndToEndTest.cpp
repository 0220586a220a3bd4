// The glade movie, end to end: 8 on the map plays the demo's movie
// (movie/glade.avi), decoded and drawn over the whole window while the
// game draws nothing; the print-screen picture taken while it plays is the
// movie's first still all over. Once its four seconds are over the map is
// drawn again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The first still, (0, 64, 192), after its studio-range Y 67, Cb 194,
// Cr 91: red 1.164 x 51 - 1.596 x 37 = 0.3, green 59.4 - 0.391 x 66 +
// 0.813 x 37 = 63.6, blue 59.4 + 2.018 x 66 = 192.5.
bool IsGladeBlue(uint32_t pixel) { return NearColour(pixel, 0, 64, 192, 12); }

struct MoviePlace {
  uint32_t x, y;
};
constexpr MoviePlace kMoviePlaces[] = {{2, 2}, {1021, 2}, {512, 384}, {2, 765}, {1021, 765}};

TEST(MovieEndToEndTest, TheGladeMovieCoversTheWindowAndTheMapComesBack) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_8).Await("[Demo] the glade movie plays", 20000);
  run.Picture();
  run.Settle(7000).Picture();
  ASSERT_TRUE(run.End());

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), 2u);
  size_t blueAfter = 0;
  for (const MoviePlace& place : kMoviePlaces) {
    EXPECT_TRUE(IsGladeBlue(pictures[0].At(place.x, place.y)))
        << place.x << "," << place.y << ": " << std::hex << pictures[0].At(place.x, place.y);
    if (IsGladeBlue(pictures[1].At(place.x, place.y))) ++blueAfter;
  }
  EXPECT_LT(blueAfter, 2u) << "the map is drawn again";
  run.ExpectNotShown("[Demo] the glade movie does not play");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
