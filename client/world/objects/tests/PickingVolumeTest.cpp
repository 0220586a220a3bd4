// The kinematic volumes that make objects pickable: a copy of the shape in
// an actor of its own, frozen, carried by its node through the scene.
#include <gtest/gtest.h>

#include "client/world/objects/PickingVolume.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// Builds a real scene pair for each test: the SDK makes the physics scene, and the engine scene is
// then pointed at it. The allocator is a member, so it outlives the SDK, which is released in the
// destructor body.
class PickingVolumeTest : public ::testing::Test {
 protected:
  PickingVolumeTest() {
    PhysicsStandIn::Reset();
    m_pkSdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &m_kAllocator, nullptr);
    m_pkNxScene = m_pkSdk->createScene(NxSceneDesc());
    m_spScene = new NiPhysXScene;
    m_spScene->SetPhysicsScene(m_pkNxScene);
  }
  ~PickingVolumeTest() override {
    // The engine scene goes first, while the SDK and the physics scene it points at still exist.
    m_spScene = nullptr;
    m_pkSdk->release();
    PhysicsStandIn::Reset();
  }

  NiPhysXMemoryAllocator m_kAllocator;
  NxPhysicsSDK* m_pkSdk = nullptr;
  NxScene* m_pkNxScene = nullptr;
  NiPointer<NiPhysXScene> m_spScene;
};

TEST_F(PickingVolumeTest, EveryShapeKindBecomesAFrozenKinematicActorCarriedByItsNode) {
  NxCapsuleShapeDesc kCapsule;
  kCapsule.radius = 3.0f;
  NxSphereShapeDesc kSphere;
  kSphere.radius = 20.0f;
  NxBoxShapeDesc kBox;
  // Held by base pointer, as Create takes the common descriptor and has to pick the real shape
  // from its type field.
  const NxShapeDesc* apkShapes[] = {&kCapsule, &kSphere, &kBox};
  NxMat34 kLocal;
  // An offset from the node, expected on the shape's local pose and not lost in the copy.
  kLocal.t = NxVec3(0.0f, 0.0f, 12.0f);
  NiPointer<NiNode> spBone = new NiNode;
  // Only its address matters: it must come back as user data from both the actor and the shape, so
  // that a hit on either leads to the owner.
  int iOwner = 0;
  for (const NxShapeDesc* pkShape : apkShapes) {
    const SPickingVolume kVolume = SPickingVolume::Create(*m_spScene, *pkShape, kLocal, 4, &iOwner, "hand", *spBone);
    ASSERT_NE(kVolume.pkActor, nullptr) << pkShape->type;
    const NxActor& kActor = *kVolume.pkActor;
    EXPECT_TRUE(kActor.readBodyFlag(NX_BF_KINEMATIC));
    EXPECT_TRUE(kActor.readBodyFlag(NX_BF_FROZEN_POS));
    EXPECT_TRUE(kActor.readBodyFlag(NX_BF_FROZEN_ROT));
    EXPECT_EQ(kActor.getGroup(), 4);
    EXPECT_EQ(kActor.userData, &iOwner);
    ASSERT_EQ(kActor.getNbShapes(), 1u);
    const NxShape& kShape = *kActor.getShapes()[0];
    EXPECT_EQ(kShape.getType(), pkShape->type);
    EXPECT_EQ(kShape.getGroup(), 4);
    EXPECT_EQ(kShape.userData, &iOwner);
    EXPECT_STREQ(kShape.getName(), "hand");
    EXPECT_EQ(kShape.getLocalPose().t.z, 12.0f);
    ASSERT_NE(kVolume.pkSrc, nullptr);
    EXPECT_TRUE(kVolume.pkSrc->GetActive());
    EXPECT_EQ(kVolume.pkSrc->GetSource(), spBone);
    EXPECT_EQ(kVolume.pkSrc->GetTarget(), kVolume.pkActor);
    // A new source is appended, so it is the last one in the scene after each round.
    EXPECT_EQ(m_spScene->GetSourceAt(m_spScene->GetSourceCount() - 1), kVolume.pkSrc);
  }
  // One actor for each shape, although all three hang on the same bone.
  EXPECT_EQ(m_pkNxScene->getNbActors(), 3u);
}

TEST_F(PickingVolumeTest, OtherShapeKindsMakeNothingAndReleaseLeavesNothing) {
  NiPointer<NiNode> spBone = new NiNode;
  NxPlaneShapeDesc kPlane;
  // A plane is none of the three supported kinds. The result has no actor, and the scene must not
  // be left with a source that has nothing to move.
  EXPECT_EQ(SPickingVolume::Create(*m_spScene, kPlane, NxMat34(), 4, nullptr, "x", *spBone).pkActor, nullptr);
  EXPECT_EQ(m_spScene->GetSourceCount(), 0u);

  NxSphereShapeDesc kSphere;
  kSphere.radius = 1.0f;
  const SPickingVolume kVolume = SPickingVolume::Create(*m_spScene, kSphere, NxMat34(), 4, nullptr, "x", *spBone);
  ASSERT_NE(kVolume.pkActor, nullptr);
  // Holds a reference of its own, so the source outlives the Release call whatever the scene does
  // with it.
  NiPointer<NiPhysXKinematicSrc> spKept = kVolume.pkSrc;
  // Release takes the actor and its source together; dropping one alone would leave a source
  // without a target or an actor that nothing moves.
  SPickingVolume::Release(*m_spScene, *kVolume.pkActor, kVolume.pkSrc);
  EXPECT_EQ(m_pkNxScene->getNbActors(), 0u);
  EXPECT_EQ(m_spScene->GetSourceAt(0), nullptr) << "its source is out of the scene";
}

}  // namespace
