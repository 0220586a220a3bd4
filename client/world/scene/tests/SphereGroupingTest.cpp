// The sphere grouping of a node's children: close children share a group,
// far ones get their own, and what is too small, culled or alone is left.
#include <gtest/gtest.h>

#include <vector>

#include "client/world/scene/stTreeNode.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiBound.h"

namespace {

// A leaf whose sphere has its radius around its place.
class SphereLeaf : public NiAVObject {
  NiDeclareTypeRecord

 public:
  explicit SphereLeaf(float fRadius) : m_fRadius(fRadius) {}
  void ComputeWorldBound() override {
    NiBound kBound;
    kBound.SetCenterAndRadius(GetWorldTranslate(), m_fRadius);
    SetWorldBound(kBound);
  }

 private:
  float m_fRadius;
};

NiImplementTypeRecord(SphereLeaf, NiAVObject);

NiAVObject* AddLeaf(NiNode& kParent, float fX, float fRadius) {
  auto* pkLeaf = new SphereLeaf(fRadius);
  pkLeaf->SetTranslate(NiPoint3(fX, 0.0f, 0.0f));
  kParent.AttachChild(pkLeaf);
  return pkLeaf;
}

std::vector<NiAVObject*> Children(const NiNode& kNode) {
  std::vector<NiAVObject*> kChildren;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) {
    if (NiAVObject* pkChild = kNode.GetAt(i)) kChildren.push_back(pkChild);
  }
  return kChildren;
}

// The node whose children are grouped, under a root as a map's roots are.
struct Scene {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spNode = new NiNode;
  Scene() { spRoot->AttachChild(spNode); }
  void Update() { spRoot->Update(0.0f, true); }
};

TEST(SphereGroupingTest, CloseChildrenShareAGroupAndAFarOneGetsItsOwn) {
  Scene kScene;
  NiNode& kNode = *kScene.spNode;
  NiAVObject* pkA = AddLeaf(kNode, -90.0f, 5.0f);
  NiAVObject* pkB = AddLeaf(kNode, -80.0f, 5.0f);
  NiAVObject* pkC = AddLeaf(kNode, 90.0f, 5.0f);
  kScene.Update();
  ASSERT_NEAR(kNode.GetWorldBound().m_fRadius, 95.0f, 0.01f);

  stTreeNode([] { return 10.0f; }).GroupBySphere(&kNode, 0);
  const std::vector<NiAVObject*> kGroups = Children(kNode);
  ASSERT_EQ(kGroups.size(), 2u);
  auto* pkFirst = NiDynamicCast<NiNode>(kGroups[0]);
  auto* pkSecond = NiDynamicCast<NiNode>(kGroups[1]);
  ASSERT_NE(pkFirst, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_EQ(Children(*pkFirst), (std::vector<NiAVObject*>{pkA, pkB}));
  EXPECT_EQ(Children(*pkSecond), (std::vector<NiAVObject*>{pkC}));
  EXPECT_EQ(pkA->GetParent(), pkFirst);
}

TEST(SphereGroupingTest, ASmallCulledOrLonelyNodeKeepsItsChildren) {
  struct Case {
    const char* name;
    float fMinimum;
    bool bCulled;
    int iLeaves;
  };
  const Case kCases[] = {
      {"half radius below the minimum", 60.0f, false, 3},
      {"culled", 10.0f, true, 3},
      {"one child", 10.0f, false, 1},
  };
  for (const Case& kCase : kCases) {
    Scene kScene;
    NiNode& kNode = *kScene.spNode;
    std::vector<NiAVObject*> kLeaves;
    for (int i = 0; i < kCase.iLeaves; ++i) kLeaves.push_back(AddLeaf(kNode, -90.0f + 90.0f * i, 5.0f));
    kScene.Update();
    kNode.SetAppCulled(kCase.bCulled);
    stTreeNode([&] { return kCase.fMinimum; }).GroupBySphere(&kNode, 0);
    EXPECT_EQ(Children(kNode), kLeaves) << kCase.name;
  }
}

// A node whose sphere is larger than its children's (a bound not yet
// brought up to date) takes them all in one group; that group is split
// again at the next level.
TEST(SphereGroupingTest, ASingleGroupIsSplitAgainAtTheNextLevel) {
  Scene kScene;
  NiNode& kNode = *kScene.spNode;
  NiAVObject* pkA = AddLeaf(kNode, -3.0f, 1.0f);
  NiAVObject* pkB = AddLeaf(kNode, 3.0f, 1.0f);
  kScene.Update();
  NiBound kLarge;
  kLarge.SetCenterAndRadius(NiPoint3(0.0f, 0.0f, 0.0f), 100.0f);
  kNode.SetWorldBound(kLarge);
  stTreeNode([] { return 1.0f; }).GroupBySphere(&kNode, 0);
  const std::vector<NiAVObject*> kGroups = Children(kNode);
  ASSERT_EQ(kGroups.size(), 1u);
  auto* pkGroup = NiDynamicCast<NiNode>(kGroups[0]);
  ASSERT_NE(pkGroup, nullptr);
  // Its sphere of radius 4 has the limit 2: each leaf of radius 1 two apart
  // from the centre gets a group of its own.
  const std::vector<NiAVObject*> kInner = Children(*pkGroup);
  ASSERT_EQ(kInner.size(), 2u);
  auto* pkFirst = NiDynamicCast<NiNode>(kInner[0]);
  auto* pkSecond = NiDynamicCast<NiNode>(kInner[1]);
  ASSERT_NE(pkFirst, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_EQ(Children(*pkFirst), (std::vector<NiAVObject*>{pkA}));
  EXPECT_EQ(Children(*pkSecond), (std::vector<NiAVObject*>{pkB}));
}

// Children at one point with a minimum of 0 would be regrouped without end.
TEST(SphereGroupingTest, ChildrenAtOnePointShareOneGroupThatIsNotSplitAgain) {
  Scene kScene;
  NiNode& kNode = *kScene.spNode;
  NiAVObject* pkA = AddLeaf(kNode, 0.0f, 0.0f);
  NiAVObject* pkB = AddLeaf(kNode, 0.0f, 0.0f);
  kScene.Update();
  int iAsked = 0;
  stTreeNode([&] {
    ++iAsked;
    return 0.0f;
  }).GroupBySphere(&kNode, 0);
  const std::vector<NiAVObject*> kGroups = Children(kNode);
  ASSERT_EQ(kGroups.size(), 1u);
  auto* pkGroup = NiDynamicCast<NiNode>(kGroups[0]);
  ASSERT_NE(pkGroup, nullptr);
  EXPECT_EQ(Children(*pkGroup), (std::vector<NiAVObject*>{pkA, pkB}));
  EXPECT_EQ(iAsked, 1) << "the one group is not descended into";
}

}  // namespace
