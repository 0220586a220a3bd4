// Channel conversion of formats read from files.
#include "engine/scene/PixelConversion.h"

#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
