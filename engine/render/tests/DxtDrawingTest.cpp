// Block-compressed textures drawn on a driver without S3TC: the drawing
// backend decodes them with the engine's own decoder (whose colours keep
// their low bits 0: full red is 248), and takes the premultiplied DXT2 and
// DXT4 back to plain colour. Blocks written by hand.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/NiDX9DecodeDxtLevel.h"
#include "platform/d3d9gl/tests/GLTestDevice.h"

namespace {

struct DxtDrawCase {
  const char* pcName;
  D3DFORMAT eFormat;
  std::vector<uint8_t> kBlock;
  // A texel of each row of the 4x4 texture, as the back buffer holds it.
  uint32_t auiRows[4];
};

// Colour block: colour 0, colour 1 (5-6-5, little-endian), then one byte of
// 2-bit indices a row.
const DxtDrawCase kDxtDrawCases[] = {
    // Red 0xF800 and blue 0x001F, four-colour mode; rows of index 0, 0, 2, 3:
    // (248, 0, 0), (165, 0, 82) and (82, 0, 165).
    {"DXT1", D3DFMT_DXT1, {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0xAA, 0xFF},
     {0xFFF80000, 0xFFF80000, 0xFFA50052, 0xFF5200A5}},
    // Explicit alpha: nibbles 0, 5, 10, 15 a row (x 17); green 0x07E0 is
    // (0, 252, 0).
    {"DXT3", D3DFMT_DXT3,
     {0x00, 0x00, 0x55, 0x55, 0xAA, 0xAA, 0xFF, 0xFF, 0xE0, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     {0x0000FC00, 0x5500FC00, 0xAA00FC00, 0xFF00FC00}},
    // Interpolated alpha 255 and 0: the first eight texels index 2, 6/7 of
    // 255 = 218; the last eight index 7, 255/7 = 36. White is (248, 252, 248).
    {"DXT5", D3DFMT_DXT5,
     {0xFF, 0x00, 0x92, 0x24, 0x49, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     {0xDAF8FCF8, 0xDAF8FCF8, 0x24F8FCF8, 0x24F8FCF8}},
    // Premultiplied: red 0x8000 (128) at alpha 8 x 17 = 136 is 240 plainly.
    {"DXT2", D3DFMT_DXT2,
     {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     {0x88F00000, 0x88F00000, 0x88F00000, 0x88F00000}},
    // The same with interpolated alpha 136 (index 0 everywhere).
    {"DXT4", D3DFMT_DXT4,
     {0x88, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
     {0x88F00000, 0x88F00000, 0x88F00000, 0x88F00000}},
};

class DxtDrawingTest : public gltest::GLDeviceTest {
 protected:
  void SetUp() override {
    D3D9GLBackend::SetBlockTextures({&NiDX9DecodeDxtLevel, true});
    gltest::GLDeviceTest::SetUp();
  }
  void TearDown() override {
    gltest::GLDeviceTest::TearDown();
    D3D9GLBackend::SetBlockTextures({});
  }
  // The 4x4 texture of one block over the whole target, point sampled: a
  // texel is 16 pixels wide.
  void DrawBlock(D3DFORMAT eFormat, const std::vector<uint8_t>& kBlock) {
    IDirect3DTexture9* pkTexture = MakeBlockTexture(eFormat, kBlock.data(), kBlock.size());
    ASSERT_NE(pkTexture, nullptr);
    DrawTexturedFrame(pkTexture, 0);
  }
};

TEST_F(DxtDrawingTest, BlocksAreDecodedByTheEnginesDecoder) {
  for (const DxtDrawCase& kCase : kDxtDrawCases) {
    SCOPED_TRACE(kCase.pcName);
    DrawBlock(kCase.eFormat, kCase.kBlock);
    for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) EXPECT_EQ(Pixel(24, uiRow * 16 + 8), kCase.auiRows[uiRow]) << uiRow;
  }
  EXPECT_EQ(m_pkGL->DrawsRefused(), 0u);
}

// Where the driver takes S3TC the plain formats go to it compressed, but
// the premultiplied ones are still decoded: GL has no form of them.
TEST_F(DxtDrawingTest, PremultipliedBlocksAreDecodedEvenWithS3tc) {
  gltest::GLDeviceTest::TearDown();
  D3D9GLBackend::SetBlockTextures({&NiDX9DecodeDxtLevel, false});
  gltest::GLDeviceTest::SetUp();
  const DxtDrawCase& kDxt2 = kDxtDrawCases[3];
  DrawBlock(kDxt2.eFormat, kDxt2.kBlock);
  EXPECT_EQ(Pixel(24, 8), kDxt2.auiRows[0]);
}

TEST(NiDX9DecodeDxtLevel, RefusesOtherFormatsAndShortBlocks) {
  const uint8_t aucBlock[8] = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00};
  uint8_t aucPixels[64] = {};
  EXPECT_TRUE(NiDX9DecodeDxtLevel(D3DFMT_DXT1, aucBlock, 8, 4, 4, aucPixels));
  EXPECT_EQ(aucPixels[0], 248);
  EXPECT_FALSE(NiDX9DecodeDxtLevel(D3DFMT_DXT1, aucBlock, 7, 4, 4, aucPixels));
  EXPECT_FALSE(NiDX9DecodeDxtLevel(D3DFMT_DXT2, aucBlock, 8, 4, 4, aucPixels));
  EXPECT_FALSE(NiDX9DecodeDxtLevel(D3DFMT_A8R8G8B8, aucBlock, 8, 4, 4, aucPixels));
  EXPECT_FALSE(NiDX9DecodeDxtLevel(D3DFMT_DXT1, aucBlock, 8, 0, 4, aucPixels));
}

}  // namespace
