#include "platform/physics/NxControllerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxShape.h"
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

TEST_F(ControllerTest, StandsOnTheGroundAndSlidesAlongWalls) {
  Build();
  ControllerHits hits;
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

TEST_F(ControllerTest, PassesGoUpSidewaysAndDownReportingTheFloorStraightBelow) {
  Build();
  NxBoxShapeDesc step;
  step.dimensions = NxVec3(5, 100, 4);  // an 8 high step from x = 10 to 20
  AddActor(step, {15, 0, 4});
  ControllerHits hits;
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 25.05};
  desc.callback = &hits;
  NxController* controller = manager.createController(scene, desc);
  NxU32 flags = 0;
  controller->move(NxVec3(0, 0, -1), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_DOWN);  // resting: any downward move reports down
  ASSERT_FALSE(hits.directions.empty());
  const NxVec3 down = hits.directions.back();
  EXPECT_TRUE(down.x == 0 && down.y == 0 && down.z == -1);
  EXPECT_FLOAT_EQ(hits.normals.back().z, 1.0f);
  EXPECT_NEAR(controller->getDebugPosition().z, 25.0, 0.06);
  // Onto the step: it rises within the step offset.
  controller->move(NxVec3(12, 0, -1), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_NEAR(controller->getPosition().z, 33.0, 0.1);
  EXPECT_NEAR(controller->getPosition().x, 12.0, 0.001);
  EXPECT_EQ(flags, NXCC_COLLISION_DOWN);
  // A rise into a ceiling reports up.
  NxBoxShapeDesc ceiling;
  ceiling.dimensions = NxVec3(100, 100, 1);
  AddActor(ceiling, {0, 0, 70});
  controller->move(NxVec3(0, 0, 40), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_UP);
  EXPECT_NEAR(controller->getPosition().z, 44.0, 0.1);
}

TEST_F(ControllerTest, ASlopeReportsItsNormalFromTheDownwardPass) {
  NxPlaneShapeDesc slope;
  const float angle = 50.0f * 3.14159265f / 180.0f;
  slope.normal = NxVec3(std::sin(angle), 0, std::cos(angle));
  slope.d = 0;
  AddActor(slope, {0, 0, 0});
  ControllerHits hits;
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 40};
  desc.callback = &hits;
  NxController* controller = manager.createController(scene, desc);
  NxU32 flags = 0;
  controller->move(NxVec3(0, 0, -40), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_DOWN);
  ASSERT_FALSE(hits.normals.empty());
  EXPECT_NEAR(hits.normals.back().x, std::sin(angle), 1e-4);
  EXPECT_NEAR(hits.normals.back().z, std::cos(angle), 1e-4);
}

// The receiver of a report may change the scene: what the rest of the step
// meets is looked up after it. Here it turns the floor's collision off, so
// that the step closes in on nothing and ends nearly its whole length down.
TEST_F(ControllerTest, AReportThatTurnsTheFloorOffLetsTheStepThrough) {
  NxBoxShapeDesc ground;
  ground.dimensions = NxVec3(100, 100, 1);
  NxShape* floor = AddActor(ground, {0, 0, -1})->getShapes()[0];
  struct TurnOff : ControllerHits {
    NxControllerAction onShapeHit(const NxControllerShapeHit& hit) override {
      hit.shape->setFlag(NX_SF_DISABLE_COLLISION, true);
      return ControllerHits::onShapeHit(hit);
    }
  } hits;
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 25.05};  // the capsule's bottom 0.05 above the floor
  desc.callback = &hits;
  NxController* controller = manager.createController(scene, desc);
  NxU32 flags = 0;
  controller->move(NxVec3(0, 0, -2), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(hits.shapeHits, 1);
  EXPECT_TRUE(floor->getFlag(NX_SF_DISABLE_COLLISION));
  EXPECT_LT(controller->getPosition().z, 23.1) << "closed in on a floor no longer there";
  controller->move(NxVec3(0, 0, -2), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(hits.shapeHits, 1);
}

// A controller resting on the ground and pulled down each frame stays put
// and reports the floor every time; once the ground moves, turns its
// collision off or leaves the active groups, the same pull lets it fall,
// and a standing controller still meets the wall it then walks into.
TEST_F(ControllerTest, AStandingControllerFollowsChangesAroundIt) {
  struct Case {
    const char* name;
    void (*change)(NxActor& ground);
  };
  const Case cases[] = {
      {"ground moved down", [](NxActor& ground) { ground.setGlobalPose(Translation({0, 0, -11})); }},
      {"ground's collision off", [](NxActor& ground) { ground.getShapes()[0]->setFlag(NX_SF_DISABLE_COLLISION, true); }},
      {"ground out of the active groups", [](NxActor& ground) { ground.getShapes()[0]->setGroup(7); }},
      {"nothing changed, a walk into the wall", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsFixture::TearDown();
    PhysicsFixture::SetUp();
    NxBoxShapeDesc groundDesc;
    groundDesc.dimensions = NxVec3(100, 100, 1);
    NxActor* ground = AddActor(groundDesc, {0, 0, -1}, true, NX_BF_KINEMATIC);
    NxBoxShapeDesc wall;
    wall.dimensions = NxVec3(1, 100, 100);
    AddActor(wall, {21, 0, 0});
    ControllerHits hits;
    NxCapsuleControllerDesc desc;
    desc.position = {0, 0, 26};
    desc.callback = &hits;
    NxController* controller = manager.createController(scene, desc);
    ASSERT_NE(controller, nullptr);
    const NxU32 active = ~(1u << 7);
    NxU32 flags = 0;
    controller->move(NxVec3(0, 0, -1.6f), active, 0.001f, flags);
    const double rest = controller->getPosition().z;
    for (int frame = 1; frame <= 3; ++frame) {
      controller->move(NxVec3(0, 0, -1.6f), active, 0.001f, flags);
      EXPECT_EQ(flags, NXCC_COLLISION_DOWN);
      EXPECT_EQ(controller->getPosition().z, rest);
      EXPECT_EQ(hits.shapeHits, frame + 1);
      EXPECT_FLOAT_EQ(hits.normals.back().z, 1.0f);
    }
    if (!c.change) {
      controller->move(NxVec3(30, 0, -1.6f), active, 0.001f, flags);
      EXPECT_EQ(flags & NXCC_COLLISION_SIDES, NXCC_COLLISION_SIDES);
      EXPECT_LT(controller->getPosition().x, 15.0 + 0.001);
      manager.purgeControllers();
      continue;
    }
    c.change(*ground);
    controller->move(NxVec3(0, 0, -1.6f), active, 0.001f, flags);
    EXPECT_EQ(flags, 0u);
    EXPECT_NEAR(controller->getPosition().z, rest - 1.6, 1e-4);
    EXPECT_EQ(hits.shapeHits, 4);
    manager.purgeControllers();
  }
}

}  // namespace

namespace {

struct HostileMoveCase {
  NxVec3 displacement;
  bool refused;
  NxExtendedVec3 reached;  // from (0, 0, 30), in a scene of nothing else
};

// A length past the float range or no number at all is refused where it
// enters; a huge finite one goes in the capped number of steps.
std::vector<HostileMoveCase> HostileMoveCases() {
  const float inf = INFINITY;
  return {
      {NxVec3(inf, 0, 0), true, {0, 0, 30}},
      {NxVec3(-inf, 0, 0), true, {0, 0, 30}},
      {NxVec3(0, 0, -inf), true, {0, 0, 30}},
      {NxVec3(NAN, 0, 0), true, {0, 0, 30}},
      {NxVec3(0, NAN, 1), true, {0, 0, 30}},
      {NxVec3(1e30f, 0, 0), true, {0, 0, 30}},
      {NxVec3(0, 0, -1e30f), true, {0, 0, 30}},
      {NxVec3(2e19f, 0, 0), true, {0, 0, 30}},  // its square is past the float range
      {NxVec3(-1e10f, 0, 0), false, {-1e10, 0, 30}},
      {NxVec3(0, 0, -1e10f), false, {0, 0, 30.0 - 1e10}},
      {NxVec3(1e10f, 1e10f, 0), false, {1e10, 1e10, 30}},
  };
}

TEST_F(ControllerTest, HostileDisplacementsAreRefusedOrCappedInSteps) {
  for (const HostileMoveCase& move : HostileMoveCases()) {
    NxCapsuleControllerDesc desc;
    desc.position = {0, 0, 30};
    NxController* controller = manager.createController(scene, desc);
    ASSERT_NE(controller, nullptr);
    const size_t errors = output.errors.size();
    NxU32 flags = 99;
    controller->move(move.displacement, 0xFFFFFFFF, 0.001f, flags);
    const std::string label = std::to_string(move.displacement.x) + "," + std::to_string(move.displacement.y) + "," +
                              std::to_string(move.displacement.z);
    EXPECT_EQ(flags, 0u) << label;
    EXPECT_EQ(output.errors.size(), errors + (move.refused ? 1 : 0)) << label;
    EXPECT_DOUBLE_EQ(controller->getPosition().x, move.reached.x) << label;
    EXPECT_DOUBLE_EQ(controller->getPosition().y, move.reached.y) << label;
    EXPECT_DOUBLE_EQ(controller->getPosition().z, move.reached.z) << label;
    manager.releaseController(*controller);
  }
  EXPECT_EQ(PhysicsStandIn::Recorder().Count("error: NxController::move"), 8u);
}

// A capsule far thinner than its move makes more half radii than an int
// holds: the pass still goes in the capped steps, its whole way.
TEST_F(ControllerTest, AThinCapsuleMovesItsWholeWayInTheCappedSteps) {
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 30};
  desc.radius = 1e-30f;
  NxController* controller = manager.createController(scene, desc);
  ASSERT_NE(controller, nullptr);
  NxU32 flags = 99;
  controller->move(NxVec3(10, 0, -5), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_EQ(flags, 0u);
  EXPECT_DOUBLE_EQ(controller->getPosition().x, 10.0);
  EXPECT_DOUBLE_EQ(controller->getPosition().z, 25.0);
  EXPECT_TRUE(output.errors.empty());
}

// A body moved by its controller takes the velocity of the distance it
// actually went over the next step's time; a move it did not make gives none.
TEST_F(ControllerTest, TheBodyTakesTheVelocityOfTheMoveItMadeAtTheNextStep) {
  Build();  // the ground ends at x = 100
  NxCapsuleControllerDesc desc;
  desc.position = {0, 0, 25};  // standing: the capsule bottom on the ground
  NxController* controller = manager.createController(scene, desc);
  ASSERT_NE(controller, nullptr);
  NxActor* body = controller->getActor();
  auto step = [&](float seconds) {
    scene->simulate(seconds);
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    return body->getLinearVelocity();
  };
  struct Case {
    const char* what;
    NxVec3 from, displacement;
    float seconds, minDistance;
    NxVec3 velocity;
  } cases[] = {
      {"pressed into the ground: stands", {0, 0, 25}, {0, 0, -10}, 0.5f, 0.001f, {0, 0, 0}},
      {"falling in the open beyond the ledge", {150, 0, 25}, {0, 0, -10}, 0.5f, 0.001f, {0, 0, -20}},
      {"walking along the ground", {-60, 0, 25}, {4, 2, 0}, 0.25f, 0.001f, {16, 8, 0}},
      {"rising freely", {150, 0, 25}, {0, 0, 3}, 0.1f, 0.001f, {0, 0, 30}},
      {"below the minimum distance", {150, 0, 25}, {0, 0, -0.5f}, 0.5f, 1.0f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller->setPosition({c.from.x, c.from.y, c.from.z});
    body->setLinearVelocity(NxVec3(7, 7, 7));
    NxU32 flags = 0;
    controller->move(c.displacement, 0xFFFFFFFF, c.minDistance, flags);
    EXPECT_EQ(body->getLinearVelocity().z, 7.0f);  // not before the step
    const NxVec3 velocity = step(c.seconds);
    EXPECT_NEAR(velocity.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(velocity.y, c.velocity.y, 1e-3f);
    EXPECT_NEAR(velocity.z, c.velocity.z, 1e-2f);
  }
  // Two moves before one step add up; a step with no move leaves the body
  // as it was, and a step of no time gives no velocity.
  controller->setPosition({150, 0, 25});
  NxU32 flags = 0;
  controller->move(NxVec3(0, 0, -2), 0xFFFFFFFF, 0.001f, flags);
  controller->move(NxVec3(0, 0, -3), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_NEAR(step(0.5f).z, -10.0f, 1e-3f);
  EXPECT_NEAR(step(0.5f).z, -10.0f, 1e-3f);
  controller->move(NxVec3(0, 0, -4), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_NEAR(step(0.0f).z, -10.0f, 1e-3f);
  controller->move(NxVec3(0, 0, -1), 0xFFFFFFFF, 0.001f, flags);
  EXPECT_NEAR(step(0.25f).z, -4.0f, 1e-3f);  // the move of no time is not counted again
}

}  // namespace
