#include <gtest/gtest.h>

#include <string>

#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiSourceTexture.h"
#include "testing/TempDir.h"

TEST(TextureCacheTest, TexturesAreLoadedOncePerPathAndMissingOnesAreNull) {
  vtest::ClientRenderer renderer(64, 64, false);
  ASSERT_TRUE(renderer.IsReady());
  vtest::TempDir dir;
  vtest::WriteFile(dir / "Button.tga", vtest::TgaBytes(4, 2, std::string(32, '\x7F')));
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(dir / "Button.tga");
  ASSERT_NE(pkTexture, nullptr);
  EXPECT_EQ(pkTexture->GetWidth(), 4u);
  EXPECT_EQ(pkTexture->GetHeight(), 2u);
  EXPECT_EQ(QdNifMan::Instance().GetTexture(dir / "Button.tga"), pkTexture);
  EXPECT_EQ(QdNifMan::Instance().GetTexture(""), nullptr);
  EXPECT_EQ(QdNifMan::Instance().GetTexture(dir / "Missing.tga"), nullptr);
}
