#pragma once
// Animated GIF pictures from a readable list of frames ("name.gif.frames"
// makes "name.gif"), the emoticon fonts' pictures:
//
//   size 16 16                  # width and height, first
//   frame 10 255 220 0          # a frame shown for 10 hundredths of a
//                               # second, filled with red green blue
//   rect 4 4 8 8 0 0 0          # x y width height and a colour, painted
//                               # into the frame above it
//
// written as a GIF89a with one global palette of the colours used (in the
// order they first appear) and each frame's delay in its graphic control
// block; no frame is transparent.
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

// False, with faults, when the description is broken.
bool BuildDemoGif(const std::string& file, const std::string& text, Bytes& gif, DemoFaults& faults);

}  // namespace demodata
