/*
 * Feeds hand-built DXT1, DXT3 and DXT5 blocks to the decoder and checks single pixels of the
 * A8B8G8R8 result. ColourBlock and AlphaBlock build the two 8-byte halves; a DXT1 tile is the
 * colour half alone, while DXT3 and DXT5 put an alpha half in front. DecodeTile wraps one block as
 * a 4x4 image, and PixelAt reads the result. The DXT1 tests run both row-writing paths and expect
 * the same numbers from them.
 */
#include "engine/scene/NiDxtBlockDecoder.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"

namespace {

using F = NiPixelFormatDesc;

struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Lets a failed comparison print the channels; without the casts, uint8_t values would come out as
// characters.
std::ostream& operator<<(std::ostream& kOut, const Rgba& k) {
  return kOut << "(" << int(k.r) << "," << int(k.g) << "," << int(k.b) << "," << int(k.a) << ")";
}

Rgba PixelAt(const NiPixelData& kData, uint32_t uiColumn, uint32_t uiRow, uint32_t uiLevel = 0, uint32_t uiFace = 0) {
  // Four bytes are read at the address, so this fits 32-bit images. The cast allows the GetPixels
  // call, and nothing is written through the pointer.
  const uint8_t* puc = const_cast<NiPixelData&>(kData).GetPixels(uiColumn, uiRow, uiLevel, uiFace);
  return {puc[0], puc[1], puc[2], puc[3]};
}

// Decoded by masks alone, or with the row shuffles where the machine has them.
NiPointer<NiPixelData> DecodeTile(const F& kFormat, const vtest::Bytes& kBlock, bool bShuffleRows = false) {
  NiPointer<NiPixelData> spSource = pixeltest::MakeImage(4, 4, kFormat, kBlock);
  // On a machine without SSSE3 the shuffle request falls back to masks, so the test still passes
  // but covers the mask path twice.
  NiDxtBlockDecoder kDecoder(bShuffleRows && __builtin_cpu_supports("ssse3"));
  NiPointer<NiPixelData> spResult = kDecoder.Decompress(*spSource);
  // ASSERT_NE cannot be used in a function that returns a value, so callers must assert on the
  // result before they read pixels.
  EXPECT_NE(spResult, nullptr);
  if (spResult) {
    EXPECT_EQ(spResult->GetPixelFormat(), F::FMT_A8B8G8R8);
  }
  return spResult;
}

// Colour 0, colour 1 (5-6-5), then four rows each mapping pixels 0..3 to
// indices 0..3.
vtest::Bytes ColourBlock(uint16_t usFirst, uint16_t usSecond) {
  vtest::Bytes kOut;
  vtest::PutU16(kOut, usFirst);
  vtest::PutU16(kOut, usSecond);
  // 0xE4 is 11 10 01 00 in binary, and pixel 0 takes the lowest two bits, which gives indices 0,
  // 1, 2, 3 across a row.
  for (int i = 0; i < 4; ++i) kOut.push_back(0xE4);
  return kOut;
}

// In DXT1 the numeric order of the two colours selects the mode. RED is the larger, so RED first
// means four colours, and BLUE first means three plus a transparent index.
const uint16_t RED = 0xF800;
const uint16_t BLUE = 0x001F;

TEST(NiDxtBlockDecoder, DecodesADxt1TileInFourColourMode) {
  for (bool bShuffleRows : {false, true}) {
    SCOPED_TRACE(bShuffleRows ? "row shuffles" : "masks");
    NiPointer<NiPixelData> spTile = DecodeTile(F::FMT_DXT1, ColourBlock(RED, BLUE), bShuffleRows);
    ASSERT_NE(spTile, nullptr);
    // Index 2 is two thirds of the first colour and one third of the second, index 3 the reverse:
    // 2 * 248 / 3 is 165 and 248 / 3 is 82, both rounded down.
    const Rgba akRow[4] = {{248, 0, 0, 255}, {0, 0, 248, 255}, {165, 0, 82, 255}, {82, 0, 165, 255}};
    for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) {
      for (uint32_t uiColumn = 0; uiColumn < 4; ++uiColumn) {
        EXPECT_EQ(PixelAt(*spTile, uiColumn, uiRow), akRow[uiColumn]);
      }
    }
    // Every channel mixed, thirds rounding down: first (248, 252, 248), second
    // (8, 12, 16) from 0x0862.
    NiPointer<NiPixelData> spMixed = DecodeTile(F::FMT_DXT1, ColourBlock(0xFFFF, 0x0862), bShuffleRows);
    ASSERT_NE(spMixed, nullptr);
    EXPECT_EQ(PixelAt(*spMixed, 0, 2), (Rgba{248, 252, 248, 255}));
    EXPECT_EQ(PixelAt(*spMixed, 1, 2), (Rgba{8, 12, 16, 255}));
    EXPECT_EQ(PixelAt(*spMixed, 2, 2), (Rgba{168, 172, 170, 255}));
    EXPECT_EQ(PixelAt(*spMixed, 3, 2), (Rgba{88, 92, 93, 255}));
  }
}

TEST(NiDxtBlockDecoder, DecodesADxt1TileInThreeColourModeWithTransparency) {
  for (bool bShuffleRows : {false, true}) {
    SCOPED_TRACE(bShuffleRows ? "row shuffles" : "masks");
    NiPointer<NiPixelData> spTile = DecodeTile(F::FMT_DXT1, ColourBlock(BLUE, RED), bShuffleRows);
    ASSERT_NE(spTile, nullptr);
    EXPECT_EQ(PixelAt(*spTile, 2, 0), (Rgba{124, 0, 124, 255}));
    // The transparent index keeps the averaged colour and clears alpha alone, so it does not come
    // out as black.
    EXPECT_EQ(PixelAt(*spTile, 3, 3), (Rgba{124, 0, 124, 0}));
    // Equal colours choose three-colour mode too; white expands to 248, 252, 248.
    NiPointer<NiPixelData> spWhite = DecodeTile(F::FMT_DXT1, ColourBlock(0xFFFF, 0xFFFF), bShuffleRows);
    ASSERT_NE(spWhite, nullptr);
    EXPECT_EQ(PixelAt(*spWhite, 0, 0), (Rgba{248, 252, 248, 255}));
    EXPECT_EQ(PixelAt(*spWhite, 3, 1), (Rgba{248, 252, 248, 0}));
    // Each channel the average: (8 + 248) / 2, (12 + 252) / 2, (16 + 248) / 2.
    NiPointer<NiPixelData> spOdd = DecodeTile(F::FMT_DXT1, ColourBlock(0x0862, 0xFFFF), bShuffleRows);
    ASSERT_NE(spOdd, nullptr);
    EXPECT_EQ(PixelAt(*spOdd, 2, 1), (Rgba{128, 132, 132, 255}));
    EXPECT_EQ(PixelAt(*spOdd, 3, 1), (Rgba{128, 132, 132, 0}));
  }
}

TEST(NiDxtBlockDecoder, DecodesADxt3TileWithExplicitAlpha) {
  // Pixel p's alpha nibble is p (low nibble first), widened by 17.
  vtest::Bytes kBlock = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
  vtest::Bytes kColours = ColourBlock(BLUE, RED);  // four-colour mode regardless of the order
  kBlock.insert(kBlock.end(), kColours.begin(), kColours.end());
  NiPointer<NiPixelData> spTile = DecodeTile(F::FMT_DXT3, kBlock);
  ASSERT_NE(spTile, nullptr);
  EXPECT_EQ(PixelAt(*spTile, 0, 0), (Rgba{0, 0, 248, 0}));
  EXPECT_EQ(PixelAt(*spTile, 1, 0), (Rgba{248, 0, 0, 17}));
  // Pixel 6 has colour index 2: two thirds BLUE and one third RED. DXT1 would have averaged the
  // two to 124 for this colour order.
  EXPECT_EQ(PixelAt(*spTile, 2, 1), (Rgba{82, 0, 165, 6 * 17}));
  EXPECT_EQ(PixelAt(*spTile, 3, 3), (Rgba{165, 0, 82, 255}));
}

// Alphas 0 and 1, then sixteen 3-bit indices: pixel p gets index p % 8.
vtest::Bytes AlphaBlock(uint8_t ucFirst, uint8_t ucSecond) {
  vtest::Bytes kOut = {ucFirst, ucSecond};
  for (int iGroup = 0; iGroup < 2; ++iGroup) {
    uint32_t uiBits = 0;
    // Eight 3-bit indices fill 24 bits, lowest first, making 0xFAC688, which is stored as 88 C6
    // FA. Two such groups and the two end values add up to 8 bytes.
    for (uint32_t i = 0; i < 8; ++i) uiBits |= i << (3 * i);
    kOut.push_back(static_cast<uint8_t>(uiBits));
    kOut.push_back(static_cast<uint8_t>(uiBits >> 8));
    kOut.push_back(static_cast<uint8_t>(uiBits >> 16));
  }
  return kOut;
}

TEST(NiDxtBlockDecoder, DecodesDxt5TilesInBothAlphaModes) {
  struct Case {
    uint8_t ucFirst, ucSecond;
    uint8_t aucExpected[8];
  };
  // With the first alpha larger, indices 2 to 7 step down in sevenths: 6 * 255 / 7 is 218.
  // Otherwise indices 2 to 5 step in fifths, 255 / 5 being 51, and 6 and 7 are fixed at 0 and 255.
  // Equal values take the second form, as the 40, 40 row shows.
  const Case akCases[] = {
      {255, 0, {255, 0, 218, 182, 145, 109, 72, 36}},
      {0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
      {40, 40, {40, 40, 40, 40, 40, 40, 0, 255}},
  };
  for (const Case& kCase : akCases) {
    vtest::Bytes kBlock = AlphaBlock(kCase.ucFirst, kCase.ucSecond);
    vtest::Bytes kColours = ColourBlock(RED, RED);
    kBlock.insert(kBlock.end(), kColours.begin(), kColours.end());
    NiPointer<NiPixelData> spTile = DecodeTile(F::FMT_DXT5, kBlock);
    ASSERT_NE(spTile, nullptr);
    for (uint32_t uiPixel = 0; uiPixel < 16; ++uiPixel) {
      Rgba kPixel = PixelAt(*spTile, uiPixel % 4, uiPixel / 4);
      EXPECT_EQ(kPixel.a, kCase.aucExpected[uiPixel % 8]) << int(kCase.ucFirst) << " pixel " << uiPixel;
      EXPECT_EQ(kPixel.r, 248);
    }
  }
}

TEST(NiDxtBlockDecoder, PartialBlocksWriteOnlyTheLevelsPixels) {
  // A 6x6 level is four blocks: red, blue, red, blue in block order.
  NiPointer<NiPixelData> spSource = new NiPixelData(6, 6, F::FMT_DXT1);
  vtest::Bytes kBlocks;
  for (uint16_t usColour : {RED, BLUE, RED, BLUE}) {
    vtest::PutU16(kBlocks, usColour);
    vtest::PutU16(kBlocks, 0);
    for (int i = 0; i < 4; ++i) kBlocks.push_back(0);
  }
  pixeltest::SetLevelBytes(*spSource, kBlocks);
  NiDxtBlockDecoder kDecoder;
  NiPointer<NiPixelData> spResult = kDecoder.Decompress(*spSource);
  ASSERT_NE(spResult, nullptr);
  // The right and lower blocks stick out past the 6x6 level by two columns or rows. The result has
  // no room for those pixels, so they must be dropped and not written.
  EXPECT_EQ(spResult->GetSizeInBytes(), 36u * 4);
  EXPECT_EQ(PixelAt(*spResult, 3, 3).r, 248);
  EXPECT_EQ(PixelAt(*spResult, 5, 3).b, 248);
  EXPECT_EQ(PixelAt(*spResult, 0, 5).r, 248);
  EXPECT_EQ(PixelAt(*spResult, 5, 5).b, 248);
}

TEST(NiDxtBlockDecoder, DecodesEveryLevelOfEveryFace) {
  NiPointer<NiPixelData> spSource = new NiPixelData(8, 4, F::FMT_DXT5, 0, 6);
  for (uint32_t uiFace = 0; uiFace < 6; ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < spSource->GetNumMipmapLevels(); ++uiLevel) {
      vtest::Bytes kBlocks;
      for (uint32_t i = 0; i < spSource->GetSizeInBytes(uiLevel) / 16; ++i) {
        // The first alpha encodes face and level, for example 32 for face 3, level 2, so a level
        // decoded into the wrong place is noticed. Pixel 0 has index 0 and shows this value in
        // either alpha mode.
        vtest::Bytes kBlock = AlphaBlock(static_cast<uint8_t>(uiFace * 10 + uiLevel), 0);
        vtest::Bytes kColours = ColourBlock(BLUE, BLUE);
        kBlocks.insert(kBlocks.end(), kBlock.begin(), kBlock.end());
        kBlocks.insert(kBlocks.end(), kColours.begin(), kColours.end());
      }
      pixeltest::SetLevelBytes(*spSource, kBlocks, uiLevel, uiFace);
    }
  }
  NiDxtBlockDecoder kDecoder;
  NiPointer<NiPixelData> spResult = kDecoder.Decompress(*spSource);
  ASSERT_NE(spResult, nullptr);
  ASSERT_EQ(spResult->GetNumFaces(), 6u);
  ASSERT_EQ(spResult->GetNumMipmapLevels(), 4u);
  EXPECT_EQ(spResult->GetWidth(3), 1u);
  for (uint32_t uiFace = 0; uiFace < 6; ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < 4; ++uiLevel) {
      EXPECT_EQ(PixelAt(*spResult, 0, 0, uiLevel, uiFace), (Rgba{0, 0, 248, static_cast<uint8_t>(uiFace * 10 + uiLevel)}));
    }
  }
}

TEST(NiDxtBlockDecoder, RefusesUncompressedSources) {
  NiPixelData kPlain(4, 4, F::FMT_A8B8G8R8);
  NiDxtBlockDecoder kDecoder;
  EXPECT_EQ(kDecoder.Decompress(kPlain), nullptr);
}

}  // namespace
