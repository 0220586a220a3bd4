// The two level-of-detail rules: by distance along the view direction and by
// size on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/scene/NiScreenLODData.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::Ball;
using scenetest::DebugLines;
using scenetest::PutF32;
using scenetest::Sphere;

// The count is set first because it makes the slots that SetRange then fills. An empty list gives
// data with no ranges.
NiPointer<NiRangeLODData> Ranges(const std::vector<std::pair<float, float>>& kRanges) {
  NiPointer<NiRangeLODData> spData = new NiRangeLODData;
  spData->SetRangeCount(static_cast<uint32_t>(kRanges.size()));
  for (uint32_t i = 0; i < kRanges.size(); ++i) spData->SetRange(i, kRanges[i].first, kRanges[i].second);
  return spData;
}

// A level-of-detail node with the data, three balls, at the place.
NiPointer<NiLODNode> NodeAt(NiLODData* pkData, const NiPoint3& kAt, float fScale = 1.0f) {
  // A child's index is the level it stands for. The update comes last: it gives the data their
  // world values from the node's finished transform, and GetLODLevel needs those for its answer.
  NiPointer<NiLODNode> spNode = new NiLODNode;
  spNode->AttachChild(Ball("near", NiPoint3(0, 0, 0), 1));
  spNode->AttachChild(Ball("middle", NiPoint3(0, 2, 0), 1));
  spNode->AttachChild(Ball("far", NiPoint3(0, 0, 0), 1));
  spNode->SetLODData(pkData);
  spNode->SetTranslate(kAt);
  spNode->SetScale(fScale);
  spNode->Update(0.0f);
  return spNode;
}

// ---------------------------------------------------------------------------
// Range rule

TEST(NiRangeLODData, TheViewDistanceFallsInAHalfOpenRange) {
  NiPointer<NiRangeLODData> spData = Ranges({{0.0f, 10.0f}, {10.0f, 50.0f}});
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();  // at the origin, looking along x
  struct Case {
    NiPoint3 kAt;
    int iLevel;
  };
  // Each range includes its near end and excludes its far end, so 10 belongs to the second and 50
  // to none, which gives -1. In the last case the straight distance is about 37 and would give
  // level 1; just the 9 along x is used, giving 0.
  const Case akCases[] = {
      {NiPoint3(9.99f, 0, 0), 0},  {NiPoint3(10.0f, 0, 0), 1}, {NiPoint3(49.99f, 0, 0), 1},
      {NiPoint3(50.0f, 0, 0), -1}, {NiPoint3(-9.99f, 0, 0), 0},  // behind counts as far
      {NiPoint3(9.0f, 30.0f, -20.0f), 0},                        // only the view direction counts
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.kAt.x);
    NiPointer<NiLODNode> spNode = NodeAt(spData, kCase.kAt);
    EXPECT_EQ(spData->GetLODLevel(spCamera, spNode), kCase.iLevel);
  }
  // The camera's adjust factor stretches the distance.
  NiPointer<NiLODNode> spNode = NodeAt(spData, NiPoint3(9.99f, 0, 0));
  // 9.99 x 2 = 19.98, which lies in the second range.
  spCamera->SetLODAdjust(2.0f);
  EXPECT_EQ(spData->GetLODLevel(spCamera, spNode), 1);
  EXPECT_EQ(Ranges({})->GetLODLevel(spCamera, spNode), -1);
}

TEST(NiRangeLODData, WorldDataFollowTheNode) {
  NiPointer<NiRangeLODData> spData = Ranges({{0.0f, 10.0f}, {10.0f, 50.0f}});
  spData->SetCenter(NiPoint3(1.0f, 0.0f, 0.0f));
  NiPointer<NiLODNode> spNode = new NiLODNode;
  spNode->SetLODData(spData);
  NiMatrix3 kRotate;
  kRotate.SetRotationAboutZ(1.57079632679f);  // x goes to -y
  spNode->SetRotate(kRotate);
  spNode->SetScale(2.0f);
  spNode->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  spNode->Update(0.0f);
  // R (2 x (1, 0, 0)) + (1, 2, 3)
  const NiPoint3& kCenter = spData->GetWorldCenter();
  // 2 x (1, 0, 0) = (2, 0, 0) turns to (0, -2, 0), and adding (1, 2, 3) gives (1, 0, 3). The
  // tolerance absorbs the rounding of the quarter turn.
  EXPECT_NEAR(kCenter.x, 1.0f, 1e-6f);
  EXPECT_NEAR(kCenter.y, 0.0f, 1e-6f);
  EXPECT_NEAR(kCenter.z, 3.0f, 1e-6f);
  float fNear = 0.0f, fFar = 0.0f;
  spData->GetWorldRange(1, fNear, fFar);
  // The world range is the stored one times the node's scale of 2. The stored range stays as set,
  // so further updates do not multiply the scale in again.
  EXPECT_EQ(fNear, 20.0f);
  EXPECT_EQ(fFar, 100.0f);
  spData->GetRange(1, fNear, fFar);
  EXPECT_EQ(fNear, 10.0f);
  EXPECT_EQ(fFar, 50.0f);
}

TEST(NiRangeLODData, AForcedLevelTakesRangesInOrderOfTheirNearDistance) {
  struct Case {
    std::vector<std::pair<float, float>> kRanges;
    int iLevel;
    int iIndex;
  };
  // The search starts at stored range 0 and then, once per level, moves on to a range whose near
  // distance is greater than the current one. With {10, 20}, {0, 10}, {20, 30} and level 1 it
  // starts at near 10 and goes to near 20, index 2. When none is greater it stays where it is, as
  // with two equal near distances. -1 acts like 0, and data without ranges give index -1.
  const Case akCases[] = {
      {{{0, 10}, {10, 20}, {20, 30}}, -1, 0}, {{{0, 10}, {10, 20}, {20, 30}}, 0, 0},
      {{{0, 10}, {10, 20}, {20, 30}}, 1, 1},  {{{0, 10}, {10, 20}, {20, 30}}, 2, 2},
      {{{0, 10}, {10, 20}, {20, 30}}, 7, 2},  // past the last: the last
      {{{10, 20}, {0, 10}}, 0, 0},            // the first pass takes the first stored range
      {{{10, 20}, {0, 10}}, 1, 0},            // no later range lies beyond 10
      {{{10, 20}, {0, 10}, {20, 30}}, 1, 2},  {{{5, 10}, {5, 20}}, 1, 0},
      {{}, 0, -1},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.iLevel);
    EXPECT_EQ(Ranges(kCase.kRanges)->GetLODIndex(kCase.iLevel), kCase.iIndex) << kCase.kRanges.size();
  }
}

TEST(NiRangeLODData, ChangingTheCountKeepsTheFirstRanges) {
  NiPointer<NiRangeLODData> spData = Ranges({{0, 10}, {10, 20}, {20, 30}});
  // Shrinking to 2 drops {20, 30} for good: growing again yields zeroed slots, not the old values.
  spData->SetRangeCount(2);
  spData->SetRangeCount(4);
  EXPECT_EQ(spData->GetRangeCount(), 4u);
  float fNear = -1.0f, fFar = -1.0f;
  spData->GetRange(1, fNear, fFar);
  EXPECT_EQ(fFar, 20.0f);
  spData->GetRange(2, fNear, fFar);
  EXPECT_EQ(fNear, 0.0f);
  EXPECT_EQ(fFar, 0.0f);
  spData->SetRangeCount(0);
  EXPECT_EQ(spData->GetRangeCount(), 0u);
}

TEST(NiRangeLODData, EqualityDuplicatesAndCloneCopy) {
  NiPointer<NiRangeLODData> spData = Ranges({{0, 10}, {10, 20}});
  spData->SetCenter(NiPoint3(1, 2, 3));
  // The update with scale 2 at (5, 0, 0) fills the world values: the centre is 2 x (1, 2, 3) + (5,
  // 0, 0) = (7, 4, 6), and the second world range is 20 to 40.
  NiPointer<NiLODNode> spNode = NodeAt(spData, NiPoint3(5, 0, 0), 2.0f);

  // Centres and world values are not compared.
  NiPointer<NiRangeLODData> spOther = Ranges({{0, 10}, {10, 20}});
  EXPECT_TRUE(spOther->IsEqual(spData));
  spOther->SetRange(1, 10, 21);
  EXPECT_FALSE(spOther->IsEqual(spData));
  EXPECT_FALSE(Ranges({{0, 10}})->IsEqual(spData));

  NiPointer<NiLODData> spDuplicate = spData->Duplicate();
  auto* pkDuplicate = NiDynamicCast<NiRangeLODData>(&*spDuplicate);
  ASSERT_NE(pkDuplicate, nullptr);
  EXPECT_TRUE(pkDuplicate->IsEqual(spData));
  EXPECT_EQ(pkDuplicate->GetCenter(), NiPoint3(1, 2, 3));
  // The duplicate starts with a zero world centre although it takes over the world ranges, here 20
  // x 2 = 40. The clone below carries the world centre too.
  EXPECT_EQ(pkDuplicate->GetWorldCenter(), NiPoint3::ZERO);
  float fNear = 0.0f, fFar = 0.0f;
  pkDuplicate->GetWorldRange(1, fNear, fFar);
  EXPECT_EQ(fFar, 40.0f);

  NiPointer<NiObject> spCopy = spData->Clone();
  auto* pkClone = NiDynamicCast<NiRangeLODData>(&*spCopy);
  ASSERT_NE(pkClone, nullptr);
  EXPECT_TRUE(pkClone->IsEqual(spData));
  EXPECT_EQ(pkClone->GetWorldCenter(), spData->GetWorldCenter());

  EXPECT_EQ(DebugLines(*spData), (std::vector<std::string>{"--- NiRangeLODData ---", "m_kCenter = (1,2,3)",
                                                           "m_kWorldCenter = (7,4,6)", "range[0] = 0   10",
                                                           "range[1] = 10   20"}));
}

// The range block: the root object's part, centre, count and near and far per
// range.
vtest::Bytes RangeBlock(uint32_t uiVersion, uint32_t uiCount, const std::vector<float>& kDistances) {
  // The count is passed apart from the distances so that a block can claim more ranges than it
  // holds.
  vtest::Bytes kBytes = scenetest::BaseFields(uiVersion);
  for (float f : {1.0f, 2.0f, 3.0f}) PutF32(kBytes, f);
  vtest::PutU32(kBytes, uiCount);
  for (float f : kDistances) PutF32(kBytes, f);
  return kBytes;
}

TEST(NiRangeLODDataStream, TheBlockHoldsCentreAndRanges) {
  for (uint32_t uiVersion : {scenetest::CURRENT, 0x0A010071u}) {
    SCOPED_TRACE(uiVersion);
    const vtest::Bytes kBlock = RangeBlock(uiVersion, 2, {0.0f, 10.0f, 10.0f, 50.0f});
    NiPointer<NiRangeLODData> spData = new NiRangeLODData;
    // The flag starts at the opposite of the expected result, so LoadSteps has to set it for the
    // check to pass.
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spData, uiVersion, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    EXPECT_TRUE(spData->IsEqual(Ranges({{0, 10}, {10, 50}})));
    EXPECT_EQ(spData->GetCenter(), NiPoint3(1, 2, 3));
    // Saving writes the current version, whichever version the block was loaded from.
    EXPECT_EQ(scenetest::SaveStep(*spData), RangeBlock(scenetest::CURRENT, 2, {0.0f, 10.0f, 10.0f, 50.0f}));

    NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
    auto* pkLoaded = NiDynamicCast<NiRangeLODData>(&*spLoaded);
    ASSERT_NE(pkLoaded, nullptr);
    EXPECT_TRUE(pkLoaded->IsEqual(spData));
    EXPECT_EQ(pkLoaded->GetCenter(), NiPoint3(1, 2, 3));
  }
}

TEST(NiRangeLODDataStream, ACountBeyondTheDataFailsTheLoad) {
  // A range takes 8 bytes and the block holds 16. Three ranges need 24. 0x20000000 x 8 is 2^32,
  // which is 0 in 32 bits, so a size computed in 32 bits would seem to fit. After the failure the
  // count has to be 0, not the number read.
  for (uint32_t uiCount : {3u, 0x20000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(uiCount);
    const vtest::Bytes kBlock = RangeBlock(scenetest::CURRENT, uiCount, {0.0f, 10.0f, 10.0f, 50.0f});
    NiPointer<NiRangeLODData> spData = new NiRangeLODData;
    bool bFailed = false;
    scenetest::LoadSteps(*spData, scenetest::CURRENT, kBlock, &bFailed);
    EXPECT_TRUE(bFailed);
    EXPECT_EQ(spData->GetRangeCount(), 0u);
  }
}

TEST(NiRangeLODDataStream, ANodeWithRangesLoadsBackAndChoosesTheSame) {
  NiPointer<NiLODNode> spNode = new NiLODNode;
  NiPointer<NiRangeLODData> spRanges = Ranges({{0, 10}, {10, 50}, {50, 100}});
  spRanges->SetCenter(NiPoint3(0.5f, 0, 0));
  spNode->SetLODData(spRanges);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spNode);
  auto* pkLoaded = NiDynamicCast<NiLODNode>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spNode));
  auto* pkData = NiDynamicCast<NiRangeLODData>(pkLoaded->GetLODData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetCenter(), NiPoint3(0.5f, 0, 0));

  // 20.5 along the view direction: the middle range.
  for (const char* pcName : {"near", "middle", "far"}) pkLoaded->AttachChild(Ball(pcName, NiPoint3::ZERO, 1));
  // Both the node and the camera need an update before culling: the node's brings the centre into
  // world space at x = 0.5, the camera's puts its new place at x = -20 into effect.
  pkLoaded->Update(0.0f);
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  spCamera->SetTranslate(NiPoint3(-20, 0, 0));
  spCamera->Update(0.0f);
  NiVisibleArray kVisible;
  // Culling picks the level itself, so a single visible name, that of child 1, shows that the
  // loaded ranges were used.
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, pkLoaded, nullptr);
  EXPECT_EQ(scenetest::Names(kVisible), std::vector<std::string>{"middle"});
}

// Nodes of files before 10.1.0.12 hold the ranges themselves.
TEST(NiRangeLODDataStream, OldNodesBuildRangesFromTheirInlineData) {
  const uint32_t uiVersion = 0x0A01000B;
  // The centre, count and ranges follow the switch node's own fields directly. The four distances
  // are written whatever the count says, so a false count can be tried as well.
  auto OldNode = [&](uint32_t uiCount) {
    vtest::Bytes kBytes = scenetest::NodeFields(uiVersion);
    vtest::PutU16(kBytes, 0x0003);  // switch flags
    vtest::PutU32(kBytes, 0);       // active child
    for (float f : {1.0f, 2.0f, 3.0f}) PutF32(kBytes, f);
    vtest::PutU32(kBytes, uiCount);
    for (float f : {0.0f, 10.0f, 10.0f, 50.0f}) PutF32(kBytes, f);
    return kBytes;
  };
  const vtest::Bytes kBlock = OldNode(2);
  NiPointer<NiLODNode> spNode = new NiLODNode;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spNode, uiVersion, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  auto* pkData = NiDynamicCast<NiRangeLODData>(spNode->GetLODData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_TRUE(pkData->IsEqual(Ranges({{0, 10}, {10, 50}})));
  EXPECT_EQ(pkData->GetCenter(), NiPoint3(1, 2, 3));

  NiPointer<NiLODNode> spDamaged = new NiLODNode;
  bFailed = false;
  // 0x40000000 ranges of 8 bytes make 2^33, which is 0 in 32 bits, while just 16 bytes follow the
  // count.
  scenetest::LoadSteps(*spDamaged, uiVersion, OldNode(0x40000000), &bFailed);
  EXPECT_TRUE(bFailed);
}

// ---------------------------------------------------------------------------
// Screen rule

NiPointer<NiScreenLODData> Proportions(const std::vector<float>& kProportions, const NiBound& kBound) {
  NiPointer<NiScreenLODData> spData = new NiScreenLODData;
  spData->SetBound(kBound);
  spData->SetProportionCount(static_cast<uint32_t>(kProportions.size()));
  for (uint32_t i = 0; i < kProportions.size(); ++i) spData->SetProportion(i, kProportions[i]);
  return spData;
}

TEST(NiScreenLODData, TheFirstProportionTheSphereReachesChoosesTheLevel) {
  // The level is the index of the first proportion that the screen value reaches. Radius 3 at
  // distance 10 gives 0.3, under 0.5 but over 0.1, so level 1. Radius 5 gives exactly 0.5, which
  // counts as reached. Radius 0.5 gives 0.05, below both, so level 2, one past the last
  // proportion.
  struct Case {
    float fRadius;
    bool bOrtho;
    int iLevel;
  };
  // The wide camera's frustum spans 2 units each way: the screen value is
  // r / d in perspective (d = 10) and r / 10 orthographically over a
  // 20-unit frustum.
  const Case akCases[] = {
      {6.0f, false, 0},  {3.0f, false, 1},  {0.5f, false, 2},  {5.0f, false, 0},
      {1.0f, false, 1},  {6.0f, true, 0},   {3.0f, true, 1},   {0.5f, true, 2},
      {20.0f, false, 0},  // the camera inside the sphere
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(testing::Message() << kCase.fRadius << (kCase.bOrtho ? " ortho" : ""));
    NiPointer<NiScreenLODData> spData = Proportions({0.5f, 0.1f}, Sphere(NiPoint3::ZERO, kCase.fRadius));
    NiPointer<NiLODNode> spNode = NodeAt(spData, NiPoint3(10, 0, 0));
    NiPointer<NiCamera> spCamera = scenetest::WideCamera();
    // An orthographic size does not depend on the distance. Half the 20-unit width makes the
    // divisor 10, so the radii give the same values here as in perspective.
    if (kCase.bOrtho) spCamera->SetViewFrustum(NiViewFrustum(-10, 10, 10, -10, 1, 100, true));
    EXPECT_EQ(spData->GetLODLevel(spCamera, spNode), kCase.iLevel);
  }
}

TEST(NiScreenLODData, TheAdjustFactorAndEmptyDataAnswerAsDefined) {
  NiPointer<NiScreenLODData> spData = Proportions({0.5f, 0.1f}, Sphere(NiPoint3::ZERO, 3.0f));
  NiPointer<NiLODNode> spNode = NodeAt(spData, NiPoint3(10, 0, 0));
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  spCamera->SetLODAdjust(2.0f);
  EXPECT_EQ(spData->GetLODLevel(spCamera, spNode), 0);  // 0.3 x 2

  // Without proportions there is nothing to fall below, so even a tiny sphere gets level 0, where
  // range data without ranges answer -1.
  NiPointer<NiScreenLODData> spEmpty = Proportions({}, Sphere(NiPoint3::ZERO, 0.001f));
  EXPECT_EQ(spEmpty->GetLODLevel(spCamera, NodeAt(spEmpty, NiPoint3(10, 0, 0))), 0);

  // A forced level is held between 0 and the number of proportions, 2 here: -1 becomes 0 and 3
  // becomes 2.
  for (auto kCase : {std::pair<int, int>{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}}) {
    EXPECT_EQ(spData->GetLODIndex(kCase.first), kCase.second) << kCase.first;
  }
}

TEST(NiScreenLODData, AZeroBoundIsTakenFromTheChildrenAtTheFirstWorldUpdate) {
  NiPointer<NiScreenLODData> spData = Proportions({0.5f}, NiBound());
  // Children at (10, 0, 0) and (10, 4, 0), radius 2 each in world space.
  NiPointer<NiLODNode> spNode = NodeAt(spData, NiPoint3(10, 0, 0), 2.0f);
  // Along y the two world spheres reach from -2 to 6, so the sphere round both has its centre at y
  // = 2 and radius 4. The far ball lies on the near one and adds nothing.
  EXPECT_EQ(spData->GetWorldBound(), Sphere(NiPoint3(10, 2, 0), 4.0f));
  // The same sphere taken back through the node's transform: (10, 2, 0) less (10, 0, 0), divided
  // by the scale 2, is (0, 1, 0), and the radius 4 becomes 2.
  EXPECT_EQ(spData->GetBound(), Sphere(NiPoint3(0, 1, 0), 2.0f));

  // From now on the bound follows the node.
  spNode->SetTranslate(NiPoint3(20, 0, 0));
  spNode->Update(0.0f);
  EXPECT_EQ(spData->GetWorldBound(), Sphere(NiPoint3(20, 2, 0), 4.0f));
}

TEST(NiScreenLODData, EqualityDuplicatesAndCloneCopy) {
  NiPointer<NiScreenLODData> spData = Proportions({0.5f, 0.1f}, Sphere(NiPoint3(1, 0, 0), 3.0f));
  NiPointer<NiScreenLODData> spOther = Proportions({0.5f, 0.1f}, Sphere(NiPoint3(1, 0, 0), 3.0f));
  EXPECT_TRUE(spOther->IsEqual(spData));
  spOther->SetProportion(1, 0.2f);
  EXPECT_FALSE(spOther->IsEqual(spData));
  EXPECT_FALSE(Proportions({0.5f}, Sphere(NiPoint3(1, 0, 0), 3.0f))->IsEqual(spData));
  EXPECT_FALSE(Proportions({0.5f, 0.1f}, Sphere(NiPoint3(1, 0, 0), 4.0f))->IsEqual(spData));

  // The world bound counts, but copies leave it out.
  NiPointer<NiLODNode> spNode = NodeAt(spData, NiPoint3(10, 0, 0));
  EXPECT_FALSE(Proportions({0.5f, 0.1f}, Sphere(NiPoint3(1, 0, 0), 3.0f))->IsEqual(spData));
  NiPointer<NiLODData> spDuplicate = spData->Duplicate();
  NiPointer<NiObject> spClone = spData->Clone();
  // Neither copy equals the updated original, since their world bounds are still the default. The
  // fields are therefore checked one by one and not through IsEqual.
  for (NiObject* pkCopy : {static_cast<NiObject*>(spDuplicate), static_cast<NiObject*>(spClone)}) {
    auto* pkData = NiDynamicCast<NiScreenLODData>(pkCopy);
    ASSERT_NE(pkData, nullptr);
    EXPECT_EQ(pkData->GetBound(), spData->GetBound());
    EXPECT_EQ(pkData->GetWorldBound(), NiBound());
    EXPECT_EQ(pkData->GetProportion(1), 0.1f);
  }

  EXPECT_EQ(DebugLines(*spData),
            (std::vector<std::string>{"--- NiScreenLODData ---", "Bound = (1, 0, 0) , 3", "World Bound = (11, 0, 0) , 3",
                                      "Proportion[0] = 0.5", "Proportion[1] = 0.1"}));
}

// The screen block: the root object's part, bound, world bound, count and
// proportions.
vtest::Bytes ScreenBlock(uint32_t uiVersion, uint32_t uiCount, const std::vector<float>& kProportions) {
  vtest::Bytes kBytes = scenetest::BaseFields(uiVersion);
  // Each bound is a centre and a radius: (1, 0, 0) with 3, then the world one, (11, 0, 0) with 3.
  for (float f : {1.0f, 0.0f, 0.0f, 3.0f, 11.0f, 0.0f, 0.0f, 3.0f}) PutF32(kBytes, f);
  vtest::PutU32(kBytes, uiCount);
  for (float f : kProportions) PutF32(kBytes, f);
  return kBytes;
}

TEST(NiScreenLODDataStream, TheBlockHoldsBothBoundsAndTheProportions) {
  const vtest::Bytes kBlock = ScreenBlock(scenetest::CURRENT, 2, {0.5f, 0.1f});
  NiPointer<NiScreenLODData> spData = new NiScreenLODData;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spData, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spData->GetBound(), Sphere(NiPoint3(1, 0, 0), 3.0f));
  EXPECT_EQ(spData->GetWorldBound(), Sphere(NiPoint3(11, 0, 0), 3.0f));
  ASSERT_EQ(spData->GetProportionCount(), 2u);
  EXPECT_EQ(spData->GetProportion(1), 0.1f);
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  // The block stores the world bound, which the copies above leave out, so the loaded data can
  // pass IsEqual, which compares it.
  EXPECT_TRUE(spLoaded->IsEqual(spData));
}

TEST(NiScreenLODDataStream, ACountBeyondTheDataFailsTheLoad) {
  // A proportion takes 4 bytes and the block holds 8. Three need 12, and 0x40000000 x 4 is 2^32,
  // which is 0 in 32 bits, so the count has to be checked without such a wrap.
  for (uint32_t uiCount : {3u, 0x40000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(uiCount);
    NiPointer<NiScreenLODData> spData = new NiScreenLODData;
    bool bFailed = false;
    scenetest::LoadSteps(*spData, scenetest::CURRENT, ScreenBlock(scenetest::CURRENT, uiCount, {0.5f, 0.1f}), &bFailed);
    EXPECT_TRUE(bFailed);
    EXPECT_EQ(spData->GetProportionCount(), 0u);
  }
}

}  // namespace
