/*
 * Checks how a scene advances time, what its steps do to actors and triggers, and which calls it
 * refuses. A step is opened by simulate and completed by fetchResults; the tests read results
 * after the fetch, and changes tried between the two are refused. Refusals are seen as entries in
 * the fixture's output or as "error: " names in the recorder. Where only the number of steps
 * matters, a counting backend takes the place of the usual one for a while.
 */
#include "platform/physics/NxScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxJoint.h"
#include "platform/physics/NxMaterial.h"
#include "platform/physics/NxUserReports.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/tests/PhysicsFixture.h"

namespace {

using SceneTest = PhysicsFixture;

TEST_F(SceneTest, StepRunsBetweenSimulateAndFetch) {
  scene->setGravity({0, 0, -10});
  // With the variable method the whole 0.5 s is one step, although the step size is 0.1.
  scene->setTiming(0.1f, 8, NX_TIMESTEP_VARIABLE);
  NxSphereShapeDesc sphere;
  NxActor* ball = AddActor(sphere, {0, 0, 100}, true);
  EXPECT_FALSE(scene->fetchResults(NX_RIGID_BODY_FINISHED, true));  // nothing started
  scene->simulate(0.5f);
  ball->setGlobalPose(Translation({1, 2, 3}));  // refused while stepping
  // Exactly one error: the early fetch above answered false without reporting any.
  EXPECT_EQ(output.errors.size(), 1u);
  EXPECT_TRUE(scene->fetchResults(NX_RIGID_BODY_FINISHED, true));
  // Velocity comes first, -10 * 0.5 = -5, and the position then uses the new velocity: 100 - 5 *
  // 0.5 = 97.5. Moving by the old velocity would leave 100, and five steps of 0.1 would give 98.5.
  EXPECT_FLOAT_EQ(ball->getLinearVelocity().z, -5.0f);
  EXPECT_FLOAT_EQ(ball->getGlobalPosition().z, 97.5f);  // one Euler step
}

TEST_F(SceneTest, NonBlockingFetchAnswersNotReadyWhileSwitched) {
  scene->simulate(0.0f);
  PhysicsStandIn::Switches().stepNotReady = true;
  EXPECT_FALSE(scene->fetchResults(NX_RIGID_BODY_FINISHED, false));
  EXPECT_TRUE(scene->isSimulating());
  // A blocking fetch completes the step even with the switch still set; until then the scene stays
  // in its simulating state.
  EXPECT_TRUE(scene->fetchResults(NX_RIGID_BODY_FINISHED, true));
  EXPECT_FALSE(scene->isSimulating());
}

TEST_F(SceneTest, FixedStepsRunWholeStepsUpToTheIterationLimit) {
  // Gravity of -60 over 1/60 s changes the velocity by -1, so the velocity counts the steps run.
  scene->setGravity({0, 0, -60});
  scene->setTiming(1.0f / 60.0f, 2, NX_TIMESTEP_FIXED);
  NxSphereShapeDesc sphere;
  NxActor* ball = AddActor(sphere, {0, 0, 0}, true);
  scene->simulate(0.5f / 60.0f);  // half a step: nothing moves
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_EQ(ball->getLinearVelocity().z, 0.0f);
  // The half step left over is carried: 0.5 + 0.6 = 1.1 steps, of which one runs.
  scene->simulate(0.6f / 60.0f);  // completes one step
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_FLOAT_EQ(ball->getLinearVelocity().z, -1.0f);
  scene->simulate(10.0f / 60.0f);  // capped at two steps
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_FLOAT_EQ(ball->getLinearVelocity().z, -3.0f);
}

TEST_F(SceneTest, KinematicMoveTakesEffectAtTheNextStepOnly) {
  NxBoxShapeDesc box;
  NxActor* door = AddActor(box, {0, 0, 0}, true, NX_BF_KINEMATIC);
  ASSERT_TRUE(door->readBodyFlag(NX_BF_KINEMATIC));
  door->moveGlobalPose(Translation({5, 0, 0}));
  // The move only sets a target; the pose is untouched until a step takes it up.
  EXPECT_EQ(door->getGlobalPosition(), NxVec3(0, 0, 0));
  scene->simulate(1.0f / 60.0f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_EQ(door->getGlobalPosition(), NxVec3(5, 0, 0));
  NxActor* wall = AddActor(box, {0, 0, 0});
  wall->moveGlobalPose(Translation({1, 0, 0}));  // static: refused
  EXPECT_FALSE(wall->isDynamic());
  // One error in all, so the kinematic door's move was accepted and just the wall's was refused.
  EXPECT_EQ(PhysicsStandIn::Recorder().Count("error: NxActor::moveGlobalPose"), 1u);
}

// A kinematic actor moved to a target goes at the speed of that move over
// the step; a step without a target leaves its velocity as it was.
TEST_F(SceneTest, AKinematicMoveGivesTheVelocityOfTheMoveOverTheStep) {
  NxBoxShapeDesc box;
  NxActor* door = AddActor(box, {1, 2, 3}, true, NX_BF_KINEMATIC);
  door->moveGlobalPose(Translation({4, 0, 3}));
  EXPECT_EQ(door->getLinearVelocity(), NxVec3(0, 0, 0));
  scene->simulate(0.5f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  // The way from (1, 2, 3) to (4, 0, 3) is (3, -2, 0); divided by 0.5 s that is (6, -4, 0).
  EXPECT_EQ(door->getLinearVelocity(), NxVec3(6, -4, 0));
  scene->simulate(0.5f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  // The velocity remains but is not applied to the pose: without a new target the door stays at
  // (4, 0, 3).
  EXPECT_EQ(door->getLinearVelocity(), NxVec3(6, -4, 0));
  EXPECT_EQ(door->getGlobalPosition(), NxVec3(4, 0, 3));
}

// The log outlives each refusal: the names it keeps for them stay readable
// and their own after later refusals.
TEST_F(SceneTest, RefusedCallsKeepTheirNamesInTheLog) {
  NxBoxShapeDesc box;
  NxActor* wall = AddActor(box, {0, 0, 0});
  PhysicsStandIn::Recorder().Clear();
  wall->moveGlobalPose(Translation({1, 0, 0}));  // static: refused
  // A step of zero time puts the scene in its stepping state without moving anything.
  scene->simulate(0.0f);
  scene->setGravity({0, 0, -1});  // stepping: refused
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  wall->moveGlobalPose(Translation({2, 0, 0}));
  std::vector<std::string> errors;
  // The prefix has 7 characters; the filter drops whatever else the log holds, and the names are
  // copied into strings of their own.
  for (const PhysicsCall& call : PhysicsStandIn::Recorder().Calls())
    if (call.name.substr(0, 7) == "error: ") errors.emplace_back(call.name);
  EXPECT_EQ(errors, (std::vector<std::string>{"error: NxActor::moveGlobalPose", "error: NxScene::setGravity",
                                              "error: NxActor::moveGlobalPose"}));
}

TEST_F(SceneTest, SleepingActorsStayUntilWoken) {
  scene->setGravity({0, 0, -10});
  NxSphereShapeDesc sphere;
  NxActor* ball = AddActor(sphere, {0, 0, 0}, true);
  // Awake, the ball would fall 10 / 3600, about 0.0028, in the step below, so a height of exactly
  // 0 shows that sleeping actors are passed over.
  ball->putToSleep();
  scene->simulate(1.0f / 60.0f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  EXPECT_EQ(ball->getGlobalPosition().z, 0.0f);
  ball->wakeUp(100.0f);
  EXPECT_FALSE(ball->isSleeping());
}

TEST_F(SceneTest, ActorsAreRefusedBySwitchAndForInvalidDescriptions) {
  NxSphereShapeDesc sphere;
  PhysicsStandIn::Switches().refuseNextActor = true;
  EXPECT_EQ(AddActor(sphere, {0, 0, 0}), nullptr);
  EXPECT_NE(AddActor(sphere, {0, 0, 0}), nullptr);  // the switch holds for one call
  NxActorDesc empty;
  EXPECT_EQ(scene->createActor(empty), nullptr);
  NxSphereShapeDesc flat;
  flat.radius = 0;
  EXPECT_EQ(AddActor(flat, {0, 0, 0}), nullptr);
  // Just the second AddActor succeeded; a refused actor leaves nothing behind in the count.
  EXPECT_EQ(scene->getNbActors(), 1u);
}

TEST_F(SceneTest, MaterialsTakeNextIndexAndKeepTheirSpring) {
  // Index 0 is taken before the test makes any material, which is why the first one created gets
  // 1.
  EXPECT_NE(scene->getMaterialFromIndex(0), nullptr);
  NxSpringDesc spring{5, 2, 1};
  NxMaterialDesc desc;
  desc.restitution = 0.5f;
  desc.spring = &spring;
  NxMaterial* material = scene->createMaterial(desc);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->getMaterialIndex(), 1);
  EXPECT_EQ(scene->getMaterialFromIndex(1), material);
  EXPECT_EQ(scene->getMaterialFromIndex(2), nullptr);
  NxMaterialDesc back;
  material->saveToDesc(back);
  ASSERT_NE(back.spring, nullptr);
  // Compared by value, since the pointer given back need not be the one passed in.
  EXPECT_EQ(*back.spring, spring);
  EXPECT_EQ(back.restitution, 0.5f);
  EXPECT_EQ(scene->getHighestMaterialIndex(), 1);
}

TEST_F(SceneTest, D6JointKeepsActorsLimitPointAndPlanes) {
  NxSphereShapeDesc sphere;
  NxActor* a = AddActor(sphere, {0, 0, 0}, true);
  NxD6JointDesc desc;
  // The second actor is left unset, and getActors reports it as null.
  desc.actor[0] = a;
  NxJoint* joint = scene->createJoint(desc);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->getType(), NX_JOINT_D6);
  NxActor *first, *second;
  joint->getActors(&first, &second);
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, nullptr);
  // The plane (0, 1, 0) at distance 2 passed as normal and the point normal x -d.
  joint->setLimitPoint({0, -2, 0}, true);
  joint->addLimitPlane({0, 1, 0}, NxVec3(0, 1, 0) * -2.0f);
  // Limit planes are read through a cursor kept in the joint, so it is set to the start before the
  // walk; getNextLimitPlane moves it on.
  joint->resetLimitPlaneIterator();
  ASSERT_TRUE(joint->hasMoreLimitPlanes());
  NxVec3 normal;
  NxReal d;
  ASSERT_TRUE(joint->getNextLimitPlane(normal, d));
  EXPECT_EQ(normal, NxVec3(0, 1, 0));
  // The plane satisfies normal . p + d = 0: for the point (0, -2, 0) the product is -2, so d is 2.
  EXPECT_EQ(d, 2.0f);
  EXPECT_FALSE(joint->hasMoreLimitPlanes());
  NxVec3 point;
  EXPECT_TRUE(joint->getLimitPoint(point));
  EXPECT_EQ(point, NxVec3(0, -2, 0));
  scene->releaseActor(*a);  // a joint still uses it
  EXPECT_EQ(scene->getNbActors(), 1u);
  // The joint has to go first; after that the same releaseActor call succeeds.
  scene->releaseJoint(*joint);
  scene->releaseActor(*a);
  EXPECT_EQ(scene->getNbActors(), 0u);
}

TEST_F(SceneTest, StatisticsCountActorsShapesAndJoints) {
  NxSphereShapeDesc sphere;
  // Both actors stand at the same place: the counts divide them by whether they have a body, not
  // by position.
  AddActor(sphere, {0, 0, 0});
  AddActor(sphere, {0, 0, 0}, true);
  NxSceneStats stats;
  scene->getStats(stats);
  EXPECT_EQ(stats.numActors, 2u);
  EXPECT_EQ(stats.numDynamicActors, 1u);
  EXPECT_EQ(stats.numStaticShapes, 1u);
  EXPECT_EQ(stats.numDynamicShapes, 1u);
  EXPECT_EQ(scene->getStats2()->numStats, 0u);
}

// A step size that is no positive finite number would divide every fixed
// step's time by it: refused where it enters, the timing kept.
TEST_F(SceneTest, StepSizesThatAreNoPositiveNumbersAreRefused) {
  // The refused calls below differ from this timing in step and iterations, and in method too, so
  // a call applied in part would show.
  scene->setTiming(0.25f, 2, NX_TIMESTEP_FIXED);
  // NAN fails every ordered comparison, so a test such as step <= 0 alone would let it through;
  // -0.0 compares equal to 0.
  const NxReal afSteps[] = {0.0f, -0.0f, -0.25f, -INFINITY, INFINITY, NAN};
  for (NxReal step : afSteps) {
    scene->setTiming(step, 5, NX_TIMESTEP_VARIABLE);
    // These start at values other than the expected ones, so getTiming has to fill in all three.
    NxReal kept = 0;
    NxU32 iterations = 0;
    NxTimeStepMethod method = NX_TIMESTEP_VARIABLE;
    scene->getTiming(kept, iterations, method);
    EXPECT_EQ(kept, 0.25f) << step;
    EXPECT_EQ(iterations, 2u) << step;
    EXPECT_EQ(method, NX_TIMESTEP_FIXED) << step;
    NxSceneDesc desc;
    desc.maxTimestep = step;
    EXPECT_EQ(sdk->createScene(desc), nullptr) << step;
  }
  EXPECT_EQ(PhysicsStandIn::Recorder().Count("error: NxScene::setTiming"), 6u);
  EXPECT_EQ(PhysicsStandIn::Recorder().Count("error: NxPhysicsSDK::createScene"), 6u);
  // Six step sizes, each refused once by setTiming and once by createScene, and no other error.
  EXPECT_EQ(output.errors.size(), 12u);
}

// Counts the steps the scene asks for.
class SceneStepCounter : public PhysicsBackend {
 public:
  void Receive(const PhysicsCall&) override {}
  // The actors are not moved; the test sets the count back to 0 before each frame.
  void Step(NxScene&, NxReal) override { ++steps; }
  int steps = 0;
};

// The entries of frames and steps pair up by index, so both lists need the same length; refused is
// the number of errors expected over the whole row.
struct ElapsedTimeCase {
  const char* what;
  NxReal step;
  NxU32 maxIter;
  std::vector<NxReal> frames;
  std::vector<int> steps;  // fixed steps of each frame
  size_t refused;
};

// Time short of a full step is carried to the next frame, but a frame that hits the limit drops
// its rest: after 1e10, a frame of 0.25 runs one step, not two. Refused times add nothing to the
// carry. In the 1e-30 row the quotient, 1e30, exceeds any integer count, so the limit must apply
// before a conversion. In the last row the tiny negative rest is carried, leaving the final 1/60
// just short of a step.
std::vector<ElapsedTimeCase> ElapsedTimeCases() {
  const NxReal inf = INFINITY;
  return {
      {"no finite time", 0.25f, 2, {inf, -inf, NAN, -1.0f, 0.25f}, {0, 0, 0, 0, 1}, 4},
      {"a huge time runs the limit and drops the rest", 0.25f, 2, {1e10f, 0.25f}, {2, 1}, 0},
      {"huger times", 0.25f, 2, {1e30f, 0.25f, 3.4e38f, 0.25f}, {2, 1, 2, 1}, 0},
      // 3.4e38 leaves 1.4e38, and the next sum is past the float range.
      {"a sum past the float range", 2e38f, 2, {3.4e38f, 3.4e38f, 2e38f}, {1, 2, 1}, 0},
      {"more steps than a count holds", 1e-30f, 3, {1.0f, 0.0f}, {3, 0}, 0},
      // Three steps of 0.05 s leave a rounding below 0, which is no step back.
      {"a rounding below zero", 1.0f / 60.0f, 8, {0.05f, 0.0f, 1.0f / 60.0f}, {3, 0, 0}, 0},
  };
}

TEST_F(SceneTest, ElapsedTimesThatAreNoNumberOrHugeAreRefusedOrCapped) {
  SceneStepCounter counter;
  for (const ElapsedTimeCase& frames : ElapsedTimeCases()) {
    NxSceneDesc desc;
    desc.maxTimestep = frames.step;
    desc.maxIter = frames.maxIter;
    // Each row gets a scene of its own, so no time carried over from the row before can add a
    // step.
    NxScene* fixed = sdk->createScene(desc);
    ASSERT_NE(fixed, nullptr) << frames.what;
    // Errors pile up over all rows, so each row is measured from the count at its start.
    const size_t errors = output.errors.size();
    PhysicsStandIn::SetBackend(&counter);
    std::vector<int> steps;
    for (NxReal elapsed : frames.frames) {
      counter.steps = 0;
      fixed->simulate(elapsed);
      // The answer is ignored because a refused simulate leaves nothing to fetch; the error count
      // below shows that such a fetch reports nothing itself.
      fixed->fetchResults(NX_RIGID_BODY_FINISHED, true);
      steps.push_back(counter.steps);
    }
    // The counter is local to the test, so the backend must stop pointing at it before the test
    // returns. The assertion that can leave early stands ahead of the call that installs it.
    PhysicsStandIn::SetBackend(nullptr);
    EXPECT_EQ(steps, frames.steps) << frames.what;
    EXPECT_EQ(output.errors.size(), errors + frames.refused) << frames.what;
    sdk->releaseScene(*fixed);
  }
}

TEST(SceneDefaults, DescriptionsStartAtTheDocumentedValues) {
  NxSceneDesc scene;
  EXPECT_EQ(scene.maxTimestep, 1.0f / 60.0f);
  EXPECT_EQ(scene.maxIter, 8u);
  EXPECT_EQ(scene.flags, 0x44u);
  NxBodyDesc body;
  NxU32 wake;
  // Compared as bits, so a difference in the last place fails too; memcpy reads them without
  // breaking the aliasing rules.
  std::memcpy(&wake, &body.wakeUpCounter, 4);
  EXPECT_EQ(wake, 0x3ECCCCCCu);
  EXPECT_EQ(body.flags, 0x900u);
  EXPECT_EQ(body.solverIterationCount, 4u);
}

}  // namespace

namespace {

struct TriggerLog : NxUserTriggerReport {
  void onTrigger(NxShape&, NxShape&, NxTriggerFlag status) override { events.push_back(status); }
  std::vector<NxU32> events;
};

// A trigger sphere of radius 2.
NxSphereShapeDesc TriggerSphere() {
  NxSphereShapeDesc zone;
  zone.radius = 2;
  // Added to the default flags, which stay set.
  zone.shapeFlags |= NX_TRIGGER_ENABLE;
  return zone;
}

TEST_F(SceneTest, TriggersReportEnterStayAndLeave) {
  TriggerLog log;
  scene->setUserTriggerReport(&log);
  NxSphereShapeDesc zone = TriggerSphere();
  AddActor(zone, {0, 0, 0});
  NxSphereShapeDesc ball;
  NxActor* visitor = AddActor(ball, {10, 0, 0}, true);
  // The zone's radius 2 and the ball's 1 overlap below a distance of 3: 10 is outside, 1 enters,
  // 1.5 stays, and 10 leaves.
  for (float x : {10.0f, 1.0f, 1.5f, 10.0f}) {
    visitor->setGlobalPose(Translation({x, 0, 0}));
    // Zero time still evaluates the triggers, while gravity cannot shift the visitor from its set
    // position.
    scene->simulate(0.0f);
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  }
  std::vector<NxU32> expected{NX_TRIGGER_ON_ENTER_EVENT, NX_TRIGGER_ON_STAY_EVENT, NX_TRIGGER_ON_LEAVE_EVENT};
  EXPECT_EQ(log.events, expected);
  visitor->setGlobalPose(Translation({0, 0, 0}));
  scene->simulate(0.0f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  scene->releaseActor(*visitor);  // its pairs go with it, without a leave
  scene->simulate(0.0f);
  scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  // Three events from the loop and the enter just before the release.
  EXPECT_EQ(log.events.size(), 4u);
}

TEST_F(SceneTest, AShapeLeavesOneTriggerBeforeEnteringTheNext) {
  TriggerLog log;
  scene->setUserTriggerReport(&log);
  NxSphereShapeDesc zone = TriggerSphere();
  AddActor(zone, {0, 0, 0});
  AddActor(zone, {20, 0, 0});
  NxSphereShapeDesc ball;
  NxActor* visitor = AddActor(ball, {0, 0, 0}, true);
  // The first position enters the zone at 0. The jump to 20 leaves it and enters the other within
  // a single step, so the order of those two events is what is tested.
  for (float x : {0.0f, 20.0f}) {
    visitor->setGlobalPose(Translation({x, 0, 0}));
    scene->simulate(0.0f);
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  }
  std::vector<NxU32> expected{NX_TRIGGER_ON_ENTER_EVENT, NX_TRIGGER_ON_LEAVE_EVENT, NX_TRIGGER_ON_ENTER_EVENT};
  EXPECT_EQ(log.events, expected);
}

}  // namespace
