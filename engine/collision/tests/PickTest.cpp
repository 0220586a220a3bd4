/*
 * Runs NiPick against small trees of one-triangle walls and checks the records it leaves behind.
 * Each test builds a tree, calls Update, names a target, casts rays and reads GetResults. Settings
 * stay on the NiPick object between PickObjects calls, so the later steps of a test depend on the
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiDebugOutput.h"

namespace {

// A triangle in the plane x = fX facing -x, over y and z from -1 to 1.
NiPointer<NiTriShape> Wall(float fX, const char* pcName = "wall") {
  // The legs run from -1 to 2 and the long side lies on y + z = 1, so a ray along y = z = 0 passes
  // well inside. The edges give (0,0,3) x (0,3,0) = (-9,0,0), hence the front towards -x; another
  // winding would break the front-face picks.
  auto* pkVertices = new NiPoint3[3]{NiPoint3(fX, -1, -1), NiPoint3(fX, -1, 2), NiPoint3(fX, 2, -1)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spShape->SetName(pcName);
  return spShape;
}

// The direction has length 1, so an unscaled wall at fX is hit at distance fX + 10: 11 for a wall
// at 1.
const NiPoint3 g_kOrigin(-10, 0, 0), g_kAlongX(1, 0, 0);

// Stops at GetValidCount, since records allocated by an earlier, larger pick can outnumber the
// valid ones.
std::vector<float> Distances(const NiPick& kPick) {
  std::vector<float> kDistances;
  for (uint32_t i = 0; i < kPick.GetResults().GetValidCount(); ++i) {
    kDistances.push_back(kPick.GetResults().GetAt(i)->m_fDistance);
  }
  return kDistances;
}

// Collect is a plain function without state of its own, so the text lands here; clear it before
// installing the callback.
std::vector<std::string> g_kMessages;
void Collect(const char* pcText) { g_kMessages.emplace_back(pcText); }

}  // namespace

TEST(NiPick, TrianglesInWorldSpaceAndScaled) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spWall = Wall(1.0f);
  spRoot->AttachChild(spWall);
  spRoot->Update(0.0f);
  NiPick kPick;
  kPick.SetTarget(spRoot);
  kPick.m_bWantNormal = true;
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  ASSERT_EQ(kPick.GetResults().GetValidCount(), 1u);
  const NiPickRecord& kRecord = *kPick.GetResults().GetAt(0);
  EXPECT_EQ(kRecord.m_spObject, spWall);
  EXPECT_FLOAT_EQ(kRecord.m_fDistance, 11.0f);
  EXPECT_EQ(kRecord.m_kIntersect, NiPoint3(1, 0, 0));
  EXPECT_EQ(kRecord.m_kNormal, NiPoint3(-1, 0, 0));
  EXPECT_EQ(kRecord.m_kTexture, NiPoint2(0, 0));  // no texture coordinates asked for or present
  EXPECT_EQ(kRecord.m_kColor, NiColorA(1, 1, 1, 1));

  // Scaled by 2: the model ray meets the triangle at the same parameter.
  spWall->SetScale(2.0f);
  spRoot->Update(0.0f);
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  // The wall now stands at x = 2, hence 2 + 10. Seen from the model, the ray is (-5,0,0) +
  // t(0.5,0,0), which reaches x = 1 at the same t = 12.
  EXPECT_FLOAT_EQ(kPick.GetResults().GetAt(0)->m_fDistance, 12.0f);
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_kIntersect, NiPoint3(2, 0, 0));
  kPick.m_eResultSpace = NiPick::MODEL_COORDINATES;
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  EXPECT_FLOAT_EQ(kPick.GetResults().GetAt(0)->m_fDistance, 12.0f);
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_kIntersect, NiPoint3(1, 0, 0));

  // From behind, front faces only.
  EXPECT_FALSE(kPick.PickObjects(NiPoint3(10, 0, 0), NiPoint3(-1, 0, 0)));
  // The rays from x = 10 meet the side facing +x, which is the wall's back, so they hit only with
  // this switched off.
  kPick.m_bFrontOnly = false;
  EXPECT_TRUE(kPick.PickObjects(NiPoint3(10, 0, 0), NiPoint3(-1, 0, 0)));
}

TEST(NiPick, SwitchNodesPickTheirActiveChildOnly) {
  NiPointer<NiSwitchNode> spSwitch = new NiSwitchNode;
  spSwitch->AttachChild(Wall(1.0f, "first"));
  spSwitch->AttachChild(Wall(2.0f, "second"));
  spSwitch->Update(0.0f);
  NiPick kPick;
  kPick.SetTarget(spSwitch);
  spSwitch->SetIndex(-1);
  EXPECT_FALSE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  // Child 1 is the wall at x = 2. Had the inactive wall been picked too, 11 would be in the list
  // as well.
  spSwitch->SetIndex(1);
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  EXPECT_EQ(Distances(kPick), std::vector<float>{12.0f});
}

TEST(NiPick, OrderingAndFirstHits) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachChild(Wall(5.0f, "far"));  // t = 15
  NiPointer<NiTriShape> spFirstNear = Wall(-8.0f, "near a");
  spRoot->AttachChild(spFirstNear);
  spRoot->AttachChild(Wall(-8.0f, "near b"));
  spRoot->Update(0.0f);
  NiPick kPick(1, 1);
  kPick.SetTarget(spRoot);
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  // The far wall was attached first, so walk order would give 15, 2, 2.
  EXPECT_EQ(Distances(kPick), (std::vector<float>{2.0f, 2.0f, 15.0f}));
  kPick.m_eHitMode = NiPick::FIND_FIRST;
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  ASSERT_EQ(Distances(kPick), std::vector<float>{2.0f});
  // Both near walls lie at distance 2; the one attached first wins the tie.
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_spObject, spFirstNear);
  EXPECT_EQ(kPick.GetResults().GetAllocatedRecords(), 3u);  // kept for reuse
  kPick.m_eOrder = NiPick::NO_SORT;
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  EXPECT_EQ(Distances(kPick), std::vector<float>{15.0f});  // stops at the first hit in walk order
}

TEST(NiPick, BoundsLevel) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spWall = Wall(1.0f);
  spRoot->AttachChild(spWall);
  spRoot->Update(0.0f);
  NiPick kPick;
  kPick.SetTarget(spRoot);
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  kPick.m_eTestLevel = NiPick::TEST_BOUNDS;
  // All hits: a bare record for the geometry, then one per triangle; the
  // bare record keeps nothing of the earlier pick's record it reuses.
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  ASSERT_EQ(kPick.GetResults().GetValidCount(), 2u);
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_spObject, spWall);
  // Distance 0 also puts the bare record ahead of the triangle's 11.
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_fDistance, 0.0f);
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_kIntersect, NiPoint3::ZERO);
  EXPECT_EQ(kPick.GetResults().GetAt(1)->m_fDistance, 11.0f);
  // First hit: the first node whose bound the ray meets.
  kPick.m_eHitMode = NiPick::FIND_FIRST;
  ASSERT_TRUE(kPick.PickObjects(g_kOrigin, g_kAlongX));
  ASSERT_EQ(kPick.GetResults().GetValidCount(), 1u);
  EXPECT_EQ(kPick.GetResults().GetAt(0)->m_spObject, spRoot);
}

TEST(NiPick, MissingVerticesWarn) {
  NiPointer<NiTriShape> spEmpty = new NiTriShape(new NiTriShapeData);
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachChild(Wall(1.0f));
  spRoot->AttachChild(spEmpty);
  spRoot->Update(0.0f);
  NiPick kPick;
  kPick.SetTarget(spEmpty);
  g_kMessages.clear();
  NiMessageCallback pfnOld = NiGetMessageCallback();
  NiSetMessageCallback(&Collect);
  EXPECT_FALSE(kPick.PickObjects(NiPoint3(0, 0, 0), g_kAlongX));
  // Restored before the ASSERT below, which leaves the test on failure and would otherwise keep
  // Collect installed for later tests.
  NiSetMessageCallback(pfnOld);
  ASSERT_EQ(g_kMessages.size(), 1u);
  // rfind from position 0 matches a prefix only, so further text in the message is allowed.
  EXPECT_EQ(g_kMessages[0].rfind("Warning:  Geometry for NiPick operation is missing.\n", 0), 0u);
}
