// The recommended equipment of a class: the first band holding a level
// (both ends included) or an item.
#include "rules/defs/CRecommendItemDefMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CRecommendItemDefMgrTest, TheFirstBandOfTheClassHoldingTheLevelOrTheItemIsTaken) {
  CRecommendItemDefMgr kBands;
  // Level 20 and item 102 belong to both bands, so the results for them depend on the order of the
  // bands.
  kBands.SetClassBands(4, {{1, 20, {101, 102}}, {20, 40, {201, 102}}});
  std::vector<int32_t> kItems;
  EXPECT_TRUE(kBands.GetRecommendItemsByLevel(4, 20, kItems));
  EXPECT_EQ(kItems, (std::vector<int32_t>{101, 102}));
  EXPECT_TRUE(kBands.GetRecommendItemsByLevel(4, 40, kItems));
  EXPECT_EQ(kItems, (std::vector<int32_t>{201, 102}));
  EXPECT_TRUE(kBands.GetRecommendItemsByItemNo(4, 102, kItems));
  EXPECT_EQ(kItems, (std::vector<int32_t>{101, 102}));
  // A marker value shows whether a failed lookup touches the list.
  kItems = {7};
  // Level 41 is one past the last band, item 999 is in no band, and class 5 has no bands.
  EXPECT_FALSE(kBands.GetRecommendItemsByLevel(4, 41, kItems));
  EXPECT_FALSE(kBands.GetRecommendItemsByItemNo(4, 999, kItems));
  EXPECT_FALSE(kBands.GetRecommendItemsByLevel(5, 20, kItems));
  EXPECT_EQ(kItems, (std::vector<int32_t>{7})) << "left as it was";
}

}  // namespace
