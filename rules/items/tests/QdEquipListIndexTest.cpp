#include "rules/items/QdEquipListIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A row as the table holds it: key, group, lowest and highest value, items.
void AddRow(CONT_DEF_EQUIP_LIST& table, int32_t key, int32_t group, int32_t low, int32_t high,
            std::vector<int32_t> items) {
  tagTblDefTable105& row = table[tagTBL_KEY<int>(key)];
  row.f1[0] = key;
  row.f1[1] = group;
  row.f1[2] = low;
  row.f1[3] = high;
  row.f5 = std::move(items);
}

TEST(QdEquipListIndex, FindsTheFirstFittingRowOfTheGroup) {
  CONT_DEF_EQUIP_LIST table;
  AddRow(table, 1, 7, 1, 10, {101, 100});
  AddRow(table, 2, 8, 1, 99, {999});
  AddRow(table, 3, 7, 5, 20, {200, 101});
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
  // The index keeps its rows when the table is emptied, until it is rebuilt.
  table.clear();
  EXPECT_TRUE(index.FindByMember(8, 999, out));
  index.Build(table);
  EXPECT_FALSE(index.FindByRange(7, 7, out));
}

}  // namespace
