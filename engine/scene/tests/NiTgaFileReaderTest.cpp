/*
 * Builds TGA files in memory, from stored samples or from a header description plus raw map and
 * pixel bytes, hands them to a NiTgaFileReader through ReadImage and compares the format, pixels
 * and palette that come back. Good files must give the top row first and red before blue, whatever
 * the file's own order; malformed ones must give a null image. Within a test one reader takes file
 * after file, so a read must leave nothing behind that changes the next.
 */
#include "engine/scene/NiTgaFileReader.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::ReadImage;

// The defaults describe a good 2x1 uncompressed 24-bit image, which needs 2 x 1 x 3 = 6 pixel
// bytes, so a case changes just the fields it is about.
struct TgaShape {
  uint8_t ucMapType = 0;
  uint8_t ucImageType = 2;
  uint16_t usMapFirst = 0;
  uint16_t usMapLength = 0;
  uint8_t ucEntrySize = 0;
  uint16_t usWidth = 2;
  uint16_t usHeight = 1;
  uint8_t ucDepth = 24;
  // Bit 0x20 says that the file stores its top row first; without it the lowest row comes first.
  uint8_t ucDescriptor = 0x20;
};

// Writes the 18-byte header, then the map, then the pixels. Sizes are not checked against the
// shape, which lets the refusal cases promise more than the file holds.
vtest::Bytes TgaFile(const TgaShape& kShape, const vtest::Bytes& kMap, const vtest::Bytes& kPixels) {
  vtest::Bytes kOut = {0, kShape.ucMapType, kShape.ucImageType};
  vtest::PutU16(kOut, kShape.usMapFirst);
  vtest::PutU16(kOut, kShape.usMapLength);
  kOut.push_back(kShape.ucEntrySize);
  // The X and Y origins, two 16-bit fields written as one zero.
  vtest::PutU32(kOut, 0);
  vtest::PutU16(kOut, kShape.usWidth);
  vtest::PutU16(kOut, kShape.usHeight);
  kOut.push_back(kShape.ucDepth);
  kOut.push_back(kShape.ucDescriptor);
  kOut.insert(kOut.end(), kMap.begin(), kMap.end());
  kOut.insert(kOut.end(), kPixels.begin(), kPixels.end());
  return kOut;
}

TgaShape TgaShapeWith(void (*pfnChange)(TgaShape&)) {
  TgaShape kShape;
  pfnChange(kShape);
  return kShape;
}

// A colour-mapped image of ucDepth-bit indices into a map of usLength
// entries of ucEntrySize bits, the first numbered usFirst.
TgaShape Mapped(uint8_t ucDepth, uint16_t usLength, uint8_t ucEntrySize, uint16_t usFirst = 0,
                uint8_t ucImageType = 1) {
  TgaShape kShape;
  kShape.ucMapType = 1;
  kShape.ucImageType = ucImageType;
  kShape.usMapFirst = usFirst;
  kShape.usMapLength = usLength;
  kShape.ucEntrySize = ucEntrySize;
  kShape.ucDepth = ucDepth;
  return kShape;
}

TEST(NiTgaFileReader, ReadsABottomUpTrueColourImage) {
  NiTgaFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, pixeltest::SceneFixture("rgb24_2x2.tga.hex"));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_B8G8R8);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));
  // With the top-down bit the rows are stored as read.
  vtest::Bytes kTopDown = pixeltest::SceneFixture("rgb24_2x2.tga.hex");
  // Byte 17 is the descriptor, the last byte of the header.
  kTopDown[17] = 0x20;
  spImage = ReadImage(kReader, kTopDown);
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));
}

TEST(NiTgaFileReader, ReadsAColourMappedRunLengthImageWhoseRunCrossesARow) {
  NiTgaFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, pixeltest::SceneFixture("mapped_rle_3x2.tga.hex"));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_P8);
  // With three pixels to a row, the four equal indices fill the first row and reach one pixel into
  // the second, so a run must not end with its row.
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{2, 2, 2, 2, 0, 1}));
  NiPalette* pkPalette = spImage->GetPalette();
  ASSERT_NE(pkPalette, nullptr);
  ASSERT_EQ(pkPalette->GetNumEntries(), 3u);
  EXPECT_FALSE(pkPalette->GetAlpha());
  EXPECT_EQ(pkPalette->GetEntries()[0].m_ucRed, 255);
  EXPECT_EQ(pkPalette->GetEntries()[2].m_ucBlue, 255);
  EXPECT_EQ(pkPalette->GetEntries()[2].m_ucAlpha, 255);
}

TEST(NiTgaFileReader, ConvertsEachPixelDepth) {
  struct Case {
    const char* pcName;
    TgaShape kShape;
    vtest::Bytes kMap;
    vtest::Bytes kPixels;
    const F& kFormat;
    vtest::Bytes kExpected;
  };
  // In the 5-5-5 case the bytes 1F 7C are 0x7C1F: red 31, green 0, blue 31, each shifted up by 3
  // to give 248, 0, 248. A map's first entry number is taken off the index, so 4 and 5 become 0
  // and 1; index 9 lies past its two-entry map and gives black.
  const Case akCases[] = {
      {"grey", TgaShapeWith([](TgaShape& k) {
         k.ucImageType = 3;
         k.ucDepth = 8;
       }),
       {}, {7, 9}, F::FMT_B8G8R8, {7, 7, 7, 9, 9, 9}},
      {"5-5-5", TgaShapeWith([](TgaShape& k) { k.ucDepth = 16; }), {}, {0x1F, 0x7C, 0xE0, 0x83}, F::FMT_B8G8R8,
       {248, 0, 248, 0, 248, 0}},
      {"32-bit with alpha", TgaShapeWith([](TgaShape& k) { k.ucDepth = 32; }), {}, {1, 2, 3, 4, 5, 6, 7, 8},
       F::FMT_A8B8G8R8, {3, 2, 1, 4, 7, 6, 5, 8}},
      {"8-bit indices from a first entry with an alpha map",
       Mapped(8, 2, 32, 4), {1, 2, 3, 4, 5, 6, 7, 8}, {4, 5}, F::FMT_P8_ALPHA, {0, 1}},
      {"16-bit indices through the map",
       Mapped(16, 2, 24, 1), {1, 2, 3, 4, 5, 6}, {2, 0, 9, 0}, F::FMT_B8G8R8, {6, 5, 4, 0, 0, 0}},
      {"4-bit indices", Mapped(4, 16, 24), vtest::Bytes(48, 0), {0x12}, F::FMT_P4, {0x12}},
      {"run-length 24-bit",
       TgaShapeWith([](TgaShape& k) {
         // 0x80 is a run of 1 pixel and 0x82 a run of 3, which together fill the 2x2 image; the
         // second run starts in the first row and ends in the second.
         k.ucImageType = 10;
         k.usHeight = 2;
       }),
       {}, {0x80, 1, 2, 3, 0x82, 4, 5, 6}, F::FMT_B8G8R8, {3, 2, 1, 6, 5, 4, 6, 5, 4, 6, 5, 4}},
  };
  NiTgaFileReader kReader;
  for (const Case& kCase : akCases) {
    NiPointer<NiPixelData> spImage = ReadImage(kReader, TgaFile(kCase.kShape, kCase.kMap, kCase.kPixels));
    ASSERT_NE(spImage, nullptr) << kCase.pcName;
    EXPECT_EQ(spImage->GetPixelFormat(), kCase.kFormat) << kCase.pcName;
    EXPECT_EQ(pixeltest::LevelBytes(*spImage), kCase.kExpected) << kCase.pcName;
  }
}

TEST(NiTgaFileReader, RefusesMalformedImages) {
  struct Case {
    const char* pcName;
    vtest::Bytes kFile;
  };
  vtest::Bytes kCutRun = pixeltest::SceneFixture("mapped_rle_3x2.tga.hex");
  kCutRun.pop_back();
  vtest::Bytes kCutPlain = pixeltest::SceneFixture("rgb24_2x2.tga.hex");
  kCutPlain.pop_back();
  // Each entry has one thing wrong. The map past its limit, for example, has its 400 bytes
  // present, so missing data is not the reason for the refusal.
  const Case akCases[] = {
      {"run cut short", kCutRun},
      {"rows cut short", kCutPlain},
      {"unknown image type", TgaFile(TgaShapeWith([](TgaShape& k) { k.ucImageType = 4; }), {}, vtest::Bytes(6, 0))},
      {"unknown depth", TgaFile(TgaShapeWith([](TgaShape& k) { k.ucDepth = 12; }), {}, vtest::Bytes(6, 0))},
      {"no width", TgaFile(TgaShapeWith([](TgaShape& k) { k.usWidth = 0; }), {}, {})},
      {"huge image in a tiny file", TgaFile(TgaShapeWith([](TgaShape& k) { k.usWidth = k.usHeight = 30000; }), {}, {1})},
      {"huge run-length image in a tiny file",
       TgaFile(TgaShapeWith([](TgaShape& k) {
                 // One packet covers at most 128 pixels, so these four bytes can never fill 900
                 // million; the promised size has to be weighed against the file's length.
                 k.ucImageType = 10;
                 k.usWidth = k.usHeight = 30000;
               }),
               {}, {0xFF, 1, 2, 3})},
      {"colour-mapped without a map",
       TgaFile(TgaShapeWith([](TgaShape& k) {
                 k.ucImageType = 1;
                 k.ucDepth = 8;
               }),
               {}, {0, 0})},
      {"map past its limit", TgaFile(Mapped(8, 400, 8, 16000), vtest::Bytes(400, 0), {0, 0})},
      {"map cut short", TgaFile(Mapped(8, 200, 24), {}, {0, 0})},
      {"unknown map entry size", TgaFile(Mapped(8, 1, 20), {0, 0, 0}, {0, 0})},
      {"run-length half-byte pixels", TgaFile(Mapped(4, 16, 8, 0, 9), vtest::Bytes(16, 0), {0x00, 0x12})},
  };
  NiTgaFileReader kReader;
  for (const Case& kCase : akCases) EXPECT_EQ(ReadImage(kReader, kCase.kFile), nullptr) << kCase.pcName;
}

}  // namespace
