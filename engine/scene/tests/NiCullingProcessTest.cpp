/*
 * Exercises the path from a scene graph to draw calls: a culling process tests bounding spheres
 * against the camera's frustum planes and appends the survivors to a visible array, and the draw
 * functions hand that array to the renderer, either directly or through an accumulator that may
 * reorder it. Scenes must be updated before they are culled, since culling works on world
 * positions and bounds. The draw functions are not given a renderer; they find the current one,
 * which is there as soon as a TestRenderer has been created. The expected lists therefore check
 * both what was kept and the order it was kept in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/NiAlphaAccumulator.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"
#include "engine/system/NiMemory.h"
#include "engine/system/tests/MathTestSupport.h"

namespace {

using scenetest::TestRenderer;

using scenetest::Ball;
using scenetest::Names;

// Records, for each geometry, the planes still active when it was appended.
class PlaneRecorder : public NiCullingProcess {
 public:
  // No array is given to the base, so the tests that use this recorder pass one with each Process
  // call.
  PlaneRecorder() : NiCullingProcess(nullptr, true) {}
  // Takes the place of the append to the visible array: the name and the plane mask are noted and
  // nothing is added, which is why the array passed to Process stays empty. The mask has to be
  // read here, during the walk, because it is back to all planes once Process returns.
  void AppendGeometry(NiGeometry& kGeometry) override {
    m_kAppended.emplace_back(static_cast<const char*>(kGeometry.GetName()), GetFrustumPlanes().GetActivePlaneState());
  }
  std::vector<std::pair<std::string, uint32_t>> m_kAppended;
};

// A sphere is dropped when its signed distance to some plane is not greater than minus its radius.
// With sides at 45 degrees, "beside" lies (10 - 20) * 0.707 = -7.07 from its side plane and goes,
// while "across side" lies at (10 - 10.5) * 0.707 = -0.35 and stays with radius 1. At the far
// plane, 100, "across far" has distance -0.5 and stays, and "beyond" has -50 and goes.
TEST(NiCullingProcess, CollectsWhatIsInsideOrAcrossTheFrustum) {
  NiPointer<NiNode> spRoot = new NiNode, spGroup = new NiNode;
  spRoot->AttachChild(Ball("inside", NiPoint3(10, 0, 0), 1));
  spRoot->AttachChild(Ball("behind", NiPoint3(-10, 0, 0), 1));
  spRoot->AttachChild(Ball("beside", NiPoint3(10, 20, 0), 1));
  spRoot->AttachChild(Ball("beyond", NiPoint3(150, 0, 0), 1));
  spRoot->AttachChild(Ball("across far", NiPoint3(100.5f, 0, 0), 1));
  spRoot->AttachChild(Ball("across side", NiPoint3(10, 0, 10.5f), 1));
  NiPointer<NiTriShape> spHidden = Ball("hidden", NiPoint3(10, 0, 0), 1);
  // The ball stands exactly where "inside" does, so its absence from the result can come only from
  // this flag.
  spHidden->SetAppCulled(true);
  spRoot->AttachChild(spHidden);
  spRoot->AttachChild(spGroup);
  spGroup->AttachChild(Ball("group a", NiPoint3(20, 1, 0), 1));
  spGroup->AttachChild(Ball("group b", NiPoint3(20, -1, 0), 1));
  spRoot->Update(0.0f);

  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, spRoot, nullptr);
  // The order is that of a depth-first walk in attach order, so the children of the group come
  // last because the group was attached last.
  EXPECT_EQ(Names(kVisible), (std::vector<std::string>{"inside", "across far", "across side", "group a", "group b"}));
  // The camera pointer is dropped when Process returns, but the frustum copied from it can still
  // be read.
  EXPECT_EQ(kProcess.GetCamera(), nullptr);
  EXPECT_EQ(kProcess.GetFrustum().m_fFar, 100.0f);

  // Another array for one call only.
  NiVisibleArray kOther;
  kProcess.Process(spCamera, spGroup, &kOther);
  EXPECT_EQ(kOther.GetCount(), 2u);
  EXPECT_EQ(kVisible.GetCount(), 5u);
  // The array passed as the third argument replaces the process's own for the length of the call,
  // and the own one is in place again afterwards. A null third argument, as in the first call,
  // means the own array.
  EXPECT_EQ(kProcess.GetVisibleSet(), &kVisible);
  // With a null camera or a null scene the call leaves the array as it is: it neither adds to it
  // nor empties it.
  kProcess.Process(nullptr, spRoot, nullptr);
  kProcess.Process(spCamera, nullptr, nullptr);
  EXPECT_EQ(kVisible.GetCount(), 5u);
}

// The frustum goes with the camera's world frame and the spheres with their
// parents' scale: a camera at (0,50,0) turned to look down -y, a root at
// (0,10,0) with scale 2 over balls of radius 1 (2 in the world).
TEST(NiCullingProcess, TheFrustumFollowsTheCameraAndBoundsTheirParents) {
  // World values are the root's translation plus twice the local ones. "across far" gets y = 10 -
  // 2 * 30.5 = -51, which is 101 from the camera and 1 past the far plane; its world radius of 2
  // keeps it, where an unscaled radius of 1 would just touch the plane from outside and lose it.
  // "beyond far" is 4 past the plane, more than its radius.
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetTranslate(NiPoint3(0, 10, 0));
  spRoot->SetScale(2.0f);
  spRoot->AttachChild(Ball("ahead", NiPoint3(0, 0, 0), 1));               // 40 ahead
  spRoot->AttachChild(Ball("aside", NiPoint3(0, 0, 25), 1));              // 50 aside at 40
  spRoot->AttachChild(Ball("behind", NiPoint3(0, 25, 0), 1));             // 10 behind
  spRoot->AttachChild(Ball("across far", NiPoint3(0, -30.5f, 0), 1));     // 101 ahead
  spRoot->AttachChild(Ball("beyond far", NiPoint3(0, -32, 0), 1));        // 104 ahead
  spRoot->AttachChild(Ball("where it looked", NiPoint3(15, 20, 0), 1));  // (30,50,0)
  spRoot->Update(0.0f);

  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(NI_HALF_PI);
  spCamera->SetRotate(kTurn);
  spCamera->SetTranslate(NiPoint3(0, 50, 0));
  // Culling uses the camera's world frame, and the new rotation and translation reach that frame
  // only through Update.
  spCamera->Update(0.0f);
  // Stops the test if the turn went the other way, since the expected names below mean something
  // only for a camera looking down -y.
  ASSERT_TRUE(PointNear(spCamera->GetWorldDirection(), {0, -1, 0}, 1e-6f));

  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, spRoot, nullptr);
  EXPECT_EQ(Names(kVisible), (std::vector<std::string>{"ahead", "across far"}));
}

// The mask has a bit for each plane still to be tested. When a bound lies wholly inside a plane,
// the bit is cleared for everything below that object, and it has to be restored before the walk
// goes on to a sibling or ends.
TEST(NiCullingProcess, PlanesPassedWhollyAreNotTestedBelow) {
  NiPointer<NiNode> spRoot = new NiNode, spNear = new NiNode;
  // Touching the near plane from inside (distance equal to the radius).
  NiPointer<NiTriShape> spTouching = Ball("touching", NiPoint3(3, 0, 0), 2);
  // Touching it from outside (distance equal to minus the radius).
  NiPointer<NiTriShape> spOutside = Ball("outside", NiPoint3(-1, 0, 0), 2);
  spRoot->AttachChild(spNear);
  spNear->AttachChild(spTouching);
  spNear->AttachChild(spOutside);
  spRoot->Update(0.0f);

  PlaneRecorder kProcess;
  NiVisibleArray kUnused;
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  // The walk starts at the shape itself, with no parent to clear bits first. Its distance to the
  // near plane at x = 1 is 3 - 1 = 2, equal to the radius, and to the side planes 3 * 0.707 =
  // 2.12, so equality has to count as wholly inside for the mask to reach 0.
  kProcess.Process(spCamera, spTouching, &kUnused);
  ASSERT_EQ(kProcess.m_kAppended.size(), 1u);
  // Wholly inside every plane, touching the near one: none is left to test.
  EXPECT_EQ(kProcess.m_kAppended[0].second, 0u);
  EXPECT_EQ(kUnused.GetCount(), 0u);

  // The recorder gathers entries across calls, so they are cleared before the next walk is judged.
  kProcess.m_kAppended.clear();
  kProcess.Process(spCamera, spOutside, &kUnused);
  EXPECT_TRUE(kProcess.m_kAppended.empty());

  // The whole node lies across the near plane: its children test it again,
  // and the mask is back to all planes for the next object.
  kProcess.Process(spCamera, spRoot, &kUnused);
  // The two balls reach from x = -3 to x = 5, so a bound around both crosses the near plane. If
  // the node's result were final for its children, "outside" would be appended as well.
  ASSERT_EQ(kProcess.m_kAppended.size(), 1u);
  EXPECT_EQ(kProcess.m_kAppended[0].first, "touching");
  EXPECT_EQ(kProcess.GetFrustumPlanes().GetActivePlaneState(), NiFrustumPlanes::ALL_PLANES_SET);
}

// A plane keeps a unit normal n and a constant c, and a point p is inside when n.p - c is
// positive. The near plane at x = 1 thus has the constant 1, and the far plane, whose normal
// points back along -x, has -100. The camera's offset of 5 along z does not change either of them.
TEST(NiCullingProcess, FrustumPlanesFaceInwards) {
  NiFrustumPlanes kPlanes;
  NiTransform kWorld;
  kWorld.MakeIdentity();
  kWorld.m_Translate = NiPoint3(0, 0, 5);
  kPlanes.Set(NiViewFrustum(-1, 1, 1, -1, 1, 100, false), kWorld);
  const float fHalf = NiSqrt(0.5f);
  EXPECT_TRUE(PointNear(kPlanes.GetPlane(NiFrustumPlanes::NEAR_PLANE).m_kNormal, NiPoint3(1, 0, 0), 0));
  EXPECT_EQ(kPlanes.GetPlane(NiFrustumPlanes::NEAR_PLANE).m_fConstant, 1.0f);
  EXPECT_EQ(kPlanes.GetPlane(NiFrustumPlanes::FAR_PLANE).m_fConstant, -100.0f);
  // 45 degrees to the viewing direction.
  EXPECT_TRUE(PointNear(kPlanes.GetPlane(NiFrustumPlanes::LEFT_PLANE).m_kNormal, NiPoint3(fHalf, 0, fHalf), 1e-6f));
  EXPECT_TRUE(PointNear(kPlanes.GetPlane(NiFrustumPlanes::RIGHT_PLANE).m_kNormal, NiPoint3(fHalf, 0, -fHalf), 1e-6f));
  EXPECT_TRUE(PointNear(kPlanes.GetPlane(NiFrustumPlanes::TOP_PLANE).m_kNormal, NiPoint3(fHalf, -fHalf, 0), 1e-6f));
  EXPECT_TRUE(PointNear(kPlanes.GetPlane(NiFrustumPlanes::BOTTOM_PLANE).m_kNormal, NiPoint3(fHalf, fHalf, 0), 1e-6f));
  // The side planes of a perspective frustum pass through the camera's position, so the constant
  // is the normal times (0, 0, 5), which is 5 * 0.707.
  EXPECT_FLOAT_EQ(kPlanes.GetPlane(NiFrustumPlanes::LEFT_PLANE).m_fConstant, 5 * fHalf);

  // In an orthographic frustum the extents are world distances and not slopes, and the side planes
  // run parallel to the view. The right plane lies at z = 5 + 800 = 805 and faces -z, which gives
  // the constant -805; the top one lies at y = 600 and gives -600.
  kPlanes.Set(NiViewFrustum(0, 800, 600, 0, 1, 100, true), kWorld);
  EXPECT_EQ(kPlanes.GetPlane(NiFrustumPlanes::RIGHT_PLANE).m_kNormal, NiPoint3(0, 0, -1));
  EXPECT_EQ(kPlanes.GetPlane(NiFrustumPlanes::RIGHT_PLANE).m_fConstant, -805.0f);
  EXPECT_EQ(kPlanes.GetPlane(NiFrustumPlanes::TOP_PLANE).m_fConstant, -600.0f);
}

TEST(NiViewFrustum, DebugTextListsNearAndFarFirst) {
  // The arguments run left, right, top, bottom, near, far, orthographic, which is not the order in
  // which the text lists them.
  NiViewFrustum kFrustum(-0.5f, 0.5f, 0.375f, -0.375f, 1, 1000, false);
  char* pcText = kFrustum.GetDebugString("m_kViewFrustum");
  EXPECT_STREQ(pcText, "m_kViewFrustum = (N=1,F=1000,L=-0.5,R=0.5,T=0.375,B=-0.375,O=0)");
  // The string is allocated for the caller, who has to release it with NiMemFree.
  NiMemFree(pcText);
}

TEST(NiTriBasedGeom, KindTestsTellTrianglesFromLines) {
  NiPointer<NiTriShape> spShape = Ball("s", NiPoint3::ZERO, 1);
  NiPointer<NiLines> spLines = new NiLines;
  EXPECT_TRUE(NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, static_cast<NiObject*>(spShape)));
  EXPECT_FALSE(NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, static_cast<NiObject*>(spLines)));
  EXPECT_TRUE(NiIsKindOf(&NiGeometry::ms_kTypeRecord, static_cast<NiObject*>(spLines)));
}

// An accumulator that remembers the camera it saw while queueing.
class CameraWitness : public NiAccumulator {
 public:
  // Records the state and the count and queues nothing, so no draw call comes from an accumulation
  // with this class. The state is copied here because the accumulation is closed again by the time
  // the draw function returns.
  void QueueVisibleArray(NiVisibleArray& kArray) override {
    m_bAccumulating = IsAccumulating();
    m_uiQueued = kArray.GetCount();
  }
  bool m_bAccumulating = false;
  uint32_t m_uiQueued = 0;
};

TEST(NiDrawScene, CullingAndDrawingThroughTheRenderer) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachChild(Ball("near", NiPoint3(5, 0, 0), 1));
  spRoot->AttachChild(Ball("far", NiPoint3(50, 0, 0), 1));
  spRoot->AttachChild(Ball("behind", NiPoint3(-50, 0, 0), 1));
  spRoot->Update(0.0f);
  // Gives the geometry its property state, which the array entries and the recorded draw calls are
  // compared by below.
  spRoot->UpdateProperties();
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);

  // Without a renderer nothing is culled; the array's count is answered.
  kVisible.Add(*static_cast<NiGeometry*>(spRoot->GetAt(2)));
  // Depends on no renderer being alive when the test starts, so renderers made by other tests must
  // have been released. The 1 answered by the next call is the entry added by hand, not a result
  // of culling.
  EXPECT_EQ(NiCullIntoVisibleSet(spCamera, spRoot, kProcess, kVisible, true), 0u);
  EXPECT_EQ(NiCullAndDrawScene(spCamera, spRoot, kProcess, nullptr), 1u);
  EXPECT_EQ(NiDrawVisibleSet(spCamera, kVisible), 0u);

  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->BeginFrame();
  // The array is emptied before it is filled: the "behind" ball added by hand is gone, and the
  // repeated call answers 2 again and not 4.
  EXPECT_EQ(NiCullIntoVisibleSet(spCamera, spRoot, kProcess, kVisible, false), 2u);
  EXPECT_EQ(spRenderer->m_iCameraHandOvers, 1);
  EXPECT_EQ(NiCullIntoVisibleSet(spCamera, spRoot, kProcess, kVisible, true), 2u);
  EXPECT_EQ(Names(kVisible), (std::vector<std::string>{"near", "far"}));

  // Without an accumulator each entry is drawn in array order.
  EXPECT_EQ(NiCullAndDrawScene(spCamera, spRoot, kProcess, nullptr), 2u);
  EXPECT_EQ(spRenderer->DrawnNames(), (std::vector<std::string>{"near", "far"}));
  // The draw call receives the very property state stored with the array entry, compared here by
  // pointer.
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkProperties, kVisible.GetAt(0).GetStoredPropertyState());

  // With one the array goes through an accumulation.
  NiPointer<CameraWitness> spWitness = new CameraWitness;
  spRenderer->SetSorter(spWitness);
  // The answer is the number of entries handed over, not of draw calls made, as the witness draws
  // nothing.
  EXPECT_EQ(NiDrawVisibleSet(spCamera, kVisible), 2u);
  EXPECT_TRUE(spWitness->m_bAccumulating);
  EXPECT_EQ(spWitness->m_uiQueued, 2u);
  EXPECT_FALSE(spWitness->IsAccumulating());
  // Reset so that the 2 expected below can come only from the append call, which takes no camera.
  spWitness->m_uiQueued = 0;
  EXPECT_EQ(NiDrawVisibleSetAppend(kVisible), 2u);
  EXPECT_EQ(spWitness->m_uiQueued, 2u);
  EXPECT_EQ(NiDrawVisibleSet(nullptr, kVisible), 0u);
}

// Geometry for the alpha accumulator: a ball at a depth along the camera's
// view, blended or not.
NiPointer<NiTriShape> Blended(NiNode& kRoot, const char* pcName, float fDepth, bool bBlend, bool bNoSorter = false,
                              float fRadius = 1.0f) {
  NiPointer<NiTriShape> spShape = Ball(pcName, NiPoint3(fDepth, 0, 0), fRadius);
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(bBlend);
  spAlpha->SetNoSorterFlag(bNoSorter);
  spShape->AttachProperty(spAlpha);
  kRoot.AttachChild(spShape);
  // The root holds the shape too; the pointer is returned so that a test can go on to change the
  // shape's flags.
  return spShape;
}

class NiAlphaAccumulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = new TestRenderer;
    m_spAccumulator = new NiAlphaAccumulator;
    // From here on the draw functions send the visible array through this accumulator instead of
    // drawing it in array order.
    m_spRenderer->SetSorter(m_spAccumulator);
    m_spRoot = new NiNode;
  }

  // Updates, culls and draws the whole root, then answers the names of the calls recorded so far.
  // Nothing is cleared here, so a test that draws twice empties m_kCalls in between.
  std::vector<std::string> Draw() {
    m_spRoot->Update(0.0f);
    m_spRoot->UpdateProperties();
    NiVisibleArray kVisible;
    NiCullingProcess kProcess(&kVisible);
    NiCullAndDrawScene(scenetest::WideCamera(), m_spRoot, kProcess, nullptr);
    return m_spRenderer->DrawnNames();
  }

  NiPointer<TestRenderer> m_spRenderer;
  NiPointer<NiAlphaAccumulator> m_spAccumulator;
  NiPointer<NiNode> m_spRoot;
};

// Opaque shapes keep the order in which they were attached, 2 before 9, and are not sorted by
// depth. The blended ones wait until the accumulation closes and then come out by falling depth:
// 5, 3, 1.5.
TEST_F(NiAlphaAccumulatorTest, OpaqueFirstThenBlendedFromBackToFront) {
  Blended(*m_spRoot, "blend 5", 5, true);
  Blended(*m_spRoot, "opaque 2", 2, false);
  Blended(*m_spRoot, "blend 1", 1.5f, true);
  Blended(*m_spRoot, "blend 3", 3, true);
  Blended(*m_spRoot, "opaque 9", 9, false);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"opaque 2", "opaque 9", "blend 5", "blend 3", "blend 1"}));
}

TEST_F(NiAlphaAccumulatorTest, TheNoSorterHintAndFlagBit6DrawAtOnce) {
  Blended(*m_spRoot, "blend 3", 3, true);
  Blended(*m_spRoot, "unsorted 2", 2, true, true);
  Blended(*m_spRoot, "blend 5", 5, true);
  // SetFlags acts on the shape, not on its alpha property, and 0x0040 is the bit that takes it out
  // of the sorting.
  Blended(*m_spRoot, "flagged 4", 4, true)->SetFlags(0x0040 | 0x0010);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"unsorted 2", "flagged 4", "blend 5", "blend 3"}));

  m_spRenderer->m_kCalls.clear();
  // The switch governs the property's hint alone. "unsorted 2" now joins the sorting and comes
  // last with the smallest depth, while "flagged 4" is still drawn at once.
  m_spAccumulator->SetObserveNoSortHint(false);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"flagged 4", "blend 5", "blend 3", "unsorted 2"}));
}

TEST_F(NiAlphaAccumulatorTest, SortingByTheClosestPointUsesTheRadius) {
  Blended(*m_spRoot, "big 5", 5, true, false, 4.5f);
  Blended(*m_spRoot, "small 3", 3, true, false, 0.5f);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"big 5", "small 3"}));
  m_spRenderer->m_kCalls.clear();
  m_spAccumulator->SetSortByClosestPoint(true);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"small 3", "big 5"}));
  NiPointer<NiAlphaAccumulator> spClone = static_cast<NiAlphaAccumulator*>(m_spAccumulator->Clone());
  EXPECT_TRUE(spClone->GetSortByClosestPoint());
  EXPECT_TRUE(spClone->GetObserveNoSortHint());
  // Nothing of an accumulator is saved but its kind.
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(m_spAccumulator);
  ASSERT_NE(spLoaded, nullptr);
  // The two compare equal although their sorting settings differ, as the next check shows:
  // equality does not look at that setting.
  EXPECT_TRUE(spLoaded->IsEqual(m_spAccumulator));
  EXPECT_FALSE(static_cast<NiAlphaAccumulator*>(static_cast<NiObject*>(spLoaded))->GetSortByClosestPoint());
}

// "near" is queued between the two balls of equal depth, so the expected order needs a sort that
// moves it to the end and still keeps "a" before "b".
TEST(NiBackToFrontAccumulator, EqualDepthsDrawInQueueOrderAndNothingWithoutARenderer) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spA = Ball("a", NiPoint3(4, 0, 0), 1), spB = Ball("b", NiPoint3(4, 0, 0), 1);
  NiPointer<NiTriShape> spNear = Ball("near", NiPoint3(2, 0, 0), 1);
  spRoot->AttachChild(spA);
  spRoot->AttachChild(spB);
  spRoot->AttachChild(spNear);
  spRoot->Update(0.0f);
  NiVisibleArray kVisible;
  kVisible.Add(*spA);
  kVisible.Add(*spNear);
  kVisible.Add(*spB);
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiPointer<NiBackToFrontAccumulator> spAccumulator = new NiBackToFrontAccumulator;
  spAccumulator->OpenAccumulation(spCamera);
  spAccumulator->QueueVisibleArray(kVisible);
  spAccumulator->CloseAccumulation();  // no renderer: the queue is kept
  EXPECT_TRUE(spAccumulator->IsAccumulating());

  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  // Draws what the first close left in the queue and ends the accumulation. The close after it
  // finds an empty queue and makes no draw call.
  spAccumulator->CloseAccumulation();
  EXPECT_EQ(spRenderer->DrawnNames(), (std::vector<std::string>{"a", "b", "near"}));
  EXPECT_FALSE(spAccumulator->IsAccumulating());
  spRenderer->m_kCalls.clear();
  spAccumulator->CloseAccumulation();
  EXPECT_TRUE(spRenderer->m_kCalls.empty());
}

}  // namespace
