// Plane-sorted nodes: their block, plane transforms and collection order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NiBSPNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::Ball;
using scenetest::Names;

// A quarter turn about z: x goes to y.
NiMatrix3 BspQuarterTurn() { return NiMatrix3(NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1)); }

// The tolerance absorbs float rounding in planes and vertices that went through a transform.
// Planes that are only stored, streamed or cloned are compared with == instead.
void ExpectNearPoint(const NiPoint3& kActual, const NiPoint3& kExpected) {
  EXPECT_NEAR(kActual.x, kExpected.x, 1e-5f);
  EXPECT_NEAR(kActual.y, kExpected.y, 1e-5f);
  EXPECT_NEAR(kActual.z, kExpected.z, 1e-5f);
}

// Lays out the expected block by hand: the node fields for that version, then the plane's floats
// in the order given, normal x, y, z and then the constant.
vtest::Bytes BspBlock(uint32_t uiVersion, std::initializer_list<float> kPlane) {
  vtest::Bytes kBytes = scenetest::NodeFields(uiVersion);
  for (float f : kPlane) scenetest::PutF32(kBytes, f);
  return kBytes;
}

TEST(NiBSPNodeStream, ThePlaneFollowsTheNodeFields) {
  const vtest::Bytes kBlock = BspBlock(scenetest::CURRENT, {0, 0, 1, -2.5f});
  NiPointer<NiBSPNode> spNode = new NiBSPNode;
  // Starts as true, so the check below passes only if LoadSteps really clears it.
  bool bFailed = true;
  // A result equal to the block's size shows that the load used up the whole block and no more.
  EXPECT_EQ(scenetest::LoadSteps(*spNode, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spNode->GetModelPlane(), NiPlane(NiPoint3(0, 0, 1), -2.5f));
  EXPECT_EQ(scenetest::SaveStep(*spNode), kBlock);

  // Older files hold the same fields after their node fields.
  const vtest::Bytes kOld = BspBlock(0x0A000100, {1, 0, 0, 4});
  // The same node is loaded again, so the old plane (0, 0, 1), -2.5 must be fully overwritten.
  EXPECT_EQ(scenetest::LoadSteps(*spNode, 0x0A000100, kOld, &bFailed), kOld.size());
  EXPECT_EQ(spNode->GetModelPlane(), NiPlane(NiPoint3(1, 0, 0), 4));

  // One byte less leaves three of the constant's four bytes, and the load has to report that.
  vtest::Bytes kShort = kBlock;
  kShort.pop_back();
  NiPointer<NiBSPNode> spShort = new NiBSPNode;
  scenetest::LoadSteps(*spShort, scenetest::CURRENT, kShort, &bFailed);
  EXPECT_TRUE(bFailed);

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spNode);
  ASSERT_NE(NiDynamicCast<NiBSPNode>(&*spLoaded), nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spNode));
}

TEST(NiBSPNode, StartsWithTwoFixedSlotsAndZeroPlanes) {
  NiPointer<NiBSPNode> spNode = new NiBSPNode;
  EXPECT_EQ(spNode->GetModelPlane(), NiPlane());
  EXPECT_EQ(spNode->GetWorldPlane(), NiPlane());
  // Two children fit while the array count stays at 2, so attaching fills the slots the node
  // starts with.
  spNode->AttachChild(Ball("a", NiPoint3(), 1));
  spNode->AttachChild(Ball("b", NiPoint3(), 1));
  EXPECT_EQ(spNode->GetArrayCount(), 2u);
}

TEST(NiBSPNode, TheWorldPlaneFollowsTheWorldTransform) {
  NiPointer<NiBSPNode> spNode = new NiBSPNode;
  spNode->SetModelPlane(NiPlane(NiPoint3(1, 0, 0), 2));
  spNode->SetRotate(BspQuarterTurn());
  spNode->SetTranslate(NiPoint3(0, 0, 5));
  spNode->SetScale(3);
  // Update has to run before the world plane is read, since it derives the world values from the
  // rotation, translation and scale set above.
  spNode->Update(0.0f);
  // The model point (2, 0, 0) lies at (0, 6, 5) in the world.
  ExpectNearPoint(spNode->GetWorldPlane().m_kNormal, NiPoint3(0, 1, 0));
  // The constant is the turned normal dotted with that world point: 0 * 0 + 1 * 6 + 0 * 5 = 6. The
  // translation runs along z, at right angles to the normal, and so adds nothing.
  EXPECT_NEAR(spNode->GetWorldPlane().m_fConstant, 6.0f, 1e-5f);
}

TEST(NiBSPNode, APushedTransformMovesThePlaneAndTheChildren) {
  NiPointer<NiBSPNode> spNode = new NiBSPNode;
  spNode->SetModelPlane(NiPlane(NiPoint3(1, 0, 0), 2));
  NiPointer<NiTriShape> spChild = Ball("a", NiPoint3(), 1);
  spNode->AttachChild(spChild);
  // (2, 0, 0) on the plane goes to (0, 2, 0) + (0, 3, 0).
  spNode->ApplyTransformChange(BspQuarterTurn(), NiPoint3(0, 3, 0), false);
  ExpectNearPoint(spNode->GetModelPlane().m_kNormal, NiPoint3(0, 1, 0));
  // The moved point (0, 5, 0) dotted with the new normal (0, 1, 0) gives 5.
  EXPECT_NEAR(spNode->GetModelPlane().m_fConstant, 5.0f, 1e-5f);
  // The change is written into the child's vertices themselves: (1, 0, 0) turns to (0, 1, 0) and
  // moves on to (0, 4, 0).
  ExpectNearPoint(spChild->GetModelData()->GetVertices()[1], NiPoint3(0, 4, 0));

  // Given in the parent's space, the change is first taken into the node's
  // own: with scale 2 the translation halves.
  NiPointer<NiBSPNode> spScaled = new NiBSPNode;
  spScaled->SetModelPlane(NiPlane(NiPoint3(1, 0, 0), 2));
  spScaled->SetScale(2);
  NiPointer<NiTriShape> spScaledChild = Ball("b", NiPoint3(), 1);
  spScaled->AttachChild(spScaledChild);
  spScaled->ApplyTransformChange(BspQuarterTurn(), NiPoint3(0, 3, 0), true);
  ExpectNearPoint(spScaled->GetModelPlane().m_kNormal, NiPoint3(0, 1, 0));
  // The halved translation is (0, 1.5, 0), so the constant becomes 2 + 1.5 = 3.5, and the child's
  // vertex below ends at 1 + 1.5 = 2.5.
  EXPECT_NEAR(spScaled->GetModelPlane().m_fConstant, 3.5f, 1e-5f);
  ExpectNearPoint(spScaledChild->GetModelData()->GetVertices()[1], NiPoint3(0, 2.5f, 0));
}

// Collects a plane-sorted node holding "zero" in slot 0 and "one" in slot 1
// with the wide camera at the origin looking along x.
std::vector<std::string> Collected(const NiPlane& kPlane, bool bSlotZero = true) {
  NiPointer<NiBSPNode> spNode = new NiBSPNode;
  spNode->SetModelPlane(kPlane);
  // SetAt fixes which ball sits in which slot and allows slot 0 to stay empty. Both balls stand
  // ahead of the camera at x = 10, so the cases differ in order and not in what is seen.
  spNode->SetAt(0, bSlotZero ? static_cast<NiAVObject*>(Ball("zero", NiPoint3(10, 1, 0), 1)) : nullptr);
  spNode->SetAt(1, Ball("one", NiPoint3(10, -1, 0), 1));
  // Brings the world plane up to date before the culling process compares the camera with it.
  spNode->Update(0.0f);
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, spNode, nullptr);
  return Names(kVisible);
}

TEST(NiBSPNode, TheCamerasSideIsCollectedFirst) {
  using Order = std::vector<std::string>;
  const Order kFrontFirst{"zero", "one"}, kBackFirst{"one", "zero"};
  struct Case {
    const char* pcWhere;
    NiPlane kPlane;
    Order kOrder;
  };
  // The camera's side is the sign of normal · position - constant. At the origin, constant -5
  // gives 5, in front, and slot 0 goes first; constant 5 gives -5 and slot 1 goes first. At
  // exactly 0 the view direction (1, 0, 0) dotted with the normal decides: 1 and 0 count as front,
  // -1 as back.
  for (const Case& k : {
           Case{"in front", NiPlane(NiPoint3(1, 0, 0), -5), kFrontFirst},
           Case{"behind", NiPlane(NiPoint3(1, 0, 0), 5), kBackFirst},
           Case{"on it, looking along the normal", NiPlane(NiPoint3(1, 0, 0), 0), kFrontFirst},
           Case{"on it, looking against the normal", NiPlane(NiPoint3(-1, 0, 0), 0), kBackFirst},
           Case{"on it, looking along the plane", NiPlane(NiPoint3(0, 1, 0), 0), kFrontFirst},
       }) {
    EXPECT_EQ(Collected(k.kPlane), k.kOrder) << k.pcWhere;
  }
  // A node with slot 1 alone still collects it.
  EXPECT_EQ(Collected(NiPlane(NiPoint3(1, 0, 0), 5), false), Order{"one"});
  // Here the empty slot 0 is the first to be visited, while in the case above it is the second.
  // Neither order may stop at it.
  EXPECT_EQ(Collected(NiPlane(NiPoint3(1, 0, 0), -5), false), Order{"one"});
}

TEST(NiBSPNode, ClonesCompareAndDescribeThePlane) {
  NiPointer<NiBSPNode> spNode = new NiBSPNode;
  spNode->SetModelPlane(NiPlane(NiPoint3(1, 0, 0), 2));
  // The shift along the normal makes the world constant 2 + 3 = 5, so the model and world planes
  // can be told apart in the debug lines.
  spNode->SetTranslate(NiPoint3(3, 0, 0));
  spNode->Update(0.0f);
  NiPointer<NiBSPNode> spClone = static_cast<NiBSPNode*>(spNode->Clone());
  EXPECT_EQ(spClone->GetModelPlane(), spNode->GetModelPlane());
  EXPECT_TRUE(spClone->IsEqual(spNode));
  // Changes the constant alone; a comparison of just the normals would still call the two nodes
  // equal.
  spClone->SetModelPlane(NiPlane(NiPoint3(1, 0, 0), 2.5f));
  EXPECT_FALSE(spClone->IsEqual(spNode));

  std::vector<std::string> kLines = scenetest::DebugLines(*spNode);
  // Must hold before the next check, because end() - 3 on a shorter vector would point before its
  // start.
  ASSERT_GE(kLines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(kLines.end() - 3, kLines.end()),
            (std::vector<std::string>{"--- NiBSPNode ---", "(1,0,0), 2", "(1,0,0), 5"}));
}

}  // namespace
