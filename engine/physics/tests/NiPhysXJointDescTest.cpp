/*
 * Takes joint descriptions to live SDK joints and back, and through their stream blocks. A
 * description refers to actor descriptions, not to live actors: making a joint looks up the live
 * actor each description has made, while reading a joint goes the other way through a map supplied
 * by the caller. Limit planes are not part of the SDK's joint description here; they are set on
 * the live joint and read through an iterator kept in it.
 */
#include "engine/physics/NiPhysXD6JointDesc.h"

#include <gtest/gtest.h>

#include "engine/physics/tests/StandInSceneTest.h"
#include "engine/physics/tests/BlockBytes.h"
#include "engine/physics/tests/DebugLines.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxJoint.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"

namespace {

class JointDescTest : public StandInSceneTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, as the scene used below belongs to it.
    StandInSceneTest::SetUp();
    NxSphereShapeDesc sphere;
    NxBodyDesc body;
    body.mass = 1;
    NxActorDesc desc;
    desc.body = &body;
    desc.shapes.push_back(&sphere);
    actor = scene->createActor(desc);
  }
  NxActor* actor = nullptr;
};

TEST_F(JointDescTest, LimitPlanesGoInThroughTheirPointAndComeBack) {
  NxD6JointDesc sdkDesc;
  sdkDesc.actor[0] = actor;
  NxJoint* live = scene->createJoint(sdkDesc);
  ASSERT_NE(live, nullptr);
  NiPointer<NiPhysXD6JointDesc> stored = new NiPhysXD6JointDesc;
  stored->SetLimitPlane(0, NxVec3(0, 1, 0), 2.0f);
  // The plane goes in as a normal and a point on it. For normal n and distance d that point is -d
  // * n, here (0, -2, 0), and reading back gives -(n . p) = 2 again.
  stored->SetLimitPlanes(*live);
  // The position in the plane list is kept by the joint, so it must be reset before a walk from
  // the start.
  live->resetLimitPlaneIterator();
  NxVec3 normal;
  float d = 0;
  ASSERT_TRUE(live->getNextLimitPlane(normal, d));
  EXPECT_EQ(normal, NxVec3(0, 1, 0));
  EXPECT_EQ(d, 2.0f);  // the plane through (0, -2, 0)

  NiPointer<NiPhysXActorDesc> actorDesc = new NiPhysXActorDesc;
  NiPointer<NiPhysXActorDesc> kept = new NiPhysXActorDesc;
  NiPointer<NiPhysXD6JointDesc> read = new NiPhysXD6JointDesc;
  read->SetActor(0, kept);
  read->FromJoint(*live, {});
  EXPECT_EQ(read->GetActor(0), kept);  // not in the map: left as it was
  read->FromJoint(*live, {{actor, actorDesc}});
  EXPECT_EQ(read->GetActor(0), actorDesc);
  // The walk above left the iterator past the only plane, and FromJoint has run twice. A count of
  // 1 shows that each read starts from the first plane and replaces the earlier planes instead of
  // adding to them.
  ASSERT_EQ(read->GetLimitPlaneCount(), 1u);
  float distance = 0;
  read->GetLimitPlane(0, normal, distance);
  EXPECT_EQ(distance, 2.0f);
  scene->releaseJoint(*live);
}

TEST_F(JointDescTest, JointsJoinTheActorDescriptionsLiveActors) {
  NiPointer<NiPhysXActorDesc> actorDesc = new NiPhysXActorDesc;
  NiPointer<NiPhysXD6JointDesc> joint = new NiPhysXD6JointDesc;
  joint->SetActor(0, actorDesc);
  joint->SetLimitPlane(0, NxVec3(0, 0, 1), 1.0f);
  EXPECT_EQ(joint->CreateJoint(*scene), nullptr);  // no live actor yet: the SDK refuses
  NiPointer<NiPhysXShapeDesc> sphere = new NiPhysXShapeDesc;
  sphere->FromSphereDesc(NxSphereShapeDesc());
  actorDesc->SetDescription("A", 0.0f, 0, 0, nullptr, {sphere});
  // This gives the actor description its live actor, so the same CreateJoint call that failed
  // above now succeeds.
  NxActor* live = actorDesc->CreateActor(*scene, 0, NxMat34(), true);
  ASSERT_NE(live, nullptr);
  NxJoint* made = joint->CreateJoint(*scene);
  ASSERT_NE(made, nullptr);
  NxActor *first, *second;
  made->getActors(&first, &second);
  EXPECT_EQ(first, live);
  EXPECT_TRUE(made->hasMoreLimitPlanes());
  // The joint is removed while its actor still exists, and the description forgets it; the actor
  // goes last.
  joint->RemoveJoint(*scene);
  EXPECT_EQ(joint->GetJoint(), nullptr);
  EXPECT_EQ(scene->getNbJoints(), 0u);
  actorDesc->RemoveActor(*scene);
}

TEST_F(JointDescTest, OnlyD6JointsAreDescribed) {
  NxD6JointDesc desc;
  desc.type = static_cast<NxJointType>(3);
  NxJoint hinge(desc);
  g_debugLines.clear();
  EXPECT_EQ(NiPhysXD6JointDesc::CreateFromJoint(hinge, {}), nullptr);
  ASSERT_EQ(g_debugLines.size(), 1u);
  EXPECT_EQ(g_debugLines[0], "NiPhysXJointDesc::CreateFromJoint only support D6 type joints.\n");
}

TEST_F(JointDescTest, BlocksHaveTheirSizesAndRoundTrip) {
  NiPointer<NiPhysXJointDesc> base = new NiPhysXJointDesc;
  EXPECT_EQ(SaveBlock(*base).size(), 116u);
  NiPointer<NiPhysXD6JointDesc> d6 = new NiPhysXD6JointDesc;
  // The D6 part adds 272 bytes to the base block even with no planes.
  EXPECT_EQ(SaveBlock(*d6).size(), 116u + 272u);
  // Setting plane 1 also brings plane 0 into being. Two planes at 16 bytes each, a normal and a
  // distance, account for the 32 extra bytes.
  d6->SetLimitPlane(1, NxVec3(1, 0, 0), 3.0f);
  EXPECT_EQ(SaveBlock(*d6).size(), 116u + 32u + 272u);
  for (NiObject* object : {static_cast<NiObject*>(base), static_cast<NiObject*>(d6)}) {
    NiPointer<NiObject> copy = object->CloneByStreaming();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(object->IsEqual(copy));
  }
  vtest::Bytes block = SaveBlock(*d6);
  NiPointer<NiPhysXD6JointDesc> loaded = new NiPhysXD6JointDesc;
  EXPECT_EQ(LoadBlock(*loaded, block), block.size());
  EXPECT_TRUE(loaded->IsEqual(d6));
}

}  // namespace
