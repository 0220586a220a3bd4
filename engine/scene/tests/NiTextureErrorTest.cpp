/*
 * Exercises the checkerboard images used in place of textures that could not be made, and the
 * messages reported with them. A replaceable provider function hands out the image for an error
 * code; the default one builds it in the current error format and keeps it for later calls. Format
 * and provider are shared by the whole process, so the fixture puts both back after each test.
 * Images are checked by reading single pixels as raw bytes.
 */
#include "engine/scene/NiTexture.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "engine/system/NiColorA.h"

namespace {

using F = NiPixelFormatDesc;

// Copies the bytes of one pixel of mipmap level 0, so the result stays valid when the image is
// released.
vtest::Bytes PixelBytes(NiPixelData& kData, uint32_t uiColumn, uint32_t uiRow, uint32_t uiFace = 0) {
  const uint8_t* puc = kData.GetPixels(uiColumn, uiRow, 0, uiFace);
  return vtest::Bytes(puc, puc + kData.GetPixelStride());
}

// The error format is process-wide; each test leaves the default behind.
class ErrorTextures : public ::testing::Test {
 protected:
  // Runs even when an assertion ends a test early. A null provider brings back the default one.
  void TearDown() override {
    NiTexture::SetErrorPixelFormat(F::FMT_A8B8G8R8);
    NiTexture::SetErrorTextureProvider(nullptr);
  }
};

TEST_F(ErrorTextures, TheCubeMapCheckerHasSixFacesOfGreenAndRed) {
  NiPixelData* pkData = NiTexture::GetErrorTextureProvider()(nullptr, NiTexture::ERROR_NO_CUBEMAP_MATCH);
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetPixelFormat(), F::FMT_A8B8G8R8);
  ASSERT_EQ(pkData->GetNumFaces(), 6u);
  EXPECT_EQ(pkData->GetWidth(), 8u);
  for (uint32_t uiFace = 0; uiFace < 6; ++uiFace) {
    // The squares are four pixels wide: (0, 0) and (7, 7) lie in squares of the first colour, (4,
    // 3) and (3, 4) in squares of the second.
    EXPECT_EQ(PixelBytes(*pkData, 0, 0, uiFace), (vtest::Bytes{0, 255, 0, 255}));
    EXPECT_EQ(PixelBytes(*pkData, 7, 7, uiFace), (vtest::Bytes{0, 255, 0, 255}));
    EXPECT_EQ(PixelBytes(*pkData, 4, 3, uiFace), (vtest::Bytes{255, 0, 0, 255}));
    EXPECT_EQ(PixelBytes(*pkData, 3, 4, uiFace), (vtest::Bytes{255, 0, 0, 255}));
  }
  // The same pointer comes back because the image is cached. Codes without an image give null.
  EXPECT_EQ(NiTexture::GetDefaultErrorTexture(nullptr, NiTexture::ERROR_NO_CUBEMAP_MATCH), pkData);
  EXPECT_EQ(NiTexture::GetDefaultErrorTexture(nullptr, 0x8000000A), nullptr);
  EXPECT_EQ(NiTexture::GetDefaultErrorTexture(nullptr, 2), nullptr);
}

TEST_F(ErrorTextures, ANewErrorFormatDropsTheCachedTextures) {
  // Holding the old image keeps its address in use, so the new one must differ. A count of 1
  // afterwards shows that the cache let go.
  NiPointer<NiPixelData> spBefore = NiTexture::GetDefaultErrorTexture(nullptr, NiTexture::ERROR_NO_2D_MATCH);
  NiTexture::SetErrorPixelFormat(F::FMT_R5G6B5);
  NiPixelData* pkAfter = NiTexture::GetDefaultErrorTexture(nullptr, NiTexture::ERROR_NO_2D_MATCH);
  ASSERT_NE(pkAfter, nullptr);
  EXPECT_NE(pkAfter, spBefore);
  EXPECT_EQ(spBefore->GetRefCount(), 1u);
  EXPECT_EQ(pkAfter->GetPixelFormat(), F::FMT_R5G6B5);
  // The low byte comes first: blue is 0x001F, and yellow is 31 << 11 | 63 << 5 = 0xFFE0.
  EXPECT_EQ(PixelBytes(*pkAfter, 0, 0), (vtest::Bytes{0x1F, 0x00}));  // blue
  EXPECT_EQ(PixelBytes(*pkAfter, 4, 0), (vtest::Bytes{0xE0, 0xFF}));  // yellow
}

TEST_F(ErrorTextures, PacksColoursIntoAnyFormatWithoutOverrunningWidePixels) {
  const NiColorA kRed(1, 0, 0, 1);
  const NiColorA kHalf(0.5f, 0.5f, 0.5f, 0.5f);
  // Big-endian words count shifts from the top; an 8-bit value is masked
  // into a narrower channel, not scaled.
  NiPointer<NiPixelData> spBig = NiTexture::CreateErrorPixelData(kRed, kHalf, F::FMT_A4R4G4B4_BE, 1);
  EXPECT_EQ(PixelBytes(*spBig, 0, 0), (vtest::Bytes{0xFF, 0x00}));
  // One half becomes 127 = 0x7F, and masking with 0xF leaves F. Scaling would give 7.
  EXPECT_EQ(PixelBytes(*spBig, 7, 0), (vtest::Bytes{0xFF, 0xFF}));
  // A 128-bit pixel gets the packed 32-bit word and zeros after it.
  NiPointer<NiPixelData> spWide = NiTexture::CreateErrorPixelData(kRed, kRed, F::FMT_A32B32G32R32F, 1);
  vtest::Bytes kWide(16, 0);
  kWide[0] = 0xFF;
  EXPECT_EQ(PixelBytes(*spWide, 1, 1), kWide);
  NiPointer<NiPixelData> spNibbles = NiTexture::CreateErrorPixelData(kRed, kRed, F::FMT_P4, 1);
  // 8 x 8 pixels of 4 bits make 32 bytes, all left zero.
  EXPECT_EQ(pixeltest::LevelBytes(*spNibbles), vtest::Bytes(32, 0));
}

TEST_F(ErrorTextures, ReportsTheReasonAndTheColours) {
  scenetest::ReportCapture kCapture;
  NiTexture::ReportRendererDataError(NiTexture::ERROR_CUBEMAP_FAILED_CONVERT);
  NiTexture::ReportRendererDataError(0x80000010);
  EXPECT_EQ(kCapture.Get(), (std::vector<std::string>{"TextureRendererData error> ", "Cube map failed convert",
                                                      " - Using ", "COMP_GREEN & yellow", " texture.\n",
                                                      "TextureRendererData error> ", "UNKNOWN", " - Using ", "Magenta",
                                                      " texture.\n"}));
}

TEST_F(ErrorTextures, TheProviderCanBeReplaced) {
  // Static because a lambda without captures, as a plain function pointer needs, can still reach
  // it.
  static NiPointer<NiPixelData> s_spMine;
  s_spMine = new NiPixelData(1, 1, F::FMT_P8);
  NiTexture::SetErrorTextureProvider([](const NiTexture*, uint32_t) -> NiPixelData* { return s_spMine; });
  EXPECT_EQ(NiTexture::GetErrorTextureProvider()(nullptr, NiTexture::ERROR_GENERIC), s_spMine);
  NiTexture::SetErrorTextureProvider(nullptr);
  EXPECT_EQ(NiTexture::GetErrorTextureProvider(), &NiTexture::GetDefaultErrorTexture);
  // Releases the image once the provider no longer returns it.
  s_spMine = nullptr;
}

}  // namespace
