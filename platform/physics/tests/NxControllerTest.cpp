#include "platform/physics/NxControllerManager.h"

#include <gtest/gtest.h>

#include "platform/physics/NxActor.h"
#include "platform/physics/tests/PhysicsFixture.h"

namespace {

class ControllerTest : public PhysicsFixture {
 protected:
  void TearDown() override {
    manager.purgeControllers();
    PhysicsFixture::TearDown();
  }
  // A ground slab whose top is at z = 0, and a wall whose face is at x = 20.
  void Build() {
    NxBoxShapeDesc ground;
    ground.dimensions = NxVec3(100, 100, 1);
    AddActor(ground, {0, 0, -1});
    NxBoxShapeDesc wall;
    wall.dimensions = NxVec3(1, 100, 100);
    AddActor(wall, {21, 0, 0});
  }

  NxControllerManager manager;
};

struct Hits : NxUserControllerHitReport {
  NxControllerAction onShapeHit(const NxControllerShapeHit& hit) override {
    ++shapeHits;
    lastLength = hit.length;
    return NX_ACTION_PUSH;
  }
  NxControllerAction onControllerHit(const NxControllersHit&) override { return NX_ACTION_NONE; }
  int shapeHits = 0;
  float lastLength = 0;
};

TEST_F(ControllerTest, StandsOnTheGroundAndSlidesAlongWalls) {
  Build();
  Hits hits;
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 30};
  desc.callback = &hits;
  NxController* controller = manager.createController(scene, desc);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->getRadius(), 5.0f);
  EXPECT_EQ(controller->getHeight(), 40.0f);
  NxU32 flags = 0;
  controller->move(NxVec3(0, 0, -20), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_DOWN);
  EXPECT_GT(controller->getPosition().z, 25.0);  // the capsule bottom stays above the ground
  EXPECT_GT(hits.shapeHits, 0);
  controller->move(NxVec3(30, 10, 0), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_EQ(flags & NXCC_COLLISION_SIDES, NXCC_COLLISION_SIDES);
  EXPECT_LT(controller->getPosition().x, 15.0 + 0.001);
  EXPECT_GT(controller->getPosition().y, 0.0);
  EXPECT_EQ(controller->getActor()->getGlobalPosition().x, float(controller->getPosition().x));
  controller->move(NxVec3(0, 0, 0.0001f), 0xFFFFFFFF, 0.001f, flags);  // below the minimum distance
  EXPECT_EQ(flags, 0u);
}

TEST_F(ControllerTest, GroupsOutsideTheActiveOnesAreIgnored) {
  NxBoxShapeDesc ground;
  ground.dimensions = NxVec3(100, 100, 1);
  ground.group = 5;
  AddActor(ground, {0, 0, -1});
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 30};
  NxController* controller = manager.createController(scene, desc);
  NxU32 flags = 0;
  controller->move(NxVec3(0, 0, -20), ~(1u << 5), 0.001f, flags);
  EXPECT_EQ(flags, 0u);
  EXPECT_DOUBLE_EQ(controller->getPosition().z, 10.0);
  manager.releaseController(*controller);
  EXPECT_EQ(manager.getNbControllers(), 0u);
  EXPECT_EQ(scene->getNbActors(), 1u);
}

}  // namespace
