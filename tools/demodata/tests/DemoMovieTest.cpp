// Movies from stills: the bytes of a 2 x 1 movie worked out by hand (white,
// red and black in studio-range BT.601), a still's length rounded to whole
// pictures, and broken sources refused with their line.
#include <gtest/gtest.h>

#include <string>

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
