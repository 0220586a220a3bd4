// The group accumulator: opaque geometry grouped by render state and drawn
// in batches, blended geometry by alpha group far to near, and geometry
// drawn at once where it cannot be grouped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/MasterPropertyAccumulator.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/RenderGroup.h"
#include "client/world/render/RenderStateTable.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiPixelFormatDesc.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/tests/StreamSteps.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using Lumvexa::Renderer::Kernel::GroupAccumulator;
using Lumvexa::Renderer::Kernel::RenderGroup;
using Lumvexa::Renderer::Kernel::RenderGroupPool;
using Lumvexa::Renderer::Kernel::RenderStateTable;
using Log = std::vector<std::string>;


// Holds one small scene for the tests: a lit root node, a camera looking down, the list of visible
// shapes and the log that drawn shapes write their names to. A test adds shapes with Logged or
// Attach, files them with Accumulate, looks at the groups, and then either draws them with
// CloseAccumulation or drops them with ResetFrame.
class GroupAccumulatorTest : public ::testing::Test {
 protected:
  // The light has its initializer at the member itself, so it exists by the time the body attaches
  // it to the root. The 3072 passed here is the number of groups that
  // BeyondThePoolGeometryIsDrawnAtOnce counts on.
  GroupAccumulatorTest()
      : m_kRenderer(64, 64, false), m_spAccumulator(new GroupAccumulator(new RenderStateTable, 3072)),
        m_spCamera(rendertest::DownwardCamera()) {
    m_spRoot = new NiNode;
    m_spRoot->AttachEffect(m_spLight);
  }

  // A logged triangle at depth -z; blended into the alpha group when given.
  rendertest::LoggedTriangle* Logged(const char* pcName, float z, const int32_t* piAlphaGroup = nullptr) {
    auto* pkShape = new rendertest::LoggedTriangle(pcName, 0.0f, z, m_kLog);
    if (piAlphaGroup) {
      auto* pkAlpha = new NiAlphaProperty;
      pkAlpha->SetAlphaBlending(true);
      pkAlpha->SetExtraValue(static_cast<uint32_t>(*piAlphaGroup));
      pkShape->AttachProperty(pkAlpha);
    }
    return Attach(pkShape);
  }
  // Hands the root's properties, effects and position down to the new shape before it is listed as
  // visible. A property attached to the shape after this call needs another UpdateProperties on
  // the root, as several tests below do. The root keeps the shape alive, and shapes are queued in
  // the order they were attached.
  template <typename T>
  T* Attach(T* pkShape) {
    m_spRoot->AttachChild(pkShape);
    m_spRoot->UpdateProperties();
    m_spRoot->UpdateEffects();
    m_spRoot->Update(0.0f);
    m_kVisible.Add(*pkShape);
    return pkShape;
  }
  // Leaves the accumulation open. Shapes that cannot wait in a group are drawn, and so logged,
  // during this call; the grouped ones wait for CloseAccumulation.
  void Accumulate() {
    m_spAccumulator->OpenAccumulation(m_spCamera);
    m_spAccumulator->QueueVisibleArray(m_kVisible);
  }

  vtest::ClientRenderer m_kRenderer;
  NiPointer<GroupAccumulator> m_spAccumulator;
  NiPointer<NiCamera> m_spCamera;
  NiPointer<NiDirectionalLight> m_spLight = new NiDirectionalLight;
  NiPointer<NiNode> m_spRoot;
  NiVisibleArray m_kVisible;
  Log m_kLog;
};

// The three shapes of group 5 are filed near, far, mid with other groups between them, so neither
// the filing order nor the order of the shapes gives the expected result. Their depths are -5, 5
// and 0, and the farthest, 5, is drawn first.
TEST_F(GroupAccumulatorTest, AlphaGroupsDrawInDescendingNumberEachFarToNear) {
  const int32_t aiGroups[] = {5, 1, 3, -5};
  Logged("5near", 5.0f, &aiGroups[0]);
  Logged("1", 0.0f, &aiGroups[1]);
  Logged("5far", -5.0f, &aiGroups[0]);
  Logged("3", 0.0f, &aiGroups[2]);
  Logged("-5", 0.0f, &aiGroups[3]);
  Logged("5mid", 0.0f, &aiGroups[0]);
  Accumulate();
  const std::vector<RenderGroup*>& kGroups = m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS);
  ASSERT_EQ(kGroups.size(), 4u);
  EXPECT_EQ(kGroups[0]->GetNumber(), 5);
  EXPECT_EQ(kGroups[3]->GetNumber(), -5) << "alpha group numbers are signed";
  // Filing alone draws no blended shape; the log fills only when the accumulation closes.
  EXPECT_TRUE(m_kLog.empty());
  m_spAccumulator->CloseAccumulation();
  EXPECT_EQ(m_kLog, (Log{"5far", "5mid", "5near", "3", "1", "-5"}));
  EXPECT_TRUE(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).empty());
  // Closing also gives the groups' slots back to the pool.
  EXPECT_EQ(RenderGroupPool::InUse(), 0u);
}

TEST_F(GroupAccumulatorTest, OpaqueGeometryOfOneStateIsOneGroupNearestFirst) {
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(NiSourceTexture::Create(NiFixedString("rock.dds"), NiTexture::GetDefaultFormatPreferences()));
  // The texture sits on the root, so the three shapes inherit the same property and end up in one
  // render state. It has to be attached before the shapes, because Attach is what hands it down to
  // them.
  m_spRoot->AttachProperty(pkTexturing);
  NiTriShape* pkFar = Attach(rendertest::PlainTriangle("far", 0.0f, -3.0f));
  NiTriShape* pkNear = Attach(rendertest::PlainTriangle("near", 0.0f, 4.0f));
  NiTriShape* pkMiddle = Attach(rendertest::PlainTriangle("middle", 0.0f, 1.0f));
  Accumulate();
  // Sorting by hand lets the test read the order before closing empties the groups. The shapes at
  // z 4, 1 and -3 have depths -4, -1 and 3, and ascending depth puts the nearest first.
  m_spAccumulator->SortGroups();
  const std::vector<RenderGroup*>& kGroups = m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS);
  ASSERT_EQ(kGroups.size(), 1u);
  const auto& kList = kGroups[0]->GetList();
  ASSERT_EQ(kList.iSortedCount, 3);
  EXPECT_EQ(kList.apkGeometry[0], pkNear);
  EXPECT_EQ(kList.apkGeometry[1], pkMiddle);
  EXPECT_EQ(kList.apkGeometry[2], pkFar);
  EXPECT_EQ(kList.afDepth[0], -4.0f);
  // Forgets the device calls made so far, so that the count below covers this frame alone.
  m_kRenderer.Log().Forget();
  // Closing draws the batch, so it needs a begun frame, a render target and the camera's data set
  // on the renderer.
  ASSERT_TRUE(m_kRenderer.Renderer()->BeginFrame());
  m_kRenderer.Wrapper().BeginUsingDefaultRenderTargetGroup(7);
  m_kRenderer.Renderer()->SetCameraData(*m_spCamera);
  m_spAccumulator->CloseAccumulation();
  m_kRenderer.Wrapper().EndUsingRenderTargetGroup();
  m_kRenderer.Renderer()->EndFrame();
  m_kRenderer.Renderer()->DisplayFrame();
  // One batch: the three shapes share the shader's passes.
  EXPECT_EQ(m_kRenderer.Log().Count("DrawIndexedPrimitive") + m_kRenderer.Log().Count("DrawPrimitive"), 3u);
  // Closing also resets the entry of the state the group was filed under to -1, the value for no
  // group. Otherwise the next frame would find a group that is gone.
  EXPECT_EQ(m_spAccumulator->GetStateIndex()[0], -1);
}

// Each frame's groups sort into the arrays of the previous frame's groups,
// grown where a group has more members than the array it is given; the
// order drawn is nearest first in every group of every frame.
TEST_F(GroupAccumulatorTest, LaterFramesSortIntoTheArraysOfEarlierGroups) {
  auto* pkRock = new NiTexturingProperty;
  pkRock->SetBaseTexture(NiSourceTexture::Create(NiFixedString("rock.dds"), NiTexture::GetDefaultFormatPreferences()));
  auto* pkSand = new NiTexturingProperty;
  pkSand->SetBaseTexture(NiSourceTexture::Create(NiFixedString("sand.dds"), NiTexture::GetDefaultFormatPreferences()));
  const struct {
    const char* pcName;
    NiTexturingProperty* pkTexturing;
    float z;
  } akShapes[] = {{"r1", pkRock, 1.0f}, {"r3", pkRock, 3.0f}, {"r2", pkRock, 2.0f}, {"s1", pkSand, 1.0f},
                  {"s2", pkSand, 2.0f}, {"s3", pkSand, 3.0f}};
  std::vector<NiTriShape*> kShapes;
  // These shapes are not added through Attach, since that would make them all visible; each frame
  // below lists its own choice. One update after the loop serves all six.
  for (const auto& kShape : akShapes) {
    NiTriShape* pkShape = rendertest::PlainTriangle(kShape.pcName, 0.0f, kShape.z);
    pkShape->AttachProperty(kShape.pkTexturing);
    m_spRoot->AttachChild(pkShape);
    kShapes.push_back(pkShape);
  }
  m_spRoot->UpdateProperties();
  m_spRoot->UpdateEffects();
  m_spRoot->Update(0.0f);
  // A group given the array of a larger one keeps its capacity; the second
  // group of the last frame finds no spare array and makes its own.
  const struct {
    // Indices into akShapes, in filing order. The last frame mixes the two textures, {2, 5, 3, 4,
    // 1, 0}, so that both groups are open at the same time.
    std::vector<size_t> kVisible;
    Log kRock;
    Log kSand;
    std::vector<int32_t> kCapacities;
  } akFrames[] = {
      {{0, 1, 2}, {"r3", "r2", "r1"}, {}, {3}},
      {{0}, {"r1"}, {}, {3}},
      {{4, 3}, {}, {"s2", "s1"}, {3}},
      {{2, 5, 3, 4, 1, 0}, {"r3", "r2", "r1"}, {"s3", "s2", "s1"}, {3, 3}},
  };
  for (const auto& kFrame : akFrames) {
    m_kVisible.RemoveAll();
    for (size_t i : kFrame.kVisible) m_kVisible.Add(*kShapes[i]);
    Accumulate();
    m_spAccumulator->SortGroups();
    // Names are split by their first letter, r or s, so the check does not depend on which
    // texture's group comes first.
    Log kRock;
    Log kSand;
    std::vector<int32_t> kCapacities;
    for (const RenderGroup* pkGroup : m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS)) {
      const auto& kList = pkGroup->GetList();
      kCapacities.push_back(kList.iCapacity);
      // The batch draws the sorted entries from the first.
      for (int32_t i = 0; i < kList.iSortedCount; ++i) {
        const std::string kName = static_cast<const char*>(kList.apkGeometry[static_cast<size_t>(i)]->GetName());
        (kName[0] == 'r' ? kRock : kSand).push_back(kName);
      }
    }
    EXPECT_EQ(kRock, kFrame.kRock) << "frame of " << kFrame.kVisible.size();
    EXPECT_EQ(kSand, kFrame.kSand) << "frame of " << kFrame.kVisible.size();
    EXPECT_EQ(kCapacities, kFrame.kCapacities) << "frame of " << kFrame.kVisible.size();
    m_spAccumulator->CloseAccumulation();
    EXPECT_EQ(RenderGroupPool::InUse(), 0u);
  }
}

// Opaque groups are drawn in descending texture key, whatever order they
// were filed in; groups of one key end up side by side.
TEST_F(GroupAccumulatorTest, OpaqueGroupsDrawInDescendingTextureKey) {
  const struct {
    const char* pcCase;
    // The texture keys in the order they are filed, one group for each key.
    std::vector<uintptr_t> kFiled;
    std::vector<uintptr_t> kDrawn;
  } akCases[] = {
      {"no group", {}, {}},
      {"one group", {7}, {7}},
      {"filed in order", {9, 9, 4, 1, 0}, {9, 9, 4, 1, 0}},
      {"filed backwards", {0, 1, 4, 9}, {9, 4, 1, 0}},
      {"filed mixed", {4, 9, 0, 4, 1, 9}, {9, 9, 4, 4, 1, 0}},
      {"all of one key", {0, 0, 0}, {0, 0, 0}},
  };
  NiPointer<NiTriShape> spShape = rendertest::PlainTriangle("shape", 0.0f, 0.0f);
  for (const auto& kCase : akCases) {
    m_spAccumulator->OpenAccumulation(m_spCamera);
    // Every filing gets a state number of its own, so equal keys still make separate groups:
    // "filed mixed" makes six groups from four different keys. The same shape can serve for all of
    // them, as only the groups' keys are compared.
    int32_t iState = 0;
    for (uintptr_t uiKey : kCase.kFiled) ASSERT_TRUE(m_spAccumulator->AddToOpaqueGroupByState(spShape, iState++, uiKey));
    m_spAccumulator->SortOpaqueGroups();
    std::vector<uintptr_t> kDrawn;
    for (const RenderGroup* pkGroup : m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS))
      kDrawn.push_back(pkGroup->GetTextureKey());
    EXPECT_EQ(kDrawn, kCase.kDrawn) << kCase.pcCase;
    // Drops the groups without drawing them, which returns their slots and lets the next case
    // start from none.
    m_spAccumulator->ResetFrame();
    EXPECT_EQ(RenderGroupPool::InUse(), 0u) << kCase.pcCase;
  }
}

TEST_F(GroupAccumulatorTest, FlaggedBlendedNoSortAndImmediateGeometryTakeTheirPaths) {
  rendertest::LoggedTriangle* pkFlagged = Logged("flagged", 0.0f);
  pkFlagged->SetFlags(static_cast<uint16_t>(pkFlagged->GetFlags() | GroupAccumulator::DRAW_AT_ONCE_FLAG));
  const int32_t iGroup = 2;
  rendertest::LoggedTriangle* pkNoSort = Logged("nosort", 0.0f, &iGroup);
  // The flag is set after Logged has already handed the state down, hence the further
  // UpdateProperties. The shape still blends, but without sorting it is filed with the opaque
  // ones, in a group apart from the plain opaque shape: two opaque groups in all.
  static_cast<NiAlphaProperty*>(pkNoSort->FindProperty(NiProperty::ALPHA))->SetNoSorterFlag(true);
  m_spRoot->UpdateProperties();
  Logged("opaque", 0.0f);
  Logged("blended", 0.0f, &iGroup);
  Accumulate();
  EXPECT_EQ(m_kLog, (Log{"flagged"}));
  EXPECT_EQ(m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS).size(), 2u);
  EXPECT_EQ(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).size(), 1u);
  m_spAccumulator->CloseAccumulation();

  m_kLog.clear();
  // The same four shapes are queued again. Now the unsorted and the opaque one are drawn while
  // queueing, in the order they are listed, and only the blended one still waits in a group.
  m_spAccumulator->SetDrawOpaqueImmediately(true);
  Accumulate();
  EXPECT_EQ(m_kLog, (Log{"flagged", "nosort", "opaque"}));
  EXPECT_TRUE(m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS).empty());
  EXPECT_EQ(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).size(), 1u);
  m_spAccumulator->CloseAccumulation();
}

// A shape that draws a set of its own through the accumulator as it is
// drawn, as an overlay's text draws its billboard.
class NestingTriangle : public rendertest::LoggedTriangle {
 public:
  // Keeps references to the accumulator, the camera and the inner set, so all three must exist
  // whenever the shape is drawn.
  NestingTriangle(float z, Log& kLog, GroupAccumulator& kAccumulator, const NiCamera& kCamera, NiVisibleArray& kInner)
      : LoggedTriangle("nesting", 0.0f, z, kLog), m_kAccumulator(kAccumulator), m_kCamera(kCamera), m_kInner(kInner) {}
  void RenderImmediate(NiRenderer* pkRenderer) override {
    // Logs its own name before opening the inner set, which is why "nesting" comes before "inner"
    // in the log. The accumulator is still inside the outer CloseAccumulation when it is opened
    // here.
    LoggedTriangle::RenderImmediate(pkRenderer);
    m_kAccumulator.OpenAccumulation(&m_kCamera);
    m_kAccumulator.QueueVisibleArray(m_kInner);
    m_kAccumulator.CloseAccumulation();
  }

 private:
  GroupAccumulator& m_kAccumulator;
  const NiCamera& m_kCamera;
  NiVisibleArray& m_kInner;
};

// The set drawn from within the groups' drawing is drawn there, once; the
// frame's groups go on after it and are drawn once too.
TEST_F(GroupAccumulatorTest, ASetDrawnWhileTheGroupsDrawIsDrawnAtOnceAndOnlyOnce) {
  const int32_t iGroup = 1;
  NiVisibleArray kInner;
  // The inner shape is not a child of the root and not in m_kVisible, so the nested set is its
  // only way into the log. It therefore needs an Update of its own.
  NiPointer<rendertest::LoggedTriangle> spInner = new rendertest::LoggedTriangle("inner", 0.0f, 0.0f, m_kLog);
  spInner->Update(0.0f);
  kInner.Add(*spInner);
  Logged("far", -5.0f, &iGroup);
  // Sits at depth 0, between "far" at 5 and "near" at -5, so the group still has a member to draw
  // after the nested set has closed.
  NestingTriangle* pkNesting = Attach(new NestingTriangle(0.0f, m_kLog, *m_spAccumulator, *m_spCamera, kInner));
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetExtraValue(static_cast<uint32_t>(iGroup));
  pkNesting->AttachProperty(pkAlpha);
  m_spRoot->UpdateProperties();
  Logged("near", 5.0f, &iGroup);
  Accumulate();
  m_spAccumulator->CloseAccumulation();
  EXPECT_EQ(m_kLog, (Log{"far", "nesting", "inner", "near"}));
  // The inner close must not end the outer drawing early, nor may the outer one leave the
  // accumulator open.
  EXPECT_FALSE(m_spAccumulator->IsAccumulating());
  EXPECT_TRUE(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).empty());
  EXPECT_EQ(RenderGroupPool::InUse(), 0u);
}

TEST_F(GroupAccumulatorTest, TheStateIndexGrowsToTwiceItsSizeOrTheNumberAndKeepsItsSize) {
  NiTriShape* pkShape = rendertest::PlainTriangle("s", 0, 0);
  NiPointer<NiTriShape> spKeep = pkShape;
  EXPECT_EQ(m_spAccumulator->GetStateIndex().size(), 1024u);
  // State 1500 does not fit in 1024 entries, and twice the size, 2048, is enough. State 5000 does
  // not fit in 2 x 2048 = 4096, so the index grows to 5001, just enough for entry 5000.
  ASSERT_TRUE(m_spAccumulator->AddToOpaqueGroupByState(pkShape, 1500, 0));
  EXPECT_EQ(m_spAccumulator->GetStateIndex().size(), 2048u);
  ASSERT_TRUE(m_spAccumulator->AddToOpaqueGroupByState(pkShape, 5000, 0));
  EXPECT_EQ(m_spAccumulator->GetStateIndex().size(), 5001u);
  // The entry holds the group's position in the list: state 1500 made group 0, so state 5000 made
  // group 1.
  EXPECT_EQ(m_spAccumulator->GetStateIndex()[5000], 1);
  // Resetting must put -1 back in the entries but keep the grown size, so a later frame with the
  // same states need not grow it again.
  m_spAccumulator->ResetFrame();
  EXPECT_EQ(m_spAccumulator->GetStateIndex().size(), 5001u);
  for (int32_t iGroup : m_spAccumulator->GetStateIndex()) ASSERT_EQ(iGroup, -1);
}

TEST_F(GroupAccumulatorTest, BeyondThePoolGeometryIsDrawnAtOnce) {
  // Group numbers 0 to 3072 are all different, so each shape asks for a group of its own, one more
  // than the 3072 there are.
  for (int32_t i = 0; i < 3073; ++i) {
    const std::string kName = "g" + std::to_string(i);
    Logged(kName.c_str(), 0.0f, &i);
  }
  Accumulate();
  EXPECT_EQ(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).size(), 3072u);
  // The last shape filed finds no group left and is drawn during the queueing, ahead of the
  // others. After the close the log holds 3073 names, so none was lost or drawn twice in its
  // place.
  EXPECT_EQ(m_kLog, (Log{"g3072"}));
  m_spAccumulator->CloseAccumulation();
  EXPECT_EQ(m_kLog.size(), 3073u);
  EXPECT_EQ(RenderGroupPool::InUse(), 0u);
}

// The pool hands out released slots like a stack. A is released first and B second, so the next
// group made gets B's slot and the one after it gets A's.
TEST(RenderGroupPoolTest, TheSlotReleasedLastIsReusedFirst) {
  auto* pkA = new RenderGroupPool(1, 0);
  auto* pkB = new RenderGroupPool(2, 0);
  ASSERT_NE(pkA, nullptr);
  ASSERT_NE(pkB, nullptr);
  delete pkA;
  delete pkB;
  auto* pkC = new RenderGroupPool(3, 0);
  auto* pkD = new RenderGroupPool(4, 0);
  EXPECT_EQ(static_cast<void*>(pkC), static_cast<void*>(pkB));
  EXPECT_EQ(static_cast<void*>(pkD), static_cast<void*>(pkA));
  delete pkC;
  delete pkD;
}

TEST(RenderGroupSortTest, MembersSortByDepthWithNaNLast) {
  // A depth that is not a number compares false with everything and would upset an ordinary sort.
  // The group stores it as infinity instead: {1, NaN, -1, NaN, 0} becomes -1, 0, 1, infinity,
  // infinity.
  const float fNaN = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::vector<float>> kCases = {
      {3, 1, 2}, {5, 5, 5, 5}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {1, fNaN, -1, fNaN, 0}, {2, -7, 2, -7, 0.5f, 2}, {4}};
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  for (const std::vector<float>& kDepths : kCases) {
    RenderGroup kGroup(0, 0);
    std::vector<NiPointer<NiTriShape>> kShapes;
    for (float fDepth : kDepths) {
      // The camera looks down, so a shape at z = -d has depth d, and the numbers in the table are
      // the depths themselves.
      kShapes.push_back(rendertest::PlainTriangle("d", 0.0f, -fDepth));
      kGroup.Add(kShapes.back());
    }
    kGroup.SortByDepth(spCamera);
    const auto& kList = kGroup.GetList();
    ASSERT_EQ(kList.iSortedCount, static_cast<int32_t>(kDepths.size()));
    for (int32_t i = 1; i < kList.iSortedCount; ++i)
      EXPECT_LE(kList.afDepth[i - 1], kList.afDepth[i]) << "case of " << kDepths.size() << " at " << i;
    const bool bHasNaN = std::any_of(kDepths.begin(), kDepths.end(), [](float f) { return std::isnan(f); });
    if (bHasNaN) EXPECT_EQ(kList.afDepth[kList.iSortedCount - 1], std::numeric_limits<float>::infinity());
    // The shapes' pointers are declared after the group and so are destroyed before it. Emptying
    // the group here keeps it from outliving its members while still listing them.
    kGroup.Reset();
  }
}

TEST_F(GroupAccumulatorTest, TheDumpListsEveryGroupSortedAndUnsorted) {
  vtest::TempDir kDir;
  char acPrevious[PATH_MAX] = {};
  ASSERT_NE(::getcwd(acPrevious, sizeof acPrevious), nullptr);
  // The dump goes to debug.log in the current directory, so the test moves into a temporary one.
  // It moves back before the comparison, while the temporary directory still exists.
  ASSERT_EQ(::chdir(kDir.Path().c_str()), 0);
  const int32_t iGroup = 4;
  Logged("back", -2.0f, &iGroup);
  Logged("front", 2.0f, &iGroup);
  Accumulate();
  // The request is only noted here; the text is written as the accumulation closes, when the
  // groups have been sorted.
  m_spAccumulator->RequestDump();
  m_spAccumulator->CloseAccumulation();
  const std::string kDump = vtest::ReadFile(kDir / "debug.log");
  ASSERT_EQ(::chdir(acPrevious), 0);
  const std::string kLine(36, '-');
  // The sorted list has the nearest first, depth -2 before 2, in an alpha group too, although such
  // a group is drawn far to near. The unsorted list keeps the filing order. The opaque part has a
  // heading but no groups.
  EXPECT_EQ(kDump, kLine + " GroupAccumulator[0] " + kLine + "\n" + kLine + " GroupAccumulator[1] " + kLine +
                       "\n## Group[0] - AlphaGroup/OpaqueState number: 4, TextureHashKey: 0 ##\n"
                       "Sorted[0] - Name:front, Depth:-2.000000\nSorted[1] - Name:back, Depth:2.000000\n"
                       "Unsorted[0] - Name:back\nUnsorted[1] - Name:front\n");
}

// Filing keeps what it read of a geometry's alpha property between frames;
// every way an alpha property, a state's alpha or the stored state changes
// files the geometry by its new alpha the next time.
TEST_F(GroupAccumulatorTest, EachChangeOfTheAlphaAfterAFilingFilesTheGeometryByTheNewAlpha) {
  // Returns a new property that nothing holds yet, so the caller has to attach it or set it in a
  // state at once.
  auto fnBlending = [](int32_t iGroup) {
    auto* pkAlpha = new NiAlphaProperty;
    pkAlpha->SetAlphaBlending(true);
    pkAlpha->SetExtraValue(iGroup);
    return pkAlpha;
  };
  struct Shape {
    NiTriShape* pkShape;
    NiAlphaProperty* pkAlpha;
  };
  // The shape's own alpha: blending into the group, or not blending (-1).
  auto fnShape = [&](int32_t iGroup) {
    // A start group of -1 still gives the shape an alpha property, only one that does not blend,
    // so that a change can switch blending on in that very object.
    NiTriShape* pkShape = rendertest::PlainTriangle("s", 0.0f, 0.0f);
    NiAlphaProperty* pkAlpha = iGroup >= 0 ? fnBlending(iGroup) : new NiAlphaProperty;
    pkShape->AttachProperty(pkAlpha);
    return Shape{Attach(pkShape), pkAlpha};
  };
  // "alpha N", "opaque" or "none" for the one geometry queued.
  auto fnFiled = [&]() {
    // Expects exactly one shape in m_kVisible; any result other than one single group reads as
    // "none". ResetFrame then drops the group undrawn, so the function can be called repeatedly,
    // even from within a change.
    Accumulate();
    const std::vector<RenderGroup*>& kAlpha = m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS);
    const size_t stOpaque = m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS).size();
    const std::string kFiled = kAlpha.size() == 1 && stOpaque == 0   ? "alpha " + std::to_string(kAlpha[0]->GetNumber())
                               : kAlpha.empty() && stOpaque == 1 ? "opaque"
                                                                  : "none";
    m_spAccumulator->ResetFrame();
    return kFiled;
  };
  // A blending alpha with group 0 (the extra value is not saved), as bytes.
  vtest::Bytes kStreamed = scenetest::PropertyBaseFields(scenetest::CURRENT);
  vtest::PutU16(kStreamed, 0x00ED);
  kStreamed.push_back(0x80);

  // Each case starts from a shape that has been filed before, applies one change and names where
  // the next filing must put it. Some changes alter the property, others the state that refers to
  // it, so watching only one of the two would miss cases.
  struct Case {
    const char* pcChange;
    int32_t iStartGroup;
    std::function<void(Shape&)> fnChange;
    const char* pcFiled;
  } const akCases[] = {
      {"blending switched on", -1, [](Shape& k) { k.pkAlpha->SetAlphaBlending(true); }, "alpha 0"},
      {"the group changed", 1, [](Shape& k) { k.pkAlpha->SetExtraValue(4); }, "alpha 4"},
      {"sorting switched off", 1, [](Shape& k) { k.pkAlpha->SetNoSorterFlag(true); }, "opaque"},
      {"loaded from a stream", -1,
       [&](Shape& k) { EXPECT_EQ(scenetest::LoadSteps(*k.pkAlpha, scenetest::CURRENT, kStreamed), kStreamed.size()); },
       "alpha 0"},
      {"the state's alpha set", -1,
       [&](Shape& k) { k.pkShape->GetStoredPropertyState()->SetProperty(fnBlending(2)); }, "alpha 2"},
      {"a clone set in the state", -1,
       [&](Shape& k) {
         // The original is released when the change returns, while the clone lives on in the
         // state. The clone has to be noticed as a different alpha in its own right.
         NiPointer<NiAlphaProperty> spOriginal = fnBlending(3);
         k.pkShape->GetStoredPropertyState()->SetProperty(static_cast<NiAlphaProperty*>(spOriginal->Clone()));
       },
       "alpha 3"},
      {"the state assigned", -1,
       [&](Shape& k) {
         // The assignment changes the contents of the state the shape already has. The shape's
         // pointer to its state stays the same, so comparing that pointer alone would not reveal
         // the change.
         NiPointer<NiPropertyState> spOther = new NiPropertyState;
         spOther->SetProperty(fnBlending(5));
         *k.pkShape->GetStoredPropertyState() = *spOther;
       },
       "alpha 5"},
      {"a new state handed down", -1,
       [&](Shape& k) {
         k.pkShape->DetachProperty(k.pkAlpha);
         k.pkShape->AttachProperty(fnBlending(2));
         m_spRoot->UpdateProperties();
       },
       "alpha 2"},
      {"the stored states swapped", -1,
       [&](Shape& k) {
         // The first swap puts the state with group 6 in place, and the second brings the shape's
         // own state back. Filing after both shows that neither result is kept for the other.
         NiPointer<NiPropertyState> spState = new NiPropertyState;
         spState->SetProperty(fnBlending(6));
         NiPointer<NiEffectState> spEffects = k.pkShape->GetEffectState();
         k.pkShape->SwapStoredStates(spState, spEffects);
         EXPECT_EQ(fnFiled(), "alpha 6");
         k.pkShape->SwapStoredStates(spState, spEffects);
       },
       "opaque"},
  };
  for (const Case& kCase : akCases) {
    m_kVisible.RemoveAll();
    Shape kShape = fnShape(kCase.iStartGroup);
    const std::string kBefore = kCase.iStartGroup >= 0 ? "alpha " + std::to_string(kCase.iStartGroup) : "opaque";
    // Filing twice before the change makes sure the second filing agrees with the first, so that
    // the change is tested against a reading already kept.
    ASSERT_EQ(fnFiled(), kBefore) << kCase.pcChange;
    ASSERT_EQ(fnFiled(), kBefore) << kCase.pcChange << ", filed again unchanged";
    kCase.fnChange(kShape);
    EXPECT_EQ(fnFiled(), kCase.pcFiled) << kCase.pcChange;
    // Detaching may free the shape while m_kVisible still lists it. The next round therefore
    // empties that list before it queues anything.
    m_spRoot->DetachChild(kShape.pkShape);
  }
}

// A geometry that files itself into the group accumulator when drawn, as
// the master accumulator draws it with the masters in place.
class FilingTriangle : public NiTriShape {
 public:
  // Drawing this shape runs the given function and nothing else, which lets the test look at the
  // shape's state at the very moment it is drawn.
  FilingTriangle(NiTriShapeData* pkData, std::function<void(NiGeometry&)> fnDrawn)
      : NiTriShape(pkData), m_fnDrawn(std::move(fnDrawn)) {}
  void RenderImmediate(NiRenderer*) override { m_fnDrawn(*this); }

 private:
  std::function<void(NiGeometry&)> m_fnDrawn;
};

TEST_F(GroupAccumulatorTest, WhileAndAfterMastersStandInAGeometryIsFiledByTheAlphaInPlace) {
  std::vector<std::string> kFilings;
  // Files the shape in a list of its own and records the number of groups of both kinds. It ends
  // with ResetFrame rather than CloseAccumulation, because closing would draw the shape, which
  // would call this function again.
  auto fnFile = [&](NiGeometry& kGeometry) {
    NiVisibleArray kOne;
    kOne.Add(kGeometry);
    m_spAccumulator->OpenAccumulation(m_spCamera);
    m_spAccumulator->QueueVisibleArray(kOne);
    kFilings.push_back(std::to_string(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).size()) + " alpha, " +
                       std::to_string(m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS).size()) + " opaque");
    m_spAccumulator->ResetFrame();
  };
  NiTriShape* pkPlain = rendertest::PlainTriangle("s", 0.0f, 0.0f);
  // Borrows the triangle data of a plain shape, which spPlain then keeps until the end of the
  // test.
  auto* pkShape = Attach(new FilingTriangle(static_cast<NiTriShapeData*>(pkPlain->GetModelData()), fnFile));
  NiPointer<NiTriShape> spPlain = pkPlain;
  pkShape->AttachProperty(new NiAlphaProperty);
  m_spRoot->UpdateProperties();
  fnFile(*pkShape);
  NiPointer<Lumvexa::Renderer::MasterPropertyAccumulator> spMasters = new Lumvexa::Renderer::MasterPropertyAccumulator;
  // The master blends into group 7, while the shape's own alpha does not blend. The two would be
  // filed differently, so each record tells which alpha was in place.
  auto* pkMaster = new NiAlphaProperty;
  pkMaster->SetAlphaBlending(true);
  pkMaster->SetExtraValue(7);
  ASSERT_TRUE(spMasters->AddMasterProperty(pkMaster));
  // The shape is drawn between opening and closing the masters and makes the second record there,
  // "1 alpha, 0 opaque". The calls before and after make the first and third, which must both
  // follow the shape's own alpha.
  spMasters->OpenAccumulation(m_spCamera);
  spMasters->QueueVisibleArray(m_kVisible);
  spMasters->CloseAccumulation();
  fnFile(*pkShape);
  EXPECT_EQ(kFilings, (std::vector<std::string>{"0 alpha, 1 opaque", "1 alpha, 0 opaque", "0 alpha, 1 opaque"}));
}

// Turning blending into testing gives the geometry a state of its own.
TEST_F(GroupAccumulatorTest, AGeometryWhoseBlendingBecameTestingIsFiledOpaque) {
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(new NiPixelData(8, 8, NiPixelFormatDesc::FMT_DXT1, 1),
                                                                 NiTexture::GetDefaultFormatPreferences());
  ASSERT_NE(spTexture, nullptr);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(spTexture);
  // On the root before the shape is added, so that the shape has a base texture in its state when
  // its blending is converted.
  m_spRoot->AttachProperty(pkTexturing);
  const int32_t iGroup = 2;
  NiGeometry* pkShape = Logged("s", 0.0f, &iGroup);
  Accumulate();
  EXPECT_EQ(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).size(), 1u);
  m_spAccumulator->ResetFrame();
  // No UpdateProperties follows the conversion, so the next filing has to see the new alpha from
  // the state the conversion left on the shape.
  ASSERT_TRUE(QdRenderUtil::ConvertAlphaBlendToTest(pkShape));
  Accumulate();
  EXPECT_TRUE(m_spAccumulator->GetGroups(GroupAccumulator::ALPHA_GROUPS).empty());
  EXPECT_EQ(m_spAccumulator->GetGroups(GroupAccumulator::OPAQUE_GROUPS).size(), 1u);
  m_spAccumulator->ResetFrame();
}

}  // namespace
