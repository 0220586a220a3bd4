#include "rules/items/ItemRarity.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/items/QdBase_Item.h"

namespace {

CONT_DEF_ITEM_RARITY_GRADE Grades() {
  CONT_DEF_ITEM_RARITY_GRADE table;
  table[1] = {1, 10, 10, 1};
  table[2] = {2, 10, 12, 2};
  table[3] = {3, 100, 200, 3};
  return table;
}

TEST(ItemRarity, GradeFromSealMarksThenRanges) {
  const CONT_DEF_ITEM_RARITY_GRADE table = Grades();
  QdBase_Item item;
  item.EnchantInfo().SetRarity(11);
  EXPECT_EQ(GetItemRarityGrade(table, item), 2);
  item.EnchantInfo().SetRarity(0);
  EXPECT_EQ(GetItemRarityGrade(table, item), 0);
  item.EnchantInfo().SetRarity(10);
  EXPECT_EQ(GetItemRarityGrade(table, item), 1);
  item.EnchantInfo().SetSealMarkA(true);
  EXPECT_EQ(GetItemRarityGrade(table, item), -1);
  item.EnchantInfo().SetSealMarkB(true);
  EXPECT_EQ(GetItemRarityGrade(table, item), -2);
}

TEST(ItemRarity, RollStaysBelowTheMaximum) {
  const CONT_DEF_ITEM_RARITY_GRADE table = Grades();
  int16_t rarity = 0;
  ASSERT_EQ(RollRarity(table, 1, rarity, false), 0);
  EXPECT_EQ(rarity, 10);
  std::set<int16_t> seen;
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(RollRarity(table, 2, rarity, false), 0);
    seen.insert(rarity);
  }
  EXPECT_EQ(seen, (std::set<int16_t>{10, 11}));
  ASSERT_EQ(RollRarity(table, 3, rarity, true), 0);
  EXPECT_EQ(rarity, 90);
  EXPECT_EQ(RollRarity(table, 4, rarity, false), Kt::E_FAIL);
  int16_t min = 0;
  int16_t max = 0;
  EXPECT_EQ(GetRarityRange(table, 9, min, max), Kt::E_FAIL);
  EXPECT_EQ(GetRarityRange(table, 3, min, max), 0);
  EXPECT_EQ(max, 200);
}

}  // namespace
