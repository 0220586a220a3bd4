#pragma once
// Movies made from a readable list of still pictures ("name.y4m.movie"
// makes "name.y4m"), one statement a line:
//
//   size 160 120          # first: the picture's width and height, 1 to 1024
//   rate 10               # second: pictures a second, 1 to 60
//   tone 440              # optional, third, in "name.avi.movie" only: a sound track
//   still 2.5 0 64 192    # seconds, red, green, blue (0 to 255): one colour
//
// into an uncompressed YUV4MPEG2 movie with full-resolution chroma, each
// colour turned into studio-range BT.601 Y, Cb and Cr; or, for
// "name.avi.movie", an AVI of uncompressed 24-bit pictures with, given a
// tone (20 to 2000 Hz), a square wave of +-8192 as 16-bit mono PCM at
// 22050 a second over the whole movie. A still lasts its
// seconds times the rate in pictures, rounded, at least one; a movie holds
// at most 600 pictures.
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

bool BuildDemoMovie(const std::string& file, const std::string& text, Bytes& movie, DemoFaults& faults);

}  // namespace demodata
