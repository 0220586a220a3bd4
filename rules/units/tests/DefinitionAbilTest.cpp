/*
 * Checks what monster and object definitions answer for single abilities, and in what order
 * SDefAbilRows searches the ability rows it is given. The definition tests build their objects by
 * hand and need no tables. The finder test works through the CTableDataManager singleton: it fills
 * the shared manager from hand-made tables, searches it, and clears it at the end so that its rows
 * do not reach later tests.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/QdObjectUnitDef.h"
#include "rules/units/SDefAbilRows.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

TEST(DefinitionAbil, Ability2030IsTheNameTextNumber) {
  CMonsterDef monster;
  monster.SetNo(301);
  monster.SetNameNo(1234);
  EXPECT_EQ(monster.GetAbil(2030), 1234);
  EXPECT_FALSE(monster.HasAbil(2030));
  // The qualified call writes straight into the base class store, so a 9 lies there while GetAbil
  // still answers 1234.
  monster.CAbilObject::SetAbil(2030, 9);
  EXPECT_EQ(monster.GetAbil(2030), 1234) << "a stored 2030 is not read";
  QdObjectUnitDef object;
  object.SetNo(77);
  object.SetNameNo(5);
  EXPECT_EQ(object.GetAbil(2030), 5);
  EXPECT_EQ(object.GetHeight(), 0.0f);
}

TEST(DefinitionAbil, WideTypesAreRefusedByThe32BitRead) {
  RuleLogCapture log;
  CMonsterDef monster;
  // The value needs 33 bits. The narrow read answers 0 and logs, instead of handing out the low
  // half, 0x23456789.
  monster.SetAbil64(3033, 0x123456789);
  monster.SetAbil(7011, 9);
  EXPECT_EQ(monster.GetAbil(3033), 0);
  EXPECT_TRUE(log.Saw(L"[CMonsterDef::GetAbil]-[16]  Use GetAbil64(), AbilType[3033]"));
  EXPECT_EQ(monster.GetAbil64(3033), 0x123456789);
  EXPECT_EQ(monster.GetAbil(7011), 9);
  QdObjectUnitDef object;
  EXPECT_EQ(object.GetAbil(512), 0);
  EXPECT_TRUE(log.Saw(L"[QdObjectUnitDef::GetAbil]-[47]  Use GetAbil64(), AbilType[512]"));
}

TEST(DefinitionAbil, FinderTakesTheFirstMatchingPlace) {
  DefTables tables;
  tagTblDefMonsterAbil first;
  first.rowNo = 2;
  first.abilType[0] = 7001;
  first.abilValue[0] = 10;
  first.abilType[3] = 7011;
  first.abilValue[3] = 20;
  first.abilType[4] = 7011;
  first.abilValue[4] = 30;
  tagTblDefMonsterAbil second;
  second.rowNo = 3;
  second.abilType[0] = 7011 | 0x10000;  // only the low 16 bits name the type
  second.abilValue[0] = 40;
  second.abilType[1] = 7021;
  second.abilValue[1] = 50;
  tabletest::At<21>(tables)[tagTBL_KEY<int>(2)] = first;
  tabletest::At<21>(tables)[tagTBL_KEY<int>(3)] = second;
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  // The seven places not named are 0. Row 9 is not in the table and is passed over, so the search
  // goes on to row 3.
  const int32_t rows[10] = {9, 3, 2};
  const SDefAbilRows finder(rows);
  int32_t value = -1;
  ASSERT_TRUE(finder.Find(7011, value));
  EXPECT_EQ(value, 40);  // row 3 comes before row 2
  const int32_t reversed[10] = {2, 3};
  ASSERT_TRUE(SDefAbilRows(reversed).Find(7011, value));
  // Row 2 holds type 7011 at places 3 and 4; the lower place wins, giving 20 and not 30.
  EXPECT_EQ(value, 20);
  ASSERT_TRUE(SDefAbilRows(reversed).Find(7021, value));
  EXPECT_EQ(value, 50);
  const int32_t unknown[10] = {8, 9};
  value = -1;
  EXPECT_FALSE(SDefAbilRows(unknown).Find(7001, value));
  // A failed search leaves the caller's value as it was.
  EXPECT_EQ(value, -1);
  EXPECT_FALSE(SDefAbilRows(nullptr).Find(7001, value));
  manager.Clear();
}

}  // namespace
