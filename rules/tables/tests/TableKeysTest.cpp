/*
 * Pins the order of the table keys, which decides both the row order of a map and which keys it
 * takes as equal. Sorted passes keys through a std::map, so its result shows both effects. The
 * other tests call operator< directly, or read a key's default values.
 */
#include "rules/tables/TableKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

template <typename Key>
std::vector<Key> Sorted(std::initializer_list<Key> keys) {
  std::map<Key, int> map;
  for (const Key& key : keys) map.emplace(key, 0);
  std::vector<Key> out;
  for (const auto& entry : map) out.push_back(entry.first);
  return out;
}

tagTblDefTable022Key Key022(int32_t a, int32_t b, int32_t c) {
  tagTblDefTable022Key key(a);
  key.bag[1] = b;
  key.bag[2] = c;
  return key;
}

TEST(TableKeysTest, MonsterBagKeyRunsItsThirdNumberDownwards) {
  // The first two numbers ascend and the third descends, giving (0,5,5), (1,1,0), (1,2,9),
  // (1,2,3).
  const auto keys = Sorted({Key022(1, 2, 3), Key022(1, 2, 9), Key022(1, 1, 0), Key022(0, 5, 5)});
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].bag[0], 0);
  EXPECT_EQ(keys[1].bag[1], 1);
  EXPECT_EQ(keys[2].bag[2], 9);
  EXPECT_EQ(keys[3].bag[2], 3);
}

TEST(TableKeysTest, Key149ComparesFirstThenThirdThenSecond) {
  tagTblDefTable149Key a;
  a.value[0] = 1, a.value[1] = 9, a.value[2] = 1;
  tagTblDefTable149Key b;
  b.value[0] = 1, b.value[1] = 0, b.value[2] = 2;
  // The first numbers tie, so the third decides, 1 < 2, before the second, 9 against 0, counts.
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
}

TEST(TableKeysTest, Key036IgnoresTheBytesOfNoMember) {
  tagTblDefTable036Key a;
  tagTblDefTable036Key b;
  a.unused1[0] = 7;
  EXPECT_FALSE(a < b);
  // Neither key being less makes them the same key to a map.
  EXPECT_FALSE(b < a);
  b.m8 = 1;
  EXPECT_TRUE(a < b);
}

TEST(TableKeysTest, SignednessOfKeyMembers) {
  tagTblShortKey negative;
  negative.key = -1;
  EXPECT_TRUE(negative < tagTblShortKey{});
  tagTblDefTable062Key high;
  // Compared as signed, this value would be negative and sort below zero.
  high.key = 0x80000000u;
  EXPECT_TRUE(tagTblDefTable062Key{} < high);
  tagItemEnchantKey byteHigh;
  byteHigh.level = 0x80;
  EXPECT_TRUE(tagItemEnchantKey{} < byteHigh);
  EXPECT_TRUE(tagTBL_KEY<int>(-5) < tagTBL_KEY<int>(3));
}

TEST(TableKeysTest, PetLevelKeysDifferingInLevelAreDistinct) {
  tagTblDefClassPetLevelKey a(4);
  tagTblDefClassPetLevelKey b(4);
  b.level = 2;
  EXPECT_EQ(Sorted({a, b}).size(), 2u);
}

TEST(TableKeysTest, Key059DefaultsToMinusOne) {
  const tagTblDefTable059Key key;
  EXPECT_EQ(key.value[0], -1);
  EXPECT_EQ(key.value[1], -1);
}

}  // namespace
