/*
 * Feeds DDS files built in memory, and one from a fixture, to the reader and checks the pixel
 * format, the level and face counts and the bytes that come out. A DdsShape holds the header
 * values, DdsFile turns it and the pixel data into a file, and ReadImage answers the image or null
 * when the reader refuses it. Compressed and float data must come through unchanged, while packed
 * pixels are spread to one byte per channel, red first.
 */
#include "engine/scene/NiDdsFileReader.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::ReadImage;

// The four letters of the code as a little-endian number: the lowest byte, 0x44, is 'D' and comes
// first in the file.
constexpr uint32_t DXT1 = 0x31545844;

// The defaults describe a valid 4x4 DXT1 surface, which takes a single block of 8 bytes. A test
// changes just the fields it is about, so a refusal can be traced to that change.
struct DdsShape {
  uint32_t uiHeaderSize = 124;
  uint32_t uiFlags = 0x1007;
  uint32_t uiHeight = 4;
  uint32_t uiWidth = 4;
  uint32_t uiDepth = 0;
  uint32_t uiMipmaps = 0;
  uint32_t uiPixelFlags = 0x4;
  uint32_t uiFourCC = DXT1;
  uint32_t uiBitCount = 0;
  uint32_t auiMasks[4] = {};
  uint32_t uiCaps = 0x1000;
  uint32_t uiCaps2 = 0;
  bool bBigEndian = false;
};

// Writes the magic number and 31 header words, 128 bytes in all, and then the data. The layout is
// fixed: uiHeaderSize is written as given, even when it is wrong. Byte order affects the header
// words alone, so big-endian pixel data has to be passed in already swapped.
vtest::Bytes DdsFile(const DdsShape& kShape, const vtest::Bytes& kData) {
  vtest::Bytes kOut;
  auto Put = [&](uint32_t uiValue) {
    if (kShape.bBigEndian) pixeltest::PutBE32(kOut, uiValue);
    else vtest::PutU32(kOut, uiValue);
  };
  Put(0x20534444);
  for (uint32_t uiValue : {kShape.uiHeaderSize, kShape.uiFlags, kShape.uiHeight, kShape.uiWidth, 0u, kShape.uiDepth,
                           kShape.uiMipmaps}) {
    Put(uiValue);
  }
  // The eleven reserved words of the header.
  for (int i = 0; i < 11; ++i) Put(0);
  // The 32 is the size of the pixel format part, which takes this group of four words and the four
  // masks.
  for (uint32_t uiValue : {32u, kShape.uiPixelFlags, kShape.uiFourCC, kShape.uiBitCount}) Put(uiValue);
  for (uint32_t uiMask : kShape.auiMasks) Put(uiMask);
  for (uint32_t uiValue : {kShape.uiCaps, kShape.uiCaps2, 0u, 0u, 0u}) Put(uiValue);
  kOut.insert(kOut.end(), kData.begin(), kData.end());
  return kOut;
}

DdsShape Packed(uint32_t uiBits, uint32_t uiRed, uint32_t uiGreen, uint32_t uiBlue, uint32_t uiAlpha) {
  DdsShape kShape;
  kShape.uiWidth = 2;
  kShape.uiHeight = 1;
  // 0x40 marks RGB pixels and 0x1 says that the alpha mask counts. A zero alpha mask leaves the
  // second bit out.
  kShape.uiPixelFlags = uiAlpha ? 0x41 : 0x40;
  kShape.uiFourCC = 0;
  kShape.uiBitCount = uiBits;
  kShape.auiMasks[0] = uiRed;
  kShape.auiMasks[1] = uiGreen;
  kShape.auiMasks[2] = uiBlue;
  kShape.auiMasks[3] = uiAlpha;
  return kShape;
}

const vtest::Bytes g_kBlock = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};

TEST(NiDdsFileReader, ReadsADxt1Surface) {
  NiDdsFileReader kReader;
  vtest::Bytes kFile = pixeltest::SceneFixture("dxt1_4x4.dds.hex");
  NiPointer<NiPixelData> spImage = ReadImage(kReader, kFile);
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_DXT1);
  EXPECT_EQ(spImage->GetNumMipmapLevels(), 1u);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), g_kBlock);
  pixeltest::ImageInfo kInfo;
  ASSERT_TRUE(pixeltest::ReadImageInfo(kReader, kFile, kInfo));
  EXPECT_FALSE(kInfo.m_bMipmaps);
  EXPECT_EQ(kInfo.m_uiFaces, 1u);
}

// Level sizes 8, 4, 2 and 1 take 4, 1, 1 and 1 blocks, because a level smaller than 4x4 still
// fills a whole block. Each block is filled with its own index, so the last level must consist of
// sixes.
TEST(NiDdsFileReader, ReadsMipmapChainsAndCubeMaps) {
  DdsShape kMipmapped;
  kMipmapped.uiWidth = kMipmapped.uiHeight = 8;
  kMipmapped.uiMipmaps = 4;
  kMipmapped.uiCaps = 0x401008;
  vtest::Bytes kLevels;
  for (int iBlock = 0; iBlock < 4 + 1 + 1 + 1; ++iBlock) kLevels.insert(kLevels.end(), 8, static_cast<uint8_t>(iBlock));
  NiDdsFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, DdsFile(kMipmapped, kLevels));
  ASSERT_NE(spImage, nullptr);
  ASSERT_EQ(spImage->GetNumMipmapLevels(), 4u);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage, 3), vtest::Bytes(8, 6));

  DdsShape kCube;
  // 0x200 marks a cube map and 0xFC00 holds one bit for each of the six faces. The 0x7C00 used
  // further down lacks one of them, and the file is refused although its data is complete.
  kCube.uiCaps2 = 0x200 | 0xFC00;
  vtest::Bytes kFaces;
  for (int iFace = 0; iFace < 6; ++iFace) kFaces.insert(kFaces.end(), 8, static_cast<uint8_t>(iFace));
  spImage = ReadImage(kReader, DdsFile(kCube, kFaces));
  ASSERT_NE(spImage, nullptr);
  ASSERT_EQ(spImage->GetNumFaces(), 6u);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage, 0, 5), vtest::Bytes(8, 5));
  kCube.uiCaps2 = 0x200 | 0x7C00;
  EXPECT_EQ(ReadImage(kReader, DdsFile(kCube, kFaces)), nullptr);
}

TEST(NiDdsFileReader, WidensPackedPixels) {
  struct Case {
    const char* pcName;
    DdsShape kShape;
    vtest::Bytes kData;
    const F& kFormat;
    vtest::Bytes kExpected;
  };
  DdsShape kSwapped = Packed(16, 0xF800, 0x07E0, 0x001F, 0);
  kSwapped.bBigEndian = true;
  // Narrow channels are stretched to the full range: in the 1555 case the word 0x0210 has green
  // and blue at 16 of 31, which become 132 and not the 128 of a plain shift. Wide ones are cut
  // down: 0x3FF in ten bits becomes 255. The big-endian case has the bytes F8 00 read as 0xF800,
  // pure red.
  const Case akCases[] = {
      {"565 white and red", Packed(16, 0xF800, 0x07E0, 0x001F, 0), {0xFF, 0xFF, 0x00, 0xF8}, F::FMT_B8G8R8,
       {255, 255, 255, 255, 0, 0}},
      {"1555 with alpha", Packed(16, 0x7C00, 0x03E0, 0x001F, 0x8000), {0x1F, 0x80, 0x10, 0x02}, F::FMT_A8B8G8R8,
       {0, 0, 255, 255, 0, 132, 132, 0}},
      {"big-endian 565", kSwapped, {0xF8, 0x00, 0x00, 0x1F}, F::FMT_B8G8R8, {255, 0, 0, 0, 0, 255}},
      {"24-bit blue-green-red", Packed(24, 0xFF0000, 0xFF00, 0xFF, 0), {1, 2, 3, 4, 5, 6}, F::FMT_B8G8R8,
       {3, 2, 1, 6, 5, 4}},
      {"24-bit red-green-blue", Packed(24, 0xFF, 0xFF00, 0xFF0000, 0), {1, 2, 3, 4, 5, 6}, F::FMT_B8G8R8,
       {1, 2, 3, 4, 5, 6}},
      {"32-bit ARGB", Packed(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), {1, 2, 3, 4, 5, 6, 7, 8}, F::FMT_A8B8G8R8,
       {3, 2, 1, 4, 7, 6, 5, 8}},
      {"32-bit ABGR as stored", Packed(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), {1, 2, 3, 4, 5, 6, 7, 8},
       F::FMT_A8B8G8R8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"10-bit channels keep their top bits", Packed(32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000),
       {0xFF, 0x03, 0x00, 0xC0, 0, 0, 0, 0}, F::FMT_A8B8G8R8, {0, 0, 255, 255, 0, 0, 0, 0}},
  };
  NiDdsFileReader kReader;
  for (const Case& kCase : akCases) {
    NiPointer<NiPixelData> spImage = ReadImage(kReader, DdsFile(kCase.kShape, kCase.kData));
    ASSERT_NE(spImage, nullptr) << kCase.pcName;
    EXPECT_EQ(spImage->GetPixelFormat(), kCase.kFormat) << kCase.pcName;
    EXPECT_EQ(pixeltest::LevelBytes(*spImage), kCase.kExpected) << kCase.pcName;
  }
  // Without the alpha flag the alpha mask is ignored and alpha is opaque.
  DdsShape kNoAlphaFlag = Packed(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  kNoAlphaFlag.uiPixelFlags = 0x40;
  NiPointer<NiPixelData> spOpaque = ReadImage(kReader, DdsFile(kNoAlphaFlag, {1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_NE(spOpaque, nullptr);
  EXPECT_EQ(pixeltest::LevelBytes(*spOpaque), (vtest::Bytes{3, 2, 1, 255, 7, 6, 5, 255}));
}

TEST(NiDdsFileReader, KeepsFloatFormatsAsStored) {
  DdsShape kShape;
  kShape.uiWidth = kShape.uiHeight = 1;
  // The code field holds a plain number here and not four letters. The format takes four 16-bit
  // floats per pixel, so a 1x1 surface uses exactly the eight bytes given.
  kShape.uiFourCC = 113;
  NiDdsFileReader kReader;
  NiPointer<NiPixelData> spImage = ReadImage(kReader, DdsFile(kShape, {1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetPixelFormat(), F::FMT_A16B16G16R16F);
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(NiDdsFileReader, RefusesMalformedSurfaces) {
  struct Case {
    const char* pcName;
    void (*pfnChange)(DdsShape&);
  };
  const Case akCases[] = {
      {"header size", [](DdsShape& k) { k.uiHeaderSize = 100; }},
      {"flags without pixel format", [](DdsShape& k) { k.uiFlags = 0x0007; }},
      {"volume by depth", [](DdsShape& k) {
         k.uiFlags |= 0x800000;
         k.uiDepth = 2;
       }},
      {"volume by caps", [](DdsShape& k) { k.uiCaps2 = 0x200000; }},
      {"unknown code", [](DdsShape& k) { k.uiFourCC = 0x32545844; }},
      {"8-bit pixels", [](DdsShape& k) {
         k.uiPixelFlags = 0x40;
         k.uiBitCount = 8;
       }},
      {"neither code nor RGB", [](DdsShape& k) { k.uiPixelFlags = 0; }},
      {"no caps", [](DdsShape& k) { k.uiCaps = 0; }},
      {"sixteen levels", [](DdsShape& k) {
         // Halving 32767 reaches 1 after 14 steps, which makes 15 levels, so 16 is one more than
         // the size can have.
         k.uiWidth = k.uiHeight = 32767;
         k.uiMipmaps = 16;
         k.uiCaps = 0x401008;
       }},
      {"no width", [](DdsShape& k) { k.uiWidth = 0; }},
      {"huge surface in a tiny file", [](DdsShape& k) { k.uiWidth = k.uiHeight = 32000; }},
      {"six faces of data for one", [](DdsShape& k) { k.uiCaps2 = 0x200 | 0xFC00; }},
  };
  NiDdsFileReader kReader;
  for (const Case& kCase : akCases) {
    // A fresh shape for each case keeps the changes from adding up.
    DdsShape kShape;
    kCase.pfnChange(kShape);
    // Each case gets the same 8 bytes of data. A 32000x32000 surface would need 8000 * 8000
    // blocks, or 512,000,000 bytes, and six faces would need 48, so the header's claims have to be
    // checked against the data that is there.
    EXPECT_EQ(ReadImage(kReader, DdsFile(kShape, g_kBlock)), nullptr) << kCase.pcName;
  }
  vtest::Bytes kCut = pixeltest::SceneFixture("dxt1_4x4.dds.hex");
  // A file one byte short of its last block is refused as a whole; no partial image is returned.
  kCut.pop_back();
  EXPECT_EQ(ReadImage(kReader, kCut), nullptr);
  vtest::Bytes kWrongMagic = pixeltest::SceneFixture("dxt1_4x4.dds.hex");
  kWrongMagic[3] = 'X';
  EXPECT_EQ(ReadImage(kReader, kWrongMagic), nullptr);
}

}  // namespace
