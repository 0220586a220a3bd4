/*
 * Builds effect definitions from hand-made rows and checks what the manager answers for them. One
 * test reads the fields and abilities of good rows back; the other checks that faulty rows make
 * Build fail, are logged, and still leave definitions to look up. Both take their rows from
 * EffectRow, so its fixed numbers return in the expectations.
 */
#include "rules/skills/CEffectDefMgr.h"

#include <gtest/gtest.h>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using Key = tagTBL_KEY<int>;

// An abilRow of 0 stands for no ability list. The 55 is read back as ability 2030, -2 as ability
// 2022, 1000 as the interval and 3000 as the duration.
tagTBL_DEF_EFFECT EffectRow(int32_t effectNo, int32_t abilRow) {
  tagTBL_DEF_EFFECT row;
  row.f1[0] = effectNo;
  row.f1[1] = 55;
  row.f4[0] = -2;
  row.f4[1] = 1000;
  row.f6 = 3000;
  row.abilRows[0] = abilRow;
  return row;
}

TEST(CEffectDefMgr, BuildsDefinitionsWithAllowedValues) {
  CEffectDefMgr::CONT_ABIL_ROW abils;
  abils[Key(1)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(1, {{2511, 7}, {2512, 0}, {7281, 40}, {7283, 9}});
  CEffectDefMgr::CONT_ROW rows{{Key(20305), EffectRow(20305, 1)}, {Key(20401), EffectRow(20401, 0)}};
  CEffectDefMgr mgr;
  ASSERT_TRUE(mgr.Build(rows, abils));
  const CEffectDef* def = mgr.GetDef(20305);
  ASSERT_NE(def, nullptr);
  EXPECT_TRUE(def->IsAllowedValue(0));
  EXPECT_TRUE(def->IsAllowedValue(7));
  EXPECT_FALSE(def->IsAllowedValue(8));
  EXPECT_EQ(def->GetAbil(7283), 40);
  EXPECT_EQ(def->GetAbil(2030), 55);
  EXPECT_EQ(def->GetAbil(2022), -2);
  EXPECT_EQ(def->GetDurationTime(), 3000);
  EXPECT_EQ(def->GetInterval(), 1000);
  // Effect 20401 has no ability list, so 8, refused above, is allowed here.
  EXPECT_TRUE(mgr.GetDef(20401)->IsAllowedValue(8));
  EXPECT_EQ(mgr.GetFamilyEffectNo(20305), 20301);
  EXPECT_EQ(mgr.GetAbil(9, 7281), 0);
}

TEST(CEffectDefMgr, FaultyRowsFailTheBuild) {
  CEffectDefMgr::CONT_ABIL_ROW abils;
  abils[Key(1)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(1, {{2024, -3}});
  CEffectDefMgr::CONT_ROW rows{{Key(1), EffectRow(100, 1)}, {Key(2), EffectRow(100, 0)}, {Key(3), EffectRow(101, 5)}};
  CEffectDefMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(rows, abils));
  EXPECT_TRUE(log.Saw(L"Error!!"));
  EXPECT_TRUE(log.Saw(L"Duplicater EffectID[100]"));
  EXPECT_TRUE(log.Saw(L"Can't Find Abil List Effect[101], Abil[5]"));
  const CEffectDef* def = mgr.GetDef(100);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetAbil64(2024), -3);
  EXPECT_EQ(def->GetAbil(2024), 0);
  EXPECT_TRUE(log.Saw(L"int64"));
  // Of the three rows one repeats number 100, so two definitions stay in use.
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 2);
}

}  // namespace
