/*
 * Checks that enchant and rarity definitions are keyed by the numbers in their row columns, not by
 * the key of the table entry. Both managers take a row table and an ability table in Build, report
 * repeated numbers through the rule log and return false while keeping the first row. Definitions
 * come from a pool whose use count must match the number stored, which shows that a refused one is
 * given back.
 */
#include <gtest/gtest.h>

#include "rules/items/CItemEnchantDefMgr.h"
#include "rules/items/CRareDefMgr.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

tagTblDefItemEnchant EnchantRow(int32_t type, uint8_t level, int32_t abilRow) {
  tagTblDefItemEnchant row;
  row.m0 = type;
  row.m4 = level;
  row.m5 = 7;
  row.abilRows[0] = abilRow;
  return row;
}

tagItemEnchantKey EnchantKey(int32_t type, uint8_t level) {
  tagItemEnchantKey key;
  key.type = type;
  key.level = level;
  return key;
}

TEST(CItemEnchantDefMgr, KeysByTypeAndLevel) {
  CItemEnchantDefMgr::CONT_ABIL_ROW abils;
  tagTblDefItemAbil abil;
  abil.abilType[0] = 2024;
  abil.abilValue[0] = 3;
  abil.abilType[1] = 5009;
  abil.abilValue[1] = 4;
  abils[tagTBL_KEY<int>(1)] = abil;
  CItemEnchantDefMgr::CONT_ROW rows;
  rows[EnchantKey(2, 1)] = EnchantRow(2, 1, 1);
  // Ability row 0 means no abilities: the definition is still made, but empty.
  rows[EnchantKey(2, 2)] = EnchantRow(2, 2, 0);
  CItemEnchantDefMgr mgr;
  ASSERT_TRUE(mgr.Build(rows, abils));
  const CItemEnchantDef* def = mgr.GetDef(EnchantKey(2, 1));
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetAbil(2024), 3);
  EXPECT_EQ(def->GetAbil(5009), 4);
  EXPECT_EQ(def->GetValue(), 7);
  ASSERT_NE(mgr.GetDef(EnchantKey(2, 2)), nullptr);
  EXPECT_TRUE(mgr.GetDef(EnchantKey(2, 2))->IsEmptyAbil());

  // A second row whose columns repeat a key, and a missing ability row.
  rows[EnchantKey(3, 0)] = EnchantRow(2, 1, 9);
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(rows, abils));
  EXPECT_TRUE(log.Saw(L"Can't Find Abil List"));
  EXPECT_TRUE(log.Saw(L"Duplicate Enchant EnchantKey[Type:2,Lv:1]"));
  // The rebuild replaced the first build, leaving only (2, 1) and (2, 2).
  EXPECT_EQ(mgr.Size(), 2u);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 2);
}

TEST(CRareDefMgr, KeysByRarityNumber) {
  CRareDefMgr mgr;
  EXPECT_TRUE(mgr.Build({}, {}));
  EXPECT_EQ(mgr.Size(), 0u);
  CRareDefMgr::CONT_ROW rows;
  tagTblDefItemRare row;
  row.value[0] = 5;
  row.value[1] = 50;
  rows[tagTBL_KEY<int>(1)] = row;
  // Two table keys carry the same rarity number 5, so only one definition remains.
  rows[tagTBL_KEY<int>(2)] = row;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(rows, {}));
  EXPECT_TRUE(log.Saw(L"Duplicate RareDef No [5]"));
  ASSERT_NE(mgr.GetDef(tagTBL_KEY<int>(5)), nullptr);
  EXPECT_EQ(mgr.GetDef(tagTBL_KEY<int>(5))->GetValue(), 50);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 1);

  CRareDef def;
  def.SetAbil(40, 7);
  def.SetAbil64(512, 9);
  // Covers a set type, an unset one and one stored in 64 bits.
  for (uint16_t type : {40, 41, 512}) EXPECT_EQ(def.GetAbilValue(type), def.GetAbil(type)) << type;
}

}  // namespace
