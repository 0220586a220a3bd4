/*
 * Checks the walk that finds colliding pairs between two scene trees, from whole runs down to its
 * inner steps and the operations for single pair kinds. Helper builders make small objects with
 * the callback Record attached. Record logs "object0/object1" in g_kPairs and returns g_iAnswer,
 * so a test can read which pairs were met, in what order, and steer the walk by its answer. Both
 * globals outlive a test: the log must be cleared before a new run and a changed answer put back
 * to COLLIDE_CONTINUE. Objects need Update before a walk, which compares world positions.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionIntersect.h"
#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiPairRoutines.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

using CD = NiCollisionData;

namespace {

// Pairs in the order of their callbacks. Find clears the log itself; tests that call an operation
// directly must clear it by hand.
std::vector<std::string> g_kPairs;
// What Record tells the walk to do next. A test that changes it has to restore COLLIDE_CONTINUE,
// or later tests in the same process inherit the answer.
int32_t g_iAnswer = CD::COLLIDE_CONTINUE;

// Reads the names from the intersect record as it stands at the call, so the order of the two
// names shows which object was on side 0. A collision reported to both sides leaves two entries,
// such as "a/b" and "b/a".
int32_t Record(NiCollisionIntersect* pkIntersect) {
  g_kPairs.push_back(std::string(pkIntersect->pkObject0->GetName()) + "/" +
                     static_cast<const char*>(pkIntersect->pkObject1->GetName()));
  return g_iAnswer;
}

// A node with a sphere volume and collision data.
NiPointer<NiNode> Ball(const char* pcName, const NiPoint3& kAt, CD::PropagationMode eProp,
                       CD::CollisionMode eMode = CD::USE_ABV) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetName(pcName);
  spNode->SetTranslate(kAt);
  // The constructor ties the data to the node; no other call here does so, and tests get it back
  // through GetCollisionObject.
  CD* pkData = new CD(spNode);
  pkData->SetPropagationMode(eProp);
  pkData->SetCollisionMode(eMode);
  // With radius 1 on both sides, two balls meet while their centers are no more than 2 apart: 1.5
  // collides, 48 does not.
  pkData->SetModelABV(new NiSphereBV(1.0f));
  pkData->SetCollideCallback(&Record);
  return spNode;
}

// Starts a side at its root: the same object fills both object slots, so the walk begins with the
// root itself and not with a child.
NiCollisionWalkRecord Side(NiAVObject* pkRoot) { return {false, pkRoot, pkRoot, -1, 1}; }

// Runs one complete find walk and returns its result. Both trees are updated first, so
// translations and children set by the test count, and the log is emptied, so it holds the pairs
// of this run alone.
int32_t Find(NiAVObject* pkA, NiAVObject* pkB) {
  pkA->Update(0.0f);
  pkB->Update(0.0f);
  NiCollisionWalkRecord kA = Side(pkA), kB = Side(pkB);
  g_kPairs.clear();
  return NiCollisionWalk::FindPairs(1.0f, kA, kB);
}

// A fan of triangles in the plane z = 0 around the origin; triangle 1 is degenerate.
NiPointer<NiTriShape> Floor(const char* pcName) {
  // A 10 by 10 square. Its diagonal from (-5, -5) to (5, 5) runs through the origin, so an object
  // over the origin can touch both good triangles.
  auto* pkVertices = new NiPoint3[4]{NiPoint3(-5, -5, 0), NiPoint3(5, -5, 0), NiPoint3(5, 5, 0), NiPoint3(-5, 5, 0)};
  // Index triples (0, 1, 2) and (0, 2, 3) cover the square. The middle triple (0, 0, 2) repeats a
  // vertex, has no area and must not be reported.
  NiPointer<NiTriShape> spFloor = new NiTriShape(
      new NiTriShapeData(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 3, new uint16_t[9]{0, 1, 2, 0, 0, 2, 0, 2, 3}));
  spFloor->SetName(pcName);
  CD* pkData = new CD(spFloor);
  pkData->SetPropagationMode(CD::PROPAGATE_NEVER);
  pkData->SetCollisionMode(CD::USE_TRI);
  pkData->SetCollideCallback(&Record);
  return spFloor;
}

// One upright triangle in the plane x = 0, from z = -1 to 1: it crosses a
// floor at z = 0.
NiPointer<NiTriShape> Fin(const char* pcName, CD::CollisionMode eMode) {
  // At z = 0 the triangle is cut from y = -0.5 to y = 0.5, well inside the floor's square.
  auto* pkVertices = new NiPoint3[3]{NiPoint3(0, -1, -1), NiPoint3(0, 1, -1), NiPoint3(0, 0, 1)};
  NiPointer<NiTriShape> spFin =
      new NiTriShape(new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  spFin->SetName(pcName);
  CD* pkData = new CD(spFin);
  pkData->SetPropagationMode(CD::PROPAGATE_NEVER);
  // The mode is a parameter so that the same shape can serve as plain triangles or as a tree.
  pkData->SetCollisionMode(eMode);
  pkData->SetCollideCallback(&Record);
  return spFin;
}

}  // namespace

TEST(NiCollisionWalk, NeverPropagatingSidesCompareOnlyThemselves) {
  NiPointer<NiNode> spA = Ball("a", NiPoint3(0, 0, 0), CD::PROPAGATE_NEVER);
  NiPointer<NiNode> spB = Ball("b", NiPoint3(1.5f, 0, 0), CD::PROPAGATE_NEVER);
  // This child sits exactly on its parent and would also meet b at distance 1.5. Its absence from
  // the log shows that a was not descended into.
  spA->AttachChild(Ball("a child", NiPoint3(0, 0, 0), CD::PROPAGATE_NEVER));
  EXPECT_EQ(Find(spA, spB), 0);
  // One collision gives two entries, because the callback of each side runs with its own object
  // first.
  EXPECT_EQ(g_kPairs, (std::vector<std::string>{"a/b", "b/a"}));
}

TEST(NiCollisionWalk, UntestedLevelsHandOverToTheirChildren) {
  // The group's own sphere would touch b at distance 2, but NOTEST keeps it out of the comparison,
  // and PROPAGATE_ALWAYS passes the walk on to the children.
  NiPointer<NiNode> spGroup = Ball("group", NiPoint3(0, 0, 0), CD::PROPAGATE_ALWAYS, CD::NOTEST);
  spGroup->AttachChild(Ball("near", NiPoint3(1, 0, 0), CD::PROPAGATE_NEVER));
  spGroup->AttachChild(Ball("far", NiPoint3(50, 0, 0), CD::PROPAGATE_NEVER));
  NiPointer<NiNode> spB = Ball("b", NiPoint3(2, 0, 0), CD::PROPAGATE_NEVER);
  EXPECT_EQ(Find(spGroup, spB), 0);
  // near is 1 away from b and is reported to both sides; far is 48 away and is not. The name group
  // must not appear.
  EXPECT_EQ(g_kPairs, (std::vector<std::string>{"near/b", "b/near"}));
}

TEST(NiCollisionWalk, SidesChangePlacesForFailurePropagation) {
  NiPointer<NiNode> spA = Ball("a", NiPoint3(0, 0, 0), CD::PROPAGATE_ON_SUCCESS);
  NiPointer<NiNode> spB = Ball("b", NiPoint3(1, 0, 0), CD::PROPAGATE_ON_FAILURE);
  // Callbacks run for conditional propagation only when asked for.
  static_cast<CD*>(spA->GetCollisionObject())->SetAuxCallbacks(true);
  static_cast<CD*>(spB->GetCollisionObject())->SetAuxCallbacks(true);
  // Side 0 is passed as a, which propagates on success, and side 1 as b, which propagates on
  // failure.
  Find(spA, spB);
  // Must be an ASSERT: front() on an empty vector is undefined.
  ASSERT_FALSE(g_kPairs.empty());
  // The walk has put b on side 0, although a was passed first. The entries after the first are
  // left unchecked.
  EXPECT_EQ(g_kPairs.front(), "b/a");
}

TEST(NiCollisionWalk, StopAllEndsTheWalkStopPairGoesOn) {
  NiPointer<NiNode> spGroup = Ball("group", NiPoint3(0, 0, 0), CD::PROPAGATE_ALWAYS, CD::NOTEST);
  spGroup->AttachChild(Ball("one", NiPoint3(1, 0, 0), CD::PROPAGATE_NEVER));
  // Both children overlap b, at distances of 1 and about 1.12, so a walk that is not cut short
  // meets two pairs.
  spGroup->AttachChild(Ball("two", NiPoint3(1, 0.5f, 0), CD::PROPAGATE_NEVER));
  NiPointer<NiNode> spB = Ball("b", NiPoint3(2, 0, 0), CD::PROPAGATE_NEVER);
  g_iAnswer = CD::COLLIDE_STOP_PAIR;
  EXPECT_EQ(Find(spGroup, spB), 0);
  // Two pairs with two callbacks each. COLLIDE_STOP_PAIR therefore neither silences the second
  // side's callback nor keeps the walk from the next child.
  EXPECT_EQ(g_kPairs.size(), 4u);
  g_iAnswer = CD::COLLIDE_STOP_ALL;
  EXPECT_EQ(Find(spGroup, spB), CD::COLLIDE_STOP_ALL);
  // Find emptied the log, so these two entries belong to this run: the first pair still reaches
  // both sides, then the second child is skipped.
  EXPECT_EQ(g_kPairs.size(), 2u);
  g_iAnswer = CD::COLLIDE_CONTINUE;
}

TEST(NiCollisionWalk, TestWalkTakesTheActiveChildOfASwitch) {
  NiPointer<NiSwitchNode> spSwitch = new NiSwitchNode;
  // This child lies exactly on b and the other is 48 away, so the result tells which of them the
  // walk took.
  spSwitch->AttachChild(Ball("hidden", NiPoint3(2, 0, 0), CD::PROPAGATE_NEVER));
  spSwitch->AttachChild(Ball("shown", NiPoint3(50, 0, 0), CD::PROPAGATE_NEVER));
  NiPointer<NiNode> spB = Ball("b", NiPoint3(2, 0, 0), CD::PROPAGATE_NEVER);
  spB->Update(0.0f);
  NiCollisionWalkRecord kA = Side(spSwitch), kB = Side(spB);
  spSwitch->SetIndex(1);
  // Update follows each SetIndex, so that the child now active has current world data before the
  // walk looks at it.
  spSwitch->Update(0.0f);
  EXPECT_FALSE(NiCollisionWalk::TestPairs(1.0f, kA, kB));
  spSwitch->SetIndex(0);
  spSwitch->Update(0.0f);
  // kA and kB are the records of the first call, used again without being rebuilt.
  EXPECT_TRUE(NiCollisionWalk::TestPairs(1.0f, kA, kB));
}

TEST(NiCollisionWalk, VolumeAgainstTriangles) {
  NiPointer<NiTriShape> spFloor = Floor("floor");
  // The center is 0.5 above the floor and the radius is 1, so the ball dips through the plane
  // around the origin.
  NiPointer<NiNode> spBall = Ball("ball", NiPoint3(0, 0, 0.5f), CD::PROPAGATE_NEVER);
  spFloor->Update(0.0f);
  spBall->Update(0.0f);
  NiCollisionIntersect kRecord;
  // A direct call bypasses the walk, so the test fills in roots and objects itself. Record reads
  // the names from them.
  kRecord.pkRoot0 = kRecord.pkObject0 = spBall;
  kRecord.pkRoot1 = kRecord.pkObject1 = spFloor;
  bool bCollided = false;
  g_kPairs.clear();
  EXPECT_EQ(NiFindABVTriCollision(1.0f, spBall, spFloor, true, kRecord, bCollided), 0);
  EXPECT_TRUE(bCollided);
  EXPECT_EQ(g_kPairs.size(), 4u);  // two good triangles, each reported to both sides
  // The triangle pointer must not stay behind in the record once the call has returned.
  EXPECT_EQ(kRecord.ppkTriangle1, nullptr);
  g_iAnswer = CD::COLLIDE_STOP_PAIR;
  g_kPairs.clear();
  EXPECT_EQ(NiFindABVTriCollision(1.0f, spBall, spFloor, true, kRecord, bCollided), 0);
  // The first triangle goes to both sides and the second is dropped. Within one pair,
  // COLLIDE_STOP_PAIR ends the remaining triangles, yet the call still returns 0.
  EXPECT_EQ(g_kPairs.size(), 2u);
  g_iAnswer = CD::COLLIDE_CONTINUE;

  // A bound-tested object needs a model volume to meet triangles.
  NiPointer<NiNode> spBare = new NiNode;
  CD* pkBare = new CD(spBare);
  pkBare->SetCollisionMode(CD::USE_NIBOUND);
  // The calls above left the flag true, so it is reset to make the check below mean something.
  bCollided = false;
  EXPECT_EQ(NiTestABVTriCollision(1.0f, spBare, spFloor, bCollided), 0);
  EXPECT_FALSE(bCollided);
}

TEST(NiCollisionWalk, BoundsAndPreTests) {
  // Two objects tested by their bounds alone meet as moving spheres.
  NiPointer<NiNode> spA = new NiNode, spB = new NiNode;
  // Two vertices and no triangles are enough here: the points at x = -1 and x = 1 give the node a
  // bound of radius 1.
  spA->AttachChild(new NiTriShape(new NiTriShapeData(2, new NiPoint3[2]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0)}, nullptr,
                                                     nullptr, nullptr, 0, 0, 0, nullptr)));
  spB->AttachChild(new NiTriShape(new NiTriShapeData(2, new NiPoint3[2]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0)}, nullptr,
                                                     nullptr, nullptr, 0, 0, 0, nullptr)));
  spB->SetTranslate(NiPoint3(5, 0, 0));
  spA->Update(0.0f);
  spB->Update(0.0f);
  CD* pkA = new CD(spA);
  CD* pkB = new CD(spB);
  pkA->SetCollisionMode(CD::USE_NIBOUND);
  pkB->SetCollisionMode(CD::USE_NIBOUND);
  EXPECT_FALSE(NiTestABVCollision(1.0f, spA, spB));
  // The centers are 5 apart and the radii add up to 2, which leaves a gap of 3. Moving 3.5 within
  // the time of 1 closes it; at rest the objects miss.
  pkA->SetWorldVelocity(NiPoint3(3.5f, 0, 0));
  EXPECT_TRUE(NiTestABVCollision(1.0f, spA, spB));

  // Meshes of 26 vertices or more get a fitted box for the pre-test; fewer do not.
  auto Mesh = [](uint16_t usVertices) {
    auto* pkVertices = new NiPoint3[usVertices];
    // The remainders by 3, 5 and 7 repeat together only after 105 steps, so the points are all
    // different, and they spread over a box up to (2, 4, 6) instead of lying in one plane.
    for (uint16_t i = 0; i < usVertices; ++i) pkVertices[i] = NiPoint3(i % 3, i % 5, i % 7);
    NiPointer<NiTriShape> spMesh =
        new NiTriShape(new NiTriShapeData(usVertices, pkVertices, nullptr, nullptr, nullptr, 0, 0, 0, nullptr));
    CD* pkData = new CD(spMesh);
    pkData->SetCollisionMode(CD::USE_TRI);
    spMesh->Update(0.0f);
    return spMesh;
  };
  NiPointer<NiTriShape> spSmall = Mesh(20), spLarge = Mesh(26);
  // Both meshes lie at the origin and overlap. The call also has a lasting effect, checked next: a
  // fitted box stays on the collision data.
  EXPECT_TRUE(NiCollisionWalk::PreTestBounds(1.0f, spSmall, spLarge, 4));
  EXPECT_EQ(static_cast<CD*>(spSmall->GetCollisionObject())->GetModelSpaceABV(), nullptr);
  // ASSERT, because the next line dereferences the volume.
  ASSERT_NE(static_cast<CD*>(spLarge->GetCollisionObject())->GetModelSpaceABV(), nullptr);
  EXPECT_EQ(static_cast<CD*>(spLarge->GetCollisionObject())->GetModelSpaceABV()->GetType(), NiBoundingVolume::BOX_BV);
}

TEST(NiCollisionWalk, SubtreeOperations) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spFloor = new NiTriShape(
      new NiTriShapeData(3, new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, nullptr, nullptr,
                         nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  spRoot->AttachChild(spFloor);
  EXPECT_FALSE(NiCollisionWalk::HasCollisionData(spRoot, true));
  NiCollisionWalk::CreateCollisionData(spRoot, CD::USE_TRI);
  // The data sits on the shape below and not on the root itself, so the answer is true only when
  // the flag asks for the subtree.
  EXPECT_FALSE(NiCollisionWalk::HasCollisionData(spRoot, false));
  EXPECT_TRUE(NiCollisionWalk::HasCollisionData(spRoot, true));
  auto* pkData = static_cast<CD*>(spFloor->GetCollisionObject());
  EXPECT_EQ(pkData->GetPropagationMode(), CD::PROPAGATE_NEVER);
  // Creating the data also sets keep flags on the mesh. The mask lets other bits vary but requires
  // each bit of 0x33.
  EXPECT_EQ(spFloor->GetModelData()->GetKeepFlags() & 0x33, 0x33);
  NiCollisionWalk::SetVelocity(spRoot, NiPoint3(1, 2, 3));
  EXPECT_EQ(pkData->GetWorldVelocity(), NiPoint3(1, 2, 3));
  // The world vertices have to exist before UpdateWorldVertices can refresh them below.
  NiCollisionWalk::CreateWorldVertices(spRoot);
  spRoot->SetTranslate(NiPoint3(0, 0, 4));
  // Carries the root's translation down to the shape. Without it, the refresh would work from the
  // old transform.
  spRoot->Update(0.0f);
  NiCollisionWalk::UpdateWorldVertices(spRoot);
  // Vertex 1 is (1, 0, 0) in the model, and the root's shift of (0, 0, 4) makes it (1, 0, 4).
  EXPECT_EQ(pkData->GetWorldVertices()[1], NiPoint3(1, 0, 4));
  NiCollisionWalk::DestroyWorldVertices(spRoot);
  EXPECT_EQ(pkData->GetWorldVertices(), nullptr);
}

// The inner steps of the find walk, called one by one: a side without
// collision data is descended into its active children only; the children
// steps take every child; a level that is not tested hands over to its
// children.
TEST(NiCollisionWalk, InnerStepsDescendAsTheirNamesSay) {
  NiPointer<NiSwitchNode> spSwitch = new NiSwitchNode;
  spSwitch->AttachChild(Ball("hidden", NiPoint3(2, 0, 0), CD::PROPAGATE_NEVER));
  spSwitch->AttachChild(Ball("shown", NiPoint3(50, 0, 0), CD::PROPAGATE_NEVER));
  spSwitch->SetIndex(1);
  NiPointer<NiNode> spB = Ball("b", NiPoint3(2, 0, 0), CD::PROPAGATE_NEVER);
  spSwitch->Update(0.0f);
  spB->Update(0.0f);
  NiCollisionWalkRecord kSwitch = Side(spSwitch), kB = Side(spB);
  g_kPairs.clear();
  // The switch has no collision data, so the step goes to its active child, which is 48 away from
  // b.
  EXPECT_EQ(NiCollisionWalk::FindDescend(1.0f, kSwitch, kB), 0);
  EXPECT_TRUE(g_kPairs.empty());
  EXPECT_EQ(NiCollisionWalk::FindChildren0(spSwitch, 1.0f, kSwitch, kB), 0);
  // The inactive child is reported, since this step does not ask the switch which child is active.
  EXPECT_EQ(g_kPairs, (std::vector<std::string>{"hidden/b", "b/hidden"}));
  g_kPairs.clear();
  // The mirror image: the switch is now on side 1, so b comes first in the log.
  EXPECT_EQ(NiCollisionWalk::FindChildren1(spSwitch, 1.0f, kB, kSwitch), 0);
  EXPECT_EQ(g_kPairs, (std::vector<std::string>{"b/hidden", "hidden/b"}));
  g_kPairs.clear();
  EXPECT_EQ(NiCollisionWalk::FindSkipLevel(1.0f, kB, kSwitch, false, true), 0);
  EXPECT_TRUE(g_kPairs.empty());  // the shown child is far away
  EXPECT_EQ(NiCollisionWalk::FindSkipLevel(1.0f, kB, kSwitch, true, false), 0);  // b is no node

  // The test walk's steps share one flag.
  bool bCollided = false;
  // The hit on the first child must end the loop. Going on to the far child would clear the flag
  // again, as the TestDescend call below shows.
  EXPECT_EQ(NiCollisionWalk::TestChildren0(spSwitch, 1.0f, kSwitch, kB, bCollided), 1);
  EXPECT_TRUE(bCollided);
  // Starts from true so that a step that never wrote the flag would be noticed.
  bCollided = true;
  EXPECT_EQ(NiCollisionWalk::TestDescend(1.0f, kSwitch, kB, bCollided), 0);
  EXPECT_FALSE(bCollided);  // the far child's pair cleared it
}

// Each pair kind's own operation, called directly, does what the walk does
// for that kind.
TEST(NiCollisionWalk, PerKindOperationsMeetTheirPairs) {
  NiPointer<NiNode> spA = Ball("a", NiPoint3(0, 0, 0), CD::PROPAGATE_NEVER);
  NiPointer<NiNode> spB = Ball("b", NiPoint3(1.5f, 0, 0), CD::PROPAGATE_NEVER);
  NiPointer<NiNode> spBall = Ball("ball", NiPoint3(0, 0, 0.5f), CD::PROPAGATE_NEVER);
  NiPointer<NiTriShape> spFloor = Floor("floor");
  NiPointer<NiTriShape> spFin = Fin("fin", CD::USE_TRI);
  NiPointer<NiTriShape> spObbFloor = Floor("obb floor");
  NiPointer<NiTriShape> spObbFin = Fin("obb fin", CD::USE_OBB);
  // Floor builds its data for USE_TRI, so the mode is changed here, before the objects are updated
  // and compared.
  static_cast<CD*>(spObbFloor->GetCollisionObject())->SetCollisionMode(CD::USE_OBB);
  for (NiAVObject* pkObject : std::initializer_list<NiAVObject*>{spA, spB, spBall, spFloor, spFin, spObbFloor, spObbFin}) {
    pkObject->Update(0.0f);
  }
  using FindOperation = int32_t (*)(float, NiCollisionWalkRecord&, NiCollisionWalkRecord&, NiCollisionIntersect&,
                                    bool&);
  using TestOperation = int32_t (*)(float, NiCollisionWalkRecord&, NiCollisionWalkRecord&, bool&);
  // One pair kind with its find and its test operation. FindABVABV takes an additional flag and
  // does not fit this signature, so it is called on its own after the loop.
  struct Case {
    const char* pcName;
    NiAVObject* pkFirst;
    NiAVObject* pkSecond;
    FindOperation pfnFind;
    TestOperation pfnTest;
  } akCases[] = {
      {"volume against triangles", spBall, spFloor, &NiCollisionWalk::FindABVTri, &NiCollisionWalk::TestABVTri},
      {"no world vertices: volume against triangles", spBall, spFloor, &NiCollisionWalk::FindOBBOrABVTri,
       &NiCollisionWalk::TestOBBOrABVTri},
      {"triangles against triangles", spFin, spFloor, &NiCollisionWalk::FindTriTri, &NiCollisionWalk::TestTriTri},
      {"trees", spObbFin, spObbFloor, &NiCollisionWalk::FindOBBOBB, &NiCollisionWalk::TestOBBOBB},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // Fresh records for each case, so nothing an operation leaves in them can carry over to the
    // next.
    NiCollisionWalkRecord kFirst = Side(kCase.pkFirst), kSecond = Side(kCase.pkSecond);
    NiCollisionIntersect kIntersect;
    kIntersect.pkRoot0 = kIntersect.pkObject0 = kCase.pkFirst;
    kIntersect.pkRoot1 = kIntersect.pkObject1 = kCase.pkSecond;
    bool bCollided = false;
    g_kPairs.clear();
    kCase.pfnFind(1.0f, kFirst, kSecond, kIntersect, bCollided);
    EXPECT_TRUE(bCollided);
    EXPECT_FALSE(g_kPairs.empty());
    // Cleared so that the test operation has to set the flag itself and cannot pass on the result
    // of the find.
    bCollided = false;
    kCase.pfnTest(1.0f, kFirst, kSecond, bCollided);
    EXPECT_TRUE(bCollided);
  }
  // Volumes on both sides: a collision reaches both callbacks, with normals.
  NiCollisionWalkRecord kA = Side(spA), kB = Side(spB);
  NiCollisionIntersect kIntersect;
  kIntersect.pkRoot0 = kIntersect.pkObject0 = spA;
  kIntersect.pkRoot1 = kIntersect.pkObject1 = spB;
  bool bCollided = false;
  g_kPairs.clear();
  EXPECT_EQ(NiCollisionWalk::FindABVABV(1.0f, kA, kB, kIntersect, true, bCollided), 0);
  EXPECT_TRUE(bCollided);
  EXPECT_EQ(g_kPairs, (std::vector<std::string>{"a/b", "b/a"}));
  // The operation has to write a normal into the record, and it must have unit length.
  EXPECT_NEAR(kIntersect.kNormal0.Length(), 1.0f, 1e-5f);
  bCollided = false;
  NiCollisionWalk::TestABVABV(1.0f, kA, kB, bCollided);
  EXPECT_TRUE(bCollided);
  // Far apart: nothing.
  NiPointer<NiNode> spFar = Ball("far", NiPoint3(50, 0, 0), CD::PROPAGATE_NEVER);
  // Created after the update loop above, so it needs its own Update to be at x = 50 in world
  // space.
  spFar->Update(0.0f);
  NiCollisionWalkRecord kFar = Side(spFar);
  bCollided = false;
  EXPECT_EQ(NiCollisionWalk::TestABVABV(1.0f, kA, kFar, bCollided), 0);
  EXPECT_FALSE(bCollided);
}

