// Animated pictures from frame lists: the header, palette and control
// blocks worked out by hand, the frames read back by the emoticon fonts'
// image kit, and broken lists refused with their line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/imagekit/CxImage.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoGif.h"

namespace demodata {
namespace {

// 2 x 2: red with a blue top right pixel for 10 hundredths, then green.
constexpr const char* kTwoFrames = "size 2 2\nframe 10 255 0 0\nrect 1 0 1 1 0 0 255\nframe 0 0 255 0\n";

TEST(DemoGifTest, TheHeaderPaletteAndControlBlocksAreAsWorkedOutByHand) {
  DemoFaults faults;
  Bytes gif;
  ASSERT_TRUE(BuildDemoGif("data/a.gif.frames", kTwoFrames, gif, faults))
      << (faults.Empty() ? "" : faults.All().front());
  // "GIF89a", 2 x 2, a global table of 4 entries (three colours used, 2 bits
  // a pixel: 0x80 | 1 << 4 | 1), background 0, no aspect; red, blue, green
  // and an unused black; the first frame's control block (left in place,
  // 10 hundredths, no transparency) and its image descriptor.
  const Bytes head = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0x91, 0x00, 0x00,
                      0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                      0x21, 0xF9, 0x04, 0x04, 0x0A, 0x00, 0xFF, 0x00,
                      0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00};
  ASSERT_GT(gif.size(), head.size());
  EXPECT_EQ(Bytes(gif.begin(), gif.begin() + static_cast<long>(head.size())), head);
  EXPECT_EQ(gif.back(), 0x3B) << "the trailer";
}

TEST(DemoGifTest, TheFramesReadBackWithTheirDelaysAndPixels) {
  DemoFaults faults;
  Bytes gif;
  ASSERT_TRUE(BuildDemoGif("data/a.gif.frames", kTwoFrames, gif, faults));
  CxImage image;
  image.SetRetreiveAllFrames(true);
  ASSERT_TRUE(image.Decode(gif.data(), gif.size(), CXIMAGE_FORMAT_GIF));
  ASSERT_EQ(image.GetNumFrames(), 2);
  const CxImage* first = image.GetFrame(0);
  const CxImage* second = image.GetFrame(1);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_EQ(first->GetFrameDelay(), 10u);
  EXPECT_EQ(second->GetFrameDelay(), 0u);
  EXPECT_FALSE(first->IsTransparent());
  // The kit's rows run bottom-up: the top right pixel is (1, 1).
  const struct {
    const CxImage* frame;
    int32_t x, y;
    uint8_t red, green, blue;
  } pixels[] = {{first, 1, 1, 0, 0, 255},   {first, 0, 1, 255, 0, 0}, {first, 1, 0, 255, 0, 0},
                {first, 0, 0, 255, 0, 0},   {second, 1, 1, 0, 255, 0}, {second, 0, 0, 0, 255, 0}};
  for (const auto& p : pixels) {
    const RGBQUAD colour = p.frame->GetPixelColor(p.x, p.y);
    EXPECT_EQ(colour.rgbRed, p.red) << p.x << "," << p.y;
    EXPECT_EQ(colour.rgbGreen, p.green) << p.x << "," << p.y;
    EXPECT_EQ(colour.rgbBlue, p.blue) << p.x << "," << p.y;
  }
}

TEST(DemoGifTest, ABrokenListIsRefusedWithItsLine) {
  constexpr const char* kSizeFault =
      "data/a.gif.frames:1: a picture starts with \"size WIDTH HEIGHT\" (1 to 1024 each)";
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"frame 10 0 0 0\n", kSizeFault},
      {"size 0 4\nframe 1 0 0 0\n", kSizeFault},
      {"size 4 4\n", "data/a.gif.frames:1: a picture holds at least one frame"},
      {"size 4 4\nframe 70000 0 0 0\n",
       "data/a.gif.frames:2: a frame is \"frame DELAY RED GREEN BLUE\" (hundredths to 65535, colours to 255)"},
      {"size 4 4\nrect 0 0 1 1 0 0 0\n", "data/a.gif.frames:2: a rect paints into the frame above it"},
      {"size 4 4\nframe 1 0 0 0\nrect 3 0 2 1 9 9 9\n",
       "data/a.gif.frames:3: a rect is \"rect X Y WIDTH HEIGHT RED GREEN BLUE\" inside the picture"},
      {"size 4 4\nframe 1 0 0 0\ndisc 1 1 1\n", "data/a.gif.frames:3: a line is a frame or a rect"},
  };
  for (const auto& c : cases) {
    DemoFaults faults;
    Bytes gif;
    EXPECT_FALSE(BuildDemoGif("data/a.gif.frames", c.text, gif, faults)) << c.text;
    ASSERT_FALSE(faults.Empty()) << c.text;
    EXPECT_EQ(faults.All().front(), c.fault) << c.text;
  }
}

// The 257th colour does not fit the palette.
TEST(DemoGifTest, APictureOfMoreThan256ColoursIsRefused) {
  std::string text = "size 16 17\nframe 1 0 0 0\n";
  for (int i = 0; i < 256; ++i) {
    text += "rect " + std::to_string(i % 16) + " " + std::to_string(i / 16) + " 1 1 1 " + std::to_string(i) + " 0\n";
  }
  DemoFaults faults;
  Bytes gif;
  EXPECT_FALSE(BuildDemoGif("data/a.gif.frames", text, gif, faults));
  ASSERT_FALSE(faults.Empty());
  EXPECT_EQ(faults.All().front(), "data/a.gif.frames:258: a picture holds at most 256 colours");
}

}  // namespace
}  // namespace demodata
