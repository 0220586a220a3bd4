#include <gtest/gtest.h>

#include <string>

#include "client/world/render/QdDynamicTexture.h"
#include "client/world/render/QdDynamicTextureMgr.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiSourceTexture.h"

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
  EXPECT_EQ(iPitch, 512);
  pusTexels[257] = 0xF00F;
  pkPage->Unlock();
  EXPECT_EQ(pkPage->GetPixels()[257], 0xF00F);
  pkPage->Lock(iPitch, true);
  EXPECT_EQ(pkPage->GetPixels()[257], 0);
  pkPage->Unlock();

  QdDynamicTexture* pkPixelsOnly = manager.Create(8, 8, NiTexture::FormatPrefs(), true);
  ASSERT_NE(pkPixelsOnly, nullptr);
  EXPECT_EQ(pkPixelsOnly->GetSourceTexture(), nullptr);
  const size_t uiCount = manager.GetCount();
  manager.Destroy(pkPixelsOnly);
  manager.Destroy(pkPage);
  EXPECT_EQ(manager.GetCount(), uiCount - 2);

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
