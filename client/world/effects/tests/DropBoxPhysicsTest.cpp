// A dropped box in a physics scene: the controller that carries it, the
// picking volume it gets when it lands and loses when it is picked, the
// ground probe and what is left when it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/render/QdCircleShadow.h"
#include "client/world/render/QdHelperWorld.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxController.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// A world whose ground lies at a set height under every point, or nowhere.
class GroundWorld : public QdHelperWorld {
 public:
  float GetAccumTime() const override { return 0.0f; }
  bool HasPhysicsScene() const override { return true; }
  RayHit Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, uint32_t uiShapeKinds, uint32_t uiGroupMask,
                 float fDistance, uint32_t uiFlags) override {
    ++iRays;
    kLastOrigin = kOrigin;
    kLastDirection = kDirection;
    uiLastKinds = uiShapeKinds;
    uiLastMask = uiGroupMask;
    fLastDistance = fDistance;
    uiLastFlags = uiFlags;
    RayHit kHit;
    if (!bGround) return kHit;
    kHit.pkShape = this;
    kHit.kImpact = NiPoint3(kOrigin.x, kOrigin.y, fGroundZ);
    kHit.kNormal = NiPoint3(0.0f, 0.0f, 1.0f);
    kHit.SetDistance(kOrigin.z - fGroundZ);
    return kHit;
  }

  bool bGround = true;
  float fGroundZ = 3.0f;
  int iRays = 0;
  NiPoint3 kLastOrigin;
  NiPoint3 kLastDirection;
  uint32_t uiLastKinds = 0;
  uint32_t uiLastMask = 0;
  float fLastDistance = 0.0f;
  uint32_t uiLastFlags = 0;
};

int32_t ShadowCount(NiNode& kNode) {
  int32_t iCount = 0;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) iCount += NiDynamicCast<QdCircleShadow>(kNode.GetAt(i)) != nullptr ? 1 : 0;
  return iCount;
}

// A box whose model has a "hand" node and whose first volume names a node
// the model lacks, the second the hand.
class TwoVolumeBox : public QdDropBox {
 public:
  TwoVolumeBox() : m_spModel(new NiNode) {
    NiPointer<NiNode> spHand = new NiNode;
    spHand->SetName("hand");
    m_spModel->AttachChild(spHand);
    m_akRecords[0].kTo = "missing";
    m_akRecords[1].kTo = "hand";
    for (QdIWorldObjectBase::stABVShape& kRecord : m_akRecords) kRecord.iType = QdIWorldObjectBase::ABV_SPHERE;
  }
  NiAVObject* GetNIFRoot() const override { return m_spModel; }
  const QdIWorldObjectBase::stABVShape* GetABVShape(int32_t iIndex) const override {
    return iIndex >= 0 && iIndex < 2 ? &m_akRecords[iIndex] : nullptr;
  }

 private:
  NiPointer<NiNode> m_spModel;
  QdIWorldObjectBase::stABVShape m_akRecords[2];
};

class DropBoxPhysicsTest : public ::testing::Test {
 protected:
  DropBoxPhysicsTest() {
    PhysicsStandIn::Reset();
    m_pkSdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &m_kAllocator, nullptr);
    m_pkNxScene = m_pkSdk->createScene(NxSceneDesc());
    m_spScene = new NiPhysXScene;
    m_spScene->SetPhysicsScene(m_pkNxScene);
    QdHelperWorld::SetCurrent(&m_kWorld);
    QdDropBox::SetEffectCreator([](const char*, float) { return NiPointer<QdParticle>(); });
  }
  ~DropBoxPhysicsTest() override {
    QdHelperWorld::SetCurrent(nullptr);
    QdDropBox::SetEffectCreator(nullptr);
    m_spScene = nullptr;
    m_pkSdk->release();
    PhysicsStandIn::Reset();
  }

  // A box placed at the point with its physics.
  NiPointer<QdDropBox> PlacedBox(const NiPoint3& kAt) {
    NiPointer<QdDropBox> spBox = new QdDropBox();
    spBox->SetTranslate(kAt);
    spBox->NiAVObject::Update(0.0f);
    spBox->InitPhysX(m_spScene, 3);
    return spBox;
  }
  static NiPoint3 ActorPosition(const NxActor& kActor) {
    const NxVec3 kAt = kActor.getGlobalPosition();
    return NiPoint3(kAt.x, kAt.y, kAt.z);
  }

  NiPhysXMemoryAllocator m_kAllocator;
  NxPhysicsSDK* m_pkSdk = nullptr;
  NxScene* m_pkNxScene = nullptr;
  NiPointer<NiPhysXScene> m_spScene;
  GroundWorld m_kWorld;
};

TEST_F(DropBoxPhysicsTest, TheControllerCarriesTheBoxAndNeverCollides) {
  NiPointer<QdDropBox> spBox = PlacedBox(NiPoint3(10.0f, 20.0f, 30.0f));
  NxController* pkController = spBox->GetController();
  ASSERT_NE(pkController, nullptr);
  NxActor* pkActor = pkController->getActor();
  ASSERT_EQ(pkActor->getNbShapes(), 1u);
  const NxShape* pkShape = pkActor->getShapes()[0];
  EXPECT_TRUE(pkShape->getFlag(NX_SF_DISABLE_COLLISION));
  EXPECT_TRUE(pkShape->getFlag(NX_SF_DISABLE_RAYCASTING));
  EXPECT_EQ(m_spScene->GetSourceCount(), 1u);
  EXPECT_EQ(m_spScene->GetDestinationCount(), 1u);

  spBox->SetPosition(NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(pkController->getPosition().x, 1.0);
  EXPECT_EQ(pkController->getPosition().z, 3.0);
  EXPECT_EQ(ActorPosition(*pkActor), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(spBox->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));

  spBox->ReleasePhysX();
  EXPECT_EQ(spBox->GetController(), nullptr);
  EXPECT_EQ(m_pkNxScene->getNbActors(), 0u);
  EXPECT_EQ(m_spScene->GetSourceAt(0), nullptr);
  EXPECT_EQ(m_spScene->GetDestinationAt(0), nullptr);
  spBox->ReleasePhysX();
}

// Without volumes of its own a landed box is picked by a sphere of 20 at
// itself, in group 4; the pick-up takes it away.
TEST_F(DropBoxPhysicsTest, ALandedBoxIsPickableUntilItIsPicked) {
  NiPointer<QdDropBox> spBox = PlacedBox(NiPoint3(0.0f, 0.0f, 50.0f));
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  EXPECT_EQ(spBox->GetABVActor(0), nullptr) << "nothing to pick while it falls";
  ASSERT_TRUE(spBox->Update(0.1f, 0.016f));
  ASSERT_EQ(spBox->GetBoxState(), QdDropBox::BOX_IDLE);
  NxActor* pkABV = spBox->GetABVActor(0);
  ASSERT_NE(pkABV, nullptr);
  EXPECT_EQ(pkABV->getGroup(), 4);
  EXPECT_TRUE(pkABV->readBodyFlag(NX_BF_KINEMATIC));
  ASSERT_EQ(pkABV->getNbShapes(), 1u);
  const NxShape* pkShape = pkABV->getShapes()[0];
  EXPECT_EQ(pkShape->getType(), NX_SHAPE_SPHERE);
  EXPECT_EQ(pkShape->getGroup(), 4);
  EXPECT_STREQ(pkShape->getName(), "Scene Root");
  EXPECT_EQ(m_pkNxScene->getNbActors(), 2u);

  spBox->Catch(1.0f);
  EXPECT_EQ(spBox->GetABVActor(0), nullptr);
  EXPECT_EQ(m_pkNxScene->getNbActors(), 1u);
  spBox->ReleasePhysX();
  EXPECT_EQ(m_pkNxScene->getNbActors(), 0u);
}

// A volume whose node is missing leaves a gap; the pick-up still takes the
// volumes after it, and nothing stays in the scene.
TEST_F(DropBoxPhysicsTest, ThePickUpTakesVolumesAfterAMissingNode) {
  NiPointer<QdDropBox> spBox = new TwoVolumeBox();
  spBox->SetTranslate(NiPoint3(0.0f, 0.0f, 50.0f));
  spBox->NiAVObject::Update(0.0f);
  spBox->InitPhysX(m_spScene, 3);
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  ASSERT_TRUE(spBox->Update(0.1f, 0.016f));
  ASSERT_EQ(spBox->GetBoxState(), QdDropBox::BOX_IDLE);
  EXPECT_EQ(spBox->GetABVActor(0), nullptr);
  ASSERT_NE(spBox->GetABVActor(1), nullptr);
  EXPECT_EQ(m_pkNxScene->getNbActors(), 2u);

  spBox->Catch(1.0f);
  EXPECT_EQ(spBox->GetABVActor(1), nullptr) << "no longer pickable";
  EXPECT_EQ(m_pkNxScene->getNbActors(), 1u);
  spBox->ReleasePhysX();
  EXPECT_EQ(m_pkNxScene->getNbActors(), 0u);
}

// The first idle frame probes once from 20 above the box, straight down:
// the box bobs about the ground it found, over a circle shadow, which the
// pick-up takes away.
TEST_F(DropBoxPhysicsTest, TheFirstIdleFrameFindsTheGround) {
  NiPointer<QdDropBox> spBox = PlacedBox(NiPoint3(0.0f, 0.0f, 50.0f));
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  ASSERT_TRUE(spBox->Update(0.1f, 0.016f));
  EXPECT_EQ(m_kWorld.iRays, 0) << "the landing frame does not probe";
  ASSERT_TRUE(spBox->Update(0.2f, 0.0f));
  ASSERT_EQ(m_kWorld.iRays, 1);
  EXPECT_EQ(m_kWorld.kLastOrigin, NiPoint3(0.0f, 0.0f, 50.0f + 5.0f + 20.0f));
  EXPECT_EQ(m_kWorld.kLastDirection, NiPoint3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(m_kWorld.uiLastMask, 152323u);
  EXPECT_EQ(m_kWorld.fLastDistance, 10000.0f);
  EXPECT_EQ(m_kWorld.uiLastFlags, 83u);
  EXPECT_EQ(spBox->GetAnchor().z, 3.0f);
  EXPECT_EQ(ShadowCount(*spBox), 1);
  ASSERT_TRUE(spBox->Update(0.3f, 0.0f));
  EXPECT_EQ(m_kWorld.iRays, 1) << "probed once";
  EXPECT_FLOAT_EQ(spBox->GetTranslate().z, 3.0f + 5.0f) << "bob height over the ground at timer 0";
  spBox->Catch(1.0f);
  EXPECT_EQ(ShadowCount(*spBox), 0);
  spBox->ReleasePhysX();
}

TEST_F(DropBoxPhysicsTest, NoGroundKeepsTheLandingPlace) {
  m_kWorld.bGround = false;
  NiPointer<QdDropBox> spBox = PlacedBox(NiPoint3(0.0f, 0.0f, 50.0f));
  spBox->SetOfferer(Kt::GUID(), NiPoint3(0.0f, 0.0f, 0.0f), 5.0f, 0.0f);
  ASSERT_TRUE(spBox->Update(0.1f, 0.016f));
  ASSERT_TRUE(spBox->Update(0.2f, 0.0f));
  EXPECT_EQ(spBox->GetAnchor().z, 50.0f);
  EXPECT_EQ(ShadowCount(*spBox), 0);
  spBox->ReleasePhysX();
}

// While units are built on workers the physics set-up and every move of
// the box take the world's physics lock; otherwise neither does.
TEST_F(DropBoxPhysicsTest, SetUpAndMovesTakeThePhysicsLockOnlyWhenSwitchedOn) {
  FakeWorld kWorld;
  static std::vector<std::string> s_kLocks;
  static bool s_bSwitch = false;
  s_kLocks.clear();
  QdDropBox::WorldHooks kHooks;
  kHooks.lockPhysics = [](bool bEnter) { s_kLocks.push_back(bEnter ? "lock" : "unlock"); };
  kHooks.lockPhysicsOnMoves = [] { return s_bSwitch; };
  QdDropBox::SetWorldHooks(kHooks);
  for (const bool bSwitch : {false, true}) {
    s_bSwitch = bSwitch;
    s_kLocks.clear();
    NiPointer<QdDropBox> spBox = PlacedBox(NiPoint3(0.0f, 0.0f, 50.0f));
    spBox->SetPosition(NiPoint3(1.0f, 2.0f, 3.0f));
    const std::vector<std::string> kExpected =
        bSwitch ? std::vector<std::string>{"lock", "unlock", "lock", "unlock"} : std::vector<std::string>{};
    EXPECT_EQ(s_kLocks, kExpected) << bSwitch;
    spBox->ReleasePhysX();
  }
  QdDropBox::SetWorldHooks({});
}

}  // namespace
