/*
 * Checks how a rarity value maps to a grade and how a grade rolls a new value. Both directions use
 * the same table of minimum and maximum per grade, passed in by the caller, and the roll takes its
 * draw from a scripted random source.
 */
#include "rules/items/ItemRarity.h"

#include <gtest/gtest.h>

#include "rules/items/QdBase_Item.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

CONT_DEF_ITEM_RARITY_GRADE Grades() {
  CONT_DEF_ITEM_RARITY_GRADE table;
  // Grades 1 and 2 both contain 10, which makes the order of the search visible.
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
  // The first matching range wins, so 10 is grade 1 although grade 2 starts there too.
  item.EnchantInfo().SetRarity(10);
  EXPECT_EQ(GetItemRarityGrade(table, item), 1);
  item.EnchantInfo().SetSealMarkA(true);
  EXPECT_EQ(GetItemRarityGrade(table, item), -1);
  // Mark A is still set here, so mark B takes precedence.
  item.EnchantInfo().SetSealMarkB(true);
  EXPECT_EQ(GetItemRarityGrade(table, item), -2);
}

TEST(ItemRarity, RollStaysBelowTheMaximum) {
  const CONT_DEF_ITEM_RARITY_GRADE table = Grades();
  struct Case {
    int32_t grade;
    bool cap;
    uint32_t draw;
    int16_t rarity;
  };
  // The minimum plus a draw below maximum - minimum; the cap holds at 90.
  const Case cases[] = {
      {1, false, 7, 10}, {2, false, 0, 10}, {2, false, 1, 11}, {2, false, 3, 11},
      {3, false, 5, 105}, {3, true, 5, 90},  {3, true, 0, 90},
  };
  for (const Case& c : cases) {
    ScriptedRandom random{c.draw};
    int16_t rarity = 0;
    ASSERT_EQ(RollRarity(table, c.grade, rarity, c.cap), 0);
    EXPECT_EQ(rarity, c.rarity) << c.grade << " " << c.draw;
  }
  int16_t rarity = 0;
  EXPECT_EQ(RollRarity(table, 4, rarity, false), Kt::E_FAIL);
  int16_t min = 0;
  int16_t max = 0;
  EXPECT_EQ(GetRarityRange(table, 9, min, max), Kt::E_FAIL);
  EXPECT_EQ(GetRarityRange(table, 3, min, max), 0);
  EXPECT_EQ(max, 200);
}

}  // namespace
