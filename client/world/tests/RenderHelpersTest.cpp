/*
 * Checks three parts of client rendering against a live renderer: the texture cache, the 16-bit
 * texture pages and the renderer wrapper. Each test builds its own ClientRenderer first and then
 * works through the shared instances.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/world/QdDynamicTexture.h"
#include "client/world/QdDynamicTextureMgr.h"
#include "client/world/QdNifMan.h"
#include "client/world/tests/RendererFixture.h"
#include "engine/scene/NiSourceTexture.h"
#include "testing/TempDir.h"

TEST(RenderHelpersTest, TexturesAreLoadedOncePerPathAndMissingOnesAreNull) {
  vtest::ClientRenderer renderer(64, 64, false);
  ASSERT_TRUE(renderer.IsReady());
  vtest::TempDir dir;
  // The 32 bytes are 4 x 2 pixels of four bytes each.
  vtest::WriteFile(dir / "Button.tga", vtest::TgaBytes(4, 2, std::string(32, '\x7F')));
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(dir / "Button.tga");
  ASSERT_NE(pkTexture, nullptr);
  EXPECT_EQ(pkTexture->GetWidth(), 4u);
  EXPECT_EQ(pkTexture->GetHeight(), 2u);
  // Equal pointers, not just equal pictures: the second request must hand back the texture of the
  // first.
  EXPECT_EQ(QdNifMan::Instance().GetTexture(dir / "Button.tga"), pkTexture);
  EXPECT_EQ(QdNifMan::Instance().GetTexture(""), nullptr);
  EXPECT_EQ(QdNifMan::Instance().GetTexture(dir / "Missing.tga"), nullptr);
}

TEST(RenderHelpersTest, TexturePagesAreMadeOnlyWhileActiveAndLockCleared) {
  vtest::ClientRenderer renderer(64, 64, false);
  QdDynamicTextureMgr& manager = QdDynamicTextureMgr::Instance();
  EXPECT_EQ(manager.Create(1, 64, NiTexture::FormatPrefs(), false), nullptr);
  QdDynamicTexture* pkPage = manager.Create(256, 64, NiTexture::FormatPrefs(), false);
  ASSERT_NE(pkPage, nullptr);
  ASSERT_NE(pkPage->GetSourceTexture(), nullptr);
  int32_t iPitch = 0;
  uint16_t* pusTexels = pkPage->Lock(iPitch, true);
  ASSERT_NE(pusTexels, nullptr);
  // 256 texels of two bytes make a row of 512 bytes, so texel 257 below is row 1, column 1.
  EXPECT_EQ(iPitch, 512);
  pusTexels[257] = 0xF00F;
  pkPage->Unlock();
  EXPECT_EQ(pkPage->GetPixels()[257], 0xF00F);
  // Asking for the clear wipes the texel that survived the Unlock above.
  pkPage->Lock(iPitch, true);
  EXPECT_EQ(pkPage->GetPixels()[257], 0);
  pkPage->Unlock();

  QdDynamicTexture* pkPixelsOnly = manager.Create(8, 8, NiTexture::FormatPrefs(), true);
  ASSERT_NE(pkPixelsOnly, nullptr);
  EXPECT_EQ(pkPixelsOnly->GetSourceTexture(), nullptr);
  // Counted while both pages exist, so destroying the two must lower it by exactly 2, whatever
  // else the manager holds.
  const size_t uiCount = manager.GetCount();
  manager.Destroy(pkPixelsOnly);
  manager.Destroy(pkPage);
  EXPECT_EQ(manager.GetCount(), uiCount - 2);

  // The same size succeeded above, so the null here comes from the inactive state.
  manager.SetActive(false);
  EXPECT_EQ(manager.Create(256, 64, NiTexture::FormatPrefs(), false), nullptr);
}

TEST(RenderHelpersTest, WrapperIsTheInstanceAndHasTheGreyScaleShader) {
  vtest::ClientRenderer renderer(64, 32, false);
  ASSERT_TRUE(renderer.IsReady());
  EXPECT_EQ(QdRenderer::Instance(), &renderer.Wrapper());
  EXPECT_EQ(renderer.Wrapper().GetTargetWidth(), 64u);
  EXPECT_EQ(renderer.Wrapper().GetTargetHeight(), 32u);
  EXPECT_NE(renderer.Wrapper().GetGreyScaleShader(), nullptr);
  EXPECT_EQ(QdRenderer::GetRenderer(nullptr), nullptr);
}
