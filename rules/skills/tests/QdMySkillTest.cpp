/*
 * Checks the rules by which QdMySkill learns, raises, erases and prices skills. Skills of one line
 * share a parent number, the line's level 1, and most rules work on the line: a higher level
 * stands in for a lower one, and bonuses and extend levels are kept under the parent. The
 * definitions come from MySkillFixture through a singleton, so they must be built before a skill
 * is learned. Tests that continue after a change depend on the skills and bonuses set earlier in
 * the same test.
 */
#include "rules/skills/QdMySkill.h"

#include <gtest/gtest.h>

#include "rules/skills/tests/MySkillFixture.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

class QdMySkillTest : public MySkillFixture {
 protected:
  // Runs before the base fixture clears the skill definitions, and removes the row that
  // LoadClassUpgrades leaves in the shared table manager.
  ~QdMySkillTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  // One default row is enough to make the table non-empty. A failed ASSERT leaves this helper but
  // not the calling test, which is marked as failed and goes on.
  static void LoadClassUpgrades() {
    DefTables tables;
    tabletest::At<tablepos::kDefUpgradeClass>(tables).emplace(tagTBL_KEY<int>(1), tagTblDefUpgradeClass{});
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }

  QdMySkill skills_;
};

TEST_F(QdMySkillTest, LearningReplacesTheLowerLevelOfALine) {
  ASSERT_EQ(skills_.LearnSkill(100102), 0);
  ASSERT_EQ(skills_.LearnSkill(100103), 0);
  EXPECT_EQ(skills_.GetSkillAt(1, 0), 100103);
  // The group has no second entry, because learning 100103 removed 100102.
  EXPECT_EQ(skills_.GetSkillAt(1, 1), 0);
  EXPECT_EQ(skills_.GetLearnedSkillInFamily(100101, false), 100103);
  EXPECT_TRUE(skills_.IsExist(100103, false));
  EXPECT_FALSE(skills_.IsExist(100102, false));
  // With true, a higher learned level also counts: 100103 covers 100102 but not 100104.
  EXPECT_TRUE(skills_.IsExist(100102, true));
  EXPECT_FALSE(skills_.IsExist(100104, true));
  EXPECT_EQ(skills_.LearnSkill(999999), Kt::E_FAIL);
  EXPECT_EQ(skills_.GetSkillAt(0, 0), 0);
  EXPECT_EQ(skills_.GetSkillAt(6, 0), 0);
  EXPECT_EQ(skills_.GetSkillAt(1, -1), 0);
}

TEST_F(QdMySkillTest, AddKeepsTheFirstRecordAndGroup5StaysOutOfLines) {
  skills_.AddSkill(200101, 5);
  // The second call for the same skill changes nothing, so the source stays 5. The undefined
  // 999999 is not stored at all.
  skills_.AddSkill(200101, 9);
  skills_.AddSkill(999999, 1);
  uint8_t source = 0;
  ASSERT_TRUE(skills_.GetSkillFlag(200101, source));
  EXPECT_EQ(source, 5);
  EXPECT_EQ(skills_.GetGroup(2)->size(), 1u);
  EXPECT_EQ((*skills_.GetGroup(2))[0].DivideType, 2);
  EXPECT_FALSE(skills_.GetSkillFlag(999999, source));

  ASSERT_EQ(skills_.LearnSkill(500101), 0);
  EXPECT_TRUE(skills_.IsExist(500101, false));
  // Group 5 skills are found by their own number but not through their line, so 500102 does not
  // replace 500101 and both remain.
  EXPECT_EQ(skills_.GetLearnedSkillInFamily(500101, false), 0);
  ASSERT_EQ(skills_.LearnSkill(500102), 0);
  EXPECT_EQ(skills_.GetGroup(5)->size(), 2u);
  EXPECT_FALSE(skills_.RemoveSkill(500101));  // groups 1 to 4 only
  EXPECT_TRUE(skills_.RemoveSkill(200101));
}

TEST_F(QdMySkillTest, EraseSkillRefundsByDivideType) {
  skills_.LearnSkill(100103);  // divide type 1
  skills_.LearnSkill(100203);  // divide type 6
  skills_.LearnSkill(400101);  // divide type 7
  skills_.LearnSkill(200102);  // divide type 2
  int32_t points = -1;
  // All three levels are refunded, 1 + 2 + 3 = 6, but type 6 keeps the line at its first level,
  // 100201.
  ASSERT_TRUE(skills_.EraseSkill(6, &points));
  EXPECT_EQ(points, 6);
  EXPECT_TRUE(skills_.IsExist(100201, false));
  // Type 1 gives back 0 + 2 + 3 = 5 and removes the line entirely. The line of type 2 is
  // untouched.
  ASSERT_TRUE(skills_.EraseSkill(1, &points));
  EXPECT_EQ(points, 5);
  EXPECT_FALSE(skills_.IsExist(100103, false));
  EXPECT_TRUE(skills_.IsExist(200102, false));

  RuleLogCapture log;
  // Types 0 and 7 cannot be erased. The points are still written, as 0, so the caller does not
  // keep the -1.
  for (int32_t type : {0, 7}) {
    points = -1;
    EXPECT_FALSE(skills_.EraseSkill(type, &points));
    EXPECT_EQ(points, 0);
  }
  EXPECT_TRUE(log.Saw(L"Undefined SkilDivideType =7"));
  EXPECT_TRUE(skills_.IsExist(400101, false));
  EXPECT_TRUE(skills_.EraseSkill(2));
  EXPECT_FALSE(skills_.IsExist(200102, false));

  std::vector<int32_t> sixes;
  skills_.GetSkillsOfDivideType(6, sixes);
  EXPECT_EQ(sixes, std::vector<int32_t>{100201});
}

TEST_F(QdMySkillTest, LevelBonusesRaiseToTheHighestDefinedLevel) {
  // Kind 1 raises both lines tested here by 2, as far as definitions exist: 100103 becomes 100105,
  // while 100106 is already the top of its line.
  skills_.AddOverSkillLevel(1, 0, 2);
  EXPECT_EQ(skills_.GetOverSkillNo(100103), 100105);
  EXPECT_EQ(skills_.GetOverSkillNo(100202), 100203);  // 100204 has no definition
  EXPECT_EQ(skills_.GetOverSkillNo(100106), 100106);

  skills_.LearnSkill(100202);
  // The bonus is 2, but from the learned 100202 just one more level is defined, so the effective
  // bonus is 1.
  EXPECT_EQ(skills_.GetOverSkillLevel(100201), 1);
  EXPECT_EQ(skills_.GetLearnedSkillInFamily(100201, true), 100203);

  // Line 1002 allows class 5 but not class 4.
  skills_.ClearOverSkillLevel(1);
  // Kind 2 goes by class. The bonus of 1 for class 5 applies and the 7 for class 4 does not, so
  // 100201 becomes 100202.
  skills_.AddOverSkillLevel(2, 5, 1);
  skills_.AddOverSkillLevel(2, 4, 7);
  EXPECT_EQ(skills_.GetOverSkillNo(100201), 100202);
  // Kind 0 names a single line and adds to the class bonus: 1 + 1 takes 100201 to 100203.
  skills_.AddOverSkillLevel(0, 100201, 1);
  EXPECT_EQ(skills_.GetOverSkillNo(100201), 100203);
  QdMySkill::CONT_OVER_LEVEL lines;
  skills_.GetOverSkillLevelMap(lines, 0);
  EXPECT_EQ(lines, (QdMySkill::CONT_OVER_LEVEL{{100201, 1}}));
  skills_.AddOverSkillLevel(0, 100201, 4);
  skills_.GetOverSkillLevelMap(lines, 0);
  EXPECT_EQ(lines, (QdMySkill::CONT_OVER_LEVEL{{100201, 1}}));  // 100202 + 1 is the top

  skills_.AddOverSkillLevel(0, 100101, 3);
  // Bonuses of one line add up, and a sum of 0 leaves no entry. The negative line number gets none
  // either.
  skills_.AddOverSkillLevel(0, 100101, -3);
  skills_.AddOverSkillLevel(0, -1, 3);
  skills_.GetOverSkillLevelMap(lines, 0);
  EXPECT_EQ(lines.count(100101), 0u);
  EXPECT_EQ(lines.count(-1), 0u);
  skills_.GetOverSkillLevelMap(lines, 1);
  EXPECT_TRUE(lines.empty());
  // Argument 3 drops the class bonus and the line bonus together, so 100201 is no longer raised.
  skills_.ClearOverSkillLevel(3);
  EXPECT_EQ(skills_.GetOverSkillNo(100201), 100201);
}

TEST_F(QdMySkillTest, ExtendLevelsOnlyRise) {
  EXPECT_TRUE(skills_.SetExtendLevel(100103, 2));
  // The level 2 set through 100103 belongs to the whole line. A lower or equal value is refused,
  // and 3 is accepted.
  EXPECT_FALSE(skills_.SetExtendLevel(100101, 1));
  EXPECT_FALSE(skills_.SetExtendLevel(100101, 2));
  EXPECT_EQ(skills_.GetExtendLevel(100105), 2);
  EXPECT_TRUE(skills_.SetExtendLevel(100101, 3));
  EXPECT_EQ(skills_.GetExtendLevel(100101), 3);
  EXPECT_EQ(skills_.GetExtendLevel(100201), 0);
}

TEST_F(QdMySkillTest, Group5LinesNeedTheSkillLearned) {
  EXPECT_FALSE(skills_.SetGroup5Line(true, 100102));
  skills_.LearnSkill(100103);
  // The learned 100103 covers 100102. The entry is stored under the line's first number, 100101,
  // so any level of the line can remove it later.
  EXPECT_TRUE(skills_.SetGroup5Line(true, 100102));
  ASSERT_EQ(skills_.GetGroup(5)->size(), 1u);
  EXPECT_EQ((*skills_.GetGroup(5))[0].SkillNo, 100101);
  EXPECT_EQ((*skills_.GetGroup(5))[0].DivideType, QdMySkill::kGroup5LineDivideType);
  EXPECT_TRUE(skills_.SetGroup5Line(false, 100103));
  EXPECT_FALSE(skills_.SetGroup5Line(false, 100103));
}

TEST_F(QdMySkillTest, LearnSkillCheckAppliesEachRuleInOrder) {
  skills_.LearnSkill(100103);
  {
    // An unloaded class upgrade table is an empty one, not a missing one: the checks go on.
    RuleLogCapture log;
    EXPECT_EQ(skills_.LearnSkillCheck(100104, 99, 3), QdMySkill::kLearnOk);
    EXPECT_EQ(skills_.LearnSkillCheck(999999, 99, 3), QdMySkill::kLearnNoDef);
    EXPECT_TRUE(log.Saw(L"Error SkillNo[999999]"));
    EXPECT_EQ(log.Count(L"Cannot Get CONT_DEFUPGRADECLASS...."), 0);
  }
  LoadClassUpgrades();
  // 100102 counts as learned already because 100103 of the same line is.
  EXPECT_EQ(skills_.LearnSkillCheck(100102, 99, 3), QdMySkill::kLearnAlready);
  EXPECT_EQ(skills_.LearnSkillCheck(100104, 99, 3), QdMySkill::kLearnOk);
  {
    RuleLogCapture log;
    EXPECT_EQ(skills_.LearnSkillCheck(999999, 99, 3), QdMySkill::kLearnNoDef);
    EXPECT_TRUE(log.Saw(L"Error SkillNo[999999]"));
  }
  // Level 6 passes the cap only with an extend level.
  EXPECT_EQ(skills_.LearnSkillCheck(100106, 99, 3), QdMySkill::kLearnOverCap);
  skills_.SetExtendLevel(100101, 1);
  EXPECT_EQ(skills_.LearnSkillCheck(100106, 99, 3), QdMySkill::kLearnOk);

  // Skill 200101 is missing here too, yet the level is reported: the level check comes before the
  // needed skills.
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 9, 3), QdMySkill::kLearnLevel);
  // The allowed classes are bits 3 and 5. Class 0 and class 4 have no bit there, and 64 lies
  // beyond the mask and is refused as well.
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 10, 0), QdMySkill::kLearnClass);
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 10, 4), QdMySkill::kLearnClass);
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 10, 64), QdMySkill::kLearnClass);
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 10, 3), QdMySkill::kLearnNeedSkill);  // 100103 is another line
  skills_.LearnSkill(200103);  // a higher level of the needed skill's line
  // Class 5 and the needed skill now pass, so the required line of 300101 is next; its second
  // level, 300102, satisfies it.
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 10, 5), QdMySkill::kLearnNeedLine);
  skills_.LearnSkill(300102);
  EXPECT_EQ(skills_.LearnSkillCheck(600101, 10, 5), QdMySkill::kLearnOk);

  // Eleven needed skills are read (231 to 241), a twelfth is not.
  EXPECT_EQ(skills_.LearnSkillCheck(600201, 1, 3), QdMySkill::kLearnNeedSkill);
  EXPECT_EQ(skills_.LearnSkillCheck(600301, 1, 3), QdMySkill::kLearnOk);
}

TEST_F(QdMySkillTest, NeedSPSumsTheLevelsNotYetLearned) {
  EXPECT_EQ(skills_.GetNeedSP(100103, false), 5);
  skills_.LearnSkill(100101);
  // Level 1 costs 0, so 2 + 3 = 5 remains the price after 100101 is learned. From 100103 up to
  // 100105 it is 4 + 5 = 9.
  EXPECT_EQ(skills_.GetNeedSP(100103, true), 5);
  skills_.LearnSkill(100103);
  EXPECT_EQ(skills_.GetNeedSP(100103, true), 0);
  EXPECT_EQ(skills_.GetNeedSP(100105, true), 9);
  RuleLogCapture log;
  // 100204 has no definition, so a special value and a log entry take the place of a sum.
  EXPECT_EQ(skills_.GetNeedSP(100204, false), QdMySkill::kNoSkillPointCost);
  EXPECT_TRUE(log.Saw(L"Cannot Get SkillDef SkillID[100204]"));
}

}  // namespace
