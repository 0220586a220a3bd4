#include "platform/imagekit/CxImage.h"

#include <gtest/gtest.h>

#include "platform/imagekit/tests/HandMadeGifs.h"

namespace {

TEST(CxImageTest, FirstFrameWithPaletteTransparencyAndBottomUpRows) {
  const std::vector<uint8_t> kGif = gifdata::ThreeFrames();
  CxImage kImage(kGif.data(), kGif.size(), CXIMAGE_FORMAT_GIF);
  ASSERT_TRUE(kImage.IsValid());
  EXPECT_EQ(kImage.GetNumFrames(), 3);
  EXPECT_EQ(kImage.GetWidth(), 2u);
  EXPECT_EQ(kImage.GetHeight(), 2u);
  EXPECT_EQ(kImage.GetFrameDelay(), 10u);
  EXPECT_TRUE(kImage.IsTransparent());
  EXPECT_EQ(kImage.GetTransIndex(), 0);
  // The frame's pixel is the top left one: row 1 from the bottom.
  EXPECT_EQ(kImage.GetPixelIndex(0, 1), 1);
  EXPECT_EQ(kImage.GetPixelIndex(0, 0), 0);
  EXPECT_EQ(kImage.GetPixelIndex(1, 1), 0);
  const RGBQUAD kColor = kImage.GetPixelColor(0, 1);
  EXPECT_EQ(kColor.rgbRed, 0xF0);
  EXPECT_EQ(kColor.rgbGreen, 0xE0);
  EXPECT_EQ(kColor.rgbBlue, 0xD0);
  EXPECT_EQ(kImage.GetFrame(0), nullptr);
}

TEST(CxImageTest, AllFramesKeepTheirDelaysAndPlaces) {
  const std::vector<uint8_t> kGif = gifdata::ThreeFrames();
  CxImage kImage;
  kImage.SetRetreiveAllFrames(true);
  kImage.SetFrame(2);
  ASSERT_TRUE(kImage.Decode(kGif.data(), kGif.size(), CXIMAGE_FORMAT_GIF));
  EXPECT_EQ(kImage.GetFrameDelay(), 5u);
  ASSERT_NE(kImage.GetFrame(2), nullptr);
  EXPECT_EQ(kImage.GetFrame(3), nullptr);
  const uint32_t delays[] = {10, 0, 5};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kImage.GetFrame(i)->GetFrameDelay(), delays[i]);
  EXPECT_FALSE(kImage.GetFrame(1)->IsTransparent());
  EXPECT_EQ(kImage.GetFrame(1)->GetPixelIndex(1, 1), 1);
  EXPECT_EQ(kImage.GetFrame(2)->GetPixelIndex(1, 0), 1);
  EXPECT_EQ(kImage.GetFrame(2)->GetPixelIndex(1, 1), 0);
}

TEST(CxImageTest, BrokenBytesAndOtherFormatsAreInvalid) {
  std::vector<uint8_t> kGif = gifdata::ThreeFrames();
  const std::vector<uint8_t> kCut(kGif.begin(), kGif.begin() + 30);
  EXPECT_FALSE(CxImage(kCut.data(), kCut.size(), CXIMAGE_FORMAT_GIF).IsValid());
  EXPECT_FALSE(CxImage(kGif.data(), kGif.size(), 1).IsValid());
  kGif[6] = 0x00;  // a screen 0 pixels wide
  kGif[7] = 0x00;
  EXPECT_FALSE(CxImage(kGif.data(), kGif.size(), CXIMAGE_FORMAT_GIF).IsValid());
  EXPECT_FALSE(CxImage("/no/such/file.gif", CXIMAGE_FORMAT_GIF).IsValid());
  const std::vector<uint8_t> kSquare = gifdata::Square16();
  const CxImage kImage(kSquare.data(), kSquare.size(), CXIMAGE_FORMAT_GIF);
  EXPECT_EQ(kImage.GetPixelColor(-1, 0).rgbRed, 0);
  EXPECT_EQ(kImage.GetPixelIndex(16, 0), 0);
}

}  // namespace
