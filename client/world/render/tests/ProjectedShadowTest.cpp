// The projected actor shadow: its camera fitted to the actor and the
// projection clipped below it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "client/world/render/QdProjectedShadow.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RendererFixture.h"

namespace {

// The axis is picked by the size of the view direction's components, sign ignored. In (0.6, -0.8,
// 0) the signed minimum is y, yet z is chosen because its size 0 is the smallest.
TEST(ProjectedShadowTest, TheUpAxisIsZOnlyWhenZIsStrictlyTheSmallest) {
  // x and z tie at 0, so z is not strictly the smallest and the choice falls to x.
  EXPECT_EQ(QdProjectedShadow::UpAxisFor(NiPoint3(0, -1, 0)), NiPoint3(1, 0, 0));
  EXPECT_EQ(QdProjectedShadow::UpAxisFor(NiPoint3(0.6f, -0.8f, 0)), NiPoint3(0, 0, 1));
  // y and z tie at 0 here, which gives y.
  EXPECT_EQ(QdProjectedShadow::UpAxisFor(NiPoint3(-1, 0, 0)), NiPoint3(0, 1, 0));
}

TEST(ProjectedShadowTest, TheCameraFitsTheActorAndTheShadowIsClippedBelowIt) {
  EXPECT_EQ(QdProjectedShadow::Create(nullptr, 7), nullptr);
  vtest::ClientRenderer kRenderer(64, 64, false);
  std::unique_ptr<QdProjectedShadow> pkShadow(QdProjectedShadow::Create(kRenderer.Renderer(), 6));
  ASSERT_NE(pkShadow, nullptr);
  pkShadow->Update(0.0f);  // no scene yet: nothing happens
  EXPECT_FALSE(pkShadow->GetTextureEffect()->GetClippingPlaneEnable());

  NiPointer<NiNode> spActor = new NiNode;
  spActor->SetTranslate(NiPoint3(0, 0, 200));
  spActor->Update(0.0f);
  NiBound kBound;
  kBound.SetCenterAndRadius(NiPoint3(0, 0, 250), 100.0f);
  // The node has no children to take a bound from, so the test sets one, after the node's own
  // Update so that this cannot replace it. The sphere reaches down to z = 250 - 100 = 150, and the
  // plane expected below, at 140, lies under that.
  spActor->SetWorldBound(kBound);
  pkShadow->SetScene(spActor);
  ASSERT_TRUE(kRenderer.Renderer()->BeginFrame());
  pkShadow->Update(0.0f);
  kRenderer.Renderer()->EndFrame();

  // Radius 100 seen from 5000: sides of 100 / 5000 x 1.05.
  const NiViewFrustum& kFrustum = pkShadow->GetCamera()->GetViewFrustum();
  EXPECT_NEAR(kFrustum.m_fRight, 0.021f, 1e-6f);
  EXPECT_NEAR(kFrustum.m_fBottom, -0.021f, 1e-6f);
  EXPECT_NEAR(pkShadow->GetCamera()->GetWorldTranslate().y, 5000.0f, 0.01f);
  const NiTextureEffect& kEffect = *pkShadow->GetTextureEffect();
  EXPECT_TRUE(kEffect.GetClippingPlaneEnable());
  EXPECT_EQ(kEffect.GetModelClippingPlane().m_fConstant, 140.0f);
  // The camera's up is x: 210 units along x make the texture's height.
  const NiPoint3 kLeft = kEffect.GetModelProjectionMatrix() * NiPoint3(-105, 0, 250) + kEffect.GetModelProjectionTranslation();
  // The two points are 2 x 100 x 1.05 = 210 apart, so one texture coordinate must differ by 1 and
  // the other stay equal.
  const NiPoint3 kRight = kEffect.GetModelProjectionMatrix() * NiPoint3(105, 0, 250) + kEffect.GetModelProjectionTranslation();
  EXPECT_NEAR(std::fabs(kRight.y - kLeft.y), 1.0f, 1e-4f);
  EXPECT_NEAR(kRight.x, kLeft.x, 1e-4f);
}

}  // namespace
