/*
 * Reads images out of scene files through an image reader, once in full and once for the image
 * details alone. The helpers build or load a file as bytes in memory, and one reader object serves
 * several reads in a row.
 */
#include "engine/scene/NiNifFileReader.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"

namespace {

// The nine bytes of a palette block: one zero byte, the 32-bit number 1 and four bytes.
vtest::Bytes NifPaletteBlock() {
  vtest::Bytes kOut = {0};
  vtest::PutU32(kOut, 1);
  kOut.insert(kOut.end(), {1, 2, 3, 4});
  return kOut;
}

TEST(NiNifFileReader, ReadsTheOnePixelDataOfAFile) {
  NiNifFileReader kReader;
  EXPECT_TRUE(kReader.CanReadFile(".NIF"));
  vtest::Bytes kFile = pixeltest::SceneFixture("pixeldata.nif.hex");
  NiPointer<NiPixelData> spImage = pixeltest::ReadImage(kReader, kFile);
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetNumMipmapLevels(), 2u);
  pixeltest::ImageInfo kInfo;
  ASSERT_TRUE(pixeltest::ReadImageInfo(kReader, kFile, kInfo));
  EXPECT_EQ(kInfo.m_uiWidth, 2u);
  EXPECT_EQ(kInfo.m_kFormat, NiPixelFormatDesc::FMT_P8);
  EXPECT_TRUE(kInfo.m_bMipmaps);
  EXPECT_EQ(kInfo.m_uiFaces, 1u);
  // The image outlives the reader's next read.
  EXPECT_EQ(pixeltest::LevelBytes(*spImage), (vtest::Bytes{0, 1, 2, 3}));
}

TEST(NiNifFileReader, RefusesFilesWithoutExactlyOnePixelData) {
  NiNifFileReader kReader;
  // A file whose single block is a palette gives no image.
  EXPECT_EQ(pixeltest::ReadImage(kReader, pixeltest::NifFile(V20_2_0_8, {{"NiPalette", NifPaletteBlock()}}, {0})),
            nullptr);
  EXPECT_EQ(pixeltest::ReadImage(kReader, pixeltest::NifFile(V20_2_0_8,
                                                             {{"NiPalette", NifPaletteBlock()},
                                                              {"NiPalette", NifPaletteBlock()}},
                                                             {0, 1})),
            nullptr);
  vtest::Bytes kCut = pixeltest::SceneFixture("pixeldata.nif.hex");
  // Losing the last 30 bytes makes both the full read and the details-only read fail.
  kCut.resize(kCut.size() - 30);
  EXPECT_EQ(pixeltest::ReadImage(kReader, kCut), nullptr);
  pixeltest::ImageInfo kInfo;
  EXPECT_FALSE(pixeltest::ReadImageInfo(kReader, kCut, kInfo));
}

}  // namespace
