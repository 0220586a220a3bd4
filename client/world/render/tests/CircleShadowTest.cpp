// The blob shadow under an object: where the ray goes, how the hit places,
// scales and tilts the model, the switch that turns shadows off, and the
// shadows attached under marker nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/world/render/QdCircleShadow.h"
#include "client/world/render/QdHelperWorld.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace {

int g_iShapeToken = 0;

// The loaded world while it lives: every ray is kept; the hit lies under
// the origin at the set distance.
class RayWorld : public QdHelperWorld {
 public:
  struct Ray {
    NiPoint3 kOrigin;
    NiPoint3 kDirection;
    uint32_t uiKinds;
    uint32_t uiMask;
    float fDistance;
    uint32_t uiFlags;
  };
  RayWorld() { SetCurrent(this); }

  float GetAccumTime() const override { return 0.0f; }
  bool HasPhysicsScene() const override { return true; }
  RayHit Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, uint32_t uiKinds, uint32_t uiMask,
                 float fDistance, uint32_t uiFlags) override {
    m_kRays.push_back({kOrigin, kDirection, uiKinds, uiMask, fDistance, uiFlags});
    RayHit kHit;
    if (!(m_fHitDistance <= fDistance)) return kHit;
    kHit.pkShape = &g_iShapeToken;
    kHit.kImpact = kOrigin + kDirection * m_fHitDistance;
    kHit.kNormal = m_kNormal;
    kHit.SetDistance(m_fHitDistance);
    return kHit;
  }

  float m_fHitDistance = 40.0f;
  NiPoint3 m_kNormal = NiPoint3(0.0f, 0.0f, 1.0f);
  std::vector<Ray> m_kRays;
};

NiPointer<NiNode> ShadowModel() {
  NiPointer<NiNode> spModel = new NiNode();
  spModel->AttachChild(rendertest::Triangle("Plane01"));
  return spModel;
}

class CircleShadowTest : public ::testing::Test {
 protected:
  CircleShadowTest() : m_spObject(new NiNode()) {
    m_spObject->SetTranslate(NiPoint3(5.0f, 6.0f, 100.0f));
    m_pkShadow = AttachCircleShadow(m_spObject, 200.0f, 1.0f, ShadowModel(), nullptr, nullptr);
    m_kWorld.m_kRays.clear();
    m_kWorld.m_fHitDistance = 100.0f;
  }
  ~CircleShadowTest() override { ClientSwitches().bDrawCircleShadow = true; }

  void Place() { m_spObject->Update(0.0f); }

  RayWorld m_kWorld;
  NiPointer<NiNode> m_spObject;
  QdCircleShadow* m_pkShadow;
};

// The ray starts 40 above the object: standing on the ground is a hit at
// 40 (scale 1.2); 60 up is 100 (1.5); beyond the ray the shadow stays.
TEST_F(CircleShadowTest, TheHeightAboveTheGroundGrowsTheShadow) {
  struct Case {
    float fHitDistance;
    float fScale;
  };
  const Case kCases[] = {{40.0f, 1.2f}, {100.0f, 1.5f}, {200.0f, 2.0f}, {260.0f, 2.0f}, {40.0f, 1.2f}};
  for (const Case& kCase : kCases) {
    m_kWorld.m_fHitDistance = kCase.fHitDistance;
    Place();
    EXPECT_FLOAT_EQ(m_pkShadow->GetShadowScale(), kCase.fScale) << kCase.fHitDistance;
    EXPECT_FLOAT_EQ(m_pkShadow->GetModel()->GetScale(), kCase.fScale);
  }
  const RayWorld::Ray& kRay = m_kWorld.m_kRays.back();
  EXPECT_EQ(kRay.kOrigin, NiPoint3(5.0f, 6.0f, 140.0f));
  EXPECT_EQ(kRay.kDirection, NiPoint3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(kRay.uiKinds, 3u);
  EXPECT_EQ(kRay.uiMask, 0x25303u);
  EXPECT_EQ(kRay.fDistance, 200.0f);
  EXPECT_EQ(kRay.uiFlags, 0x51u);
  // Laid 2 above the impact point.
  EXPECT_EQ(m_pkShadow->GetModel()->GetTranslate(), NiPoint3(5.0f, 6.0f, 102.0f));
}

TEST_F(CircleShadowTest, TheModelLeansOntoTheGround) {
  Place();
  EXPECT_EQ(m_pkShadow->GetShadowRotation(), NiMatrix3::IDENTITY);
  // A wall facing -y: a quarter turn about -x, worked out by hand.
  m_kWorld.m_kNormal = NiPoint3(0.0f, -1.0f, 0.0f);
  Place();
  const NiMatrix3& kRotation = m_pkShadow->GetShadowRotation();
  const float afExpected[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}};
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) EXPECT_NEAR(kRotation.GetEntry(r, c), afExpected[r][c], 1e-6f) << r << c;
  }
}

TEST_F(CircleShadowTest, WithShadowsSwitchedOffNothingIsPlaced) {
  ClientSwitches().bDrawCircleShadow = false;
  Place();
  EXPECT_TRUE(m_kWorld.m_kRays.empty());
  EXPECT_FLOAT_EQ(m_pkShadow->GetShadowScale(), 1.2f) << "placed once when attached, then left";
}

TEST_F(CircleShadowTest, ANonPositiveRayLengthPlacesNothing) {
  m_pkShadow->SetRayLength(0.0f);
  Place();
  EXPECT_TRUE(m_kWorld.m_kRays.empty());
  EXPECT_FLOAT_EQ(m_pkShadow->GetShadowScale(), 1.2f);
}

TEST_F(CircleShadowTest, APresetHitReplacesTheRay) {
  QdHelperWorld::RayHit kFloor;
  kFloor.pkShape = &g_iShapeToken;
  kFloor.kImpact = NiPoint3(1.0f, 2.0f, 3.0f);
  kFloor.kNormal = NiPoint3(0.0f, 0.0f, 1.0f);
  kFloor.SetDistance(100.0f);
  m_pkShadow->SetPresetHit(&kFloor);
  Place();
  EXPECT_TRUE(m_kWorld.m_kRays.empty());
  EXPECT_EQ(m_pkShadow->GetModel()->GetTranslate(), NiPoint3(1.0f, 2.0f, 5.0f));
  EXPECT_FLOAT_EQ(m_pkShadow->GetShadowScale(), 1.5f);
}

TEST_F(CircleShadowTest, AnObjectKeepsOneShadowAndMarkersGetTheirOwn) {
  EXPECT_EQ(AttachCircleShadow(m_spObject, 10000.0f, 0.4f, nullptr, nullptr, nullptr), m_pkShadow);
  EXPECT_EQ(m_spObject->GetChildCount(), 1u);

  NiPointer<NiNode> spActor = new NiNode();
  NiPointer<NiNode> spFoot = new NiNode();
  spFoot->SetName("circle_shadow");
  spFoot->SetScale(2.0f);
  NiPointer<NiNode> spLadder = new NiNode();
  spLadder->SetName("ladder_shadow");
  spActor->AttachChild(spFoot);
  spFoot->AttachChild(spLadder);
  EXPECT_EQ(AttachCircleShadows(spActor, 200.0f, 0.7f, nullptr, nullptr, nullptr), 2);
  EXPECT_EQ(AttachCircleShadows(spActor, 200.0f, 0.7f, nullptr, spActor, nullptr), 1);
  EXPECT_EQ(spActor->GetChildCount(), 2u);
  ShowCircleShadows(spActor, false);
  for (uint32_t i = 0; i < spFoot->GetArrayCount(); ++i) {
    if (auto* pkShadow = NiDynamicCast<QdCircleShadow>(spFoot->GetAt(i))) EXPECT_TRUE(pkShadow->GetAppCulled());
  }
  RemoveCircleShadows(spActor);
  EXPECT_EQ(spActor->GetChildCount(), 1u);
  EXPECT_EQ(spFoot->GetChildCount(), 1u);
  EXPECT_EQ(spLadder->GetChildCount(), 0u);
}

// The shadow draws only through the client renderer's engine renderer: an
// engine renderer handed in without a client renderer draws nothing.
TEST_F(CircleShadowTest, DrawingNeedsTheClientRenderer) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  // Made after the renderer, so its geometry goes before the renderer does.
  NiPointer<NiNode> spObject = new NiNode();
  spObject->SetTranslate(NiPoint3(5.0f, 6.0f, 100.0f));
  QdCircleShadow* pkShadow = AttachCircleShadow(spObject, 200.0f, 1.0f, ShadowModel(), nullptr, nullptr);
  spObject->Update(0.0f);
  pkShadow->GetModel()->UpdateProperties();
  pkShadow->GetModel()->UpdateEffects();
  NiDX9Renderer* pkEngine = kRenderer.Renderer();
  delete QdRenderer::Instance();
  EXPECT_TRUE(kRenderer.DrawsOf([&] { pkShadow->RenderImmediate(pkEngine); }).empty());
  QdRenderer::Create(pkEngine);
  EXPECT_EQ(kRenderer.DrawsOf([&] { pkShadow->RenderImmediate(nullptr); }).size(), 1u);
}

}  // namespace
