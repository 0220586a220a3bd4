/*
 * Exercises the record of learned defence skills kept per key, and the free cost functions that
 * take their numbers from definition tables. The fixture's helpers turn short lists into table
 * rows and load them into process-wide singletons, which the code under test then reads without
 * being handed them. So rows have to be installed before a cost or a next skill is asked for, and
 * the fixture empties the singletons after each test. The last test loads the same kind of cost
 * row from raw bytes instead of from set fields.
 */
#include "rules/quest/QdDefenceSkillSet.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/StreamOf.h"

namespace {

constexpr int32_t kFamily = 5000;

class DefenceSkills : public ::testing::Test {
 protected:
  // The singletons outlive a test, so rows left behind would reach the next one. The check for
  // cost 0 with no rows installed depends on this clearing.
  ~DefenceSkills() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
  }
  // Guardian definition rows per key: word 4 the cost, words 9 to 12 the pairs.
  static void InstallCostRows(const std::map<int32_t, std::vector<SDefenceCostRow>>& rows) {
    DefTables tables;
    for (const auto& [key, list] : rows) {
      // The entry is made before the inner loop, so a key with an empty list still gets an entry,
      // one without rows.
      auto& entry = tabletest::At<129>(tables)[key];
      for (const SDefenceCostRow& cost : list) {
        const std::pair<int, int32_t> words[] = {
            {4, cost.iCost}, {9, cost.iPairSkill1}, {10, cost.iPairCost1}, {11, cost.iPairSkill2}, {12, cost.iPairCost2}};
        tagTblDefTable129Elem row;
        for (const auto& [word, value] : words) row.m0[word] = value;
        entry.elems.push_back(row);
      }
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test would run on
    // without its rows.
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  // Skill rows kFamily to kFamily + count - 1, all of the family kFamily.
  static void InstallFamily(int32_t count) {
    DefTables tables;
    for (int32_t skill = kFamily; skill < kFamily + count; ++skill) {
      tagTblDefSkill row;
      row.m0 = skill;
      // This word ties a row to its family. Since every row names 5000, a search that starts from
      // 5003 can still find its way back to 5000.
      row.m96[2] = kFamily;
      tabletest::At<25>(tables)[tagTBL_KEY<int>(skill)] = row;
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
};

TEST_F(DefenceSkills, AddingTwiceAnswersFalse) {
  QdDefenceSkillSet set;
  EXPECT_FALSE(set.Has(1, 7));
  EXPECT_TRUE(set.Add(1, 7));
  EXPECT_FALSE(set.Add(1, 7));
  EXPECT_TRUE(set.Has(1, 7));
  EXPECT_FALSE(set.Has(2, 7));
  QdDefenceSkillSet copy;
  set.CopyTo(copy);
  EXPECT_TRUE(copy.Has(1, 7));
  copy.Clear();
  // Emptying the copy must leave the source alone: the CopyFrom that follows can only bring the
  // skill back if the set still holds it.
  EXPECT_FALSE(copy.Has(1, 7));
  copy.CopyFrom(set);
  EXPECT_TRUE(copy.Has(1, 7));
}

TEST_F(DefenceSkills, TheNextSkillIsTheFirstNotLearned) {
  InstallFamily(6);
  QdDefenceSkillSet set;
  // The argument 5003 picks the family, not the starting point: with nothing learned for key 1 the
  // answer is 5000.
  EXPECT_EQ(set.GetNextSkill(1, kFamily + 3), kFamily) << "no set: the key skill";
  set.Add(1, kFamily);
  set.Add(1, kFamily + 1);
  EXPECT_EQ(set.GetNextSkill(1, kFamily + 1), kFamily + 2);
  EXPECT_EQ(set.GetNextSkill(1, 77), 77) << "a skill without a row starts at itself";
}

TEST_F(DefenceSkills, TheEndOfAFamilyAnswersItsLastSkill) {
  InstallFamily(2);
  QdDefenceSkillSet set;
  set.Add(1, kFamily);
  set.Add(1, kFamily + 1);
  // With 5000 and 5001 learned and no row for 5002, the answer is 5001, a skill already in the
  // set. A caller can't take a non-zero answer as proof that the skill is still to be learned.
  EXPECT_EQ(set.GetNextSkill(1, kFamily), kFamily + 1);
}

TEST_F(DefenceSkills, TwentyLearnedAnswerZero) {
  // With 25 rows the family does not run out at 20 learned skills. The 0 therefore comes from the
  // number learned, although 5020 has a row and is not learned.
  InstallFamily(25);
  QdDefenceSkillSet set;
  for (int32_t skill = kFamily; skill < kFamily + 20; ++skill) set.Add(1, skill);
  EXPECT_EQ(set.GetNextSkill(1, kFamily), 0);
  // Learned skills are counted per key: key 2 has one of its own, so it gets 5001 while key 1
  // still stands at twenty.
  set.Add(2, kFamily);
  EXPECT_EQ(set.GetNextSkill(2, kFamily), kFamily + 1);
}

TEST_F(DefenceSkills, CostsComeFromTheFirstRow) {
  EXPECT_EQ(GetDefenceBaseCost(9), 0) << "no rows";
  InstallCostRows({{9, {SDefenceCostRow{30, 9001, 40, 9002, 50}, SDefenceCostRow{99, 9003, 99, 9004, 99}}},
                   {9001, {SDefenceCostRow{60, 0, 0, 0, 0}}}});
  EXPECT_EQ(GetDefenceBaseCost(9), 30);
  EXPECT_EQ(GetDefenceBaseCost(0), 0);
  EXPECT_EQ(GetDefenceBaseCost(8), 0);
  EXPECT_EQ(GetDefencePairCost(9, 9001), 40);
  EXPECT_EQ(GetDefencePairCost(9, 9002), 50);
  // 9003 is a pair skill of key 9 only in the second row, so a lookup that went on past the first
  // row would give 99 here.
  EXPECT_EQ(GetDefencePairCost(9, 9003), 0) << "only the first row";
  EXPECT_EQ(GetDefencePairCost(9, 0), 0);
  EXPECT_EQ(GetDefencePairCost(0, 9001), 0);
}

TEST_F(DefenceSkills, TheLearnCostFollowsTheSkillsEffect) {
  InstallCostRows({{9, {SDefenceCostRow{30, 9001, 40, 9002, 50}}}, {9001, {SDefenceCostRow{60, 0, 0, 0, 0}}}});
  CSkillDefMgr::CONT_ROW skills;
  for (const int32_t skill : {9001, 9002}) {
    tagTblDefSkill row;
    row.m0 = skill;
    // The effect number links a skill to its effect rows, and those decide which cost applies: 700
    // for 9001, 701 for 9002.
    row.m130[0] = skill == 9001 ? 700 : 701;
    skills[tagTBL_KEY<int>(skill)] = row;
  }
  QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
  defs.GetSkillDefMgr().Build(skills, {});
  UnitEffectDefRows effects;
  // The second number of the 5020 pair makes the choice. With 0, skill 9001 costs its own base
  // cost of 60, not the 40 that key 9 lists for it; with 1, skill 9002 costs the 50 from key 9's
  // pair.
  effects.Add(700, 1, {{5020, 0}});
  effects.Add(701, 1, {{5020, 1}});
  defs.GetEffectDefMgr().Build(effects.rows, effects.abilRows);
  EXPECT_FALSE(IsPairCostSkill(9001));
  EXPECT_TRUE(IsPairCostSkill(9002));
  EXPECT_FALSE(IsPairCostSkill(9003)) << "no skill definition";
  EXPECT_EQ(GetDefenceLearnCost(9, 9001), 60) << "the base cost is keyed by the skill";
  EXPECT_EQ(GetDefenceLearnCost(9, 9002), 50);
}

}  // namespace

namespace {

// The guardian definition rows of their byte form: word 4 is the base cost,
// words 9 to 12 the two (skill, cost) pairs.
TEST_F(DefenceSkills, TheGuardianRowsOfTheirByteFormGiveTheCosts) {
  // Key 9: cost 30, pairs (9001, 40) and (9002, 50); key 9001: cost 60;
  // key 9003: no rows.
  DefTables tables;
  // The words are 32-bit and little-endian, sixteen to a row. In the first row bytes 16 to 19, 1E
  // 00 00 00, give the cost 30, and bytes 36 to 39, 29 23 00 00, give 0x2329 = 9001.
  for (const auto& [key, hex] : std::initializer_list<std::pair<int32_t, const char*>>{
           {9, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
               "00 00 00 00 29 23 00 00 28 00 00 00 2A 23 00 00 32 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
           {9001, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 3C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}}) {
    Kt::Stream bytes = StreamOf(vtest::HexBytes(hex));
    tagTblDefTable129Elem row;
    ASSERT_TRUE(row.ReadFromPacket(bytes));
    tabletest::At<129>(tables)[key].elems.push_back(row);
  }
  // Indexing alone creates the key with an empty list. That differs from 404, which has no entry
  // at all, and both must cost 0.
  tabletest::At<129>(tables)[9003];
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  EXPECT_EQ(GetDefenceBaseCost(9), 30);
  EXPECT_EQ(GetDefenceBaseCost(9001), 60);
  EXPECT_EQ(GetDefenceBaseCost(9003), 0);
  EXPECT_EQ(GetDefenceBaseCost(404), 0);
  EXPECT_EQ(GetDefencePairCost(9, 9001), 40);
  EXPECT_EQ(GetDefencePairCost(9, 9002), 50);
  EXPECT_EQ(GetDefencePairCost(9, 9003), 0);
}

}  // namespace
