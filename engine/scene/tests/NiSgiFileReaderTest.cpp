/*
 * Builds SGI images byte by byte and checks what the reader makes of them, from grey to four
 * channels, plain and run-length coded. SgiShape holds the header fields, SgiHeader turns them
 * into bytes, and SgiFile or RunLengthFile adds the data. The format stores one channel after
 * another with the bottom row first, so the expected bytes are reordered to interleaved pixels
 * with the top row first. Malformed images must give a null pointer.
 */
#include "engine/scene/NiSgiFileReader.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::PutBE16;
using pixeltest::PutBE32;
using pixeltest::ReadImage;

// The defaults describe a plain 2 x 2 grey image with one byte a value, which needs four data
// bytes. Tests change only the fields they are about.
struct SgiShape {
  uint16_t usMagic = 474;
  uint8_t ucStorage = 0;
  uint8_t ucBytesPerChannel = 1;
  uint16_t usWidth = 2;
  uint16_t usHeight = 2;
  uint16_t usChannels = 1;
};

// The 512-byte header, big-endian.
vtest::Bytes SgiHeader(const SgiShape& kShape) {
  vtest::Bytes kOut;
  PutBE16(kOut, kShape.usMagic);
  kOut.push_back(kShape.ucStorage);
  kOut.push_back(kShape.ucBytesPerChannel);
  PutBE16(kOut, 3);
  PutBE16(kOut, kShape.usWidth);
  PutBE16(kOut, kShape.usHeight);
  PutBE16(kOut, kShape.usChannels);
  PutBE32(kOut, 0);
  PutBE32(kOut, 255);
  kOut.resize(512, 0);
  return kOut;
}

vtest::Bytes SgiFile(const SgiShape& kShape, const vtest::Bytes& kData) {
  vtest::Bytes kOut = SgiHeader(kShape);
  kOut.insert(kOut.end(), kData.begin(), kData.end());
  return kOut;
}

// A run-length file whose rows (channel by channel, bottom row first) are
// the given coded rows laid out one after another.
vtest::Bytes RunLengthFile(const SgiShape& kShape, const std::vector<vtest::Bytes>& kRows) {
  vtest::Bytes kOut = SgiHeader(kShape);
  // Each row has a four-byte start and a four-byte length in the tables, hence 8 bytes a row. Two
  // rows put the first data at 512 + 16 = 528. Starts count from the beginning of the file.
  uint32_t uiStart = 512 + 8 * static_cast<uint32_t>(kRows.size());
  for (const vtest::Bytes& kRow : kRows) {
    PutBE32(kOut, uiStart);
    uiStart += static_cast<uint32_t>(kRow.size());
  }
  for (const vtest::Bytes& kRow : kRows) PutBE32(kOut, static_cast<uint32_t>(kRow.size()));
  for (const vtest::Bytes& kRow : kRows) kOut.insert(kOut.end(), kRow.begin(), kRow.end());
  return kOut;
}

TEST(NiSgiFileReader, ReadsAGreyImageBottomRowFirst) {
  NiSgiFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, SgiFile(SgiShape(), {10, 20, 30, 40}));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_B8G8R8);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{30, 30, 30, 40, 40, 40, 10, 10, 10, 20, 20, 20}));
  pixeltest::ImageInfo kInfo;
  ASSERT_TRUE(pixeltest::ReadImageInfo(kReader, SgiFile(SgiShape(), {}), kInfo));
  EXPECT_FALSE(kInfo.m_bMipmaps);
}

TEST(NiSgiFileReader, PlacesChannelsAndKeepsTheHighByteOfWideValues) {
  SgiShape kWide;
  kWide.usWidth = kWide.usHeight = 1;
  kWide.usChannels = 4;
  kWide.ucBytesPerChannel = 2;
  NiSgiFileReader kReader;
  NiPointer<NiPixelData> spImage =
      ReadImage(kReader, SgiFile(kWide, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_A8B8G8R8);
  // Values are big-endian, so 0x1234 keeps 0x12, its first byte.
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{0x12, 0x56, 0x9A, 0xDE}));

  SgiShape kGreyAlpha;
  kGreyAlpha.usWidth = kGreyAlpha.usHeight = 1;
  kGreyAlpha.usChannels = 2;
  spImage = ReadImage(kReader, SgiFile(kGreyAlpha, {7, 9}));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{7, 7, 7, 9}));
}

TEST(NiSgiFileReader, DecodesALongRunLengthRow) {
  SgiShape kShape;
  kShape.ucStorage = 1;
  kShape.usWidth = 255;
  kShape.usHeight = 1;
  // The low seven bits of a code byte are a count, the top bit tells whether that many values are
  // copied or the next one is repeated, and 0 ends the row. 127 + 127 + 1 fills the width of 255.
  vtest::Bytes kRow = {0x7F, 5, 0xFF};  // 127 fives, then 127 values copied
  for (int i = 0; i < 127; ++i) kRow.push_back(static_cast<uint8_t>(100 + i));
  kRow.insert(kRow.end(), {0x01, 9, 0x00});  // one nine, end of row
  NiSgiFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, RunLengthFile(kShape, {kRow}));
  ASSERT_NE(spImage, nullptr);
  const uint8_t* pucPixels = spImage->GetPixels();
  // Grey is written three times, so pixel n starts at 3n. Pixel 253 holds the last copied value,
  // 100 + 126 = 226.
  EXPECT_EQ(pucPixels[126 * 3], 5);
  EXPECT_EQ(pucPixels[127 * 3], 100);
  EXPECT_EQ(pucPixels[253 * 3 + 2], 226);
  EXPECT_EQ(pucPixels[254 * 3 + 1], 9);
}

TEST(NiSgiFileReader, RunLengthRowsOfSeveralChannels) {
  SgiShape kShape;
  kShape.ucStorage = 1;
  kShape.usChannels = 3;
  // Red rows, then green rows, then blue rows, each bottom row first.
  std::vector<vtest::Bytes> kRows = {{0x02, 1, 0}, {0x02, 2, 0}, {0x82, 3, 4, 0}, {0x02, 5, 0}, {0x02, 6, 0},
                                     {0x02, 7, 0}};
  NiSgiFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, RunLengthFile(kShape, kRows));
  ASSERT_NE(spImage, nullptr);
  // The second, fourth and sixth coded rows are the top ones, which gives 2, 5, 7 twice. The
  // bottom row takes 1, then 3 and 4, then 6.
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{2, 5, 7, 2, 5, 7, 1, 3, 6, 1, 4, 6}));
}

TEST(NiSgiFileReader, RefusesMalformedImages) {
  struct Case {
    const char* pcName;
    vtest::Bytes kFile;
  };
  auto Shape = [](void (*pfnChange)(SgiShape&)) {
    SgiShape kShape;
    pfnChange(kShape);
    return kShape;
  };
  SgiShape kRunLength = Shape([](SgiShape& k) { k.ucStorage = 1; });
  vtest::Bytes kBeforeData = RunLengthFile(kRunLength, {{0x02, 1, 0}, {0x02, 2, 0}});
  // The first start is 528, or 0x00000210; this makes it 0x110, or 272.
  kBeforeData[512 + 2] = 0x01;  // first row starts inside the header
  vtest::Bytes kPastData = RunLengthFile(kRunLength, {{0x02, 1, 0}, {0x02, 2, 0}});
  // The lengths follow two four-byte starts, so this is the low byte of the first one, 3 before.
  // 528 + 200 is 728 in a file of 534 bytes.
  kPastData[512 + 8 + 3] = 200;  // first row's length runs past the data
  const Case akCases[] = {
      {"wrong magic", SgiFile(Shape([](SgiShape& k) { k.usMagic = 475; }), {1, 2, 3, 4})},
      {"unknown storage", SgiFile(Shape([](SgiShape& k) { k.ucStorage = 2; }), {1, 2, 3, 4})},
      {"three bytes per channel", SgiFile(Shape([](SgiShape& k) { k.ucBytesPerChannel = 3; }), {1, 2, 3, 4})},
      {"five channels", SgiFile(Shape([](SgiShape& k) { k.usChannels = 5; }), {1, 2, 3, 4})},
      {"no channels", SgiFile(Shape([](SgiShape& k) { k.usChannels = 0; }), {1, 2, 3, 4})},
      {"no width", SgiFile(Shape([](SgiShape& k) { k.usWidth = 0; }), {1, 2, 3, 4})},
      {"plain data cut short", SgiFile(SgiShape(), {1, 2, 3})},
      {"huge image in a tiny file", SgiFile(Shape([](SgiShape& k) { k.usWidth = k.usHeight = 30000; }), {1, 2})},
      {"run-length tables cut short", SgiFile(kRunLength, {0, 0, 2, 8})},
      {"row starting before the data", kBeforeData},
      {"row running past the data", kPastData},
      {"too little data for the image",
       RunLengthFile(Shape([](SgiShape& k) {
                       // A code byte gives at most 127 values, so 30000 need at least 237 runs, or
                       // 474 bytes. The tables are valid, but the row has one byte.
                       k.ucStorage = 1;
                       k.usWidth = 30000;
                       k.usHeight = 1;
                     }),
                     {{0x00}})},
  };
  NiSgiFileReader kReader;
  for (const Case& kCase : akCases) EXPECT_EQ(ReadImage(kReader, kCase.kFile), nullptr) << kCase.pcName;
}

}  // namespace
