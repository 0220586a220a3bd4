// The renderer's answers the program installs for actors and world
// objects reach the texture cache and the geometry of the subtree.
#include <gtest/gtest.h>

#include <string>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientRenderHooks.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "testing/TempDir.h"

namespace {

class ClientRenderHooksTest : public ::testing::Test {
 protected:
  ~ClientRenderHooksTest() override {
    ActorServices::Get().texture = nullptr;
    worldobject::Seams().updateGeometryFlags = nullptr;
    QdNifMan::Instance().DeleteAll();
  }
};

TEST_F(ClientRenderHooksTest, AnActorsTextureIsTheCachedOne) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  vtest::TempDir kDir;
  // An uncompressed 32-bit picture of 2 x 2 pixels.
  std::string kTga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
  kTga.append(2 * 2 * 4, '\x40');
  vtest::WriteFile(kDir / "skin.tga", kTga);
  InstallClientRenderHooks();
  const auto& kTexture = ActorServices::Get().texture;
  ASSERT_TRUE(kTexture);
  NiTexture* pkSkin = kTexture(kDir / "skin.tga");
  ASSERT_NE(pkSkin, nullptr);
  EXPECT_EQ(pkSkin, QdNifMan::Instance().GetTexture(kDir / "skin.tga").operator NiSourceTexture*());
  EXPECT_EQ(pkSkin->GetWidth(), 2u);
  EXPECT_EQ(kTexture(""), nullptr);
}

TEST_F(ClientRenderHooksTest, EveryGeometryOfTheSubtreeChoosesItsShaderAgain) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkInner = new NiNode;
  spRoot->AttachChild(pkInner);
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* pkShape = new NiTriShape(
      new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  pkInner->AttachChild(pkShape);
  InstallClientRenderHooks();
  const auto& kUpdate = worldobject::Seams().updateGeometryFlags;
  ASSERT_TRUE(kUpdate);
  kUpdate(spRoot, false);
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
  EXPECT_TRUE(pkShape->GetDefaultMaterialFlag());
}

}  // namespace
