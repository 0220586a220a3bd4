/*
 * Checks how a base item set finds an entry by its two keys, and what an entry answers for item
 * numbers it does not hold. The item value stored in an entry tells which one was found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/script/QdBaseItemSet.h"

namespace {

std::unique_ptr<SBaseItemEntry> BaseItemEntry(int32_t setNumber, int32_t groupKey, int32_t item) {
  auto entry = std::make_unique<SBaseItemEntry>();
  entry->first = setNumber;
  entry->second = groupKey;
  entry->AddInfo(item);
  return entry;
}

}  // namespace

TEST(BaseItemSetTest, FindEntryTakesTheEarliestMatchAndPassesOverNullEntries) {
  QdBaseItemSet set(1, 0, 0);
  set.AddItem(nullptr);
  set.AddItem(BaseItemEntry(3, 7, 100));
  set.AddItem(BaseItemEntry(3, 8, 200));
  set.AddItem(BaseItemEntry(3, 7, 300));
  ASSERT_NE(set.FindEntry(3, 7), nullptr);
  EXPECT_EQ(set.FindEntry(3, 7)->GetInfo(0), 100);
  EXPECT_EQ(set.FindEntry(3, 8)->GetInfo(0), 200);
  // The order of the keys matters: 3 with 7 is in the set, 7 with 3 is not.
  EXPECT_EQ(set.FindEntry(7, 3), nullptr);
  EXPECT_EQ(QdBaseItemSet(1, 0, 0).FindEntry(0, 0), nullptr);
}

TEST(BaseItemSetTest, ItemNumbersOutsideTheListAreZero) {
  SBaseItemEntry entry;
  EXPECT_EQ(entry.GetInfo(0), 0);
  entry.AddInfo(5);
  EXPECT_EQ(entry.GetInfo(0), 5);
  EXPECT_EQ(entry.GetInfo(1), 0);
  EXPECT_EQ(entry.GetInfo(-1), 0);
}
