/*
 * Checks the pixel format record: the channel masks it derives, its matching rules, and the two
 * ways of building it from old data. The predefined records serve as the reference throughout,
 * because a converted format has to compare equal to one of them. Table rows carry the input and
 * the expected record or masks, and the loops name the failing row.
 */
#include "engine/scene/NiPixelFormatDesc.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"

namespace {

using F = NiPixelFormatDesc;

// auiMasks uses the order of the checks below, and a channel the format lacks is expected as 0.
struct MaskCase {
  const char* pcName;
  const F& kFormat;
  uint32_t auiMasks[4];  // red, green, blue, alpha
};

TEST(NiPixelFormatDesc, ChannelMasksFollowTheSlotsAndTheByteOrder) {
  // Names read from the high bits down, so A8R8G8B8 has alpha on top and blue lowest. Big-endian
  // words mirror the shift: red in A4R4G4B4 sits at shift 8, which becomes 16 - 8 - 4 = 4 and
  // gives 0x00F0.
  const MaskCase akCases[] = {
      {"A8R8G8B8", F::FMT_A8R8G8B8, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
      {"A8B8G8R8", F::FMT_A8B8G8R8, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}},
      {"B8G8R8A8", F::FMT_B8G8R8A8, {0xFF00, 0xFF0000, 0xFF000000, 0xFF}},
      {"R5G6B5", F::FMT_R5G6B5, {0xF800, 0x07E0, 0x001F, 0}},
      {"A1R5G5B5", F::FMT_A1R5G5B5, {0x7C00, 0x03E0, 0x001F, 0x8000}},
      {"A1B5G5R5", F::FMT_A1B5G5R5, {0x001F, 0x03E0, 0x7C00, 0x8000}},
      {"X8R8G8B8", F::FMT_X8R8G8B8, {0xFF0000, 0xFF00, 0xFF, 0}},
      // Big-endian words count the shift from the top of the pixel.
      {"A4R4G4B4_BE", F::FMT_A4R4G4B4_BE, {0x00F0, 0x0F00, 0xF000, 0x000F}},
      {"R32F", F::FMT_R32F, {0xFFFFFFFF, 0, 0, 0}},
      {"DXT1", F::FMT_DXT1, {0, 0, 0, 0}},
  };
  for (const MaskCase& kCase : akCases) {
    EXPECT_EQ(kCase.kFormat.GetChannelMask(F::CHAN_RED), kCase.auiMasks[0]) << kCase.pcName;
    EXPECT_EQ(kCase.kFormat.GetChannelMask(F::CHAN_GREEN), kCase.auiMasks[1]) << kCase.pcName;
    EXPECT_EQ(kCase.kFormat.GetChannelMask(F::CHAN_BLUE), kCase.auiMasks[2]) << kCase.pcName;
    EXPECT_EQ(kCase.kFormat.GetChannelMask(F::CHAN_ALPHA), kCase.auiMasks[3]) << kCase.pcName;
  }
}

TEST(NiPixelFormatDesc, PredefinedRecordsKeepTheirOddities) {
  // The record counts, not the name: this one answers 10 although the digits in its name add up to
  // 8. Code that needs a size must ask the record.
  EXPECT_EQ(F::FMT_R3G3B2.GetBitsPerPixel(), 10);
  EXPECT_EQ(F::FMT_X8L8V8U8.GetSlot(2).m_ucFlag, 0);
  EXPECT_EQ(F::FMT_X8L8V8U8.GetSlot(3).m_eRepresentation, F::REPR_NONE);
  EXPECT_EQ(F::FMT_L6V5U5.GetSlot(3).m_eChannel, F::CHAN_EMPTY);
  EXPECT_EQ(F::FMT_L6V5U5.GetSlot(3).m_ucFlag, 0);
  EXPECT_EQ(F::FMT_X4R4G4B4.GetSlot(3).m_eRepresentation, F::REPR_UNORM);
  EXPECT_FALSE(F::FMT_R16F_BE.IsLittleEndian());
  // A compressed format has no whole number of bytes per pixel, so its stride is 0 and must not be
  // used as a divisor.
  EXPECT_EQ(F::FMT_DXT5.GetPixelStride(), 0u);
  const F kDefault;
  EXPECT_EQ(kDefault, F::FMT_P8);
}

TEST(NiPixelFormatDesc, MatchingIgnoresByteOrderAndTheExtraWordButEqualityDoesNot) {
  EXPECT_TRUE(F::FMT_R16F.Matches(F::FMT_R16F_BE));
  EXPECT_NE(F::FMT_R16F, F::FMT_R16F_BE);
  EXPECT_TRUE(F::FMT_R16F.DiffersOnlyInByteOrder(F::FMT_R16F_BE));
  // Byte order is not the only difference here, since the element widths are 16 and 32 bits.
  EXPECT_FALSE(F::FMT_R16F.DiffersOnlyInByteOrder(F::FMT_R32F_BE));

  F kDevice = F::FMT_A8R8G8B8;
  kDevice.SetRendererFormat(21);
  kDevice.SetRendererExtra(7);
  EXPECT_EQ(kDevice, F::FMT_A8R8G8B8);  // "any" matches every device code
  // Two device codes that are both set must agree. 21 against 22 fails although the channel layout
  // is the same, while the predefined record accepts either side's code.
  F kOtherDevice = kDevice;
  kOtherDevice.SetRendererFormat(22);
  EXPECT_FALSE(kDevice.Matches(kOtherDevice));
  EXPECT_FALSE(F::FMT_A8R8G8B8.Matches(F::FMT_X8R8G8B8));
}

struct LegacyCase {
  uint32_t uiKind;
  uint8_t ucBits;
  uint32_t auiMasks[4];
  const F* pkExpected;  // null: refused
};

TEST(NiPixelFormatDesc, LegacyLayoutsMapOntoPredefinedRecords) {
  // Kinds 0 and 1 are told apart by bit count and masks, while the rows of the other kinds leave
  // the masks at zero. The same 5-5-5 masks are accepted as kind 1 with alpha 0x8000 and refused
  // as kind 0 without it. Kind 2 is accepted at 8 bits but refused at 4.
  const LegacyCase akCases[] = {
      {0, 16, {0xF800, 0x07E0, 0x001F, 0}, &F::FMT_R5G6B5},
      {0, 24, {0xFF, 0xFF00, 0xFF0000, 0}, &F::FMT_B8G8R8},
      {0, 24, {0xFF0000, 0xFF00, 0xFF, 0}, &F::FMT_R8G8B8},
      {1, 16, {0x7C00, 0x03E0, 0x001F, 0x8000}, &F::FMT_A1R5G5B5},
      {1, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}, &F::FMT_A4R4G4B4},
      {1, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, &F::FMT_A8R8G8B8},
      {1, 32, {0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000}, &F::FMT_A8B8G8R8},
      {2, 8, {}, &F::FMT_P8},
      {3, 8, {}, &F::FMT_P8_ALPHA},
      {4, 4, {}, &F::FMT_DXT1},
      {6, 0, {}, &F::FMT_DXT5},
      {9, 32, {}, &F::FMT_X8L8V8U8},
      {0, 16, {0x7C00, 0x03E0, 0x001F, 0}, nullptr},
      {2, 4, {}, nullptr},
      {7, 32, {}, nullptr},
      {10, 32, {}, nullptr},
  };
  for (const LegacyCase& kCase : akCases) {
    scenetest::ReportCapture kCapture;
    // Starts from a format that no row expects, so a call that changed nothing would fail in every
    // row.
    F kFormat = F::FMT_DXT3;
    kFormat.FromLegacyLayout(kCase.uiKind, kCase.ucBits, kCase.auiMasks[0], kCase.auiMasks[1], kCase.auiMasks[2],
                             kCase.auiMasks[3]);
    if (kCase.pkExpected) {
      EXPECT_EQ(kFormat, *kCase.pkExpected) << kCase.uiKind << "/" << int(kCase.ucBits);
      EXPECT_TRUE(kCapture.Get().empty());
    } else {
      EXPECT_EQ(kFormat.GetKind(), F::PF_INVALID) << kCase.uiKind << "/" << int(kCase.ucBits);
      // A refused layout keeps its bit count, so the size of a pixel is still known.
      EXPECT_EQ(kFormat.GetBitsPerPixel(), kCase.ucBits);
      EXPECT_EQ(kCapture.Get(), std::vector<std::string>{"Invalid Pre-Deduduru 2.0 pixel format found!\nPlease re-export this asset.\n"});
    }
  }
}

TEST(NiPixelFormatDesc, ChannelMasksBuildSlotsInMaskOrderWithAlphaLast) {
  F kFormat;
  // Colours fill the slots from the lowest mask up, whatever order the arguments have. Blue at
  // 0xFF comes first here, then green, red and alpha.
  kFormat.FromChannelMasks(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  EXPECT_EQ(kFormat, F::FMT_A8R8G8B8);
  kFormat.FromChannelMasks(16, 0xF800, 0x07E0, 0x001F, 0);
  EXPECT_EQ(kFormat, F::FMT_R5G6B5);
  kFormat.FromChannelMasks(24, 0xFF, 0xFF00, 0xFF0000, 0);
  EXPECT_EQ(kFormat, F::FMT_B8G8R8);
  // Alpha in the low bits still takes the last slot.
  kFormat.FromChannelMasks(32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF);
  // Red has the lowest colour mask, 0xFF00, and takes slot 0, even though alpha lies below it.
  EXPECT_EQ(kFormat.GetSlot(0).m_eChannel, F::CHAN_RED);
  EXPECT_EQ(kFormat.GetSlot(3).m_eChannel, F::CHAN_ALPHA);
  // A single channel without alpha still counts as RGB, and the slots left over become the empty
  // slot.
  kFormat.FromChannelMasks(8, 0xFF, 0, 0, 0);
  EXPECT_EQ(kFormat.GetKind(), F::PF_RGB);
  EXPECT_EQ(kFormat.GetSlot(1), F::EMPTY_SLOT);
}

TEST(NiPixelFormatDesc, CountsSetBits) {
  EXPECT_EQ(F::CountSetBits(0), 0u);
  EXPECT_EQ(F::CountSetBits(0x07E0), 6u);
  // All 32 bits set, so the top bit has to be counted too.
  EXPECT_EQ(F::CountSetBits(0xFFFFFFFF), 32u);
}

}  // namespace
