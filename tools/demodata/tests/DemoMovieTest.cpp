// Movies from stills: the bytes of a 2 x 1 movie worked out by hand (white,
// red and black in studio-range BT.601), a still's length rounded to whole
// pictures, and broken sources refused with their line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dshow/DShowMovieFile.h"
#include "platform/dshow/DShowMovieSound.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoMovie.h"

namespace demodata {
namespace {

Bytes MovieBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// At 5 a second, 0.3 s is 1.5 pictures, rounded to 2; 0.01 s still makes
// one. White is Y 235 and Cb, Cr 128; red Y 16 + 65.481 = 81, Cb 128 -
// 37.797 = 90, Cr 128 + 112 = 240; black Y 16.
TEST(DemoMovieTest, StillsBecomePicturesOfTheirColours) {
  DemoFaults faults;
  Bytes movie;
  const std::string source = "# a test\nsize 2 1\nrate 5\nstill 0.3 255 255 255\nstill 0.01 255 0 0\nstill 0.2 0 0 0\n";
  ASSERT_TRUE(BuildDemoMovie("movie/a.y4m.movie", source, movie, faults))
      << (faults.Empty() ? "" : faults.All().front());
  Bytes wanted = MovieBytes("YUV4MPEG2 W2 H1 F5:1 Ip A1:1 C444\n");
  for (const std::string& picture : {std::string("\xEB\xEB\x80\x80\x80\x80", 6), std::string("\xEB\xEB\x80\x80\x80\x80", 6),
                                     std::string("\x51\x51\x5A\x5A\xF0\xF0", 6), std::string("\x10\x10\x80\x80\x80\x80", 6)}) {
    const Bytes frame = MovieBytes("FRAME\n" + picture);
    wanted.insert(wanted.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(movie, wanted);
}

// Read back through the movie library: at 10 a second, 0.2 s of red is two
// pictures; a 441 Hz tone at 22050 a second has a period of 50 samples,
// 25 high then 25 low, over the movie's 4410 samples.
TEST(DemoMovieTest, AnAviMovieCarriesItsPicturesAndItsTone) {
  DemoFaults faults;
  Bytes movie;
  ASSERT_TRUE(BuildDemoMovie("movie/a.avi.movie", "size 2 1\nrate 10\ntone 441\nstill 0.2 255 0 0\n", movie, faults))
      << (faults.Empty() ? "" : faults.All().front());
  vtest::TempDir dir;
  vtest::WriteFile(dir / "a.avi", std::string(movie.begin(), movie.end()));
  std::unique_ptr<DShowMovieFile> pictures = DShowMovieFile::Open(dir / "a.avi");
  ASSERT_NE(pictures, nullptr);
  const DShowMovieFile::Picture* picture = pictures->PictureAt(0);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->kPixels, (std::vector<uint32_t>{0xFFFF0000u, 0xFFFF0000u}));
  std::shared_ptr<const SoundPcm> sound = DShowMovieSound::Decode(dir / "a.avi");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->rate, 22050u);
  ASSERT_EQ(sound->samples.size(), 4410u);
  for (size_t n : {0u, 24u, 50u, 4409u}) EXPECT_EQ(sound->samples[n], 8192) << n;
  for (size_t n : {25u, 49u, 75u, 4399u}) EXPECT_EQ(sound->samples[n], -8192) << n;
}

TEST(DemoMovieTest, BrokenSourcesAreRefusedWithTheirLine) {
  const struct {
    const char* source;
    int line;
  } cases[] = {
      {"size 2 1\nrate 5\n", 0},
      {"size 0 1\nrate 5\nstill 1 0 0 0\n", 1},
      {"size 2 1025\nrate 5\nstill 1 0 0 0\n", 1},
      {"rate 5\nsize 2 1\nstill 1 0 0 0\n", 1},
      {"size 2 1\nrate 61\nstill 1 0 0 0\n", 2},
      {"size 2 1\nrate 5\nstill 0 0 0 0\n", 3},
      {"size 2 1\nrate 5\nstill 1 0 256 0\n", 3},
      {"size 2 1\nrate 5\nstill 1 0 0\n", 3},
      {"size 2 1\nrate 60\nstill 5 0 0 0\nstill 5.1 0 0 0\n", 4},
      {"size 2 1\nrate 5\ntone 440\nstill 1 0 0 0\n", 3},
      {"size 2 1\nrate 5\nstill 1 0 0 0\ntone 440\n", 4},
  };
  for (const auto& c : cases) {
    DemoFaults faults;
    Bytes movie;
    EXPECT_FALSE(BuildDemoMovie("movie/a.y4m.movie", c.source, movie, faults)) << c.source;
    ASSERT_FALSE(faults.Empty()) << c.source;
    const std::string where =
        c.line > 0 ? "movie/a.y4m.movie:" + std::to_string(c.line) + ": " : std::string("movie/a.y4m.movie: ");
    EXPECT_EQ(faults.All().front().rfind(where, 0), 0u) << c.source << faults.All().front();
  }
}

}  // namespace
}  // namespace demodata
