// Texture descriptions: the two image files against hand-made fixtures, the
// pixels as the engine's image readers see them, and every broken
// description refused with its line.
#include <gtest/gtest.h>

#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiPixelData.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoTexture.h"

namespace demodata {
namespace {

// The commands run in order, so the fill paints all four pixels and the rect then replaces the one
// at column 1, row 0. A rect reads as x, y, width, height and then red, green, blue, alpha.
const char kTwoByTwo[] =
    "# red, with one blue pixel at half alpha\n"
    "size 2 2\n"
    "fill 255 0 0 255\n"
    "rect 1 0 1 1 0 0 255 128\n";

// Builds a texture that is expected to succeed. EXPECT_TRUE rather than ASSERT_TRUE lets the
// helper return a value, so after a failure the caller still gets whatever is in image. The
// streamed fault is evaluated only when the expectation fails, so the empty list of a good build
// is not read.
Bytes MadeTexture(const std::string& target, const std::string& text) {
  DemoFaults faults;
  Bytes image;
  EXPECT_TRUE(BuildDemoTexture("t.tex", target, text, VAELORN_FREE_ART, image, faults)) << faults.All().front();
  return image;
}

TEST(DemoTextureTest, BothFileFormatsMatchTheirFixtures) {
  // One description goes in twice and only the target's ending differs, as that ending picks the
  // file format.
  EXPECT_EQ(MadeTexture("a.dds", kTwoByTwo), vtest::Fixture("tools/demodata/tests/data/two_by_two.dds.hex"));
  EXPECT_EQ(MadeTexture("a.tga", kTwoByTwo), vtest::Fixture("tools/demodata/tests/data/two_by_two.tga.hex"));
}

// Every pixel of a frame drawn over a fill, as the engine reads the file.
TEST(DemoTextureTest, TheEngineReadsThePixelsDrawn) {
  // The frame is 1 thick, which leaves columns 1 to 4 and rows 1 to 2 of the fill. The rect then
  // covers just (2, 1) and (3, 1). Width and height differ, so swapped axes would show.
  const char text[] =
      "size 6 4\n"
      "fill 10 20 30 40\n"
      "frame 0 0 6 4 1 200 210 220 255\n"
      "rect 2 1 2 1 1 2 3 4\n";
  vtest::TempDir folder;
  for (const std::string name : {"a.dds", "a.tga"}) {
    SCOPED_TRACE(name);
    const Bytes image = MadeTexture(name, text);
    // The converter takes a path, so the bytes have to pass through a real file first.
    vtest::WriteFile(folder / name, std::string(image.begin(), image.end()));
    NiDevImageConverter converter;
    NiPointer<NiPixelData> pixels = converter.ReadImageFile((folder / name).c_str(), nullptr);
    // These are ASSERTs because the loop below relies on them: it dereferences pixels, walks 6 by
    // 4 and reads four bytes at each pixel.
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->GetWidth(), 6u);
    ASSERT_EQ(pixels->GetHeight(), 4u);
    ASSERT_EQ(pixels->GetPixelStride(), 4u);
    for (uint32_t y = 0; y < 4; ++y) {
      for (uint32_t x = 0; x < 6; ++x) {
        const uint8_t* pixel = pixels->GetPixels(x, y, 0, 0);
        // The edge is tested before the inner rect, and the two share no pixel, since the rect
        // lies at row 1, columns 2 and 3. What is left, such as (1, 1) or (2, 2), must still hold
        // the fill.
        const bool edge = x == 0 || y == 0 || x == 5 || y == 3;
        const bool inner = y == 1 && (x == 2 || x == 3);
        const std::vector<uint8_t> expected = edge    ? std::vector<uint8_t>{200, 210, 220, 255}
                                              : inner ? std::vector<uint8_t>{1, 2, 3, 4}
                                                      : std::vector<uint8_t>{10, 20, 30, 40};
        // The expected order is red, green, blue, alpha for both files, although the TGA stores
        // blue first.
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), expected) << x << "," << y;
      }
    }
  }
}

// The free art's stone tile (default_stone.png, 16 x 16) repeated over 20
// x 2: the texels (0, 0) (97, 94, 93), (1, 1) and (17, 1) both (111, 108,
// 107), (2, 0) and (18, 0) both (98, 95, 94), each opaque.
TEST(DemoTextureTest, ATileRepeatsTheFreeArtsPicture) {
  // The tile's path is relative to the free art folder that MadeTexture passes on. At 20 wide, the
  // 16-wide picture starts again at column 16, so column 17 shows the picture's column 1 and
  // column 18 its column 2.
  const Bytes image =
      MadeTexture("a.dds", "size 20 2\ntile games/minetest_game/mods/default/textures/default_stone.png\n");
  vtest::TempDir folder;
  vtest::WriteFile(folder / "a.dds", std::string(image.begin(), image.end()));
  NiDevImageConverter converter;
  NiPointer<NiPixelData> pixels = converter.ReadImageFile((folder / "a.dds").c_str(), nullptr);
  ASSERT_NE(pixels, nullptr);
  const struct {
    uint32_t x, y;
    std::vector<uint8_t> rgba;
  } texels[] = {{0, 0, {97, 94, 93, 255}},    {1, 1, {111, 108, 107, 255}}, {17, 1, {111, 108, 107, 255}},
                {2, 0, {98, 95, 94, 255}},    {18, 0, {98, 95, 94, 255}}};
  for (const auto& texel : texels) {
    const uint8_t* pixel = pixels->GetPixels(texel.x, texel.y, 0, 0);
    EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), texel.rgba) << texel.x << "," << texel.y;
  }
  DemoFaults faults;
  Bytes missing;
  vtest::TempDir empty;
  EXPECT_FALSE(BuildDemoTexture("t.tex", "a.dds", "size 2 2\ntile x.png\n", empty.Path(), missing, faults));
  ASSERT_EQ(faults.All().size(), 1u);
  EXPECT_EQ(faults.All()[0], "t.tex:2: x.png is not in " + empty.Path() +
                                 ": the free art comes from the Debian package minetest-data (scripts/setup.sh "
                                 "installs it)");
}

// A text laid over a fill at half alpha: where the glyph covers a pixel
// wholly, red (255, 0, 0, 128) over opaque blue gives (255 * 128 + 127) / 255
// = 128 red, (255 * 127 + 127) / 255 = 127 blue and alpha 128 + 127 = 255;
// the stem of an "I" covers some pixels wholly. Nothing leaves the box, and
// the corners, away from the centred glyph, keep the fill.
TEST(DemoTextureTest, ATextIsDrawnInsideItsBoxAndBlendedByItsCoverage) {
  // The box starts at (2, 2) and is 12 by 16, so it spans columns 2 to 13 and rows 2 to 17. The
  // TGA is used because its pixels can be read straight from the bytes.
  const Bytes image = MadeTexture("a.tga", "size 16 20\nfill 0 0 255 255\ntext 2 2 12 16 255 0 0 128 \"I\"\n");
  // An 18-byte header and four bytes a pixel make 18 + 1280 = 1298 bytes, with nothing after them.
  // It is an ASSERT because the loop indexes the bytes directly.
  ASSERT_EQ(image.size(), 18u + 16u * 20u * 4u);
  bool whole = false;
  for (uint32_t y = 0; y < 20; ++y) {
    for (uint32_t x = 0; x < 16; ++x) {
      // Pixels are stored as blue, green, red, alpha. Pixel (3, 2), for example, starts at 18 + 4
      // * (16 * 2 + 3) = 158.
      const uint8_t* bgra = &image[18 + 4 * (16 * y + x)];
      SCOPED_TRACE(::testing::Message() << x << "," << y);
      // Besides everything beyond the box, this takes in the 2 by 2 squares at its top left and
      // bottom right corners, which a glyph that isn't centred could touch.
      const bool outside = x < 2 || y < 2 || x >= 14 || y >= 18 || (x < 4 && y < 4) || (x >= 12 && y >= 16);
      if (outside) EXPECT_EQ(std::vector<uint8_t>(bgra, bgra + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
      // These bounds hold for any coverage: a pixel lies somewhere between the bare fill (blue
      // 255, red 0) and the wholly covered one (blue 127, red 128). Both colours have no green,
      // and the opaque fill keeps alpha at 255.
      EXPECT_EQ(bgra[3], 255);
      EXPECT_EQ(bgra[1], 0);
      EXPECT_LE(bgra[2], 128);
      EXPECT_GE(bgra[0], 127);
      // Without this flag a text that drew nothing would pass, as the untouched fill meets every
      // check above.
      whole = whole || (bgra[2] == 128 && bgra[0] == 127);
    }
  }
  EXPECT_TRUE(whole);
}

// One refused description. The what is only a label for the failure message, target sets the file
// format asked for, and fault is the whole expected message, compared exactly.
struct BrokenTexture {
  const char* what;
  const char* target;
  const char* text;
  const char* fault;
};

TEST(DemoTextureTest, ABrokenDescriptionFailsWithItsLine) {
  const std::vector<BrokenTexture> cases = {
      {"no size", "a.dds", "fill 1 2 3 4\n", "t.tex:1: a texture starts with \"size WIDTH HEIGHT\" (1 to 4096)"},
      {"a size of 0", "a.dds", "size 0 4\n", "t.tex:1: a texture starts with \"size WIDTH HEIGHT\" (1 to 4096)"},
      {"an unknown command", "a.dds", "size 4 4\ncircle 1 1 1\n",
       "t.tex:2: unknown command circle (fill, rect, frame, text, tile)"},
      {"a missing colour part", "a.dds", "size 4 4\n\nfill 1 2 3\n", "t.tex:3: fill takes 4 whole numbers"},
      {"a colour part over 255", "a.dds", "size 4 4\nfill 1 2 3 256\n", "t.tex:2: a colour part is 0 to 255"},
      {"a rectangle out of the image", "a.dds", "size 4 4\nrect 2 2 3 1 1 1 1 1\n",
       "t.tex:2: the rectangle leaves the image"},
      {"a thick frame", "a.dds", "size 4 4\nframe 0 0 4 4 3 1 1 1 1\n",
       "t.tex:2: the frame is thicker than half its rectangle"},
      {"another format", "a.png", "size 4 4\n", "t.tex: a texture is made as .dds or .tga, not a.png"},
      {"a text without its text", "a.dds", "size 4 4\ntext 0 0 4 4 1 1 1 1\n",
       "t.tex:2: text takes 8 whole numbers and a text"},
      {"a text out of the image", "a.dds", "size 4 4\ntext 1 0 4 4 1 1 1 1 \"7\"\n",
       "t.tex:2: the rectangle leaves the image"},
      {"a text beyond ASCII", "a.dds", "size 4 4\ntext 0 0 4 4 1 1 1 1 \"\xC3\xA9\"\n", "t.tex:2: a text is plain ASCII"},
  };
  for (const BrokenTexture& broken : cases) {
    SCOPED_TRACE(broken.what);
    DemoFaults faults;
    Bytes image;
    EXPECT_FALSE(BuildDemoTexture("t.tex", broken.target, broken.text, VAELORN_FREE_ART, image, faults));
    // Stops before front() is called on an empty list. Only the first fault is compared, so later
    // ones would not fail the case.
    ASSERT_FALSE(faults.Empty());
    EXPECT_EQ(faults.All().front(), broken.fault);
  }
}

}  // namespace
}  // namespace demodata
