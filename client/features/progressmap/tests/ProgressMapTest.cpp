/*
 * Checks the rules of the map's data: which nodes and ways are accepted, which flags a move
 * changes and what survives a reset. The fixture builds a three-node route through ShowMap(),
 * AddNode() and AddWay(), and the tests then read the flags, ways and current id back. The map and
 * the UI manager are both shared by the whole program, so state has to be cleared around each
 * test. Several tests take the window or its templates away to see which calls depend on them.
 */
#include <gtest/gtest.h>

#include "client/features/progressmap/QdProgressMap.h"
#include "client/features/progressmap/tests/ProgressMapLayout.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A start node 1, a main route node 2 and a boss node 3, ways 1-2 and 2-3.
class ProgressMap : public ::testing::Test {
 protected:
  // The layout comes first because Reset() and ShowMap() need a window made from it. Reset() keeps
  // the current id, so SetCurrentId(0) is what wipes the position left by an earlier test.
  void SetUp() override {
    progressmaptest::LoadLayout();
    map.Reset();
    map.SetCurrentId(0);
    ASSERT_TRUE(map.ShowMap(tagProgressMapDesc{200, 100, 0, L"../Data/6_ui/dungeon/map.tga"}));
    ASSERT_TRUE(map.AddNode(1, Node(tagProgressNode::Start)));
    ASSERT_TRUE(map.AddNode(2, Node(tagProgressNode::MainRoute)));
    ASSERT_TRUE(map.AddNode(3, Node(tagProgressNode::Boss)));
    ASSERT_TRUE(map.AddWay(tagProgressWay{1, 2, tagProgressWay::MainRoute}));
    ASSERT_TRUE(map.AddWay(tagProgressWay{2, 3, tagProgressWay::SubRoute}));
  }
  // Reset() clears the nodes only when it can have a window, so it runs before the controls are
  // released.
  void TearDown() override {
    map.Reset();
    map.SetCurrentId(0);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
  }
  static tagProgressNode Node(uint8_t byFlags) {
    tagProgressNode kNode;
    kNode.byFlags = byFlags;
    return kNode;
  }
  // The node must exist: FindNode() gives null for an unknown id and the result is used unchecked.
  uint8_t Flags(int32_t iId) const { return map.FindNode(iId)->byFlags; }

  QdProgressMap& map = QdProgressMap::Get();
};

}  // namespace

TEST_F(ProgressMap, TheFirstNodeOfAMapIsWhereTheGroupStarts) {
  EXPECT_EQ(map.GetCurrent(), 1);
  EXPECT_EQ(Flags(1), tagProgressNode::Start | tagProgressNode::Current | tagProgressNode::Visited);
  EXPECT_EQ(Flags(2), tagProgressNode::MainRoute);
  EXPECT_FALSE(map.AddNode(2, Node(tagProgressNode::Boss))) << "an id is taken once";
  EXPECT_EQ(Flags(2), tagProgressNode::MainRoute);
}

TEST_F(ProgressMap, MovingAlongAWayWalksItAndVisitsTheNode) {
  ASSERT_TRUE(map.SetCurrent(2, false));
  EXPECT_EQ(map.GetCurrent(), 2);
  EXPECT_EQ(Flags(1), tagProgressNode::Start | tagProgressNode::Visited);
  EXPECT_EQ(Flags(2), tagProgressNode::MainRoute | tagProgressNode::Current | tagProgressNode::Visited);
  // Only the way between the two nodes gains Walked; its route type stays in the same byte, so the
  // two are compared together.
  EXPECT_EQ(map.GetWays()[0].byType, tagProgressWay::MainRoute | tagProgressWay::Walked);
  EXPECT_EQ(map.GetWays()[1].byType, tagProgressWay::SubRoute);
  EXPECT_TRUE(map.SetCurrent(2, false)) << "staying put";
  EXPECT_EQ(map.GetCurrent(), 2);
}

TEST_F(ProgressMap, AMoveWithoutAWayOrToAnUnknownNodeKeepsTheGroupWhereItWas) {
  EXPECT_FALSE(map.SetCurrent(3, false)) << "no way joins 1 and 3";
  EXPECT_EQ(map.GetCurrent(), 1);
  EXPECT_FALSE(map.SetCurrent(9, false));
  EXPECT_EQ(map.GetCurrent(), 1);
}

TEST_F(ProgressMap, ALoadKeepsTheCurrentNodeUntilTheNextMapsFirstNode) {
  // The old id outlives the nodes: GetCurrent() still says 1 although FindNode(1) is already null.
  // The first node added afterwards, here 7, takes over.
  map.Reset();
  EXPECT_EQ(map.GetCurrent(), 1);
  EXPECT_TRUE(map.GetDesc().IsEmpty());
  EXPECT_EQ(map.FindNode(1), nullptr);
  EXPECT_FALSE(map.ShowMap(tagProgressMapDesc{})) << "a map without a progress map";
  ASSERT_TRUE(map.AddNode(7, Node(tagProgressNode::Start)));
  EXPECT_EQ(map.GetCurrent(), 7);
}

TEST_F(ProgressMap, WaysFromANodeToItselfOrToUnknownNodesAreRefused) {
  // A refused way is not stored, so the count stays at the two ways from SetUp().
  EXPECT_FALSE(map.AddWay(tagProgressWay{2, 2, tagProgressWay::MainRoute}));
  EXPECT_EQ(map.GetWays().size(), 2u);
  EXPECT_FALSE(map.AddWay(tagProgressWay{2, 9, tagProgressWay::MainRoute}));
}

TEST_F(ProgressMap, AWayWaitsForTheWindowAndIsNotDrawnWithoutIt) {
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  ASSERT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PROGRESS_MAP"), nullptr);
  // False here does not mean refused as it does for a way from a node to itself: the way is stored
  // at index 2 and only its line is not drawn.
  EXPECT_FALSE(map.AddWay(tagProgressWay{1, 3, tagProgressWay::MainRoute})) << "not made for a way";
  ASSERT_EQ(map.GetWays().size(), 3u) << "kept: its index names its line";
  EXPECT_EQ(map.GetWays()[2].iTo, 3);
}

// Without a window to be had, nothing is shown, reset or moved.
TEST_F(ProgressMap, WithoutAWindowTheMapIsNeitherShownNorResetNorMoved) {
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  // Releasing the controls alone is not enough, since the window could be made again from its
  // template.
  XUI::CXUI_Manager::Instance().ClearTemplates();
  const tagProgressMapDesc kOther{300, 150, 0, L"../Data/6_ui/dungeon/other.tga"};
  EXPECT_FALSE(map.ShowMap(kOther));
  EXPECT_EQ(map.GetDesc().iW, 200) << "the description stays";
  map.Reset();
  EXPECT_NE(map.FindNode(1), nullptr) << "the nodes stay";
  EXPECT_FALSE(map.SetCurrent(2, false));
  EXPECT_EQ(map.GetCurrent(), 1);
  EXPECT_EQ(Flags(2), tagProgressNode::MainRoute);
  // TearDown() needs the templates back; without a window its Reset() would leave these nodes in
  // the shared map for the next test.
  progressmaptest::LoadLayout();
}
