/*
 * Drives QdItemOptionMgr with hand-built option rows, while a ScriptedRandom hands out fixed
 * values so that the drawn results can be foretold. The base fixture enters the item definition,
 * builds the candidate lists and then sets the tables, and the tests draw types, levels and whole
 * option sets from them. The derived fixture adds success-rate controls to the shared
 * CTableDataManager, which opens the way from a control key through rarity to the finished
 * options. Script values stand in the order in which the manager draws, so a change in that order
 * shows up as a wrong type or level.
 */
#include "rules/items/QdItemOptionMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// The value at level n is n * valueStep: with the default step, level 3 is worth 30 and level 31,
// the last one, 310. The mask has one bit per equip position, so 0x4, which is bit 2, stands for
// position 2.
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
  // The values go in as raw bytes, so m24 must offer at least 31 * 4 = 124 bytes.
  std::memcpy(row.m24, values, sizeof(values));
  return row;
}

// An equippable item 7000 at equip position 2, level limit 30.
void BuildItemDefs() {
  tagTblDefItem item;
  item.m0[0] = 7000;
  item.m12 = 2;
  item.m43 = 30;
  // This is the key of the ability row, so it has to match the key 1 under which abil is entered
  // below. The ability value 0x4 is bit 2 and so agrees with the position in m12.
  item.abilRows[0] = 1;
  tagTblDefItemAbil abil;
  abil.abilType[0] = 5002;
  abil.abilValue[0] = 0x4;
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({{tagTBL_KEY<int>(1), item}},
                                                                    {{tagTBL_KEY<int>(1), abil}});
}

// The item carries just its number; position and level limit come from the definitions, so
// BuildItemDefs has to run before the manager works on it.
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
    // All four rows share position 2 and group 0, so they compete in one candidate list. Type 9 is
    // there for its ability type 7281, which the paired-ability test needs.
    EXPECT_TRUE(mgr_.Build({OptionRow(3, 1, 0x4, 0, 100), OptionRow(5, 1, 0x4, 0, 101), OptionRow(7, 2, 0x4, 0, 102),
                            OptionRow(9, 0, 0x4, 0, 7281)}));
    tables_.pkRarityGrade = &grades_;
    mgr_.SetTables(tables_);
  }

  // Each grade row holds its number, its lowest and highest rarity and its option count: rarity 0
  // to 9 is grade 0 with two options, 10 to 20 is grade 1 with three. The tables point at this
  // map, so it has to live as long as the manager uses them; being declared before mgr_, it is
  // destroyed after it.
  CONT_DEF_ITEM_RARITY_GRADE grades_{{0, {0, 0, 9, 2}}, {1, {1, 10, 20, 3}}};
  SItemOptionTables tables_;
  QdItemOptionMgr mgr_;
};

TEST(QdItemOptionMgr, BuildEntersEachListedEquipPosition) {
  QdItemOptionMgr mgr;
  RuleLogCapture log;
  // The first mask sets bits 1, 14 and 20, yet only positions 1 and 20 get a list. The third row
  // repeats type 3 at position 1, which makes Build return false, but the rows entered before it
  // stay: the weight is still 5, not 9.
  EXPECT_FALSE(mgr.Build({OptionRow(3, 5, 0x2 | 0x100000 | 0x4000, 0, 100), OptionRow(4, 0, 0x2, 0, 100),
                          OptionRow(3, 9, 0x2, 0, 100, 99)}));
  EXPECT_TRUE(log.Saw(L"Build Candi, Already use (Pos & Type)"));
  const auto& candidates = mgr.GetCandidates();
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates.at({1, 0}), (std::map<int32_t, int32_t>{{3, 5}}));
  EXPECT_EQ(candidates.at({20, 0}), (std::map<int32_t, int32_t>{{3, 5}}));
  // Level 2 gives 2 * 10 = 20 from the first row; the refused row would have given 198. Type 4 has
  // weight 0 and stands in no candidate list, but its values can still be read. Level 32 lies past
  // the 31 values and position 14 was not entered, so both answer 0.
  EXPECT_EQ(mgr.GetOptionValue(3, 1, 2, 0), 20);
  EXPECT_EQ(mgr.GetOptionValue(4, 1, 31, 0), 310);
  EXPECT_EQ(mgr.GetOptionValue(4, 1, 32, 0), 0);
  EXPECT_EQ(mgr.GetOptionValue(3, 14, 1, 0), 0);
}

TEST_F(QdItemOptionMgrTest, PairedAbilityTypesAddToTwoAbilities) {
  CAbilObject abil;
  EXPECT_TRUE(mgr_.ApplyOptionAbil(9, 2, 3, 0, &abil));
  // Type 9 at level 3 is worth 30, and both 7331 and 7341 get the full amount rather than a share
  // of it. The row's own ability type 7281 stays at 0.
  EXPECT_EQ(abil.GetAbil(7331), 30);
  EXPECT_EQ(abil.GetAbil(7341), 30);
  EXPECT_EQ(abil.GetAbil(7281), 0);
  EXPECT_TRUE(mgr_.ApplyOptionAbil(3, 2, 1, 0, &abil));
  EXPECT_EQ(abil.GetAbil(100), 10);
  // Level 0 has no value, as levels count from 1, and a null target is refused instead of being
  // written to.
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
  // Taking type 3 out leaves weights 1 and 2, so draw 0 now falls on type 5. With 3, 5 and 7 all
  // taken nothing drawable is left and the answer is 0, the same as for position 9, which has no
  // candidates.
  EXPECT_EQ(mgr_.PickOption(false, 0, 2, {3}), 5);
  EXPECT_EQ(mgr_.PickOption(false, 0, 2, {3, 5, 7}), 0);
  EXPECT_EQ(mgr_.PickOption(false, 0, 9, {}), 0);
  // The exclusion set holds ability types, not option types: 100 belongs to option type 3. It
  // counts only when the first argument of PickOption is true, so the same set leaves type 3 in
  // the first call and removes it in the second.
  const std::set<int32_t> exclude{100};
  SItemOptionTables tables = tables_;
  tables.pkOptionAbilExclude = &exclude;
  mgr_.SetTables(tables);
  EXPECT_EQ(mgr_.PickOption(false, 0, 2, {}), 3);
  EXPECT_EQ(mgr_.PickOption(true, 0, 2, {}), 5);
}

// The level is a fifth of the item level plus the offset, held between 1 and 15. Item level 3
// gives 0 - 2, raised to 1, or 0 + 2 = 2; item level 80 gives 16 - 2 = 14 or 16 + 2 = 18, cut to
// 15.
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
  // For type 3 the results equal the upper ends found above, 2 and 15. Type 44 is in no row and
  // ends at 14, the lower end for item level 80.
  EXPECT_EQ(mgr_.PickOptionLevel(2, 3, 3), 2);
  EXPECT_EQ(mgr_.PickOptionLevel(2, 3, 80), 15);
  EXPECT_EQ(mgr_.PickOptionLevel(2, 44, 80), 14);
}

TEST_F(QdItemOptionMgrTest, BasicOptionsOfTheGrade) {
  QdBase_Item item = Item7000();
  // Seal-mark draw 50 (no mark at grade 0), then type and level per option.
  ScriptedRandom random{50, 0, 2, 0, 2};
  // The item's rarity 0 puts it in grade 0, hence two options. The first type draw 0 picks type 3;
  // with 3 taken, the second draw 0 picks type 5. Level draw 2 means offset -2 + 2 = 0, so the
  // level is exactly 6.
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
    // Slots count from 0 here but from 1 in GetOptionType. The type being replaced is barred too:
    // with 3 and 5 on the item, 7 is the only type left whatever the draw.
    ASSERT_TRUE(mgr_.RerollBasicOption(0, copy));
    EXPECT_EQ(copy.EnchantInfo().GetOptionType(1), 7u);
  }
  // The item has two options, so slot 2 is empty and there is nothing to reroll.
  EXPECT_FALSE(mgr_.RerollBasicOption(2, item));

  QdBase_Item sealed = item;
  sealed.EnchantInfo().SetSealMarkB(true);
  // Seal mark B blocks the drawing of basic options.
  EXPECT_FALSE(mgr_.GenerateBasicOptions(sealed, 0));
}

TEST_F(QdItemOptionMgrTest, RemovingAnOptionRollsTheRarityOfTheGradeBelow) {
  QdBase_Item item = Item7000();
  item.EnchantInfo().SetRarity(15);
  item.EnchantInfo().SetOption(2, 5, 3);
  ScriptedRandom random{4};
  // Slot 0 is empty, so the call fails. The next one succeeds on slot 1, which holds the option
  // set at position 2.
  EXPECT_FALSE(mgr_.RemoveBasicOption(0, item));
  ASSERT_TRUE(mgr_.RemoveBasicOption(1, item));
  EXPECT_EQ(item.EnchantInfo().GetOptionType(2), 0u);
  // Rarity 15 is grade 1, so the new rarity comes from grade 0: its lowest value 0 plus draw 4.
  EXPECT_EQ(item.EnchantInfo().GetRarity(), 4u);
  // Grade 1 asks for three options; one is there.
  item.EnchantInfo().SetRarity(12);
  item.EnchantInfo().SetOption(1, 3, 1);
  ScriptedRandom fill{0, 2, 0, 2};
  ASSERT_TRUE(mgr_.FillBasicOptions(item));
  EXPECT_EQ(item.EnchantInfo().GetOptionCount(), 3);
}

// Success-rate controls in the table manager: 11 chooses rarity grade 0,
// 1 or 2 (weights 50, 30, 20 of 100); 21 and 22 one of ten outcomes, 23 one
// of five, 31 and 32 one of ten (each weight 1).
class QdItemOptionDrawTest : public QdItemOptionMgrTest {
 protected:
  // The base constructor has already run, so the item definition, the options and the first two
  // grades are in place. What is added here is the way from key 5 over control 11 to a grade.
  QdItemOptionDrawTest() {
    DefTables slots;
    auto& controls = tabletest::At<tablepos::kDefSuccessRateControl>(slots);
    controls.emplace(tagTBL_KEY<int>(11), tabletest::SuccessRateRow(100, {50, 30, 20}));
    controls.emplace(tagTBL_KEY<int>(21), tabletest::SuccessRateRow(10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    controls.emplace(tagTBL_KEY<int>(22), tabletest::SuccessRateRow(10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    controls.emplace(tagTBL_KEY<int>(23), tabletest::SuccessRateRow(5, {1, 1, 1, 1, 1}));
    controls.emplace(tagTBL_KEY<int>(31), tabletest::SuccessRateRow(10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    controls.emplace(tagTBL_KEY<int>(32), tabletest::SuccessRateRow(10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), slots));
    // The upper end 120 is deliberately higher than the greatest rarity of 90, so that the cap can
    // be seen at work.
    grades_[2] = {2, 80, 120, 4};
    tables_.pkRarityControl = &rarityControl_;
    mgr_.SetTables(tables_);
  }
  // The table manager is a singleton shared by the whole test program; without Clear the controls
  // would still be there for later tests.
  ~QdItemOptionDrawTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  const std::map<int32_t, int32_t> rarityControl_{{5, 11}};
};

// The first draw picks the grade by the weights: 0 to 49 is grade 0, 50 to 79 grade 1, 80 to 99
// grade 2. The second is added to the lowest rarity of that grade, as in 10 + 4 = 14. The cap
// comes after the draw: 80 + 20 = 100 becomes 90, while a range cut to 80 to 90 beforehand would
// have given 89.
TEST_F(QdItemOptionDrawTest, RarityIsDrawnByGradeThenWithinIt) {
  struct Case {
    uint32_t gradeDraw;
    uint32_t rarityDraw;
    int32_t rarity;
  };
  // Grade 0 is 0 to 9, grade 1 10 to 20, grade 2 80 to 120 capped at 90.
  const Case cases[] = {{10, 7, 7}, {49, 0, 0}, {60, 4, 14}, {90, 20, 90}, {99, 0, 80}};
  for (const Case& c : cases) {
    ScriptedRandom random{c.gradeDraw, c.rarityDraw};
    EXPECT_EQ(mgr_.RollRarityByControl(5), c.rarity) << c.gradeDraw << " " << c.rarityDraw;
  }
  // Key 6 names no control, and the bare manager has no tables at all; both answer rarity 0
  // instead of failing.
  EXPECT_EQ(mgr_.RollRarityByControl(6), 0);
  QdItemOptionMgr bare;
  EXPECT_EQ(bare.RollRarityByControl(5), 0);
}

TEST_F(QdItemOptionDrawTest, NewItemsOfGradeZeroDrawTheirOptionsAtOnce) {
  QdBase_Item item = Item7000();
  // Grade 0, rarity 7; no seal mark; types 3 then 5 (of weights 1, 1, 2 and
  // then 1, 2), levels 30 / 5 + 0 and + 2.
  ScriptedRandom random{10, 7, 50, 0, 2, 0, 4};
  ASSERT_TRUE(mgr_.GenerateOptions(item, 5));
  const SEnchantInfo& drawn = item.EnchantInfo();
  EXPECT_EQ(drawn.GetRarity(), 7u);
  EXPECT_EQ(drawn.GetOptionCount(), 2);
  EXPECT_EQ(drawn.GetOptionType(1), 3u);
  EXPECT_EQ(drawn.GetOptionLevel(1), 6u);
  EXPECT_EQ(drawn.GetOptionType(2), 5u);
  EXPECT_EQ(drawn.GetOptionLevel(2), 8u);
  EXPECT_FALSE(drawn.IsSealMarkA());
  EXPECT_FALSE(drawn.IsSealMarkB());
}

// Draw 60 chooses grade 1 and draw 4 makes the rarity 14. From there the item just gets seal mark
// B, and the count of two draws proves that no type or level was rolled.
TEST_F(QdItemOptionDrawTest, NewItemsOfAHigherGradeOnlyTakeTheSeal) {
  QdBase_Item item = Item7000();
  ScriptedRandom random{60, 4};
  ASSERT_TRUE(mgr_.GenerateOptions(item, 5));
  EXPECT_EQ(item.EnchantInfo().GetRarity(), 14u);
  EXPECT_TRUE(item.EnchantInfo().IsSealMarkB());
  EXPECT_EQ(item.EnchantInfo().GetOptionCount(), 0);
  EXPECT_EQ(random.Draws(), 2);

  QdBase_Item untouched = Item7000();
  // Key 0 has no rarity control, so the call returns false and must leave the item as it was.
  EXPECT_FALSE(mgr_.GenerateOptions(untouched, 0));
  EXPECT_EQ(untouched.EnchantInfo().GetRarity(), 0u);
  EXPECT_EQ(untouched.EnchantInfo().GetOptionCount(), 0);
}

TEST_F(QdItemOptionDrawTest, ExtraOptionsCardAndSoul) {
  // Item 7001: equip position 2, level 30, card key 1, soul key 2, extra
  // option group 8 with types 11 (weight 1) and 12 (weight 3).
  tagTblDefItem row;
  row.m0[0] = 7001;
  row.m12 = 2;
  row.m43 = 30;
  row.abilRows[0] = 1;
  tagTblDefItemAbil abil = AbilRowOf<tagTblDefItemAbil>(1, {{5002, 0x4}, {5622, 1}, {5623, 2}, {1100, 8}});
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({{tagTBL_KEY<int>(1), row}},
                                                                    {{tagTBL_KEY<int>(1), abil}});
  // The rows carry group 8, the number the item names through ability 1100; group 0 of the other
  // tests plays no part in extra options.
  ASSERT_TRUE(mgr_.Build({OptionRow(11, 1, 0x4, 8, 110), OptionRow(12, 3, 0x4, 8, 111)}));
  QdBase_Item item;
  item.SetItemNo(7001);
  item.SetCount(1);
  item.EnchantInfo().SetExtraOption(3, 11, 1);  // cleared before the drawing
  // Without the card table nothing is drawn and nothing changes.
  EXPECT_FALSE(mgr_.GenerateExtraOptions(item));
  EXPECT_EQ(item.EnchantInfo().GetExtraOptionType(3), 11u);

  // An outcome is an index into the list, so outcome 3 of control 21 gives card 104. The soul row
  // has two controls: 22 chooses the type, with outcome 5 giving 206, and 23 the level, which is
  // the outcome plus 1.
  const std::map<int32_t, tagExtraCardRate> cards{{1, {21, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}}}};
  const std::map<int32_t, tagSoulRate> souls{{2, {22, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210}, 23}}};
  SItemOptionTables tables = tables_;
  tables.pkExtraCardRate = &cards;
  tables.pkSoulRate = &souls;
  mgr_.SetTables(tables);
  // Card outcome 3, soul type outcome 5, soul level outcome 2; two extra
  // options: type 12 (draw 1 of weights 1, 3) at level 6 - 2, then type 11,
  // the only one left (no draw), at level 6 + 2.
  ScriptedRandom random{3, 5, 2, 1, 1, 0, 4};
  // The script's fourth value settles the number of extra options at two; the values after it are
  // the type and level draws.
  ASSERT_TRUE(mgr_.GenerateExtraOptions(item));
  const SEnchantInfo& drawn = item.EnchantInfo();
  EXPECT_EQ(drawn.GetExtraCard(), 104u);
  EXPECT_EQ(drawn.GetSoulType(), 206u);
  EXPECT_EQ(drawn.GetSoulLevel(), 3u);
  EXPECT_EQ(drawn.GetExtraOptionType(1), 12u);
  EXPECT_EQ(drawn.GetExtraOptionLevel(1), 4u);
  EXPECT_EQ(drawn.GetExtraOptionType(2), 11u);
  EXPECT_EQ(drawn.GetExtraOptionLevel(2), 8u);
  // The option put into slot 3 beforehand is gone, although only two new ones were drawn.
  EXPECT_EQ(drawn.GetExtraOptionType(3), 0u);
  EXPECT_EQ(random.Draws(), 7);
}

// The level decides which controls take part and also limits the result. At level 12 both controls
// of key 1 join into 20 outcomes: draw 11 is outcome 1 of the second control and counts as 10 + 1
// = 11, while 15 is above 12 and gives 0.
TEST_F(QdItemOptionDrawTest, BonusLevelThroughOneOrTwoControls) {
  // Key 1 names controls 31 and 32, key 2 only the second, key 3 only the first.
  const std::map<int32_t, std::pair<int32_t, int32_t>> rates{{1, {31, 32}}, {2, {0, 32}}, {3, {31, 0}}};
  SItemOptionTables tables = tables_;
  tables.pkTwoControlRate = &rates;
  mgr_.SetTables(tables);
  struct Case {
    int32_t key;
    int32_t level;
    uint32_t draw;
    int32_t bonus;
  };
  const Case cases[] = {
      {1, 5, 3, 3},     // one control: outcome 3
      {1, 5, 7, 0},     // outcome 7 lies past the level
      {1, 12, 11, 11},  // both controls: outcomes 10 to 19 are the second's
      {1, 12, 15, 0},
      {2, 12, 1, 11},   // the second alone counts from 10
      {3, 12, 0, 0},    // a level past 9 without the second control
      {9, 5, 0, 0},     // no row
  };
  for (const Case& c : cases) {
    ScriptedRandom random{c.draw};
    EXPECT_EQ(mgr_.RollBonusLevel(c.key, c.level), c.bonus) << c.key << " " << c.level << " " << c.draw;
  }
}

}  // namespace
