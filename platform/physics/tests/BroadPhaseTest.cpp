// What the scene's broad phase must keep true of every query: shapes are
// found wherever they have moved to, in the order they were made, and none
// is left out for being hard to bound.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxTriangleMesh.h"
#include "platform/physics/tests/PhysicsFixture.h"

namespace {

using BroadPhaseTest = PhysicsFixture;

NxU32 SpheresAt(NxScene& scene, const NxVec3& centre) {
  NxShape* found[8];
  return scene.overlapSphereShapes({centre, 0.5f}, NX_ALL_SHAPES, 8, found, nullptr);
}

TEST_F(BroadPhaseTest, ShapesAreFoundWhereverTheyMoved) {
  NxSphereShapeDesc sphere;
  NxActor* ball = AddActor(sphere, {0, 0, 0}, true, NX_BF_KINEMATIC);
  ASSERT_EQ(SpheresAt(*scene, {0, 0, 0}), 1u);
  ball->setGlobalPose(Translation({100, 0, 0}));
  EXPECT_EQ(SpheresAt(*scene, {0, 0, 0}), 0u);
  EXPECT_EQ(SpheresAt(*scene, {100, 0, 0}), 1u);
  // A kinematic move lands at the step.
  ball->moveGlobalPose(Translation({200, 0, 0}));
  scene->simulate(1.0f / 60.0f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_EQ(SpheresAt(*scene, {100, 0, 0}), 0u);
  EXPECT_EQ(SpheresAt(*scene, {200, 0, 0}), 1u);
  // The shape's own offset on its actor.
  ball->getShapes()[0]->setLocalPose(Translation({0, 50, 0}));
  EXPECT_EQ(SpheresAt(*scene, {200, 0, 0}), 0u);
  EXPECT_EQ(SpheresAt(*scene, {200, 50, 0}), 1u);
  // A dynamic actor's Euler step: one step of 1/10 at 600 a second.
  NxActor* thrown = AddActor(sphere, {0, 0, -500}, true);
  thrown->setLinearVelocity({600, 0, 0});
  scene->setTiming(0.1f, 8, NX_TIMESTEP_VARIABLE);
  scene->simulate(0.1f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_EQ(SpheresAt(*scene, {60, 0, -500}), 1u);
  NxRaycastHit hit;
  EXPECT_EQ(scene->raycastClosestShape({{60, 0, -400}, {0, 0, -1}}, NX_ALL_SHAPES, hit), thrown->getShapes()[0]);
  EXPECT_FLOAT_EQ(hit.distance, 99.0f);
  scene->releaseActor(*thrown);
  EXPECT_EQ(SpheresAt(*scene, {60, 0, -500}), 0u);
}

struct Reported : NxUserRaycastReport {
  bool onHit(const NxRaycastHit& hit) override {
    shapes.push_back(hit.shape);
    return true;
  }
  std::vector<NxShape*> shapes;
};

TEST_F(BroadPhaseTest, AnswersComeInTheOrderTheShapesWereMade) {
  // Made far apart, then brought together last first: the tree's order
  // is not the answer's.
  NxSphereShapeDesc sphere;
  std::vector<NxActor*> balls;
  std::vector<NxShape*> made;
  for (int i = 0; i < 6; ++i) {
    balls.push_back(AddActor(sphere, {float(i) * 1000, float(i % 2) * -3000, 0}, true, NX_BF_KINEMATIC));
    made.push_back(balls.back()->getShapes()[0]);
  }
  for (int i = 5; i >= 0; --i) balls[i]->setGlobalPose(Translation({0, 0, float(i) * 0.1f}));
  NxShape* found[8] = {};
  ASSERT_EQ(scene->overlapSphereShapes({{0, 0, 0}, 1}, NX_ALL_SHAPES, 8, found, nullptr), 6u);
  EXPECT_EQ(std::vector<NxShape*>(found, found + 6), made);
  Reported all;
  EXPECT_EQ(scene->raycastAllShapes({{0, 0, 50}, {0, 0, -1}}, all, NX_ALL_SHAPES), 6u);
  EXPECT_EQ(all.shapes, made);
  // Equally near, the first made is the closest.
  NxRaycastHit hit;
  balls[4]->setGlobalPose(Translation({0, 0, 0.5f}));
  EXPECT_EQ(scene->raycastClosestShape({{0, 0, 50}, {0, 0, -1}}, NX_ALL_SHAPES, hit), made[4]);
  balls[2]->setGlobalPose(Translation({0, 0, 0.5f}));
  EXPECT_EQ(scene->raycastClosestShape({{0, 0, 50}, {0, 0, -1}}, NX_ALL_SHAPES, hit), made[2]);
}

TEST_F(BroadPhaseTest, PlanesAndMeshesTooLargeToBoundAreNeverLeftOut) {
  // One triangle at the origin and one out at x = 1e35.
  NxTriangleMesh* mesh =
      MakeMesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1e35f, 0, 5}, {1e35f, 1, 5}, {1e35f, 0, 6}}, {0, 1, 2, 3, 4, 5});
  ASSERT_NE(mesh, nullptr);
  NxTriangleMeshShapeDesc shape;
  shape.meshData = mesh;
  NxActor* far = AddActor(shape, {5000, 0, 0});
  NxRaycastHit hit;
  ASSERT_EQ(scene->raycastClosestShape({{5000.5f, 0.5f, 10}, {0, 0, -1}}, NX_ALL_SHAPES, hit), far->getShapes()[0]);
  EXPECT_FLOAT_EQ(hit.distance, 10.0f);
  EXPECT_EQ(hit.faceID, 0u);
  EXPECT_EQ(SpheresAt(*scene, {5000.5f, 0.5f, 0.4f}), 1u);
  NxPlaneShapeDesc floor;
  floor.normal = {0, 0, 1};
  floor.d = -1000;
  AddActor(floor, {});
  EXPECT_EQ(SpheresAt(*scene, {-3e6f, 7e6f, -2000}), 1u);
  EXPECT_EQ(scene->raycastClosestShape({{-3e6f, 7e6f, 0}, {0, 0, -1}}, NX_ALL_SHAPES, hit)->getType(), NX_SHAPE_PLANE);
  EXPECT_FLOAT_EQ(hit.distance, 1000.0f);
}

TEST_F(BroadPhaseTest, AControllerIsStoppedByAWallAmongManyShapesThatDoNotCollide) {
  // Twenty large spheres that do not collide, made before the wall, all
  // overlapping the capsule the whole way.
  NxSphereShapeDesc ghost;
  ghost.radius = 60;
  ghost.shapeFlags |= NX_SF_DISABLE_COLLISION;
  for (int i = 0; i < 20; ++i) AddActor(ghost, {float(i), 0, 30});
  NxBoxShapeDesc wall;
  wall.dimensions = NxVec3(1, 100, 100);
  AddActor(wall, {21, 0, 0});
  NxControllerManager manager;
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 30};
  NxController* controller = manager.createController(scene, desc);
  ASSERT_NE(controller, nullptr);
  NxU32 flags = 0;
  controller->move(NxVec3(30, 0, 0), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_SIDES);
  EXPECT_NEAR(controller->getPosition().x, 15.0, 1e-3);
  EXPECT_NEAR(controller->getPosition().z, 30.0, 1e-3);
  manager.purgeControllers();
}

}  // namespace
