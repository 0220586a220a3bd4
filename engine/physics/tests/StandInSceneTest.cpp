#include "engine/physics/tests/StandInSceneTest.h"

#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"

void StandInSceneTest::SetUp() {
  PhysicsStandIn::Reset();
  sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
  ASSERT_NE(sdk, nullptr);
  scene = sdk->createScene(NxSceneDesc());
}

void StandInSceneTest::TearDown() {
  sdk->release();
  PhysicsStandIn::Reset();
}
