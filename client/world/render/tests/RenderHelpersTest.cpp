#include <gtest/gtest.h>

#include <string>

#include "client/world/render/tests/RendererFixture.h"

TEST(RenderHelpersTest, WrapperIsTheInstanceAndHasTheGreyScaleShader) {
  vtest::ClientRenderer renderer(64, 32, false);
  ASSERT_TRUE(renderer.IsReady());
  EXPECT_EQ(QdRenderer::Instance(), &renderer.Wrapper());
  EXPECT_EQ(renderer.Wrapper().GetTargetWidth(), 64u);
  EXPECT_EQ(renderer.Wrapper().GetTargetHeight(), 32u);
  EXPECT_NE(renderer.Wrapper().GetGreyScaleShader(), nullptr);
  EXPECT_EQ(QdRenderer::GetRenderer(nullptr), nullptr);
}
