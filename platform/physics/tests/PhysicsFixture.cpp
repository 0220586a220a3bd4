#include "platform/physics/tests/PhysicsFixture.h"

void PhysicsFixture::SetUp() {
  PhysicsStandIn::Reset();
  sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output);
  ASSERT_NE(sdk, nullptr);
  scene = sdk->createScene(NxSceneDesc());
  ASSERT_NE(scene, nullptr);
}

void PhysicsFixture::TearDown() {
  if (NxGetPhysicsSDK()) NxGetPhysicsSDK()->release();
  EXPECT_EQ(allocator.live, 0);
  PhysicsStandIn::Reset();
}

NxActor* PhysicsFixture::AddActor(NxShapeDesc& shape, const NxVec3& position, bool dynamic, NxU32 bodyFlags) {
  NxBodyDesc body;
  body.mass = 1;
  body.flags |= bodyFlags;
  NxActorDesc desc;
  desc.globalPose.t = position;
  desc.shapes.push_back(&shape);
  if (dynamic) desc.body = &body;
  return scene->createActor(desc);
}

NxMat34 Translation(const NxVec3& t) {
  NxMat34 pose;
  pose.t = t;
  return pose;
}
