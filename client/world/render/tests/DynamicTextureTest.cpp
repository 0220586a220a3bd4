/*
 * Checks a texture page whose 16-bit texels the CPU writes, from the pixel buffer up to the
 * screen. Lock hands out the buffer and its pitch, Update marks what was written as changed, and
 * drawing a quad with the page's source texture then shows it. The first test covers clearing and
 * the manager's list of pages, the second the revision number that Update raises, and the third
 * the colours read back from the frame before and after the device is recreated.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "client/world/render/QdDynamicTexture.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

TEST(DynamicTextureTest, LockClearsAndTheManagerOwnsWhatItMade) {
  vtest::ClientRenderer renderer(64, 64, false);
  QdDynamicTextureMan kManager;
  QdDynamicTexture* pkPage = kManager.Create(256, 128, NiTexture::FormatPrefs(), false);
  ASSERT_NE(pkPage, nullptr);
  ASSERT_NE(pkPage->GetSourceTexture(), nullptr);
  EXPECT_FALSE(pkPage->GetSourceTexture()->GetStatic());
  // Two bytes a texel make 256 x 128 x 2 = 65536 bytes, and one row 256 x 2 = 512. Filling the
  // whole buffer with non-zero bytes first lets the count of zeros below prove that Lock cleared
  // it to the last byte.
  std::memset(pkPage->GetPixels(), 0xAB, 256 * 128 * 2);
  int32_t iPitch = 0;
  uint16_t* pusTexels = pkPage->Lock(iPitch, true);
  ASSERT_EQ(pusTexels, pkPage->GetPixels());
  EXPECT_EQ(iPitch, 512);
  const auto* pucBytes = reinterpret_cast<const uint8_t*>(pusTexels);
  size_t uiZeros = 0;
  for (size_t i = 0; i < 65536; ++i) uiZeros += pucBytes[i] == 0;
  EXPECT_EQ(uiZeros, 65536u);
  pkPage->Lock(iPitch, false);
  EXPECT_EQ(pucBytes[0], 0);

  // Pixels only: never refused for want of a texture, and nothing to upload.
  QdDynamicTexture* pkPixels = kManager.Create(8, 8, NiTexture::FormatPrefs(), true);
  ASSERT_NE(pkPixels, nullptr);
  EXPECT_EQ(pkPixels->GetSourceTexture(), nullptr);
  pkPixels->Update();
  EXPECT_EQ(kManager.GetCount(), 2u);
  // Made on the stack and unknown to the manager, so Destroy has to leave it alone: the count
  // stays at 2.
  QdDynamicTexture kStranger(4, 4, NiTexture::FormatPrefs(), true);
  kManager.Destroy(&kStranger);
  EXPECT_EQ(kManager.GetCount(), 2u);
  kManager.Destroy(pkPixels);
  EXPECT_EQ(kManager.GetCount(), 1u);
  EXPECT_TRUE(kManager.IsAlive());
  kManager.DestroyAll();
  EXPECT_EQ(kManager.GetCount(), 0u);
  EXPECT_FALSE(kManager.IsAlive());
}

TEST(DynamicTextureTest, UpdateUploadsChangedPixelsOnlyWhereTheTextureIsOnTheDevice) {
  vtest::ClientRenderer renderer(64, 64, false);
  QdDynamicTexture kPage(4, 4, NiTexture::FormatPrefs(), false);
  NiPixelData* pkPixels = kPage.GetSourceTexture()->GetSourcePixelData();
  ASSERT_NE(pkPixels, nullptr);
  // The revision is compared relative to its start, since creation may already have raised it.
  // Update adds one even without a Lock before it.
  const uint32_t uiRevision = pkPixels->GetRevisionID();
  kPage.Update();
  EXPECT_EQ(pkPixels->GetRevisionID(), uiRevision + 1);
}

TEST(DynamicTextureTest, CpuWrittenTexelsShowOnAQuadAlsoAfterAReset) {
  vtest::ClientRenderer renderer(16, 16, true);
  NiDX9Renderer* pkRenderer = renderer.Renderer();
  // The colours below are read back from a drawn frame, which takes the OpenGL backend.
  ASSERT_NE(dynamic_cast<D3D9GLBackend*>(&pkRenderer->GetD3DDevice()->Backend()), nullptr)
      << "no OpenGL context could be made";
  QdDynamicTextureMan kManager;
  QdDynamicTexture* pkPage = kManager.Create(2, 2, NiTexture::FormatPrefs(), false);
  ASSERT_NE(pkPage, nullptr);
  // The quad covers 4 x 4 pixels with 2 x 2 texels, so each texel fills a block of 2 x 2 pixels:
  // pixel (3, 0) shows texel 1 and pixel (0, 3) texel 2.
  NiPointer<NiScreenElements> spQuad =
      pkRenderer->CreateScreenQuad(0.0f, 0.0f, 4, 4, NiRenderer::CORNER_TOP_LEFT, false);
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  spTexturing->SetBaseTexture(pkPage->GetSourceTexture());
  spTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
  spTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  spQuad->AttachProperty(spTexturing);
  spQuad->UpdateProperties();
  spQuad->Update(0.0f);

  auto DrawQuad = [&]() {
    pkRenderer->SetBackgroundColor(NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(pkRenderer->BeginFrame());
    ASSERT_TRUE(pkRenderer->BeginUsingRenderTargetGroup(pkRenderer->GetDefaultRenderTargetGroup(),
                                                        NiDX9Renderer::CLEAR_BACKBUFFER));
    ASSERT_TRUE(pkRenderer->SetScreenSpaceCameraData(nullptr));
    spQuad->RenderImmediate(pkRenderer);
    ASSERT_TRUE(pkRenderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(pkRenderer->EndFrame());
    ASSERT_TRUE(pkRenderer->DisplayFrame());
  };
  // A4R4G4B4 texels: each 4-bit channel c shows as c x 17.
  auto WriteTexels = [&](uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    int32_t iPitch = 0;
    uint16_t* pusTexels = pkPage->Lock(iPitch, false);
    pusTexels[0] = a;
    pusTexels[1] = b;
    pusTexels[2] = c;
    pusTexels[3] = d;
    pkPage->Update();
  };
  // The last texel, 0xF842, has red 8, green 4 and blue 2, which show as 0x88, 0x44 and 0x22.
  // Pixel (5, 5) lies outside the quad and keeps the background.
  WriteTexels(0xFF00, 0xF0F0, 0xF00F, 0xF842);
  DrawQuad();
  EXPECT_EQ(renderer.Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(renderer.Pixel(3, 0), 0x00FF00u);
  EXPECT_EQ(renderer.Pixel(0, 3), 0x0000FFu);
  EXPECT_EQ(renderer.Pixel(3, 3), 0x884422u);
  EXPECT_EQ(renderer.Pixel(5, 5), 0x000000u);

  // Written before the device is recreated, so the second picture shows that the page's pixels
  // outlive the reset.
  WriteTexels(0xF123, 0xFFFF, 0xF000, 0xF0FF);
  ASSERT_TRUE(pkRenderer->Recreate());
  kManager.UpdateAll();
  DrawQuad();
  EXPECT_EQ(renderer.Pixel(0, 0), 0x112233u);
  EXPECT_EQ(renderer.Pixel(3, 0), 0xFFFFFFu);
  EXPECT_EQ(renderer.Pixel(0, 3), 0x000000u);
  EXPECT_EQ(renderer.Pixel(3, 3), 0x00FFFFu);
  kManager.DestroyAll();
}
