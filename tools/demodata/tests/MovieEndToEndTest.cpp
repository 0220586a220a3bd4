// The movie key over a session, end to end: 8 on the map plays the demo's
// movies in turn, the glade movie (movie/glade.avi, decoded and drawn over
// the whole window while the game draws nothing) and the notice page (drawn
// over the whole window in the browser control). Each press plays one and
// each shows, whatever ended the one before: its own end, Escape (the page's
// before it showed), or a move to another channel while the page showed.
// Between the movies the map is drawn again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The first still, (0, 64, 192), after its studio-range Y 67, Cb 194,
// Cr 91: red 1.164 x 51 - 1.596 x 37 = 0.3, green 59.4 - 0.391 x 66 +
// 0.813 x 37 = 63.6, blue 59.4 + 2.018 x 66 = 192.5.
bool IsGladeBlue(uint32_t pixel) { return NearColour(pixel, 0, 64, 192, 12); }
// The page's background, #184830 (notice.css), drawn as it is.
bool IsNoticeGreen(uint32_t pixel) { return NearColour(pixel, 0x18, 0x48, 0x30, 4); }

struct MoviePlace {
  uint32_t x, y;
};
// The window's corners and middle; for the page, its body's margins, where
// no text lies.
constexpr MoviePlace kGladePlaces[] = {{2, 2}, {1021, 2}, {512, 384}, {2, 765}, {1021, 765}};
constexpr MoviePlace kPagePlaces[] = {{2, 2}, {1021, 2}, {512, 760}, {2, 765}, {1021, 765}};

// The character window's Channel 3 button, 198 x 196 into its page at
// (20, 130), 90 x 22.
constexpr int kMoveX = 20 + 198 + 45, kMoveY = 130 + 196 + 11;

const char* const kGladePlays = "[Demo] the glade movie plays";
const char* const kNoticePlays = "[Demo] the notice movie plays";

// 8, and the line that its movie plays, written after the press.
bool PressTheMovieKey(StepRun& run, const char* plays) {
  const size_t mark = run.Mark();
  run.Tap(XK_8);
  return run.AwaitSince(mark, plays, 20000);
}

size_t CountShown(const vtest::PngImage& picture, const MoviePlace (&places)[5], bool (*shown)(uint32_t)) {
  size_t count = 0;
  for (const MoviePlace& place : places)
    if (shown(picture.At(place.x, place.y))) ++count;
  return count;
}

// What each picture of the run should show.
enum class Shows { Glade, Page, Map };

TEST(MovieEndToEndTest, TheMovieKeyPlaysAMovieEachTimeOverASession) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  std::vector<Shows> expected;
  const auto picture = [&](Shows shows) {
    run.Picture();
    expected.push_back(shows);
  };
  // The glade movie to its end; the map comes back.
  PressTheMovieKey(run, kGladePlays);
  picture(Shows::Glade);
  run.Settle(7000);
  picture(Shows::Map);
  // The page, ended by Escape before it showed.
  PressTheMovieKey(run, kNoticePlays);
  run.Settle(800).Tap(XK_Escape).Settle(3500);
  picture(Shows::Map);
  // The glade movie, ended by Escape.
  PressTheMovieKey(run, kGladePlays);
  picture(Shows::Glade);
  run.Tap(XK_Escape).Settle(1500);
  picture(Shows::Map);
  // The page, ended by a move to channel 3 while it shows.
  PressTheMovieKey(run, kNoticePlays);
  run.Settle(4500);
  picture(Shows::Page);
  run.Tap(XK_c).Await("[Demo] the character window opens", kProcessWaitMs);
  run.Click(kMoveX, kMoveY).Await("[Demo] the player moves to channel 3", 20000);
  run.Await("Demo_MapLoaded Action from Network start", 60000);
  run.Settle(2000);
  picture(Shows::Map);
  // Back on the map both play again, each to its end.
  PressTheMovieKey(run, kGladePlays);
  picture(Shows::Glade);
  run.Settle(7000);
  picture(Shows::Map);
  PressTheMovieKey(run, kNoticePlays);
  run.Settle(4500);
  picture(Shows::Page);
  run.Settle(9000);
  picture(Shows::Map);
  ASSERT_TRUE(run.End());

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  ASSERT_EQ(pictures.size(), expected.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const size_t blue = CountShown(pictures[i], kGladePlaces, &IsGladeBlue);
    const size_t green = CountShown(pictures[i], kPagePlaces, &IsNoticeGreen);
    switch (expected[i]) {
      case Shows::Glade:
        EXPECT_EQ(blue, 5u) << "picture " << i << " shows the glade movie: " << std::hex << pictures[i].At(2, 2);
        break;
      case Shows::Page:
        EXPECT_EQ(green, 5u) << "picture " << i << " shows the page: " << std::hex << pictures[i].At(2, 2);
        break;
      case Shows::Map:
        EXPECT_LT(blue, 2u) << "picture " << i << ": the map is drawn again";
        EXPECT_LT(green, 2u) << "picture " << i << ": the map is drawn again";
        break;
    }
  }
  run.ExpectNotShown("[Demo] the glade movie does not play");
  run.ExpectNotShown("[Demo] the notice movie does not play");
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
