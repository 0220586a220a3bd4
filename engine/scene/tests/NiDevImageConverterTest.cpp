/*
 * Drives the image converter with images of a few pixels and compares the results with bytes
 * worked out by hand. Pixels go in through MakeImage or SetLevelBytes, and LevelBytes reads the
 * result back. Byte lists follow memory order, so an A8R8G8B8 pixel is written blue, green, red,
 * alpha and a B8G8R8 pixel red, green, blue. A refused conversion shows as a null pointer, or as
 * false from the calls that return a flag. Some steps convert an image in place, so their order
 * matters.
 */
#include "engine/scene/NiDevImageConverter.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::LevelBytes;
using pixeltest::MakeImage;

// Entries 0 and 1 of every palette the cases use.
const NiPalette::Entry g_akPalette[2] = {{10, 20, 30, 40}, {200, 150, 100, 50}};

struct ConversionCase {
  const char* pcName;
  const F& kSource;
  vtest::Bytes kPixels;  // two pixels (one byte for 4-bit sources)
  const F& kDest;
  vtest::Bytes kExpected;  // empty: refused
};

TEST(NiDevImageConverter, ConvertsBetweenFormats) {
  // P4 keeps the first pixel in the high nibble: 0x01 is entry 0 then entry 1, and 0x10 the
  // reverse. In the P8 to 565 row, entry 1 (200, 150, 100) loses its low bits to become 25, 37,
  // 12, which packs to 0xCCAC and is stored low byte first. Widening shifts without copying high
  // bits down, so a 5-bit 31 becomes 248 and not 255, and a 2-bit alpha of 3 becomes 192.
  const ConversionCase akCases[] = {
      {"P4 to ARGB ignores palette alpha", F::FMT_P4, {0x01}, F::FMT_A8R8G8B8, {30, 20, 10, 255, 100, 150, 200, 255}},
      {"P4 with alpha keeps it", F::FMT_P4_ALPHA, {0x10}, F::FMT_A8R8G8B8, {100, 150, 200, 50, 30, 20, 10, 40}},
      {"P4 to RGB bytes", F::FMT_P4, {0x01}, F::FMT_B8G8R8, {10, 20, 30, 200, 150, 100}},
      {"P4 to BGR bytes", F::FMT_P4, {0x01}, F::FMT_R8G8B8, {30, 20, 10, 100, 150, 200}},
      {"P8 to 565", F::FMT_P8, {1, 0}, F::FMT_R5G6B5, {0xAC, 0xCC, 0xA3, 0x08}},
      {"P8 with alpha to RGBA", F::FMT_P8_ALPHA, {1, 0}, F::FMT_A8B8G8R8, {200, 150, 100, 50, 10, 20, 30, 40}},
      {"RGB to ARGB", F::FMT_B8G8R8, {1, 2, 3, 4, 5, 6}, F::FMT_A8R8G8B8, {3, 2, 1, 255, 6, 5, 4, 255}},
      {"RGB to BGR", F::FMT_B8G8R8, {1, 2, 3, 4, 5, 6}, F::FMT_R8G8B8, {3, 2, 1, 6, 5, 4}},
      {"RGB to 565", F::FMT_B8G8R8, {255, 255, 255, 8, 4, 0}, F::FMT_R5G6B5, {0xFF, 0xFF, 0x20, 0x08}},
      {"ARGB to BGRA", F::FMT_A8R8G8B8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_B8G8R8A8, {4, 3, 2, 1, 8, 7, 6, 5}},
      {"RGBA to ARGB", F::FMT_A8B8G8R8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_A8R8G8B8, {3, 2, 1, 4, 7, 6, 5, 8}},
      {"RGBA to RGB drops alpha", F::FMT_A8B8G8R8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_B8G8R8, {1, 2, 3, 5, 6, 7}},
      {"RGBA to 4444", F::FMT_A8B8G8R8, {0xFF, 0x00, 0x80, 0x10, 0, 0, 0, 0xFF}, F::FMT_A4R4G4B4,
       {0x08, 0x1F, 0x00, 0xF0}},
      {"V8U8 to X8L8V8U8 with full luma", F::FMT_V8U8, {1, 2, 3, 4}, F::FMT_X8L8V8U8, {1, 2, 255, 0, 3, 4, 255, 0}},
      {"X8L8V8U8 to V8U8", F::FMT_X8L8V8U8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_V8U8, {1, 2, 5, 6}},
      {"1555 swaps red and blue", F::FMT_A1B5G5R5, {0x1F, 0x80, 0x00, 0x7C}, F::FMT_A1R5G5B5,
       {0x00, 0xFC, 0x1F, 0x00}},
      {"565 widens by shifting", F::FMT_R5G6B5, {0xFF, 0xFF, 0x00, 0x00}, F::FMT_A8B8G8R8,
       {248, 252, 248, 255, 0, 0, 0, 255}},
      {"10-bit channels keep their top bits", F::FMT_A2R10G10B10, {0xFF, 0x03, 0x00, 0xC0, 0, 0, 0, 0},
       F::FMT_A8B8G8R8, {0, 0, 255, 192, 0, 0, 0, 0}},
      {"XRGB to RGB", F::FMT_X8R8G8B8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_B8G8R8, {3, 2, 1, 7, 6, 5}},
      {"ARGB to 565 has no routine", F::FMT_A8R8G8B8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_R5G6B5, {}},
      {"nothing becomes DXT1", F::FMT_A8B8G8R8, {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_DXT1, {}},
      {"half floats do not become floats", F::FMT_R16F, {1, 2, 3, 4}, F::FMT_R32F, {}},
      {"P4 has no 16-bit routine", F::FMT_P4, {0x01}, F::FMT_R5G6B5, {}},
  };
  NiDevImageConverter kConverter;
  for (const ConversionCase& kCase : akCases) {
    NiPointer<NiPixelData> spSource = MakeImage(2, 1, kCase.kSource, kCase.kPixels);
    // The palette is made with alpha for both kinds, so the plain P4 rows show that the pixel
    // format, not the palette, decides whether the entries' 40 and 50 are used.
    if (kCase.kSource.GetKind() == F::PF_PAL || kCase.kSource.GetKind() == F::PF_PALA) {
      spSource->SetPalette(new NiPalette(true, 2, g_akPalette));
    }
    NiPointer<NiPixelData> spResult = kConverter.ConvertPixelData(*spSource, kCase.kDest, nullptr, false);
    if (kCase.kExpected.empty()) {
      EXPECT_EQ(spResult, nullptr) << kCase.pcName;
      continue;
    }
    ASSERT_NE(spResult, nullptr) << kCase.pcName;
    EXPECT_EQ(spResult->GetPixelFormat(), kCase.kDest) << kCase.pcName;
    EXPECT_EQ(LevelBytes(*spResult), kCase.kExpected) << kCase.pcName;
  }
}

struct PairCase {
  const F& kSource;
  const F& kDest;
  bool bExpected;
};

TEST(NiDevImageConverter, TellsWhichPairsItConverts) {
  // Just the descriptors are passed, so neither pixels nor a palette can influence the answer. The
  // table is pinned on its own and need not match what ConvertPixelData manages: R5G6B5 to
  // A8B8G8R8 is false here, yet the conversion table above widens it. Byte order may differ if the
  // rest of the format is equal, so R16F_BE to R16F is accepted and R16F_BE to R32F is not.
  const PairCase akCases[] = {
      {F::FMT_R5G6B5, F::FMT_R5G6B5, true},
      {F::FMT_B8G8R8, F::FMT_DXT1, false},
      {F::FMT_R16F_BE, F::FMT_R16F, true},
      {F::FMT_R16F_BE, F::FMT_R32F, false},
      {F::FMT_P8, F::FMT_R8G8B8, true},
      {F::FMT_P8, F::FMT_A8R8G8B8, true},
      {F::FMT_A8R8G8B8, F::FMT_R8G8B8, false},  // 24 bits with blue in the low byte
      {F::FMT_P4, F::FMT_R5G6B5, false},
      {F::FMT_P8, F::FMT_R5G6B5, true},
      {F::FMT_P4_ALPHA, F::FMT_P4, true},
      {F::FMT_DXT3, F::FMT_V8U8, true},
      {F::FMT_V8U8, F::FMT_A8B8G8R8, false},
      {F::FMT_X8L8V8U8, F::FMT_Q8W8V8U8, true},
      {F::FMT_A1R5G5B5, F::FMT_A1B5G5R5, true},
      {F::FMT_A1R5G5B5, F::FMT_A4R4G4B4, false},
      {F::FMT_B8G8R8A8, F::FMT_A8R8G8B8, true},
      {F::FMT_R5G6B5, F::FMT_A8B8G8R8, false},
  };
  NiDevImageConverter kConverter;
  for (const PairCase& kCase : akCases) {
    EXPECT_EQ(kConverter.CanConvertPixelData(kCase.kSource, kCase.kDest), kCase.bExpected)
        << int(kCase.kSource.GetKind()) << "/" << int(kCase.kSource.GetBitsPerPixel()) << " to "
        << int(kCase.kDest.GetKind()) << "/" << int(kCase.kDest.GetBitsPerPixel());
  }
}

TEST(NiDevImageConverter, PaletteFormatsSwitchAlphaThroughThePalette) {
  NiDevImageConverter kConverter;
  NiPointer<NiPixelData> spOpaque = MakeImage(2, 1, F::FMT_P8, {1, 0});
  spOpaque->SetPalette(new NiPalette(false, 2, g_akPalette));
  // The index bytes stay as they are and the change happens in the palette. The result needs a
  // palette object of its own, or the source's would change with it. Entry 0 was given alpha 40
  // and is expected as 255, while entry 1 keeps its 50.
  NiPointer<NiPixelData> spAlpha = kConverter.ConvertPixelData(*spOpaque, F::FMT_P8_ALPHA, nullptr, false);
  ASSERT_NE(spAlpha, nullptr);
  EXPECT_EQ(LevelBytes(*spAlpha), (vtest::Bytes{1, 0}));
  ASSERT_NE(spAlpha->GetPalette(), spOpaque->GetPalette());
  EXPECT_EQ(spAlpha->GetPalette()->GetEntries()[0].m_ucAlpha, 255);
  EXPECT_EQ(spAlpha->GetPalette()->GetEntries()[1].m_ucAlpha, 50);

  NiPointer<NiPixelData> spBack = kConverter.ConvertPixelData(*spAlpha, F::FMT_P8, nullptr, false);
  ASSERT_NE(spBack, nullptr);
  // The way back yields 256 entries although two were supplied at the start, so any index byte
  // finds an entry. Red 0 in entry 255 shows that the added ones are cleared.
  ASSERT_EQ(spBack->GetPalette()->GetNumEntries(), 256u);
  EXPECT_FALSE(spBack->GetPalette()->GetAlpha());
  EXPECT_EQ(spBack->GetPalette()->GetEntries()[1].m_ucRed, 200);
  EXPECT_EQ(spBack->GetPalette()->GetEntries()[255].m_ucRed, 0);

  NiPointer<NiPixelData> spNoPalette = MakeImage(2, 1, F::FMT_P8, {1, 0});
  EXPECT_EQ(kConverter.ConvertPixelData(*spNoPalette, F::FMT_A8B8G8R8, nullptr, false), nullptr);
}

TEST(NiDevImageConverter, OddFourBitImagesReadNoBytePastTheirLevel) {
  // 3x3 at 4 bits is 4 bytes: the ninth pixel has no byte of its own.
  NiPointer<NiPixelData> spSource = new NiPixelData(3, 3, F::FMT_P4);
  ASSERT_EQ(spSource->GetSizeInBytes(), 4u);
  pixeltest::SetLevelBytes(*spSource, {0x01, 0x01, 0x01, 0x01});
  spSource->SetPalette(new NiPalette(false, 2, g_akPalette));
  NiDevImageConverter kConverter;
  NiPointer<NiPixelData> spResult = kConverter.ConvertPixelData(*spSource, F::FMT_B8G8R8, nullptr, false);
  ASSERT_NE(spResult, nullptr);
  // Rows are packed without padding, so pixel 7 is column 1 of the last row and sits in the low
  // nibble of the fourth byte. That nibble is 1, and entry 1 has red 200. The ninth pixel is left
  // unchecked.
  EXPECT_EQ(LevelBytes(*spResult)[7 * 3], 200);
}

TEST(NiDevImageConverter, SwapsByteOrderOnlyBetweenOtherwiseEqualFormats) {
  NiDevImageConverter kConverter;
  NiPointer<NiPixelData> spBig = MakeImage(2, 1, F::FMT_R16F_BE, {1, 2, 3, 4});
  NiPointer<NiPixelData> spLittle = kConverter.ConvertPixelData(*spBig, F::FMT_R16F, nullptr, false);
  ASSERT_NE(spLittle, nullptr);
  EXPECT_EQ(LevelBytes(*spLittle), (vtest::Bytes{2, 1, 4, 3}));
  EXPECT_EQ(LevelBytes(*spBig), (vtest::Bytes{1, 2, 3, 4}));

  scenetest::ReportCapture kCapture;
  // This has to run while spBig is still big-endian, so it comes before the swap in place. The
  // captured list is compared as a whole, which means exactly one message.
  EXPECT_EQ(kConverter.ConvertPixelData(*spBig, F::FMT_R32F, nullptr, false), nullptr);
  EXPECT_EQ(kCapture.Get(), std::vector<std::string>{"NiDevImageConverter::Error>> Cannot convert between little and big endian "
                                                "pixel formats if they are not otherwise identical\n"});

  // Reusing the source swaps it in place.
  EXPECT_EQ(kConverter.ConvertPixelData(*spBig, F::FMT_R16F, spBig, false), spBig);
  EXPECT_EQ(LevelBytes(*spBig), (vtest::Bytes{2, 1, 4, 3}));
  EXPECT_EQ(spBig->GetPixelFormat(), F::FMT_R16F);
}

TEST(NiDevImageConverter, ReusesTheGivenImage) {
  NiDevImageConverter kConverter;
  NiPointer<NiPixelData> spSource = MakeImage(2, 1, F::FMT_A8B8G8R8, {1, 2, 3, 4, 5, 6, 7, 8});
  // With equal formats and the source as its own target, the same object comes back. A separate
  // target of the right size and format is filled and returned instead of a new image.
  EXPECT_EQ(kConverter.ConvertPixelData(*spSource, F::FMT_A8B8G8R8, spSource, false), spSource);
  NiPointer<NiPixelData> spTarget = new NiPixelData(2, 1, F::FMT_A8R8G8B8);
  EXPECT_EQ(kConverter.ConvertPixelData(*spSource, F::FMT_A8R8G8B8, spTarget, false), spTarget);
  EXPECT_EQ(LevelBytes(*spTarget), (vtest::Bytes{3, 2, 1, 4, 7, 6, 5, 8}));
}

TEST(NiDevImageConverter, DecodesCompressedImagesOnTheWay) {
  // The first 8 bytes hold alpha: end values 255 and 0, with indices of 0 that select 255. The
  // next 8 hold colour 0xF800, low byte first, again with indices of 0. Red 31 shifts to 248, so
  // the pixel reads 0, 0, 248, 255 in A8R8G8B8 order.
  vtest::Bytes kBlock = {0xFF, 0x00, 0, 0, 0, 0, 0, 0};  // DXT5 alpha 255 everywhere
  for (uint8_t uc : {0x00, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) kBlock.push_back(uc);  // red
  NiPointer<NiPixelData> spSource = MakeImage(4, 4, F::FMT_DXT5, kBlock);
  NiDevImageConverter kConverter;
  NiPointer<NiPixelData> spResult = kConverter.ConvertPixelData(*spSource, F::FMT_A8R8G8B8, nullptr, false);
  ASSERT_NE(spResult, nullptr);
  vtest::Bytes kPixels = LevelBytes(*spResult);
  EXPECT_EQ(vtest::Bytes(kPixels.begin(), kPixels.begin() + 4), (vtest::Bytes{0, 0, 248, 255}));
  EXPECT_EQ(kConverter.ConvertPixelData(*spResult, F::FMT_DXT1, nullptr, false), nullptr);
}

TEST(NiDevImageConverter, BuildsMipmapChainsByAveraging) {
  NiDevImageConverter kConverter;
  // Four pixels in a row halve to two and then one, giving three levels. With a height of 1, two
  // neighbours are averaged and halves are dropped: (100 + 201) / 2 is 150, and red at level 2 is
  // (5 + 150) / 2 = 77.
  NiPointer<NiPixelData> spRow = MakeImage(4, 1, F::FMT_B8G8R8, {0, 0, 0, 10, 20, 30, 100, 100, 100, 201, 201, 201});
  NiPointer<NiPixelData> spChain = kConverter.ConvertPixelData(*spRow, F::FMT_B8G8R8, nullptr, true);
  ASSERT_NE(spChain, nullptr);
  ASSERT_EQ(spChain->GetNumMipmapLevels(), 3u);
  EXPECT_EQ(LevelBytes(*spChain, 1), (vtest::Bytes{5, 10, 15, 150, 150, 150}));
  EXPECT_EQ(LevelBytes(*spChain, 2), (vtest::Bytes{77, 80, 82}));

  NiPointer<NiPixelData> spSquare = MakeImage(2, 2, F::FMT_A8B8G8R8, {0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 13, 13, 13, 13});
  spChain = kConverter.GenerateMipmaps(*spSquare, nullptr);
  ASSERT_NE(spChain, nullptr);
  EXPECT_EQ(LevelBytes(*spChain, 1), (vtest::Bytes{6, 6, 6, 6}));

  NiPointer<NiPixelData> spOdd = MakeImage(3, 4, F::FMT_B8G8R8, vtest::Bytes(36, 1));
  // Width 3 is no power of two. The call still succeeds but gives the base level alone, so a
  // non-null result is no proof of a full chain.
  NiPointer<NiPixelData> spFlat = kConverter.ConvertPixelData(*spOdd, F::FMT_B8G8R8, nullptr, true);
  ASSERT_NE(spFlat, nullptr);
  EXPECT_EQ(spFlat->GetNumMipmapLevels(), 1u);

  // A palette image gets its chain in RGB first.
  NiPointer<NiPixelData> spIndexed = MakeImage(2, 2, F::FMT_P8, {0, 1, 1, 0});
  spIndexed->SetPalette(new NiPalette(false, 2, g_akPalette));
  spChain = kConverter.ConvertPixelData(*spIndexed, F::FMT_A8R8G8B8, nullptr, true);
  ASSERT_NE(spChain, nullptr);
  ASSERT_EQ(spChain->GetNumMipmapLevels(), 2u);
  // Averaging indices would be meaningless, hence the colours: red is (10 + 200 + 200 + 10) / 4 =
  // 105, green 85 and blue 65, listed blue first.
  EXPECT_EQ(LevelBytes(*spChain, 1), (vtest::Bytes{65, 85, 105, 255}));
  EXPECT_EQ(kConverter.GenerateMipmaps(*MakeImage(2, 2, F::FMT_R5G6B5, vtest::Bytes(8, 0)), nullptr), nullptr);
}

TEST(NiDevImageConverter, MakesBumpMapsFromHeights) {
  NiDevImageConverter kConverter;
  // Heights (red bytes) 10 30 / 15 5.
  NiPointer<NiPixelData> spHeights = MakeImage(2, 2, F::FMT_B8G8R8, {10, 0, 0, 30, 0, 0, 15, 0, 0, 5, 0, 0});
  NiPointer<NiPixelData> spBump = kConverter.ConvertPixelData(*spHeights, F::FMT_V8U8, nullptr, false);
  ASSERT_NE(spBump, nullptr);
  // A pixel stores the height step to the right and the step down as signed bytes. Pixel 0 gets 30
  // - 10 = 20 and 15 - 10 = 5. The last column and row have no further neighbour and repeat the
  // step that leads to them: the top right pixel gets 20 again, and 5 - 30 = -25, stored as 231.
  // The bottom row gets 5 - 15 = -10, stored as 246.
  EXPECT_EQ(LevelBytes(*spBump), (vtest::Bytes{20, 5, 20, 231, 246, 5, 246, 231}));

  NiPointer<NiPixelData> spOne = MakeImage(1, 1, F::FMT_B8G8R8, {99, 0, 0});
  NiPointer<NiPixelData> spFlat = kConverter.MakeBumpMap(*spOne, F::FMT_V8U8);
  ASSERT_NE(spFlat, nullptr);
  EXPECT_EQ(LevelBytes(*spFlat), (vtest::Bytes{0, 0}));

  NiPointer<NiPixelData> spWithAlpha = MakeImage(1, 1, F::FMT_A8B8G8R8, {99, 0, 0, 7});
  NiPointer<NiPixelData> spLuma = kConverter.MakeBumpMap(*spWithAlpha, F::FMT_V8U8);
  ASSERT_NE(spLuma, nullptr);
  EXPECT_EQ(spLuma->GetPixelFormat(), F::FMT_X8L8V8U8);
  // Alpha in the source turns the V8U8 asked for into X8L8V8U8: the third byte takes the alpha 7
  // as luma and the fourth the height 99.
  EXPECT_EQ(LevelBytes(*spLuma), (vtest::Bytes{0, 0, 7, 99}));

  scenetest::ReportCapture kCapture;
  spLuma = kConverter.MakeBumpMap(*spOne, F::FMT_X8L8V8U8);
  ASSERT_NE(spLuma, nullptr);
  // Without alpha in the source, luma is filled with 255 and the warning says so. The height still
  // goes into the fourth byte.
  EXPECT_EQ(LevelBytes(*spLuma), (vtest::Bytes{0, 0, 255, 99}));
  EXPECT_EQ(kCapture.Get(), std::vector<std::string>{"Warning: Creating a BUMPLUMA32 image from\nRGB24.  All luma values will be 1.\n"});
  EXPECT_EQ(kConverter.MakeBumpMap(*MakeImage(1, 1, F::FMT_R5G6B5, {0, 0}), F::FMT_V8U8), nullptr);
}

TEST(NiDevImageConverter, ConvertsSingleLevelsOnlyBetweenMatchingImages) {
  NiDevImageConverter kConverter;
  NiPixelData kSource(4, 4, F::FMT_B8G8R8, 0);
  NiPixelData kSmaller(2, 2, F::FMT_A8B8G8R8, 0);
  // Level -1 covers whole images, which must then agree in size, level count and face count. The
  // pixels are never filled in, because just the returned flag is tested.
  EXPECT_FALSE(kConverter.ConvertInto(kSmaller, kSource, -1));
  NiPixelData kOneLevel(4, 4, F::FMT_A8B8G8R8);
  EXPECT_TRUE(kConverter.ConvertInto(kOneLevel, kSource, 0));
  // The target has a single level, so there is nowhere to put level 1.
  EXPECT_FALSE(kConverter.ConvertInto(kOneLevel, kSource, 1));
  NiPixelData kDeeper(4, 4, F::FMT_A8B8G8R8, 3);
  NiPixelData kShallow(4, 4, F::FMT_B8G8R8, 2);
  EXPECT_FALSE(kConverter.ConvertInto(kDeeper, kShallow, -1));
  NiPixelData kCube(4, 4, F::FMT_A8B8G8R8, 1, 6);
  EXPECT_FALSE(kConverter.ConvertInto(kCube, kOneLevel, -1));
}

// The suggestion matters as much as the numbers do: DX9 with layout 6 and alpha 3 gives five
// different formats for five suggestions.
struct ChoiceCase {
  uint32_t uiTarget;
  uint32_t uiLayout;
  uint32_t uiAlpha;
  const F& kSuggested;
  const F& kExpected;
};

TEST(NiDevImageConverter, ChoosesFormatsForEachPlatform) {
  const uint32_t DX9 = NiDevImageConverter::TARGET_DX9;
  const uint32_t XENON = NiDevImageConverter::TARGET_XENON;
  const uint32_t PS3 = NiDevImageConverter::TARGET_PS3;
  // The same inputs can lead to different formats per target. Layout 0 with alpha 2 and B8G8R8
  // gives DXT5 on DX9 but DXT1 on XENON, where a suggestion with an alpha channel gets DXT5 even
  // with alpha 0. The floating-point rows for PS3 expect the _BE formats.
  const ChoiceCase akCases[] = {
      {DX9, 0, 2, F::FMT_B8G8R8, F::FMT_DXT5},
      {DX9, 5, 1, F::FMT_B8G8R8, F::FMT_DXT1},
      {DX9, 1, 1, F::FMT_B8G8R8, F::FMT_A1R5G5B5},
      {DX9, 1, 3, F::FMT_B8G8R8, F::FMT_R5G6B5},
      {DX9, 2, 0, F::FMT_B8G8R8, F::FMT_X8R8G8B8},
      {DX9, 2, 3, F::FMT_B8G8R8, F::FMT_A8R8G8B8},
      {DX9, 3, 0, F::FMT_DXT3, F::FMT_DXT3},
      {DX9, 4, 0, F::FMT_B8G8R8, F::FMT_X8L8V8U8},
      {DX9, 6, 0, F::FMT_DXT5, F::FMT_DXT5},
      {DX9, 6, 2, F::FMT_P8, F::FMT_DXT5},
      {DX9, 6, 1, F::FMT_R5G6B5, F::FMT_A1R5G5B5},
      {DX9, 6, 3, F::FMT_A4R4G4B4, F::FMT_A4R4G4B4},
      {DX9, 6, 3, F::FMT_R5G6B5, F::FMT_R5G6B5},
      {DX9, 6, 3, F::FMT_X8R8G8B8, F::FMT_X8R8G8B8},
      {DX9, 6, 3, F::FMT_A8B8G8R8, F::FMT_A8R8G8B8},
      {DX9, 6, 3, F::FMT_Q8W8V8U8, F::FMT_Q8W8V8U8},
      {DX9, 6, 0, F::FMT_B8G8R8, F::FMT_B8G8R8},
      {DX9, 7, 1, F::FMT_B8G8R8, F::FMT_A8},
      {DX9, 7, 0, F::FMT_B8G8R8, F::FMT_L8},
      {DX9, 10, 0, F::FMT_B8G8R8, F::FMT_G16R16F},
      {DX9, 12, 0, F::FMT_B8G8R8, F::FMT_A16B16G16R16F},
      {DX9, 14, 0, F::FMT_B8G8R8, F::FMT_A32B32G32R32F},
      {DX9, 15, 0, F::FMT_V8U8, F::FMT_V8U8},
      {XENON, 0, 0, F::FMT_A8B8G8R8, F::FMT_DXT5},
      {XENON, 0, 2, F::FMT_B8G8R8, F::FMT_DXT1},
      {XENON, 1, 0, F::FMT_P8_ALPHA, F::FMT_A4R4G4B4},
      {XENON, 2, 0, F::FMT_B8G8R8, F::FMT_A8R8G8B8},
      {XENON, 6, 0, F::FMT_A16B16G16R16F, F::FMT_A16B16G16R16F},
      {XENON, 6, 0, F::FMT_B8G8R8, F::FMT_A8R8G8B8},
      {XENON, 9, 0, F::FMT_B8G8R8, F::FMT_A8R8G8B8},
      {XENON, 13, 0, F::FMT_B8G8R8, F::FMT_A16B16G16R16F},
      {PS3, 2, 0, F::FMT_B8G8R8, F::FMT_B8G8R8A8},
      {PS3, 6, 1, F::FMT_R5G6B5, F::FMT_A4R4G4B4},
      {PS3, 6, 0, F::FMT_A32B32G32R32F, F::FMT_A32B32G32R32F_BE},
      {PS3, 12, 0, F::FMT_B8G8R8, F::FMT_A16B16G16R16F_BE},
      {PS3, 20, 0, F::FMT_B8G8R8, F::FMT_B8G8R8A8},
      {NiDevImageConverter::TARGET_AS_SUGGESTED, 4, 0, F::FMT_R5G6B5, F::FMT_A8B8G8R8},
      {NiDevImageConverter::TARGET_AS_SUGGESTED, 3, 0, F::FMT_R5G6B5, F::FMT_R5G6B5},
  };
  NiDevImageConverter kConverter;
  for (const ChoiceCase& kCase : akCases) {
    // ChooseFormat writes through its last parameter, so a fresh descriptor per row keeps one
    // row's result out of the next.
    NiPixelFormatDesc kChosen;
    ASSERT_TRUE(kConverter.ChooseFormat(kCase.uiTarget, kCase.uiLayout, kCase.uiAlpha, kCase.kSuggested, kChosen));
    EXPECT_EQ(kChosen, kCase.kExpected) << kCase.uiTarget << "/" << kCase.uiLayout << "/" << kCase.uiAlpha;
  }
  NiPixelFormatDesc kChosen;
  EXPECT_FALSE(kConverter.ChooseFormat(3, 0, 0, F::FMT_B8G8R8, kChosen));
}

TEST(NiDevImageConverter, ConvertsForPreferences) {
  NiDevImageConverter kConverter;
  NiPointer<NiPixelData> spSource = MakeImage(2, 1, F::FMT_B8G8R8, {1, 2, 3, 4, 5, 6});
  NiPointer<NiPixelData> spResult =
      kConverter.ConvertForPreferences(NiDevImageConverter::TARGET_DX9, 2, 0, *spSource, F::FMT_B8G8R8);
  ASSERT_NE(spResult, nullptr);
  EXPECT_EQ(spResult->GetPixelFormat(), F::FMT_X8R8G8B8);
  // The fourth byte of X8R8G8B8 carries no alpha and is written as 0, unlike the 255 an A8R8G8B8
  // result gets from such a source.
  EXPECT_EQ(LevelBytes(*spResult), (vtest::Bytes{3, 2, 1, 0, 6, 5, 4, 0}));
  // Layout 15 takes the suggestion, which is the source's own format, so the source itself comes
  // back and not a copy. Writing to such a result changes the source too.
  EXPECT_EQ(kConverter.ConvertForPreferences(NiDevImageConverter::TARGET_DX9, 15, 0, *spSource, F::FMT_B8G8R8),
            spSource);
  // The layout 0 rows above choose DXT formats, which the converter does not produce, so null is
  // expected.
  EXPECT_EQ(kConverter.ConvertForPreferences(NiDevImageConverter::TARGET_DX9, 0, 0, *spSource, F::FMT_B8G8R8),
            nullptr);
  EXPECT_EQ(kConverter.ConvertForPreferences(9, 0, 0, *spSource, F::FMT_B8G8R8), nullptr);
}

}  // namespace
