#pragma once
// Text drawn with the DejaVu Sans font the build installs (Debian's
// fonts-dejavu-core), for the demo's digit strips and labels.
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

class DemoGlyphs {
 public:
  // The coverage (0 to 255, top row first) of the text in one line, as
  // large as fits a box of w x h and centred in it; false with the reason.
  static bool Render(const std::string& text, int32_t w, int32_t h, std::vector<uint8_t>& coverage, std::string& why);
};

}  // namespace demodata
