/*
 * Checks moving oriented boxes, the box tree built from them and the swept edge test, on shapes
 * small enough to work out by hand. A box takes its velocity and time step from the tree that owns
 * it, so the box tests go through a one-triangle owner tree. The mesh tests build a shape, attach
 * collision data, create a tree over the data's world vertices and then collide or pick through
 * that tree. The collision callbacks share one scripted queue of answers and one log, both
 * globals, so a test has to rewind the queue before each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiOBBTree.h"
#include "engine/collision/NiOBBTreeLeaf.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/collision/NiSweptEdge.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiTriStripsData.h"

using CD = NiCollisionData;

namespace {

const NiPoint3 g_akTriangle[3] = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
const uint16_t g_ausOne[3] = {0, 1, 2};

// A tree that only owns boxes for the box tests: its velocity and step.
struct Owner {
  // akWorld must stay above kTree: members are initialised in declaration order, and the tree's
  // constructor is handed this array, which has to hold its three points by then.
  NiPoint3 akWorld[3] = {g_akTriangle[0], g_akTriangle[1], g_akTriangle[2]};
  NiOBBTree kTree{1, g_ausOne, g_akTriangle, akWorld, 1};
  Owner(const NiPoint3& kVelocity, float fStep) {
    kTree.SetWorldVelocity(kVelocity);
    kTree.SetTimeStep(fStep);
  }
};

// Only the centre and the extents are written, so the axes are those a new NiOrientedBox starts
// with; the expected normals below rely on them lying along x, y and z. The box keeps the owner's
// address, so the owner has to outlive it.
NiOrientedBox AlignedBox(const NiPoint3& kCenter, float fHalf, NiOBBTree& kOwner) {
  NiOrientedBox kBox;
  kBox.m_kWorld.m_kCenter = kCenter;
  for (float& fExtent : kBox.m_kWorld.m_afExtent) fExtent = fHalf;
  kBox.m_pkOwner = &kOwner;
  return kBox;
}

// A square of two triangles in the plane z = fZ, facing +z.
NiPointer<NiTriShape> Square(const char* pcName, float fZ, float fHalf = 1.0f) {
  // The corners run counterclockwise seen from +z, which makes both triangles face up. They share
  // the diagonal y = x: triangle 0 covers the side y < x, triangle 1 the side y > x. The pick
  // tests aim off that diagonal to hit just one.
  auto* pkVertices = new NiPoint3[4]{NiPoint3(-fHalf, -fHalf, fZ), NiPoint3(fHalf, -fHalf, fZ), NiPoint3(fHalf, fHalf, fZ),
                                     NiPoint3(-fHalf, fHalf, fZ)};
  NiPointer<NiTriShape> spShape = new NiTriShape(
      new NiTriShapeData(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 0, 2, 3}));
  spShape->SetName(pcName);
  // Constructing the data is what attaches it to the shape: nothing else here does, and DataOf
  // finds it through the shape afterwards.
  CD* pkData = new CD(spShape);
  pkData->SetCollisionMode(CD::USE_OBB);
  pkData->SetPropagationMode(CD::PROPAGATE_NEVER);
  spShape->Update(0.0f);
  return spShape;
}

// The cast is unchecked, so the object must already carry collision data, and of this type.
CD& DataOf(NiAVObject* pkObject) { return *static_cast<CD*>(pkObject->GetCollisionObject()); }

// The script for Answer: g_kAnswers holds the replies, g_stCall the next one to give, and
// g_kHadTriangles logs for each call whether both triangles were passed. Setting new answers
// without putting g_stCall back to 0 would start in the middle of the script.
std::vector<int32_t> g_kAnswers;
std::vector<bool> g_kHadTriangles;
size_t g_stCall = 0;
// Both sides of a pair use this callback, so the first reply goes to whichever side is called
// first and the second to the other. Once the script runs out it answers 0, which lets a walk with
// more contacts than replies go on.
int32_t Answer(NiCollisionIntersect* pkIntersect) {
  g_kHadTriangles.push_back(pkIntersect->ppkTriangle0 && pkIntersect->ppkTriangle1);
  return g_stCall < g_kAnswers.size() ? g_kAnswers[g_stCall++] : 0;
}

}  // namespace

TEST(NiOrientedBox, MovingBoxTests) {
  Owner kStill(NiPoint3::ZERO, 1.0f), kMoving(NiPoint3(-2, 0, 0), 1.0f);
  NiOrientedBox kA = AlignedBox(NiPoint3(0, 0, 0), 1.0f, kStill.kTree);
  NiOrientedBox kB = AlignedBox(NiPoint3(3, 0, 0), 1.0f, kStill.kTree);
  float fTime;
  NiPoint3 kPoint;
  EXPECT_FALSE(kA.TestIntersect(kB));
  EXPECT_FALSE(kA.FindIntersect(kB, fTime, kPoint));

  // Changing the owner is enough to set the box in motion. The gap is 1 (A ends at x = 1, B starts
  // at x = 2) and closes at speed 2, so contact comes at 0.5, within the step of 1.
  kB.m_pkOwner = &kMoving.kTree;
  EXPECT_TRUE(kA.TestIntersect(kB));
  ASSERT_TRUE(kA.FindIntersect(kB, fTime, kPoint));
  EXPECT_FLOAT_EQ(fTime, 0.5f);
  EXPECT_EQ(kPoint, NiPoint3(1, 0, 0));  // the centre of B's leading face then

  NiOrientedBox kOverlap = AlignedBox(NiPoint3(1, 1, 0), 1.0f, kStill.kTree);
  ASSERT_TRUE(kA.FindIntersect(kOverlap, fTime, kPoint));
  EXPECT_EQ(fTime, 0.0f);
  EXPECT_EQ(kPoint, NiPoint3(0.5f, 0.5f, 0));

  // Passing a corner diagonally: apart only along the motion.
  Owner kSkew(NiPoint3(5.5f, -5.5f, 0), 1.0f);
  // Over the step x runs from -0.5 to 5 and y from 5 to -0.5, so on the x axis and on the y axis
  // alone the boxes overlap at some time. Across the motion x + y stays 4.5, while the two boxes
  // together reach only 2 + 2 = 4, and that axis keeps them apart.
  NiOrientedBox kPasser = AlignedBox(NiPoint3(-0.5f, 5, 0), 1.0f, kSkew.kTree);
  EXPECT_FALSE(kA.TestIntersect(kPasser));

  NiOrientedBox kFlat = AlignedBox(NiPoint3(0, 0, 0), 1.0f, kStill.kTree);
  // With no thickness along y the box is a plate. The query point is equally far out on all three
  // axes, so only the zero extent can make y the answer.
  kFlat.m_kWorld.m_afExtent[1] = 0.0f;
  NiPoint3 kNormal;
  kFlat.GetNormalAt(NiPoint3(5, 5, 5), kNormal);
  EXPECT_EQ(kNormal, NiPoint3(0, 1, 0));
  kA.GetNormalAt(NiPoint3(0, 0, 3), kNormal);
  EXPECT_EQ(kNormal, NiPoint3(0, 0, 1));

  EXPECT_TRUE(kA.TestRay(NiPoint3(-5, 0.5f, 0), NiPoint3(1, 0, 0)));
  EXPECT_FALSE(kA.TestRay(NiPoint3(-5, 0.5f, 0), NiPoint3(-1, 0, 0)));
  EXPECT_TRUE(kA.TestRay(NiPoint3(0, 0, 0), NiPoint3(0, 0, 1)));  // from inside
}

TEST(NiOBBTree, Shapes) {
  NiPoint3 akWorld[3] = {g_akTriangle[0], g_akTriangle[1], g_akTriangle[2]};
  NiOBBTree kOne(1, g_ausOne, g_akTriangle, akWorld, 1);
  EXPECT_TRUE(kOne.GetRoot()->IsLeaf());

  // Three triangles with a bin size of 3: a root box without children.
  const NiPoint3 akStrip[5] = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(1, 1, 0), NiPoint3(2, 1, 0)};
  NiPoint3 akStripWorld[5];
  const uint16_t ausThree[9] = {0, 1, 2, 1, 3, 2, 1, 4, 3};
  // The root holds all three triangles, so it is no leaf, yet it is not split either. Code walking
  // a tree therefore has to ask HasChildren before it follows m_pkLeft or m_pkRight; a node that
  // is not a leaf may have neither.
  NiOBBTree kBinned(3, ausThree, akStrip, akStripWorld, 3);
  EXPECT_FALSE(kBinned.GetRoot()->IsLeaf());
  EXPECT_FALSE(kBinned.GetRoot()->HasChildren());

  // Four triangles sharing one centroid split by position, two and two.
  const NiPoint3 akStar[4] = {NiPoint3(-1, -1, 0), NiPoint3(2, -1, 0), NiPoint3(-1, 2, 0), NiPoint3(0, 0, 0)};
  NiPoint3 akStarWorld[4];
  const uint16_t ausSame[12] = {0, 1, 2, 1, 2, 0, 2, 0, 1, 0, 2, 1};
  // All four triangles use corners 0, 1 and 2 in a different order, so each centroid is (0, 0, 0)
  // and no plane can divide them. Splitting by position in the list still ends: four become two
  // and two, then single leaves.
  NiOBBTree kSame(4, ausSame, akStar, akStarWorld, 1);
  ASSERT_TRUE(kSame.GetRoot()->HasChildren());
  EXPECT_FALSE(kSame.GetRoot()->m_pkLeft->IsLeaf());
  EXPECT_TRUE(kSame.GetRoot()->m_pkLeft->m_pkLeft->IsLeaf());
  EXPECT_TRUE(kSame.GetRoot()->m_pkRight->m_pkRight->IsLeaf());

  // Only a different transform starts a new revision.
  NiTransform kTransform;
  kTransform.MakeIdentity();
  // A new tree already counts as standing at the identity, so this call leaves the revision at 0.
  // Of the two calls with the translation below, only the first raises it.
  kOne.SetWorldTransform(kTransform);
  EXPECT_EQ(kOne.GetRevision(), 0);
  kTransform.m_Translate = NiPoint3(1, 0, 0);
  kOne.SetWorldTransform(kTransform);
  kOne.SetWorldTransform(kTransform);
  EXPECT_EQ(kOne.GetRevision(), 1);
}

// Triangles of no area weigh alike when a box is fitted to them, and a box
// over fewer triangles than the bin size, which has no children, answers a
// pick without one.
TEST(NiOBBTree, TrianglesWithoutAreaAndChildlessBoxes) {
  const NiPoint3 akLine[4] = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0), NiPoint3(3, 0, 0)};
  NiPoint3 akLineWorld[4];
  const uint16_t ausTwo[6] = {0, 1, 2, 1, 2, 3};
  // All the points lie on the x axis, so the total area is 0 and weights taken from area would
  // divide by it. The finite checks below would catch the NaN that gives.
  NiOBBTree kFlat(2, ausTwo, akLine, akLineWorld, 1);
  const NiBox& kBox = kFlat.GetRoot()->m_kBox.m_kModel;
  EXPECT_TRUE(std::isfinite(kBox.m_kCenter.x) && std::isfinite(kBox.m_kCenter.y) && std::isfinite(kBox.m_kCenter.z));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(kBox.m_afExtent[i])) << i;
  for (const NiPoint3& kPoint : akLine) {
    NiPoint3 kOffset = kPoint - kBox.m_kCenter;
    // Each corner, measured from the centre along each box axis, must lie within the extent; the
    // slack of 1e-4 allows for rounding.
    for (int i = 0; i < 3; ++i) EXPECT_LE(std::fabs(kOffset.Dot(kBox.m_akAxis[i])), kBox.m_afExtent[i] + 1e-4f);
  }

  const NiPoint3 akStrip[5] = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(1, 1, 0),
                               NiPoint3(2, 1, 0)};
  NiPoint3 akStripWorld[5] = {akStrip[0], akStrip[1], akStrip[2], akStrip[3], akStrip[4]};
  const uint16_t ausThree[9] = {0, 1, 2, 1, 3, 2, 1, 4, 3};
  NiOBBTree kBinned(3, ausThree, akStrip, akStripWorld, 3);
  ASSERT_FALSE(kBinned.GetRoot()->HasChildren());
  NiPick kPick;
  bool bHit = false;
  // The ray comes down at (0.2, 0.2), inside the first triangle since 0.2 + 0.2 < 1. The miss
  // therefore comes from the box having no children, not from the aim.
  kBinned.PickRay(NiPoint3(0.2f, 0.2f, 5), NiPoint3(0, 0, -1), kPick, bHit, nullptr);
  EXPECT_FALSE(bHit);
  EXPECT_EQ(kPick.GetResults().GetValidCount(), 0u);
}

TEST(NiOBBTree, MeshesWithoutGoodTrianglesGetNoTree) {
  NiPointer<NiTriShape> spEmpty = new NiTriShape(
      new NiTriShapeData(3, new NiPoint3[3]{NiPoint3(), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, nullptr, nullptr, nullptr, 0,
                         0, 0, nullptr));
  CD* pkEmpty = new CD(spEmpty);
  // The shape has vertices but no triangles and a null index list; creating a tree must leave the
  // pointer null instead of building an empty root.
  pkEmpty->CreateOBBTree(1);
  EXPECT_EQ(pkEmpty->GetOBBTree(), nullptr);
  // A strip whose only triangle is degenerate.
  NiPointer<NiTriStrips> spFlat = new NiTriStrips(
      new NiTriStripsData(3, new NiPoint3[3]{NiPoint3(), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, nullptr, nullptr, nullptr,
                          0, 0, 1, 1, new uint16_t[1]{3}, new uint16_t[3]{0, 0, 1}));
  CD* pkFlat = new CD(spFlat);
  pkFlat->CreateOBBTree(1);
  EXPECT_EQ(pkFlat->GetOBBTree(), nullptr);

  // The tree goes with the world vertices it points into.
  NiPointer<NiTriShape> spSquare = Square("square", 0.0f);
  DataOf(spSquare).CreateOBBTree(1);
  ASSERT_NE(DataOf(spSquare).GetOBBTree(), nullptr);
  DataOf(spSquare).DestroyWorldVertices();
  EXPECT_EQ(DataOf(spSquare).GetOBBTree(), nullptr);
}

TEST(NiOBBTree, ShapesKeepDegenerateTrianglesStripsLeaveThemOut) {
  // Two triangles of a shape, each with two equal corners: both are leaves,
  // with finite boxes that no ray meets.
  NiPointer<NiTriShape> spFlat = new NiTriShape(
      new NiTriShapeData(3, new NiPoint3[3]{NiPoint3(), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, nullptr, nullptr, nullptr, 0,
                         0, 2, new uint16_t[6]{0, 0, 1, 2, 2, 1}));
  CD* pkFlat = new CD(spFlat);
  pkFlat->CreateOBBTree(1);
  ASSERT_NE(pkFlat->GetOBBTree(), nullptr);
  NiOBBTreeNode* pkRoot = pkFlat->GetOBBTree()->GetRoot();
  ASSERT_TRUE(pkRoot->HasChildren());
  EXPECT_TRUE(pkRoot->m_pkLeft->IsLeaf());
  EXPECT_TRUE(pkRoot->m_pkRight->IsLeaf());
  for (const NiOBBTreeNode* pkNode : {pkRoot, pkRoot->m_pkLeft, pkRoot->m_pkRight}) {
    const NiBox& kBox = pkNode->m_kBox.m_kModel;
    for (float fValue : {kBox.m_kCenter.x, kBox.m_kCenter.y, kBox.m_kCenter.z, kBox.m_afExtent[0], kBox.m_afExtent[1],
                         kBox.m_afExtent[2]}) {
      EXPECT_TRUE(std::isfinite(fValue));
    }
  }
  NiPick kPick;
  bool bHit = false;
  // The two triangles collapse to the edges from corner 0 to 1 and from corner 2 to 1. The ray
  // passes between those edges, inside the area the three vertices span.
  pkFlat->GetOBBTree()->PickRay(NiPoint3(0.2f, 0.2f, 5), NiPoint3(0, 0, -1), kPick, bHit, spFlat);
  EXPECT_FALSE(bHit);

  // A strip of three triangles, the first two degenerate: a tree of the third alone.
  NiPointer<NiTriStrips> spStrip = new NiTriStrips(new NiTriStripsData(
      4, new NiPoint3[4]{NiPoint3(), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0), NiPoint3(0, 1, 0)}, nullptr, nullptr, nullptr,
      0, 0, 3, 1, new uint16_t[1]{5}, new uint16_t[5]{0, 1, 1, 2, 3}));
  CD* pkStrip = new CD(spStrip);
  // Five strip indices make 5 - 2 = 3 triangles: (0, 1, 1), (1, 1, 2) and (1, 2, 3). Only the last
  // has three different corners, so the root is itself a leaf.
  pkStrip->CreateOBBTree(1);
  ASSERT_NE(pkStrip->GetOBBTree(), nullptr);
  NiOBBTreeNode* pkLeaf = pkStrip->GetOBBTree()->GetRoot();
  ASSERT_TRUE(pkLeaf->IsLeaf());
  std::vector<ptrdiff_t> kCorners;
  for (NiPoint3* pkVertex : static_cast<NiOBBTreeLeaf*>(pkLeaf)->m_apkVertex) {
    // The leaf points into the world vertices, so subtracting the array's start gives back the
    // vertex index. The indices are sorted because a strip may turn a triangle's corner order
    // around.
    kCorners.push_back(pkVertex - pkStrip->GetWorldVertices());
  }
  std::sort(kCorners.begin(), kCorners.end());
  EXPECT_EQ(kCorners, (std::vector<ptrdiff_t>{1, 2, 3}));
}

TEST(NiOBBTree, TreeContactsAndCallbackPrecedence) {
  NiPointer<NiTriShape> spLow = Square("low", 0.0f), spHigh = Square("level", 0.0f, 2.0f);
  NiPointer<NiTriShape> spAbove = Square("above", 0.5f, 2.0f);
  for (NiTriShape* pkShape : {static_cast<NiTriShape*>(spLow), static_cast<NiTriShape*>(spHigh),
                              static_cast<NiTriShape*>(spAbove)}) {
    DataOf(pkShape).SetCollideCallback(&Answer);
    DataOf(pkShape).CreateOBBTree(1);
  }
  bool bCollided = false;
  // Depth 0 on both: the root boxes, at rest, at time 0 midway between their centres.
  g_kAnswers = {0, 0};
  g_stCall = 0;
  g_kHadTriangles.clear();
  // With depth 0 on both sides the walk stops at the root boxes, so each side's callback runs
  // once, two calls in all, and neither gets triangles.
  EXPECT_EQ(DataOf(spLow).FindOBBCollisions(1.0f, DataOf(spHigh), spLow, spHigh, spLow, spHigh, 0, 0, bCollided), 0);
  EXPECT_TRUE(bCollided);
  ASSERT_EQ(g_kHadTriangles.size(), 2u);
  EXPECT_FALSE(g_kHadTriangles[0]);

  // Unlimited depth with motion: triangle contacts carry both triangles.
  DataOf(spAbove).SetWorldVelocity(NiPoint3(0, 0, -1));
  g_kHadTriangles.clear();
  g_stCall = 0;
  bCollided = false;
  // The upper square is 0.5 away and closes at speed 1, so it lands halfway through the step.
  DataOf(spLow).FindOBBCollisions(1.0f, DataOf(spAbove), spLow, spAbove, spLow, spAbove, -1, -1, bCollided);
  EXPECT_TRUE(bCollided);
  ASSERT_FALSE(g_kHadTriangles.empty());
  EXPECT_TRUE(g_kHadTriangles[0]);

  // The first side's STOP_PAIR wins over the second side's STOP_ALL.
  g_kAnswers = {CD::COLLIDE_STOP_PAIR, CD::COLLIDE_STOP_ALL};
  g_stCall = 0;
  EXPECT_EQ(DataOf(spLow).FindOBBCollisions(1.0f, DataOf(spHigh), spLow, spHigh, spLow, spHigh, 0, 0, bCollided),
            CD::COLLIDE_STOP_PAIR);
  // The same two replies the other way round give the same result: STOP_PAIR wins whichever side
  // says it.
  g_kAnswers = {CD::COLLIDE_STOP_ALL, CD::COLLIDE_STOP_PAIR};
  g_stCall = 0;
  EXPECT_EQ(DataOf(spLow).FindOBBCollisions(1.0f, DataOf(spHigh), spLow, spHigh, spLow, spHigh, 0, 0, bCollided),
            CD::COLLIDE_STOP_PAIR);
  g_kAnswers.clear();

  EXPECT_TRUE(DataOf(spLow).TestOBBCollisions(1.0f, DataOf(spHigh), spLow, spHigh, -1, -1));
  NiPointer<NiTriShape> spFar = Square("far", 10.0f);
  DataOf(spFar).CreateOBBTree(1);
  EXPECT_FALSE(DataOf(spLow).TestOBBCollisions(1.0f, DataOf(spFar), spLow, spFar, -1, -1));
}

TEST(NiOBBTree, WalkWithTreesAndRayPicks) {
  NiPointer<NiTriShape> spLow = Square("low", 0.0f), spHigh = Square("high", 0.5f);
  // Neither shape has a tree yet; the walk has to provide them.
  NiCollisionWalkRecord kA{false, spLow, spLow, -1, 1}, kB{false, spHigh, spHigh, -1, 1};
  DataOf(spHigh).SetWorldVelocity(NiPoint3(0, 0, -1));
  // The gap of 0.5 closes at speed 1, so the pair meets within the step; with the velocity
  // reversed it does not.
  EXPECT_TRUE(NiCollisionWalk::TestPairs(1.0f, kA, kB));
  DataOf(spHigh).SetWorldVelocity(NiPoint3(0, 0, 1));
  EXPECT_FALSE(NiCollisionWalk::TestPairs(1.0f, kA, kB));

  NiPick kPick;
  kPick.m_bWantNormal = true;
  bool bHit = false;
  // This dereference relies on the TestPairs calls above, which leave a tree on the lower shape.
  NiOBBTree& kTree = *DataOf(spLow).GetOBBTree();
  kTree.SetWorldTransform(spLow->GetWorldTransform());
  kTree.PickRay(NiPoint3(0.5f, 0.2f, 5), NiPoint3(0, 0, -1), kPick, bHit, spLow);
  EXPECT_TRUE(bHit);
  ASSERT_EQ(kPick.GetResults().GetValidCount(), 1u);
  EXPECT_FLOAT_EQ(kPick.GetResults().GetAt(0)->m_fDistance, 5.0f);
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_kNormal, NiPoint3(0, 0, 1));

  // Each of the square's two triangles hit alone: a leaf tried after the
  // hit one and missed leaves the pick a hit.
  for (const NiPoint3& kOrigin : {NiPoint3(0.5f, 0.2f, 5), NiPoint3(-0.5f, 0.2f, 5)}) {
    // A fresh pick and flag for each ray, so the count of 1 belongs to this ray alone. x = 0.5
    // with y = 0.2 hits triangle 0, x = -0.5 hits triangle 1.
    NiPick kOne;
    bool bOneHit = false;
    kTree.PickRay(kOrigin, NiPoint3(0, 0, -1), kOne, bOneHit, spLow);
    EXPECT_TRUE(bOneHit) << kOrigin.x;
    EXPECT_EQ(kOne.GetResults().GetValidCount(), 1u) << kOrigin.x;
  }
}

TEST(NiSweptEdge, CrossingsAndTies) {
  const NiPoint3 kS0(-1, -1, 0), kS1(3, -1, 0), kS2(-1, 3, 0);
  const NiPoint3* apkStill[3] = {&kS0, &kS1, &kS2};
  // An edge already crossing the still triangle at time 0.
  const NiPoint3 kM0(0, 0, -1), kM1(0, 0, 1), kM2(5, 5, 5);
  const NiPoint3* apkMoving[3] = {&kM0, &kM1, &kM2};
  // The largest finite float, so that any contact time found counts as earlier.
  float fBest = 3.4028235e38f;
  NiPoint3 kPoint;
  // Two edges pierce the still triangle at time 0: the one from kM0 to kM1 at the origin, and the
  // one from kM0 to kM2 at (5/6, 5/6, 0). The expected point shows that the first edge keeps a
  // tie.
  ASSERT_TRUE(NiSweptEdgeTriangle(apkMoving, apkStill, NiPoint3(1, 0, 0), 1.0f, fBest, kPoint));
  EXPECT_EQ(fBest, 0.0f);
  EXPECT_EQ(kPoint, NiPoint3(0, 0, 0));
  // A vertex falling onto the face.
  const NiPoint3 kF0(0, 0, 1), kF1(0.5f, 0, 3), kF2(0, 0.5f, 3);
  const NiPoint3* apkFalling[3] = {&kF0, &kF1, &kF2};
  // Reset so that the 0 found above is not carried into this call. kF0 drops 1 at speed 2 and
  // lands at 0.5; the other two corners, at height 3, would need 1.5 and stay above the face.
  fBest = 3.4028235e38f;
  ASSERT_TRUE(NiSweptEdgeTriangle(apkFalling, apkStill, NiPoint3(0, 0, -2), 1.0f, fBest, kPoint));
  EXPECT_FLOAT_EQ(fBest, 0.5f);
  EXPECT_EQ(kPoint, NiPoint3(0, 0, 0));
}
