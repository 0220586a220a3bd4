// The map's spot light: its camera's up axis, and its texture drawn only
// while switched on with something to draw, projected over its scene.
#include <gtest/gtest.h>

#include <memory>

#include "client/world/render/QdSpotLight.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"

namespace {

// The axis with the smallest share of the direction wins, judged by size and not by sign: for (0,
// -1, 0) the answer is x, although y holds the lowest number. Where two axes tie at zero, these
// cases expect y before z, y before x, and x before z. For (0.6, 0.8, 0) the z share alone is
// zero, so z is the answer.
TEST(SpotLightTest, TheUpAxisIsTheOneTheDirectionLeastFollows) {
  struct UpCase {
    NiPoint3 kDirection;
    NiPoint3 kUp;
  };
  for (const UpCase& kCase : {UpCase{NiPoint3(0, 0, -1), NiPoint3(0, 1, 0)}, UpCase{NiPoint3(0, -1, 0), NiPoint3(1, 0, 0)},
                              UpCase{NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, UpCase{NiPoint3(0.6f, 0.8f, 0), NiPoint3(0, 0, 1)}})
    EXPECT_EQ(QdSpotLight::UpAxisFor(kCase.kDirection), kCase.kUp);
}

TEST(SpotLightTest, DrawsItsTextureOnlyWhileOnWithSomethingToDraw) {
  // Without a renderer there is no light, and callers get null back.
  EXPECT_EQ(QdSpotLight::Create(nullptr, 9), nullptr);
  vtest::ClientRenderer kRenderer(64, 64, false);
  std::unique_ptr<QdSpotLight> pkLight(QdSpotLight::Create(kRenderer.Renderer(), 6));
  ASSERT_NE(pkLight, nullptr);
  // The size argument is a power of two: 6 gives a texture 2^6 = 64 pixels wide.
  EXPECT_EQ(pkLight->GetTexture()->GetWidth(), 64u);
  // The direction is deliberately not of unit length. The camera distance checked below is still
  // 5000, so the length must not scale it.
  pkLight->SetDirection(NiPoint3(0, 0, -2));
  std::vector<std::string> kLog;
  pkLight->GetScene()->AttachChild(new rendertest::LoggedTriangle("statue", 0.0f, 0.0f, kLog));

  // Switched off, the light must not even clear its texture, though the scene holds a statue. That
  // is why this Render can be called with no frame open.
  pkLight->GetTextureEffect()->SetSwitch(false);
  const uint32_t uiClears = kRenderer.Log().Count("Clear");
  pkLight->Render(0.0f);
  EXPECT_EQ(kRenderer.Log().Count("Clear"), uiClears);
  EXPECT_TRUE(kLog.empty());
  pkLight->GetTextureEffect()->SetSwitch(true);
  ASSERT_TRUE(kRenderer.Renderer()->BeginFrame());
  pkLight->Render(0.0f);
  kRenderer.Renderer()->EndFrame();
  kRenderer.Renderer()->DisplayFrame();
  EXPECT_EQ(kRenderer.Log().Count("Clear"), uiClears + 1);
  EXPECT_EQ(kLog, std::vector<std::string>{"statue"});

  // Looking down -z from 5000 above the scene's centre; the scene's
  // centre lands in the middle of the texture.
  const NiBound& kBound = pkLight->GetScene()->GetWorldBound();
  // Render has placed the camera by now, so these checks have to follow the drawing above.
  const NiPoint3 kCamera = pkLight->GetCamera()->GetWorldTranslate();
  EXPECT_NEAR(kCamera.z - kBound.m_kCenter.z, 5000.0f, 0.01f);
  const NiTextureEffect& kEffect = *pkLight->GetTextureEffect();
  // Applies the effect's projection by hand, matrix first and then translation, to get the texture
  // coordinates of the scene's centre. The middle of the texture is (0.5, 0.5).
  const NiPoint3 kMapped = kEffect.GetModelProjectionMatrix() * kBound.m_kCenter + kEffect.GetModelProjectionTranslation();
  EXPECT_NEAR(kMapped.x, 0.5f, 1e-4f);
  EXPECT_NEAR(kMapped.y, 0.5f, 1e-4f);
}

// What stands in the world stays there and is drawn into the texture where
// it stands, until it leaves the world.
TEST(SpotLightTest, DrawsPlacedObjectsWhereTheyStandUntilTheyLeave) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  std::unique_ptr<QdSpotLight> pkLight(QdSpotLight::Create(kRenderer.Renderer(), 6));
  ASSERT_NE(pkLight, nullptr);
  pkLight->SetDirection(NiPoint3(0, 0, -1));
  pkLight->GetTextureEffect()->SetSwitch(true);
  std::vector<std::string> kLog;
  NiPointer<NiNode> spWorld = new NiNode;
  NiPointer<NiAVObject> spActor = new rendertest::LoggedTriangle("actor", 300.0f, 0.0f, kLog);
  spWorld->AttachChild(spActor);
  // Brings the actor's world data up to date before the light sees it, since the camera is later
  // compared with its world bound.
  spWorld->Update(0.0f);
  pkLight->AddPlacedObject(spActor);
  // The repeated add and the null are both harmless: the log below holds a single "actor".
  pkLight->AddPlacedObject(spActor);
  pkLight->AddPlacedObject(nullptr);
  // A placed object is not moved under the light's own scene, as a node has one parent and the
  // actor would vanish from the world.
  EXPECT_EQ(spActor->GetParent(), spWorld) << "still in the world";
  EXPECT_TRUE(pkLight->HasPlacedObject(spActor));

  ASSERT_TRUE(kRenderer.Renderer()->BeginFrame());
  pkLight->Render(0.0f);
  kRenderer.Renderer()->EndFrame();
  kRenderer.Renderer()->DisplayFrame();
  EXPECT_EQ(kLog, std::vector<std::string>{"actor"}) << "drawn once";
  const NiBound& kBound = spActor->GetWorldBound();
  const NiPoint3 kCamera = pkLight->GetCamera()->GetWorldTranslate();
  EXPECT_NEAR(kCamera.x, kBound.m_kCenter.x, 0.01f) << "above where it stands";

  // spActor still holds a reference, so the actor outlives the detaching and it is the lost
  // parent, not a deleted object, that the light has to notice.
  spWorld->DetachChild(spActor);
  kLog.clear();
  const uint32_t uiClears = kRenderer.Log().Count("Clear");
  ASSERT_TRUE(kRenderer.Renderer()->BeginFrame());
  pkLight->Render(0.0f);
  kRenderer.Renderer()->EndFrame();
  kRenderer.Renderer()->DisplayFrame();
  // The check comes after Render because the light is expected to have dropped the actor by then.
  // The effect is still switched on, so the missing clear is due to the empty scene alone.
  EXPECT_FALSE(pkLight->HasPlacedObject(spActor)) << "let go once it left the world";
  EXPECT_TRUE(kLog.empty());
  EXPECT_EQ(kRenderer.Log().Count("Clear"), uiClears) << "nothing left to draw";
}

}  // namespace
