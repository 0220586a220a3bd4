// The world map's alpha cache through the program's installation: every
// world that ends, current or not, lets the pixels of the images it
// answered for go, so a picture changed or gone since is read anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/JoinWorkingFolder.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"

namespace {

TEST(WorldMapAlphaJoinTest, AWorldsEndEmptiesTheWorldMapsAlphaCache) {
  JoinWorkingFolder kDir;
  ASSERT_TRUE(kDir.Entered());
  JoinClientParts();
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  // Two texels, the second of alpha 0x80.
  vtest::WriteFile(kDir / "Data/shard.tga",
                   vtest::TgaBytes(2, 1, std::string("\x10\x20\x30\x00\x10\x20\x30\x80", 8)));
  QdWorldMapUI& kWorldMap = Kt::TSingleton<QdWorldMapUI>::Instance();
  ASSERT_EQ(kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 0), 0x80);
  // Held by the cache alone: the file and the texture cache are gone.
  std::filesystem::remove(kDir / "Data/shard.tga");
  QdNifMan::Instance().DeleteAll();
  ASSERT_EQ(kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 0), 0x80);

  delete new QdWorld;
  EXPECT_EQ(kWorldMap.GetAlphaFromImg("../Data/shard.tga", 1, 0), 0) << "the cache let the picture go";
  kWorldMap.ReleaseAlphaTextures();
  QdNifMan::Instance().DeleteAll();
}

}  // namespace
