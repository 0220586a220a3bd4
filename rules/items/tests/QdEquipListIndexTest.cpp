#include "rules/items/QdEquipListIndex.h"

#include <gtest/gtest.h>

namespace {

TEST(QdEquipListIndex, FindsTheFirstFittingRowOfTheGroup) {
  CONT_DEF_EQUIP_LIST table;
  table[1] = {7, 1, 10, {100, 101}};
  table[2] = {8, 1, 99, {999}};
  table[3] = {7, 5, 20, {101, 200}};
  QdEquipListIndex index;
  ASSERT_TRUE(index.Build(table));
  QdEquipListIndex::CONT_ITEMS out;
  ASSERT_TRUE(index.FindByRange(7, 7, out));
  EXPECT_EQ(out, (QdEquipListIndex::CONT_ITEMS{100, 101}));
  ASSERT_TRUE(index.FindByRange(7, 15, out));
  EXPECT_EQ(out, (QdEquipListIndex::CONT_ITEMS{101, 200}));
  EXPECT_FALSE(index.FindByRange(7, 21, out));
  EXPECT_EQ(out, (QdEquipListIndex::CONT_ITEMS{101, 200}));
  EXPECT_FALSE(index.FindByRange(9, 5, out));
  ASSERT_TRUE(index.FindByMember(7, 101, out));
  EXPECT_EQ(out, (QdEquipListIndex::CONT_ITEMS{100, 101}));
  EXPECT_FALSE(index.FindByMember(8, 101, out));
  // Rebuilding forgets the old table.
  index.Build({});
  EXPECT_FALSE(index.FindByRange(7, 7, out));
}

}  // namespace
