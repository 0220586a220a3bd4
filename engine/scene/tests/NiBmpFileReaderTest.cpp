/*
 * Feeds bitmaps, built in memory or loaded as fixtures, to the reader and compares pixel format,
 * pixel bytes and palette. BmpFile turns a BmpShape into header, palette and rows, so a test sets
 * just the fields it is about. The 24-bit images share one expected byte string, top row first,
 * whichever way up the file stores them. Malformed files must give a null image.
 */
#include "engine/scene/NiBmpFileReader.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::ReadImage;

// The defaults describe an uncompressed 24-bit image of 3 by 2 pixels with a 40-byte info header.
// The positive height means that the bottom row is stored first.
struct BmpShape {
  uint16_t usBitCount = 24;
  int32_t iWidth = 3;
  int32_t iHeight = 2;
  uint32_t uiCompression = 0;
  uint32_t uiColours = 0;
  uint32_t uiInfoSize = 40;
};

// A bitmap with the given header fields, palette bytes and row bytes; the
// pixel offset points just past the palette.
vtest::Bytes BmpFile(const BmpShape& kShape, const vtest::Bytes& kPalette, const vtest::Bytes& kRows) {
  vtest::Bytes kOut = {'B', 'M'};
  // The file header takes 14 bytes. With a 40-byte info header and no palette the pixels start at
  // 54; with a 124-byte one and a 4-byte palette they start at 142.
  uint32_t uiOffset = 14 + kShape.uiInfoSize + static_cast<uint32_t>(kPalette.size());
  vtest::PutU32(kOut, uiOffset + static_cast<uint32_t>(kRows.size()));
  vtest::PutU32(kOut, 0);
  vtest::PutU32(kOut, uiOffset);
  vtest::PutU32(kOut, kShape.uiInfoSize);
  // The cast keeps the bit pattern, so a negative size can be written: -2 is stored as 0xFFFFFFFE.
  vtest::PutU32(kOut, static_cast<uint32_t>(kShape.iWidth));
  vtest::PutU32(kOut, static_cast<uint32_t>(kShape.iHeight));
  vtest::PutU16(kOut, 1);
  vtest::PutU16(kOut, kShape.usBitCount);
  vtest::PutU32(kOut, kShape.uiCompression);
  for (int i = 0; i < 3; ++i) vtest::PutU32(kOut, 0);  // image size, resolution
  vtest::PutU32(kOut, kShape.uiColours);
  vtest::PutU32(kOut, 0);
  // The fields above come to 54 bytes. A longer info header is filled up with zeros, a shorter one
  // is cut: a size of 12 leaves 26 bytes before the palette.
  kOut.resize(14 + kShape.uiInfoSize);
  kOut.insert(kOut.end(), kPalette.begin(), kPalette.end());
  kOut.insert(kOut.end(), kRows.begin(), kRows.end());
  return kOut;
}

// Three pixels of blue, green and red take 9 bytes; bitmap rows are padded to a multiple of four,
// hence the three zeros.
const vtest::Bytes g_kTopRow = {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
const vtest::Bytes g_kBottomRow = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
// Top row first, without the padding, and each pixel turned round to red, green, blue: 10, 11, 12
// becomes 12, 11, 10.
const vtest::Bytes g_kExpected24 = {12, 11, 10, 15, 14, 13, 18, 17, 16, 3, 2, 1, 6, 5, 4, 9, 8, 7};

vtest::Bytes JoinBmp(const vtest::Bytes& kFirst, const vtest::Bytes& kSecond) {
  vtest::Bytes kOut = kFirst;
  kOut.insert(kOut.end(), kSecond.begin(), kSecond.end());
  return kOut;
}

TEST(NiBmpFileReader, ReadsA24BitBitmapBottomUpAndTopDown) {
  NiBmpFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, pixeltest::SceneFixture("rgb24_3x2.bmp.hex"));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_B8G8R8);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), g_kExpected24);

  BmpShape kTopDown;
  // A negative height says that the rows run from the top down, so the top row leads in the file
  // and the result stays the same.
  kTopDown.iHeight = -2;
  spImage = ReadImage(kReader, BmpFile(kTopDown, {}, JoinBmp(g_kTopRow, g_kBottomRow)));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), g_kExpected24);
}

TEST(NiBmpFileReader, ReadsA4BitBitmapOfOddWidthWithItsPalette) {
  NiBmpFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, pixeltest::SceneFixture("index4_3x2.bmp.hex"));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_P8);
  // The file packs two pixels into a byte, the image gives each its own. With three pixels a row,
  // the spare half of the second byte must not turn up as a fourth.
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{1, 0, 1, 0, 1, 0}));
  NiPalette* pkPalette = spImage->GetPalette();
  ASSERT_NE(pkPalette, nullptr);
  ASSERT_EQ(pkPalette->GetNumEntries(), 256u);
  EXPECT_FALSE(pkPalette->GetAlpha());
  const NiPalette::Entry& kFirst = pkPalette->GetEntries()[0];
  EXPECT_EQ((vtest::Bytes{kFirst.m_ucRed, kFirst.m_ucGreen, kFirst.m_ucBlue, kFirst.m_ucAlpha}),
            (vtest::Bytes{0x30, 0x20, 0x10, 255}));
  EXPECT_EQ(pkPalette->GetEntries()[1].m_ucBlue, 0xFF);
  // Entries past the file's colours are black, not left unset.
  EXPECT_EQ(pkPalette->GetEntries()[200].m_ucRed, 0);
}

TEST(NiBmpFileReader, Reads32BitPixelsKeepingAlpha) {
  BmpShape kShape;
  kShape.usBitCount = 32;
  kShape.iWidth = 1;
  kShape.iHeight = 1;
  NiBmpFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, BmpFile(kShape, {}, {1, 2, 3, 4}));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_A8B8G8R8);
  // Blue and red change places, and the fourth byte stays 4 instead of being replaced by an opaque
  // 255.
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{3, 2, 1, 4}));
}

TEST(NiBmpFileReader, FindsPixelsAfterALongerInfoHeader) {
  BmpShape kShape;
  kShape.usBitCount = 8;
  kShape.iWidth = 1;
  kShape.iHeight = 1;
  // A count of zero would stand for all 256 colours at 8 bits, and this file holds one.
  kShape.uiColours = 1;
  kShape.uiInfoSize = 124;
  NiBmpFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, BmpFile(kShape, {9, 8, 7, 0}, {0, 0, 0, 0}));
  ASSERT_NE(spImage, nullptr);
  // The entry is stored as blue 9, green 8, red 7. A reader that assumed a 40-byte header would
  // look for the palette in the zero padding and find red 0.
  EXPECT_EQ(spImage->GetPalette()->GetEntries()[0].m_ucRed, 7);
}

TEST(NiBmpFileReader, DescribesTheImageAndReusesFittingPixelData) {
  NiBmpFileReader kReader;
  pixeltest::ImageInfo kInfo;
  vtest::Bytes kFile = pixeltest::SceneFixture("rgb24_3x2.bmp.hex");
  ASSERT_TRUE(pixeltest::ReadImageInfo(kReader, kFile, kInfo));
  EXPECT_EQ(kInfo.m_uiWidth, 3u);
  EXPECT_EQ(kInfo.m_uiHeight, 2u);
  EXPECT_EQ(kInfo.m_kFormat, F::FMT_B8G8R8);
  EXPECT_TRUE(kInfo.m_bMipmaps);
  EXPECT_EQ(kInfo.m_uiFaces, 1u);
  // Same size and format, so the object passed in comes back. One row more, as in spOther, and a
  // new one has to be made.
  NiPointer<NiPixelData> spReuse = new NiPixelData(3, 2, F::FMT_B8G8R8);
  EXPECT_EQ(ReadImage(kReader, kFile, spReuse), spReuse);
  NiPointer<NiPixelData> spOther = new NiPixelData(3, 3, F::FMT_B8G8R8);
  NiPointer<NiPixelData> spNew = ReadImage(kReader, kFile, spOther);
  EXPECT_NE(spNew, spOther);
  EXPECT_EQ(pixeltest::LevelBytes(*spNew), g_kExpected24);
}

TEST(NiBmpFileReader, RefusesMalformedBitmaps) {
  struct Case {
    const char* pcName;
    vtest::Bytes kFile;
  };
  // Applies one change to a fresh default shape, so whatever a case leaves alone stays as in a
  // readable file. The lambdas passed in must not capture, or they would not convert to the
  // function pointer.
  auto Shape = [](void (*pfnChange)(BmpShape&)) {
    BmpShape kShape;
    pfnChange(kShape);
    return kShape;
  };
  vtest::Bytes kRows = JoinBmp(g_kBottomRow, g_kTopRow);
  vtest::Bytes kBadMagic = pixeltest::SceneFixture("rgb24_3x2.bmp.hex");
  kBadMagic[0] = 'X';
  vtest::Bytes kCut = pixeltest::SceneFixture("rgb24_3x2.bmp.hex");
  kCut.resize(kCut.size() - 4);
  const Case akCases[] = {
      {"wrong magic", kBadMagic},
      {"rows cut short", kCut},
      {"16 bits per pixel", BmpFile(Shape([](BmpShape& k) { k.usBitCount = 16; }), {}, kRows)},
      {"run-length coded", BmpFile(Shape([](BmpShape& k) { k.uiCompression = 1; }), {}, kRows)},
      {"no width", BmpFile(Shape([](BmpShape& k) { k.iWidth = 0; }), {}, kRows)},
      {"negative width", BmpFile(Shape([](BmpShape& k) { k.iWidth = -3; }), {}, kRows)},
      {"huge height in a tiny file", BmpFile(Shape([](BmpShape& k) { k.iHeight = 30000; }), {}, kRows)},
      {"height beyond any image", BmpFile(Shape([](BmpShape& k) { k.iHeight = INT32_MIN; }), {}, kRows)},
      {"more than 256 colours",
       BmpFile(Shape([](BmpShape& k) {
                 // All 300 entries of 4 bytes are present, 1200 bytes in all, so it is the count
                 // that gets the file refused and not a lack of data.
                 k.usBitCount = 8;
                 k.uiColours = 300;
               }),
               vtest::Bytes(1200, 0), kRows)},
      {"palette cut short",
       BmpFile(Shape([](BmpShape& k) {
                 // The header promises 256 entries, which is 1024 bytes, and the file ends after
                 // one.
                 k.usBitCount = 8;
                 k.uiColours = 256;
               }),
               {1, 2, 3, 4}, {})},
      {"info header too short", BmpFile(Shape([](BmpShape& k) { k.uiInfoSize = 12; }), {}, kRows)},
  };
  NiBmpFileReader kReader;
  for (const Case& kCase : akCases) {
    EXPECT_EQ(ReadImage(kReader, kCase.kFile), nullptr) << kCase.pcName;
  }
  // Asking for the description alone has to refuse the wrong magic too.
  pixeltest::ImageInfo kInfo;
  EXPECT_FALSE(pixeltest::ReadImageInfo(kReader, kBadMagic, kInfo));
}

TEST(NiBmpFileReader, ClaimsOnlyItsExtension) {
  NiBmpFileReader kReader;
  EXPECT_TRUE(kReader.CanReadFile(".BMP"));
  EXPECT_FALSE(kReader.CanReadFile(".tga"));
  EXPECT_FALSE(kReader.CanReadFile(nullptr));
}

}  // namespace
