#pragma once
// A JPEG file decoded with libjpeg (the client's screenshots), into the
// pixel rows a PNG decodes into, so that tests check the pixels a program
// saved.
#include <string>

#include "testing/PngImage.h"

namespace vtest {

// Every pixel opaque (0xFFRRGGBB); false, with libjpeg's reason in the
// text, when the file cannot be decoded.
bool ReadJpeg(const std::string& path, PngImage& image, std::string& error);

}  // namespace vtest
