/*
 * Checks the alpha read from single pixels in several formats, and the world map window's lookup
 * of an image's alpha by path. The first test builds its pixels in memory; the second writes a
 * picture file, reads it through QdWorldMapUI and empties the texture cache between two reads.
 */
#include "client/features/maps/PixelAlpha.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/features/maps/QdWorldMapUI.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiPixelData.h"
#include "testing/TempDir.h"

namespace {

// A 2 x 1 image whose second pixel holds the bytes given.
NiPointer<NiPixelData> TwoPixels(const NiPixelFormatDesc& kFormat, const std::vector<uint8_t>& kSecond) {
  NiPointer<NiPixelData> spData = new NiPixelData(2, 1, kFormat);
  // The byte vector's length serves as the pixel size, so it must match the format: 2 bytes for
  // the 16-bit formats, 3 or 4 for the others.
  std::memset(spData->GetPixels(), 0, 2 * kSecond.size());
  std::memcpy(spData->GetPixels() + kSecond.size(), kSecond.data(), kSecond.size());
  return spData;
}

TEST(PixelAlphaTest, AlphaBitsAreWidenedToEightAndOtherPixelsAreNotRead) {
  struct Case {
    const char* pcName;
    const NiPixelFormatDesc& kFormat;
    std::vector<uint8_t> kBytes;
    int32_t iAlpha;
  };
  // In the 16-bit cases, except the swapped one, the low byte comes first: {0x34, 0xA2} is 0xA234,
  // whose top four bits 0xA widen to 0xA * 17 = 0xAA. {0xFF, 0x7F} is 0x7FFF, every bit set but
  // the alpha bit.
  const Case akCases[] = {
      {"4-bit 0xA", NiPixelFormatDesc::FMT_A4R4G4B4, {0x34, 0xA2}, 0xAA},
      {"4-bit, other byte order", NiPixelFormatDesc::FMT_A4R4G4B4_BE, {0xA2, 0x34}, 0xAA},
      {"1-bit set", NiPixelFormatDesc::FMT_A1R5G5B5, {0x00, 0x80}, 0xFF},
      {"1-bit clear", NiPixelFormatDesc::FMT_A1R5G5B5, {0xFF, 0x7F}, 0x00},
      {"8-bit", NiPixelFormatDesc::FMT_A8B8G8R8, {0x10, 0x20, 0x30, 0x7F}, 0x7F},
      {"no alpha", NiPixelFormatDesc::FMT_B8G8R8, {0x10, 0x20, 0x30}, 255},
  };
  for (const Case& kCase : akCases) {
    NiPointer<NiPixelData> spData = TwoPixels(kCase.kFormat, kCase.kBytes);
    EXPECT_EQ(PixelAlpha(*spData, 1, 0), kCase.iAlpha) << kCase.pcName;
    // Positions past the right, bottom and left edges give 0 even for the format without alpha,
    // which gives 255 inside.
    EXPECT_EQ(PixelAlpha(*spData, 2, 0), 0) << kCase.pcName;
    EXPECT_EQ(PixelAlpha(*spData, 1, 1), 0) << kCase.pcName;
    EXPECT_EQ(PixelAlpha(*spData, -1, 0), 0) << kCase.pcName;
  }
}

// The alpha cache over a picture the texture cache reads.
class WorldMapAlphaTest : public uitest::UISceneTest {};

TEST_F(WorldMapAlphaTest, AlphaOfAnImageSurvivesTheTextureCacheAndIsReleased) {
  std::string kPixels;
  // Alpha is the texel's index times 16: 0 to 48 in the file's first row, 64 to 112 in its second.
  for (int i = 0; i < 4 * 2; ++i) kPixels += std::string("\x10\x20\x30", 3) + static_cast<char>(i * 16);
  vtest::WriteFile(dir_ / "Data/shard.tga", vtest::TgaBytes(4, 2, kPixels));
  QdWorldMapUI kWorldMap;
  const int32_t iFirst = kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 0);
  // Emptying the texture cache must not change the answer the window gives for the same path.
  QdNifMan::Instance().DeleteAll();
  EXPECT_EQ(kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 0), iFirst);
  EXPECT_EQ(kWorldMap.GetAlphaFromImg("../Data/shard.tga", 4, 0), 0);
  EXPECT_EQ(kWorldMap.GetAlphaFromImg("../Data/none.tga", 0, 0), 0);
  EXPECT_EQ(kWorldMap.GetAlphaFromImg("", 0, 0), 0);
  kWorldMap.ReleaseAlphaTextures();
  EXPECT_EQ(kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 0), iFirst);
  // Rows of the picture file run bottom up or top down; either way the two
  // texels of a column differ by 4 x 16.
  const int32_t iOther = kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 1);
  EXPECT_EQ(std::abs(iOther - iFirst), 64);
}

}  // namespace
