#pragma once
// Textures from small text descriptions ("name.dds.tex" makes "name.dds"):
//
//   size 64 32                       # width and height, first
//   fill 255 255 255 255             # red green blue alpha, 0-255
//   rect 0 0 64 2 200 200 220 255    # x y width height and a colour
//   frame 0 0 64 32 1 90 90 90 255   # an outline of the given thickness
//   text 0 0 64 32 255 255 255 255 "12"  # a line of DejaVu Sans, as large as
//                                    # fits the box and centred, laid over
//   tile games/minetest_game/mods/default/textures/default_stone.png
//                                    # a PNG of the free art below the
//                                    # package's folder, repeated over all
//
// written as uncompressed 32-bit images the engine's image readers take:
// DirectDraw surfaces (".dds", A8R8G8B8) or Targa images (".tga", top row
// first).
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

// The image file for the target name; false, with faults, when the
// description is broken or the target's extension is neither.
bool BuildDemoTexture(const std::string& file, const std::string& target, const std::string& text,
                      const std::string& packageFolder, Bytes& image, DemoFaults& faults);

}  // namespace demodata
