#include "rules/items/QdItemOptionMgr.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

tagTblDefItemOption OptionRow(int32_t type, int32_t weight, uint32_t mask, int32_t group, int32_t abilType,
                              int32_t valueStep = 10) {
  tagTblDefItemOption row;
  row.m0[0] = type;
  row.m0[1] = weight;
  row.m0[2] = static_cast<int32_t>(mask);
  row.m0[3] = group;
  row.m0[5] = abilType;
  int32_t values[31];
  for (int i = 0; i < 31; ++i) values[i] = (i + 1) * valueStep;
  std::memcpy(row.m24, values, sizeof(values));
  return row;
}

// An equippable item 7000 at equip position 2, level limit 30.
void BuildItemDefs() {
  tagTblDefItem item;
  item.m0[0] = 7000;
  item.m12 = 2;
  item.m43 = 30;
  item.abilRows[0] = 1;
  tagTblDefItemAbil abil;
  abil.abilType[0] = 5002;
  abil.abilValue[0] = 0x4;
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({{tagTBL_KEY<int>(1), item}},
                                                                    {{tagTBL_KEY<int>(1), abil}});
}

QdBase_Item Item7000() {
  QdBase_Item item;
  item.SetItemNo(7000);
  item.SetCount(1);
  return item;
}

class QdItemOptionMgrTest : public ::testing::Test {
 protected:
  QdItemOptionMgrTest() {
    BuildItemDefs();
    EXPECT_TRUE(mgr_.Build({OptionRow(3, 1, 0x4, 0, 100), OptionRow(5, 1, 0x4, 0, 101), OptionRow(7, 2, 0x4, 0, 102),
                            OptionRow(9, 0, 0x4, 0, 7281)}));
    tables_.pkRarityGrade = &grades_;
    mgr_.SetTables(tables_);
  }

  CONT_DEF_ITEM_RARITY_GRADE grades_{{0, {0, 0, 9, 2}}, {1, {1, 10, 20, 3}}};
  SItemOptionTables tables_;
  QdItemOptionMgr mgr_;
};

TEST(QdItemOptionMgr, BuildEntersEachListedEquipPosition) {
  QdItemOptionMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build({OptionRow(3, 5, 0x2 | 0x100000 | 0x4000, 0, 100), OptionRow(4, 0, 0x2, 0, 100),
                          OptionRow(3, 9, 0x2, 0, 100, 99)}));
  EXPECT_TRUE(log.Saw(L"Build Candi, Already use (Pos & Type)"));
  const auto& candidates = mgr.GetCandidates();
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates.at({1, 0}), (std::map<int32_t, int32_t>{{3, 5}}));
  EXPECT_EQ(candidates.at({20, 0}), (std::map<int32_t, int32_t>{{3, 5}}));
  EXPECT_EQ(mgr.GetOptionValue(3, 1, 2, 0), 20);
  EXPECT_EQ(mgr.GetOptionValue(4, 1, 31, 0), 310);
  EXPECT_EQ(mgr.GetOptionValue(4, 1, 32, 0), 0);
  EXPECT_EQ(mgr.GetOptionValue(3, 14, 1, 0), 0);
}

TEST_F(QdItemOptionMgrTest, PairedAbilityTypesAddToTwoAbilities) {
  CAbilObject abil;
  EXPECT_TRUE(mgr_.ApplyOptionAbil(9, 2, 3, 0, &abil));
  EXPECT_EQ(abil.GetAbil(7331), 30);
  EXPECT_EQ(abil.GetAbil(7341), 30);
  EXPECT_EQ(abil.GetAbil(7281), 0);
  EXPECT_TRUE(mgr_.ApplyOptionAbil(3, 2, 1, 0, &abil));
  EXPECT_EQ(abil.GetAbil(100), 10);
  EXPECT_FALSE(mgr_.ApplyOptionAbil(3, 2, 0, 0, &abil));
  EXPECT_FALSE(mgr_.ApplyOptionAbil(3, 2, 1, 0, nullptr));
}

TEST_F(QdItemOptionMgrTest, PickWalksTheWeightsInTypeOrder) {
  // Weights 1, 1, 2 of types 3, 5, 7; type 9 has weight 0 and is never drawn.
  const std::pair<uint32_t, int32_t> cases[] = {{0, 3}, {1, 5}, {2, 7}, {3, 7}};
  for (const auto& [draw, type] : cases) {
    ScriptedRandom random{draw};
    EXPECT_EQ(mgr_.PickOption(false, 0, 2, {}), type) << draw;
  }
  ScriptedRandom random{0};
  EXPECT_EQ(mgr_.PickOption(false, 0, 2, {3}), 5);
  EXPECT_EQ(mgr_.PickOption(false, 0, 2, {3, 5, 7}), 0);
  EXPECT_EQ(mgr_.PickOption(false, 0, 9, {}), 0);
  const std::set<int32_t> exclude{100};
  SItemOptionTables tables = tables_;
  tables.pkOptionAbilExclude = &exclude;
  mgr_.SetTables(tables);
  EXPECT_EQ(mgr_.PickOption(false, 0, 2, {}), 3);
  EXPECT_EQ(mgr_.PickOption(true, 0, 2, {}), 5);
}

TEST_F(QdItemOptionMgrTest, OptionLevelsAroundAFifthOfTheItemLevel) {
  // RandomInRange(-2, 2) answers -2 + draw % 5.
  const struct {
    int32_t itemLevel;
    uint32_t draw;
    int32_t level;
  } cases[] = {{3, 0, 1}, {3, 4, 2}, {80, 0, 14}, {80, 4, 15}};
  for (const auto& c : cases) {
    ScriptedRandom random{c.draw};
    EXPECT_EQ(mgr_.RollOptionLevel(c.itemLevel), c.level) << c.itemLevel << " " << c.draw;
  }
  EXPECT_EQ(mgr_.PickOptionLevel(2, 3, 3), 2);
  EXPECT_EQ(mgr_.PickOptionLevel(2, 3, 80), 15);
  EXPECT_EQ(mgr_.PickOptionLevel(2, 44, 80), 14);
}

TEST_F(QdItemOptionMgrTest, BasicOptionsOfTheGrade) {
  QdBase_Item item = Item7000();
  // Seal-mark draw 50 (no mark at grade 0), then type and level per option.
  ScriptedRandom random{50, 0, 2, 0, 2};
  ASSERT_TRUE(mgr_.GenerateBasicOptions(item, 0));
  EXPECT_EQ(item.EnchantInfo().GetOptionCount(), 2);
  EXPECT_EQ(item.EnchantInfo().GetOptionType(1), 3u);
  EXPECT_EQ(item.EnchantInfo().GetOptionType(2), 5u);
  EXPECT_EQ(item.EnchantInfo().GetOptionLevel(1), 6u);  // 30 / 5
  EXPECT_FALSE(item.EnchantInfo().IsSealMarkA());

  // Rerolling slot 0 never draws a type the item already has.
  for (uint32_t draw = 0; draw < 4; ++draw) {
    QdBase_Item copy = item;
    ScriptedRandom again{draw, 2};
    ASSERT_TRUE(mgr_.RerollBasicOption(0, copy));
    EXPECT_EQ(copy.EnchantInfo().GetOptionType(1), 7u);
  }
  EXPECT_FALSE(mgr_.RerollBasicOption(2, item));

  QdBase_Item sealed = item;
  sealed.EnchantInfo().SetSealMarkB(true);
  EXPECT_FALSE(mgr_.GenerateBasicOptions(sealed, 0));
}

TEST_F(QdItemOptionMgrTest, RemovingAnOptionRollsTheRarityOfTheGradeBelow) {
  QdBase_Item item = Item7000();
  item.EnchantInfo().SetRarity(15);
  item.EnchantInfo().SetOption(2, 5, 3);
  ScriptedRandom random{4};
  EXPECT_FALSE(mgr_.RemoveBasicOption(0, item));
  ASSERT_TRUE(mgr_.RemoveBasicOption(1, item));
  EXPECT_EQ(item.EnchantInfo().GetOptionType(2), 0u);
  EXPECT_EQ(item.EnchantInfo().GetRarity(), 4u);
  // Grade 1 asks for three options; one is there.
  item.EnchantInfo().SetRarity(12);
  item.EnchantInfo().SetOption(1, 3, 1);
  ScriptedRandom fill{0, 2, 0, 2};
  ASSERT_TRUE(mgr_.FillBasicOptions(item));
  EXPECT_EQ(item.EnchantInfo().GetOptionCount(), 3);
}

}  // namespace
