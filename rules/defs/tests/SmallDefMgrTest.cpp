// The managers of maps, ground effects, dynamic rates, properties and
// spend money.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "rules/defs/QdDefMapMgr.h"
#include "rules/defs/QdDefPropertyMgr.h"
#include "rules/defs/QdDefSpendMoneyMgr.h"
#include "rules/defs/QdDynamicDefMgr.h"
#include "rules/defs/QdGroundEffectMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

// The numbers fill the row's slots from the first on, and the order matters because later slots
// override earlier ones.
tagTblDefMap MapRowOf(int32_t mapNo, std::initializer_list<int32_t> abilRows) {
  tagTblDefMap row;
  row.mapNo = mapNo;
  int i = 0;
  for (int32_t abilRow : abilRows) row.abilRows[i++] = abilRow;
  return row;
}

// A 100-byte map-effect row written field by field at its offsets.
TBL_DEF_MAP_EFFECT MapEffectRowOf(int32_t effectNo, int32_t groundNo,
                                  std::initializer_list<std::pair<int32_t, int32_t>> pairs, int32_t extraType = 0,
                                  int64_t extraValue = 0) {
  // Types start at byte 8 and values at byte 48, which leaves room for ten pairs. The second pair
  // has its type at 12 and its value at 52.
  uint8_t bytes[100] = {};
  std::memcpy(bytes, &effectNo, 4);
  std::memcpy(bytes + 4, &groundNo, 4);
  int i = 0;
  for (const auto& [type, value] : pairs) {
    std::memcpy(bytes + 8 + 4 * i, &type, 4);
    std::memcpy(bytes + 48 + 4 * i, &value, 4);
    ++i;
  }
  std::memcpy(bytes + 88, &extraType, 4);
  // Byte 92 is not a multiple of 8, so the 64-bit value is copied bytewise. It ends exactly at
  // byte 100.
  std::memcpy(bytes + 92, &extraValue, 8);
  TBL_DEF_MAP_EFFECT row;
  std::memcpy(&row, bytes, sizeof(bytes));
  return row;
}

// Takes up to ten ability row numbers. Places not given stay 0, which names no row.
tagTblDefDynamicAbilRateBag RateBagOf(int32_t bagNo, std::initializer_list<int32_t> abilRows) {
  tagTblDefDynamicAbilRateBag row;
  row.value[0] = bagNo;
  int32_t rows[10] = {};
  int i = 0;
  for (int32_t abilRow : abilRows) rows[i++] = abilRow;
  std::memcpy(row.bytes, rows, sizeof(rows));
  return row;
}

tagTblDefSpendMoney SpendRowOf(int32_t type, int32_t levelMin, int32_t levelMax, int32_t money) {
  tagTblDefSpendMoney row;
  row.type = type;
  row.levelMin = levelMin;
  row.levelMax = levelMax;
  row.money = money;
  return row;
}

TEST(QdDefMapMgr, AbilitiesOfTheNamedRowsLaterPositionsWin) {
  QdDefMapMgr::CONT_ROW maps;
  // The slots -3 and 0 name no row and are passed over without an error, and row 7 appears twice
  // to test the order.
  maps[tagTBL_KEY<int>(1)] = MapRowOf(10, {7, 8, -3, 0, 7});
  maps[tagTBL_KEY<int>(2)] = MapRowOf(20, {});
  maps[tagTBL_KEY<int>(3)] = MapRowOf(10, {8});  // the number again, under another key
  maps[tagTBL_KEY<int>(4)] = MapRowOf(30, {9, 8});
  QdDefMapMgr::CONT_ABIL_ROW abils;
  abils[tagTBL_KEY<int>(7)] = AbilRowOf<tagTblDefMapAbil>(7, {{53, 1}, {0, 5}, {54, 2}});
  abils[tagTBL_KEY<int>(8)] = AbilRowOf<tagTblDefMapAbil>(8, {{53, 9}});
  QdDefMapMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(maps, abils));
  EXPECT_TRUE(log.Saw(L"Cannto find MapAbil MapNo=30, AbilNo=9"));
  EXPECT_TRUE(log.Saw(L"Duplicate MapNo=10"));
  // Type 53 goes from 1 to 9 and back to 1 as rows 7, 8 and 7 are applied.
  EXPECT_EQ(mgr.GetAbil(10, 53), 1);  // row 7 again after row 8
  EXPECT_EQ(mgr.GetAbil(10, 54), 2);
  EXPECT_FALSE(mgr.GetDef(tagTBL_KEY<int>(10))->HasAbil(0));
  EXPECT_TRUE(mgr.GetDef(tagTBL_KEY<int>(20))->IsEmptyAbil());
  // Map 30 is kept with what row 8 gives, although its row 9 is missing and fails the build.
  EXPECT_EQ(mgr.GetAbil(30, 53), 9);
  EXPECT_EQ(mgr.GetAbil(99, 53), 0);
  // Maps 10, 20 and 30 are in use; the refused second map 10 holds no place in the pool.
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 3);

  // A duplicate alone does not fail the build; a rebuild forgets old maps.
  maps.erase(tagTBL_KEY<int>(4));
  EXPECT_TRUE(mgr.Build(maps, abils));
  EXPECT_EQ(mgr.GetAbil(30, 53), 0);
  QdMapDef fresh;
  EXPECT_TRUE(fresh.IsEmptyAbil());
}

TEST(QdGroundEffectMgr, EffectsOfAGroundInTableOrder) {
  CONT_DEFMAP maps;
  // Naming a key is enough to insert an empty row, and the build finds the ground by that key.
  maps[tagTBL_KEY<int>(10)];
  maps[tagTBL_KEY<int>(20)];
  // The effect numbers 5, 3, 9 are deliberately unsorted, so table order can be told from number
  // order.
  CONT_DEF_MAP_EFFECT effects{MapEffectRowOf(5, 10, {{40, 1}, {41, 0}, {40, 3}}), MapEffectRowOf(3, 10, {}),
                              MapEffectRowOf(7, 99, {{40, 1}}), MapEffectRowOf(9, 10, {}, 60, (int64_t{1} << 32) + 1)};
  QdGroundEffectMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(effects, &maps));
  EXPECT_TRUE(log.Saw(L"[TBL_DEF_MAP_EFFECT] Bad GroundNo<99> EffectNo<7>"));
  std::vector<int32_t> numbers;
  // Positions count from 0 within one ground, and a null pointer marks the end of its list.
  for (int32_t position = 0; const QdGroundEffect* effect = mgr.GetEffect(position, 10); ++position) {
    numbers.push_back(effect->GetEffectNo());
  }
  EXPECT_EQ(numbers, (std::vector<int32_t>{5, 3, 9}));
  EXPECT_EQ(mgr.GetEffect(-1, 10), nullptr);
  EXPECT_EQ(mgr.GetEffect(0, 20), nullptr);
  // Type 40 is given twice, and the later 3 replaces the 1 instead of adding to it.
  EXPECT_EQ(mgr.GetEffect(0, 10)->GetAbil(40), 3);
  // A pair with value 0 is not stored at all.
  EXPECT_FALSE(mgr.GetEffect(0, 10)->HasAbil(41));
  EXPECT_TRUE(mgr.GetEffect(1, 10)->IsEmptyAbil());
  // The extra value 4294967297 is cut to its low 32 bits, which gives 1, and is kept as a 32-bit
  // ability. The 64-bit lookup therefore finds nothing.
  EXPECT_EQ(mgr.GetEffect(2, 10)->GetAbil(60), 1);
  EXPECT_EQ(mgr.GetEffect(2, 10)->GetAbil64(60), 0);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 3);

  // Without the map table nothing can be checked: the build fails.
  EXPECT_FALSE(mgr.Build(effects, nullptr));
  // The failed build has already dropped the effects of the build before it.
  EXPECT_EQ(mgr.GetEffect(0, 10), nullptr);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 0);
  EXPECT_TRUE(mgr.Build(CONT_DEF_MAP_EFFECT(), &maps));
}

TEST(QdDynamicDefMgr, RatesOfABagAddUp) {
  QdDynamicDefMgr::CONT_ROW bags;
  // Row 9 does not exist, yet the build below succeeds: unlike for maps, a missing ability row is
  // no failure here.
  bags[tagTBL_KEY<int>(1)] = RateBagOf(100, {1, 0, 2, 9});
  bags[tagTBL_KEY<int>(2)] = RateBagOf(100, {3});  // the number again: adds nothing
  bags[tagTBL_KEY<int>(3)] = RateBagOf(200, {3});
  QdDynamicDefMgr::CONT_ABIL_ROW abils;
  abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefDynamicAbilRateAbil>(1, {{7011, 300}, {0, 4}, {50, 0}});
  abils[tagTBL_KEY<int>(2)] = AbilRowOf<tagTblDefDynamicAbilRateAbil>(2, {{7011, 200}});
  abils[tagTBL_KEY<int>(3)] = AbilRowOf<tagTblDefDynamicAbilRateAbil>(3, {{7011, 1}});
  QdDynamicDefMgr mgr;
  ASSERT_TRUE(mgr.Build(bags, abils));
  // 300 from row 1 plus 200 from row 2. Had the repeated bag added its row 3, this would be 501.
  EXPECT_EQ(mgr.GetDef(100)->GetAbil(7011), 500);
  EXPECT_FALSE(mgr.GetDef(100)->HasAbil(0));
  EXPECT_FALSE(mgr.GetDef(100)->HasAbil(50));
  EXPECT_EQ(mgr.GetDef(200)->GetAbil(7011), 1);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 2);

  // A missing table changes nothing.
  EXPECT_TRUE(mgr.Build(nullptr, &abils));
  EXPECT_EQ(mgr.Size(), 2u);
  // An empty table, unlike a null one, is a real rebuild and removes the old bags.
  EXPECT_TRUE(mgr.Build(QdDynamicDefMgr::CONT_ROW(), abils));
  EXPECT_EQ(mgr.Size(), 0u);
}

TEST(QdDefPropertyMgr, TheBaseRowsAndTheirEntries) {
  CONT_DEF_PROPERTY table;
  for (int32_t kind = 0; kind <= 6; ++kind) {
    for (int32_t level = 1; level <= 4; ++level) {
      tagTblDefPropertyKey key;
      key.value[0] = kind;
      key.value[1] = level;
      // Each value spells out its own place, so 2123 can only be kind 2, level 1, index 23.
      for (int32_t i = 0; i < 24; ++i) table[key].f2.push_back(kind * 1000 + level * 100 + i);
    }
  }
  QdDefPropertyMgr mgr;
  ASSERT_TRUE(mgr.Build(table));
  EXPECT_EQ(mgr.GetProperty(0, 3, 0, 4), 100);   // kind 0 reads level 1, entry 0
  EXPECT_EQ(mgr.GetProperty(2, 1, 5, 4), 2123);  // entry 5 x 4 + 4 - 1
  // 6 x 4 + 1 - 1 is 24, one past the last index, 23.
  EXPECT_EQ(mgr.GetProperty(2, 1, 6, 1), 0);     // past the list
  // 1 x 4 - 8 - 1 is -5.
  EXPECT_EQ(mgr.GetProperty(2, 1, 1, -8), 0);    // below it
  EXPECT_EQ(mgr.GetProperty(6, 1, 1, 1), 0);     // kind 6 is not copied

  tagTblDefPropertyKey last;
  last.value[0] = 5;
  last.value[1] = 4;
  // Kind 5, level 4 is the last of the 24 base rows, so the others are already copied when the
  // build fails.
  table.erase(last);
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(table));
  EXPECT_TRUE(log.Saw(L"Can't Find Base Property[5,4]"));
  EXPECT_EQ(mgr.GetProperty(5, 3, 0, 1), 5300);  // the 23 rows before stay
}

TEST(QdDefSpendMoneyMgr, RangesByTypeAndLevel) {
  CONT_DEF_SPEND_MONEY table;
  table[tagTBL_KEY<int>(1)] = SpendRowOf(1, 1, 10, 100);
  table[tagTBL_KEY<int>(2)] = SpendRowOf(1, 10, 20, 200);
  table[tagTBL_KEY<int>(3)] = SpendRowOf(2, 5, 5, 50);
  // The lowest level is above the highest, so the range covers no level and type 3 gives 0.
  table[tagTBL_KEY<int>(4)] = SpendRowOf(3, 9, 8, 1);
  QdDefSpendMoneyMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(&table));
  // Lines are counted below, so the log has to be complete first.
  ASSERT_TRUE(AwaitRuleLog(log));
  EXPECT_EQ(log.Count(L"Overapping Data Type[1],Level[10],MoneyValue1[100],MoneyValue2[200]"), 2);  // logs 4 and 3
  EXPECT_EQ(log.Count(L"Overapping"), 2);
  // Level 10 lies in both ranges of type 1 and keeps the money of the first, 100. The other
  // entries test the edges of the ranges.
  const int expected[][3] = {{1, 10, 100}, {1, 11, 200}, {1, 21, 0}, {2, 4, 0}, {2, 5, 50}, {2, 6, 0}, {3, 9, 0}};
  for (const auto& [type, level, money] : expected) EXPECT_EQ(mgr.GetMoney(type, level), money) << type << " " << level;

  // Rebuilding gives the same map; a null table changes nothing.
  table.erase(tagTBL_KEY<int>(2));
  EXPECT_TRUE(mgr.Build(&table));
  EXPECT_EQ(mgr.GetMoney(1, 11), 0);
  // A null table is reported as a failure, but the map of the last build stays in use.
  EXPECT_FALSE(mgr.Build(nullptr));
  EXPECT_TRUE(log.Saw(L"CONT_DEF_SPEND_MONEY Is Null"));
  EXPECT_EQ(mgr.GetMoney(1, 10), 100);

  // A range of every level is broken data: refused, not billions of rows.
  table[tagTBL_KEY<int>(5)] = SpendRowOf(4, INT32_MIN, INT32_MAX, 1);
  EXPECT_FALSE(mgr.Build(&table));
  EXPECT_EQ(mgr.GetMoney(4, 1), 0);
  // The refused range does not take the other types down with it.
  EXPECT_EQ(mgr.GetMoney(2, 5), 50);
}

}  // namespace
