// Channel conversion of formats read from files.
#include "engine/scene/PixelConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using F = NiPixelFormatDesc;

uint8_t ChannelByte(const uint8_t (&aucPixel)[4], const F& kFormat, F::Channel eChannel) {
  return aucPixel[kFormat.GetChannelShift(eChannel) / 8];
}

// A 32-bit colour format whose red claims 40 bits: red fills the whole
// word and the other channels lie past it.
TEST(PixelConversion, ChannelsWiderThanOrPastTheWordConvertWithinIt) {
  const F kSource(F::FLAG_LITTLE_ENDIAN, 32, F::PF_RGBA, 0, F::ANY_RENDERER_FORMAT, 0,
                  F::Slot(F::CHAN_RED, F::REPR_UNORM, 40), F::Slot(F::CHAN_GREEN, F::REPR_UNORM, 8),
                  F::Slot(F::CHAN_BLUE, F::REPR_UNORM, 8), F::Slot(F::CHAN_ALPHA, F::REPR_UNORM, 8));
  const PixelConversion kConversion(kSource, F::FMT_A8B8G8R8, nullptr);
  ASSERT_TRUE(kConversion.IsValid());
  const uint8_t aucSource[4] = {0x11, 0x22, 0x33, 0x44};
  uint8_t aucDest[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  kConversion.Run(1, 1, aucSource, 4, aucDest, 4);
  // Red keeps the top byte of its (word-wide) value; the others read nothing.
  EXPECT_EQ(ChannelByte(aucDest, F::FMT_A8B8G8R8, F::CHAN_RED), 0x44);
  EXPECT_EQ(ChannelByte(aucDest, F::FMT_A8B8G8R8, F::CHAN_GREEN), 0);
  EXPECT_EQ(ChannelByte(aucDest, F::FMT_A8B8G8R8, F::CHAN_BLUE), 0);
  EXPECT_EQ(ChannelByte(aucDest, F::FMT_A8B8G8R8, F::CHAN_ALPHA), 0);
}

struct ByteOrderCase {
  const char* pcName;
  const F* pkSource;
  const F* pkDest;
  std::vector<uint8_t> kSource;  // two pixels
  std::vector<uint8_t> kDest;    // what they become
};

// Byte layouts: B8G8R8 is R G B, A8B8G8R8 R G B A, A8R8G8B8 B G R A,
// B8G8R8A8 A R G B, X8R8G8B8 B G R and a pad byte; R5G6B5 keeps blue in
// bits 0-4, green in 5-10 and red in 11-15 of a little-endian word.
std::vector<ByteOrderCase> ByteOrderCases() {
  return {
      {"RgbaToBgra", &F::FMT_A8B8G8R8, &F::FMT_A8R8G8B8,
       {0x11, 0x22, 0x33, 0x44, 0xA1, 0xB2, 0xC3, 0xD4}, {0x33, 0x22, 0x11, 0x44, 0xC3, 0xB2, 0xA1, 0xD4}},
      {"ArgbToRgba", &F::FMT_B8G8R8A8, &F::FMT_A8B8G8R8,
       {0x44, 0x11, 0x22, 0x33, 0xD4, 0xA1, 0xB2, 0xC3}, {0x11, 0x22, 0x33, 0x44, 0xA1, 0xB2, 0xC3, 0xD4}},
      // No alpha in the source: opaque.
      {"RgbToRgba", &F::FMT_B8G8R8, &F::FMT_A8B8G8R8,
       {0x11, 0x22, 0x33, 0xA1, 0xB2, 0xC3}, {0x11, 0x22, 0x33, 0xFF, 0xA1, 0xB2, 0xC3, 0xFF}},
      {"BgraToRgb", &F::FMT_A8R8G8B8, &F::FMT_B8G8R8,
       {0x33, 0x22, 0x11, 0x44, 0xC3, 0xB2, 0xA1, 0xD4}, {0x11, 0x22, 0x33, 0xA1, 0xB2, 0xC3}},
      // The pad byte holds no channel: 0, whatever alpha was.
      {"RgbaToPaddedBgr", &F::FMT_A8B8G8R8, &F::FMT_X8R8G8B8,
       {0x11, 0x22, 0x33, 0x44, 0xA1, 0xB2, 0xC3, 0xD4}, {0x33, 0x22, 0x11, 0x00, 0xC3, 0xB2, 0xA1, 0x00}},
      // Narrower channels keep their top bits: red 0xFF -> 31, green 0x80 ->
      // 32, blue 0x08 -> 1 is 0xFC01; red 0x10 -> 2, green 0xFC -> 63,
      // blue 0xF8 -> 31 is 0x17FF.
      {"RgbaTo565", &F::FMT_A8B8G8R8, &F::FMT_R5G6B5,
       {0xFF, 0x80, 0x08, 0x44, 0x10, 0xFC, 0xF8, 0x00}, {0x01, 0xFC, 0xFF, 0x17}},
  };
}

TEST(PixelConversion, ConvertsEachPixelBetweenByteOrders) {
  for (const ByteOrderCase& kCase : ByteOrderCases()) {
    SCOPED_TRACE(kCase.pcName);
    const PixelConversion kConversion(*kCase.pkSource, *kCase.pkDest, nullptr);
    ASSERT_TRUE(kConversion.IsValid());
    std::vector<uint8_t> kDest(kCase.kDest.size(), 0xAA);
    kConversion.Run(2, 1, kCase.kSource.data(), static_cast<uint32_t>(kCase.kSource.size()), kDest.data(),
                    static_cast<uint32_t>(kDest.size()));
    EXPECT_EQ(kDest, kCase.kDest);
  }
}

// Two pixels asked for with room for one on either side: one is converted,
// and nothing past either buffer's size is touched.
TEST(PixelConversion, StopsAtTheSmallerSide) {
  for (const ByteOrderCase& kCase : ByteOrderCases()) {
    SCOPED_TRACE(kCase.pcName);
    const PixelConversion kConversion(*kCase.pkSource, *kCase.pkDest, nullptr);
    const uint32_t uiSourcePixel = static_cast<uint32_t>(kCase.kSource.size() / 2);
    const uint32_t uiDestPixel = static_cast<uint32_t>(kCase.kDest.size() / 2);
    std::vector<uint8_t> kExpected(kCase.kDest.begin(), kCase.kDest.begin() + uiDestPixel);
    kExpected.resize(kCase.kDest.size(), 0xAA);

    std::vector<uint8_t> kDest(kCase.kDest.size(), 0xAA);
    kConversion.Run(2, 1, kCase.kSource.data(), uiSourcePixel, kDest.data(), static_cast<uint32_t>(kDest.size()));
    EXPECT_EQ(kDest, kExpected);

    std::fill(kDest.begin(), kDest.end(), 0xAA);
    kConversion.Run(2, 1, kCase.kSource.data(), static_cast<uint32_t>(kCase.kSource.size()), kDest.data(),
                    uiDestPixel);
    EXPECT_EQ(kDest, kExpected);
  }
}

}  // namespace
