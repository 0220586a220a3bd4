/*
 * Runs the world's searches and rays against a small PhysX scene and checks which objects come
 * back, in what order and at what points. Static boxes act as walls or floors, and dynamic balls
 * stand for the things to be found, each tied to a world object through its shape's userData. A
 * search fills a sorted list, which is reduced to GUIDs for comparison. The bar's box is also
 * checked by itself, without a scene, and the breakable stacks are checked through their shared
 * manager, whose floor probe lives as long as the world.
 */
#include <gtest/gtest.h>

#include "client/world/RayCheckShapes.h"
#include "client/world/effects/IBreakableObject.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/physics/NiPhysXManager.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

class WorldRayChecks : public PhysicsWorldTest {
 protected:
  void SetUp() override { StartWorld(new NiNode); }
  void TearDown() override {
    // Drops the references ahead of the base teardown; left to the fixture's destructor, they
    // would go only after it.
    candidates.clear();
    PhysicsWorldTest::TearDown();
  }
  // A static box of half size 5 at the point.
  void AddWall(const NxVec3& kAt) {
    NxBoxShapeDesc kBox;
    kBox.dimensions = NxVec3(5, 5, 5);
    // No body is set, which makes the actor static in PhysX. AddCandidate sets one and gets a
    // dynamic actor.
    NxActorDesc kDesc;
    kDesc.shapes.push_back(&kBox);
    kDesc.globalPose.t = kAt;
    scene->createActor(kDesc);
  }
  // A floating ball carrying a world object of its own.
  WorldTestObject* AddCandidate(const NxVec3& kAt) {
    NiPointer<WorldTestObject> spObject = new WorldTestObject;
    // The shape's userData is a bare pointer and holds no reference, so this list keeps the object
    // alive once spObject goes out of scope. The returned pointer is good until TearDown.
    candidates.push_back(spObject);
    NxSphereShapeDesc kBall;
    kBall.radius = 1.0f;
    kBall.userData = spObject;
    NxBodyDesc kBody;
    kBody.mass = 1.0f;
    // Without gravity the ball stays where the test put it, even if the scene is stepped.
    kBody.flags |= NX_BF_DISABLE_GRAVITY;
    NxActorDesc kDesc;
    kDesc.shapes.push_back(&kBall);
    kDesc.body = &kBody;
    kDesc.globalPose.t = kAt;
    scene->createActor(kDesc);
    return spObject;
  }
  // What a bar 100 long and 20 wide from the origin finds.
  std::vector<Kt::GUID> AlongBar(const NiPoint3& kDirection) {
    QdSortedObjectList kList;
    world->RayCheckObjectBar(kList, 0, NiPoint3(0, 0, 0), kDirection, 0xFFFFFFFF, 20.0f, 100.0f, 1, false, nullptr);
    return Found(kList);
  }
  // Keeps the list's order, so comparing the result with a vector checks the sorting as well as
  // the contents.
  std::vector<Kt::GUID> Found(const QdSortedObjectList& kList) const {
    std::vector<Kt::GUID> kOut;
    for (const SActionTargetCandidate& kEntry : kList) kOut.push_back(kEntry.kGuid);
    return kOut;
  }

  ClientServicesRecorder clientServices;
  RecordingWorldServices services;
  std::vector<NiPointer<WorldTestObject>> candidates;
};

// A piece of a breakable stack that keeps its place and its queued action.
class StackPiece : public IBreakableObject {
 public:
  explicit StackPiece(const NiPoint3& kAt) : kPos(kAt) {}
  // Index, height and scale are the same for every piece, so two pieces differ only in position.
  int32_t GetStackIndex() const override { return 0; }
  float GetStackHeight() const override { return 10.0f; }
  float GetRootScale() const override { return 1.0f; }
  NiPoint3 GetPos() const override { return kPos; }
  void SetPosition(const NiPoint3& kAt) override { kPos = kAt; }
  // Records the request without moving the piece. A test can thus tell a direct placement, seen in
  // kPos, from a queued fall, seen in kTarget.
  void ReserveTransitAction(const std::string& kAction, const NiPoint3& kPoint) override {
    kQueued = kAction;
    kTarget = kPoint;
  }

  NiPoint3 kPos;
  std::string kQueued;
  NiPoint3 kTarget;
};

}  // namespace

// The world's floor carries the breakable stacks while the world lives.
TEST_F(WorldRayChecks, ABreakableStackFallsOntoTheWorldsFloor) {
  AddWall(NxVec3(0, 0, -15));  // its top at -10
  // The floor box spans -5 to 5 in x and y, so this piece stands beside it, while kOver at x and y
  // 0 stands above it.
  StackPiece kPiece(NiPoint3(30.0f, 40.0f, 40.0f));
  const Kt::GUID kStack = Kt::GUID::Create();
  QdBreakableObjectGroupMan::Instance().GetGroup(kStack)->AddObject(&kPiece);
  EXPECT_EQ(kPiece.kQueued, "a_idle");
  EXPECT_EQ(kPiece.kPos, NiPoint3(30.0f, 40.0f, 65.0f)) << "no floor there: 25 above the piece";
  StackPiece kOver(NiPoint3(0.0f, 0.0f, 40.0f));
  // With kPiece gone, kOver is the only piece in the group and its target depends on the floor
  // alone: -10 + 25 = 15.
  QdBreakableObjectGroupMan::Instance().GetGroup(kStack)->RemoveObject(&kPiece);
  QdBreakableObjectGroupMan::Instance().GetGroup(kStack)->AddObject(&kOver);
  EXPECT_EQ(kOver.kQueued, "a_breakable_object_pulldown");
  EXPECT_FLOAT_EQ(kOver.kTarget.z, 15.0f) << "25 above the floor";
  // Ends the world early, with kOver still in its group, to show that both the floor probe and the
  // group go with it.
  world.reset();
  EXPECT_EQ(QdBreakableObjectGroupMan::GetGroundProbe(), nullptr);
  EXPECT_EQ(QdBreakableObjectGroupMan::Instance().FindGroup(kStack), nullptr);
}

// The far ball is added before the near one, so the order of insertion would fail the check. The
// wall fills x from -35 to -25 and cuts the line to the ball at -60.
TEST_F(WorldRayChecks, AWallHidesACandidateAndTheRestComeByDistance) {
  WorldTestObject* pkFar = AddCandidate(NxVec3(60, 0, 0));
  WorldTestObject* pkNear = AddCandidate(NxVec3(0, 30, 0));
  AddCandidate(NxVec3(-60, 0, 0));
  AddWall(NxVec3(-30, 0, 0));
  QdSortedObjectList kList;
  world->RayCheckObjectRange(kList, 0, NiPoint3(0, 0, 0), 0xFFFFFFFF, 100.0f, 1, false, nullptr);
  EXPECT_EQ(Found(kList), (std::vector<Kt::GUID>{pkNear->GetGuid(), pkFar->GetGuid()}));
  // The hit point is the ball's centre, not its surface at x = 59.
  EXPECT_EQ(pkFar->GetHitPoint(), NiPoint3(60, 0, 0));
  world->RayCheckObjectRange(kList, 0, NiPoint3(0, 0, 0), 0xFFFFFFFF, 100.0f, 1, true, nullptr);
  EXPECT_EQ(kList.size(), 2u) << "listed ones are not listed twice";
}

// Seen from the origin, the balls lie about 11, 79 and 180 degrees off the x axis.
TEST_F(WorldRayChecks, AWideSearchKeepsToItsConeAndNeverLooksBack) {
  WorldTestObject* pkAhead = AddCandidate(NxVec3(50, 10, 0));
  AddCandidate(NxVec3(10, 50, 0));
  AddCandidate(NxVec3(-50, 0, 0));
  QdSortedObjectList kList;
  world->RayCheckObjectWidely(kList, 0, NiPoint3(0, 0, 0), NiPoint3(3, 0, 0), 0xFFFFFFFF, 100.0f, 45.0f, 1, false,
                              nullptr);
  EXPECT_EQ(Found(kList), std::vector<Kt::GUID>{pkAhead->GetGuid()}) << "an unnormalised direction still works";
  // Without this, the ball found above would count towards the two even if the next search missed
  // it.
  kList.clear();
  world->RayCheckObjectWidely(kList, 0, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), 0xFFFFFFFF, 100.0f, 180.0f, 1, false,
                              nullptr);
  EXPECT_EQ(kList.size(), 2u) << "nothing behind, whatever the angle";
}

// The bar reaches 10 to each side of its axis. The ball at y = 40 has radius 1 and comes no closer
// than 39.
TEST_F(WorldRayChecks, ABarFindsWhatLiesAlongItAlsoStraightDown) {
  WorldTestObject* pkOnBar = AddCandidate(NxVec3(80, 0, 0));
  AddCandidate(NxVec3(80, 40, 0));
  EXPECT_EQ(AlongBar(NiPoint3(1, 0, 0)), std::vector<Kt::GUID>{pkOnBar->GetGuid()});
  WorldTestObject* pkBelow = AddCandidate(NxVec3(0, 0, -60));
  EXPECT_EQ(AlongBar(NiPoint3(0, 0, -1)), std::vector<Kt::GUID>{pkBelow->GetGuid()});
}

// The bar's box follows the direction as given: centre, axes and all.
TEST(RayCheckBarBox, FollowsTheDirectionAsGiven) {
  struct Case {
    NiPoint3 kOrigin, kDirection;
    NxVec3 kCenter, kFirst, kSecond, kThird;
  };
  // The centre is origin + direction * 50. The third axis is direction x z, and the second is
  // third x first, so a direction of length 0.5 gives axes of length 0.5, 0.25 and 0.5. For a
  // vertical direction the product with z would be zero.
  const Case akCases[] = {
      {{0, 0, 0}, {1, 0, 0}, {50, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 0}, {0.5f, 0, 0}, {25, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.25f}, {0, -0.5f, 0}},
      // Straight down: across is taken against y.
      {{10, 0, 0}, {0, 0, -2}, {10, 0, -100}, {0, 0, -2}, {0, 4, 0}, {2, 0, 0}},
  };
  for (const Case& kCase : akCases) {
    const NxBox kBox = raycheck::BarBox(kCase.kOrigin, kCase.kDirection, 20.0f, 100.0f);
    SCOPED_TRACE(testing::Message() << kCase.kDirection.x << "," << kCase.kDirection.y << "," << kCase.kDirection.z);
    const NxVec3 akWant[4] = {kCase.kCenter, kCase.kFirst, kCase.kSecond, kCase.kThird};
    const NxVec3 akGot[4] = {kBox.center, kBox.rot.column(0), kBox.rot.column(1), kBox.rot.column(2)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(akGot[i].x, akWant[i].x) << i;
      EXPECT_FLOAT_EQ(akGot[i].y, akWant[i].y) << i;
      EXPECT_FLOAT_EQ(akGot[i].z, akWant[i].z) << i;
    }
    // The extents are half of length and width in every case; the direction's length shows up in
    // the axes and the centre only.
    EXPECT_FLOAT_EQ(kBox.extents.x, 50.0f);
    EXPECT_FLOAT_EQ(kBox.extents.y, 10.0f);
    EXPECT_FLOAT_EQ(kBox.extents.z, 10.0f);
  }
}

// The cone's angle comes from the direction as given: a short one widens
// it, a long one narrows it; past a cosine of one the angle is 0.
TEST_F(WorldRayChecks, AWideSearchMeasuresItsAngleWithTheDirectionAsGiven) {
  struct Case {
    NiPoint3 kDirection;
    float fMaxAngle;
    NxVec3 kAt;
    bool bFound;
  };
  // The cosine is the direction, unnormalised, dotted with the unit vector to the ball. For (10,
  // 50, 0) that vector has x = 0.196, so a direction of length 3 gives 0.588.
  const Case akCases[] = {
      {{0.5f, 0, 0}, 45.0f, {50, 0, 0}, false},  // acos(0.5): 60 degrees
      {{0.5f, 0, 0}, 61.0f, {50, 0, 0}, true},
      {{3, 0, 0}, 60.0f, {10, 50, 0}, true},  // acos(0.588): 54 degrees
      {{1, 0, 0}, 60.0f, {10, 50, 0}, false},  // 79 degrees
      {{3, 0, 0}, 0.0f, {50, 10, 0}, true},  // a cosine of 2.94 reads as 0 degrees
  };
  for (const Case& kCase : akCases) {
    // The count before adding is the new ball's index, which relies on the scene appending new
    // actors to its array.
    const NxU32 uiBefore = scene->getNbActors();
    WorldTestObject* pkCandidate = AddCandidate(kCase.kAt);
    NxActor* pkBall = scene->getActors()[uiBefore];
    QdSortedObjectList kList;
    world->RayCheckObjectWidely(kList, 0, NiPoint3(0, 0, 0), kCase.kDirection, 0xFFFFFFFF, 100.0f, kCase.fMaxAngle,
                                1, false, nullptr);
    EXPECT_EQ(Found(kList), kCase.bFound ? std::vector<Kt::GUID>{pkCandidate->GetGuid()} : std::vector<Kt::GUID>{})
        << kCase.kDirection.x << " " << kCase.fMaxAngle;
    // Takes the ball out so that the next case sees only its own.
    scene->releaseActor(*pkBall);
  }
}

TEST_F(WorldRayChecks, FloorsAndRays) {
  AddWall(NxVec3(0, 0, -165));  // its top 160 below the point
  const NiPoint3 kFloor = world->FindActorFloorPos(NiPoint3(0, 0, 0), 0xFFFFFFFF);
  EXPECT_FLOAT_EQ(kFloor.z, -135.0f) << "found by the longer rays, 25 above the floor";
  // This point is far outside the box's reach of 5, and with no floor found it comes back
  // unchanged.
  EXPECT_EQ(world->FindActorFloorPos(NiPoint3(500, 0, 0), 0xFFFFFFFF), NiPoint3(500, 0, 0));

  AddCandidate(NxVec3(0, 0, 50));
  const NiPoint3 kUp(0, 0, 1);
  // A miss is reported as (-1, -1, -1). The ball is dynamic, so kind 0 passes through it, while
  // kind 2 stops at its underside, 50 - 1 = 49.
  EXPECT_EQ(world->ThrowRay(NiPoint3(0, 0, 0), kUp, 100.0f, 0, -1), NiPoint3(-1, -1, -1)) << "kind 0: static only";
  EXPECT_FLOAT_EQ(world->ThrowRay(NiPoint3(0, 0, 0), kUp, 100.0f, 2, -1).z, 49.0f);
  QdSortedObjectList kList;
  world->RayCheckObjectFloorSphere(kList, 0, NiPoint3(500, 0, 0), NiPoint3(0, 0, -1), 0xFFFFFFFF, 50.0f, 1, false,
                                   nullptr);
  EXPECT_TRUE(kList.empty()) << "no floor below, no search";
}
