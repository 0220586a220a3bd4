// Where the slime stands in a picture: the box of its teal body, not of
// every pixel of that colour on the screen.
#include <gtest/gtest.h>

#include <vector>

#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"

namespace demodata {
namespace {

constexpr uint32_t kMeadow = 0xFF3C7828;
constexpr uint32_t kTeal = 0xFF1A6C69;  // (26, 108, 105), the darkest of the slime

struct Patch {
  int left, top, right, bottom;  // inclusive
  uint32_t colour;
};

vtest::PngImage Picture(const std::vector<Patch>& patches) {
  vtest::PngImage picture;
  picture.uiWidth = 640;
  picture.uiHeight = 480;
  picture.kPixels.assign(size_t(picture.uiWidth) * picture.uiHeight, kMeadow);
  for (const Patch& patch : patches) {
    for (int y = patch.top; y <= patch.bottom; ++y) {
      for (int x = patch.left; x <= patch.right; ++x) picture.kPixels[size_t(y) * picture.uiWidth + size_t(x)] = patch.colour;
    }
  }
  return picture;
}

struct Case {
  const char* name;
  std::vector<Patch> patches;
  uint32_t columns;
  PixelBox expected;
};

TEST(SlimeBoxTest, TheBoxIsTheLargestRegionOfTheSlimesTeal) {
  const Patch body{200, 300, 299, 359, kTeal};
  const PixelBox bodyBox{200, 300, 299, 359};
  const std::vector<Case> cases = {
      {"the body alone", {body}, UINT32_MAX, bodyBox},
      // The clean-clone run's stray teal at the horizon's row 277, at both
      // sides of the slime.
      {"stray teal beside it", {body, {39, 277, 60, 278, kTeal}, {480, 277, 499, 277, kTeal}, {360, 330, 370, 331, kTeal}}, UINT32_MAX, bodyBox},
      // The eyes' dark line two pixels high across the body.
      {"a gap through the body", {body, {200, 320, 299, 321, kMeadow}}, UINT32_MAX, bodyBox},
      // The fighter standing before the slime, 35 columns wide.
      {"parted by the fighter", {body, {240, 300, 274, 359, kMeadow}}, UINT32_MAX, bodyBox},
      {"teal above the horizon", {body, {0, 0, 639, 274, kTeal}}, UINT32_MAX, bodyBox},
      {"only the first columns", {body, {400, 280, 599, 470, kTeal}}, 320, bodyBox},
      {"a larger region elsewhere", {body, {400, 280, 599, 470, kTeal}}, UINT32_MAX, {400, 280, 599, 470}},
      {"no teal", {}, UINT32_MAX, {}},
      {"teal with red in it", {{200, 300, 299, 359, 0xFF3D6C69}}, UINT32_MAX, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const PixelBox box = SlimeBox(Picture(test.patches), test.columns);
    EXPECT_EQ(box.left, test.expected.left);
    EXPECT_EQ(box.top, test.expected.top);
    EXPECT_EQ(box.right, test.expected.right);
    EXPECT_EQ(box.bottom, test.expected.bottom);
  }
}

}  // namespace
}  // namespace demodata
