#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "rules/defs/QdClassDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

// A class row: experience, base values 7001 .. 7081 in field order, the
// ability rows named (all ten looked up, so unnamed slots name row 0) and
// the tail values 21, 11, 14, 17, 20.
tagTblDefClass ClassRowOf(int32_t classNo, int16_t level, int64_t exp, std::initializer_list<int16_t> base = {},
                          std::initializer_list<int32_t> abilRows = {}, std::initializer_list<int16_t> tail = {}) {
  tagTblDefClass row;
  row.classNo = classNo;
  row.level = level;
  std::memcpy(row.m6, &exp, sizeof(exp));
  int i = 0;
  for (int16_t value : base) row.m14[i++] = value;
  i = 0;
  for (int32_t abilRow : abilRows) row.abilRows[i++] = abilRow;
  i = 0;
  for (int16_t value : tail) row.m76[i++] = value;
  return row;
}

class QdClassDefMgrTest : public ::testing::Test {
 protected:
  QdClassDefMgrTest() {
    abils_[tagTBL_KEY<int>(0)] = AbilRowOf<tagTblDefClassAbil>(0, {});
    abils_[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassAbil>(1, {{1001, 10}, {7001, 0}, {507, 3}, {7091, 70000}});
    abils_[tagTBL_KEY<int>(2)] = AbilRowOf<tagTblDefClassAbil>(2, {{1001, 11}, {21, 5}, {7001, 900}});
    abils_[tagTBL_KEY<int>(3)] = AbilRowOf<tagTblDefClassAbil>(3, {{1001, 12}, {7311, 4}});
  }

  void Add(const tagTblDefClass& row) { classes_[tagTBL_KEY<int>(static_cast<int>(classes_.size()))] = row; }
  // Class 1, levels 1 to 4 at 0, 100, 300 and 700 experience.
  void AddClassOne() {
    Add(ClassRowOf(1, 1, 0, {120, 5, 6, 80, 7, 8, 9, 10, 11, 12, 13}, {1}, {21, 11, 14, 17, 20}));
    Add(ClassRowOf(1, 2, 100, {130}, {2, 1}, {5}));
    Add(ClassRowOf(1, 3, 300, {140}, {3}, {6}));
    Add(ClassRowOf(1, 4, 700, {150}, {0}));
  }

  QdClassDefMgr mgr_;
  CONT_DEFCLASS classes_;
  CONT_DEFCLASS_ABIL abils_;
};

TEST_F(QdClassDefMgrTest, BaseValuesAndAbilities) {
  AddClassOne();
  ASSERT_TRUE(mgr_.Build(&classes_, &abils_));
  const tagTypeValue one{1, 1};
  const int expected[][2] = {{21, 21},    {11, 11},   {14, 14},  {17, 17},  {20, 20},  {7011, 5},
                             {7191, 6},   {7021, 80}, {7031, 7}, {7201, 8}, {7041, 9}, {7081, 13},
                             {7001, 120}, {1001, 10}, {507, 3},  {9999, 0}};
  for (const auto& [type, value] : expected) EXPECT_EQ(mgr_.GetAbil(one, static_cast<uint16_t>(type)), value) << type;
  // Row 2 names 7001 900 before row 1's 0: the earlier row wins, and a
  // non-zero map value replaces the base value.
  EXPECT_EQ(mgr_.GetAbil(tagTypeValue{1, 2}, 7001), 900);
  EXPECT_EQ(mgr_.GetAbil(tagTypeValue{1, 2}, 1001), 11);

  RuleLogCapture log;
  EXPECT_EQ(mgr_.GetAbil(one, 512), 0);
  EXPECT_TRUE(log.Saw(L" Error !!"));
  EXPECT_EQ(mgr_.GetAbil64(tagTypeValue{1, 3}, 512), 300);
  EXPECT_EQ(mgr_.GetAbil64(tagTypeValue{1, 3}, 513), 0);
  EXPECT_EQ(mgr_.GetAbil(tagTypeValue{1, 9}, 21), 0);
  EXPECT_TRUE(log.Saw(L" Cannot find ClassDef Class[1], Level[9]"));

  tagClassBaseAbil base;
  ASSERT_EQ(mgr_.GetAbil(one, base), 0);
  EXPECT_EQ(+base.iMaxHP, 120);
  EXPECT_EQ(+base.iMaxMP, 80);
  EXPECT_EQ(+base.iHPRecovery, 5);
  EXPECT_EQ(+base.wBase[4], 13);
  EXPECT_EQ(+base.wMapped[0], static_cast<uint16_t>(70000));
  EXPECT_EQ(+base.iAbil507, 3);
  EXPECT_EQ(mgr_.GetAbil(tagTypeValue{2, 1}, base), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L" GetAbil failed... Class[2], Level[1]"));
  EXPECT_EQ(mgr_.GetAbil(static_cast<const CLASS_DEF_BUILT*>(nullptr), 1001), 0);
  EXPECT_TRUE(log.Saw(L" pkDef == NULL"));
}

TEST_F(QdClassDefMgrTest, AFaultyRowStopsTheBuild) {
  // Each fault is logged and ends the build: the rows before stay built,
  // the row after it (class 3) is not, and there are no last levels.
  struct Case {
    tagTblDefClass faulty;
    const wchar_t* record;
  };
  const Case cases[] = {
      {ClassRowOf(1, 2, 555, {1}, {3}), L" Cannot Insert Class[1], Level[2]"},  // the same class and level again
      {ClassRowOf(2, 1, 10, {1}, {1, 44}), L"Cannot Get ClassDef Ability Class[2], Level[1], Abil[44]"},
  };
  for (const Case& c : cases) {
    classes_.clear();
    AddClassOne();
    Add(c.faulty);
    Add(ClassRowOf(3, 1, 10, {1}, {3}));
    RuleLogCapture log;
    EXPECT_FALSE(mgr_.Build(&classes_, &abils_));
    EXPECT_TRUE(log.Saw(c.record));
    EXPECT_EQ(mgr_.GetAbil64(tagTypeValue{1, 2}, 512), 100);  // the first definition of a key stays
    EXPECT_EQ(mgr_.GetDef(tagTypeValue{3, 1}), nullptr);
    EXPECT_TRUE(mgr_.GetLastLevels().empty());
    EXPECT_EQ(mgr_.GetContDef().size(), static_cast<size_t>(mgr_.GetPool().GetUseCount()));
  }
  // The definition whose ability row is missing keeps the rows read before.
  EXPECT_EQ(mgr_.GetAbil(tagTypeValue{2, 1}, 1001), 10);

  // Row 0 is looked up like any other.
  classes_.clear();
  AddClassOne();
  abils_.erase(tagTBL_KEY<int>(0));
  EXPECT_FALSE(mgr_.Build(&classes_, &abils_));
  EXPECT_FALSE(mgr_.Build(nullptr, &abils_));
}

TEST_F(QdClassDefMgrTest, LevelUpsAndLastLevelsFollowTheMaximumLevel) {
  AddClassOne();
  ASSERT_TRUE(mgr_.Build(&classes_, &abils_));
  tagTypeValue out;
  int16_t sums[2] = {};
  tagTypeValue key{1, 1};
  int64_t exp = 5000;
  // The maximum level is program-wide: at 1 nothing levels up from level 1,
  // and the last level is level 2, the highest with experience up to 1 + 1.
  ASSERT_TRUE(mgr_.SetMaxLevel(1));
  EXPECT_FALSE(mgr_.SetMaxLevel(0));
  EXPECT_EQ(QdClassDefMgr::GetMaxLevel(), 1);
  EXPECT_FALSE(mgr_.CalcLevelUp(tagTypeValue{1, 1}, 1000, out, sums));
  EXPECT_EQ(mgr_.GetLastLevelExp(1), 100);
  EXPECT_EQ(mgr_.RevisionClassKey(key = tagTypeValue{9, 1}, exp), Kt::E_FAIL);

  ASSERT_TRUE(mgr_.SetMaxLevel(3));
  // Levels with experience up to maximum + 1: level 1 (experience 0) never.
  EXPECT_EQ(mgr_.GetLastLevelExp(1), 700);
  ASSERT_TRUE(mgr_.CalcLevelUp(tagTypeValue{1, 1}, 320, out, sums));
  EXPECT_EQ(out, (tagTypeValue{1, 3}));
  EXPECT_EQ(sums[0], 11 + 12);
  EXPECT_EQ(sums[1], 5 + 6);
  EXPECT_FALSE(mgr_.CalcLevelUp(tagTypeValue{1, 1}, 99, out, sums));
  EXPECT_FALSE(mgr_.CalcLevelUp(tagTypeValue{1, 3}, 5000, out, sums));  // at the maximum

  ASSERT_EQ(mgr_.RevisionClassKey(key = tagTypeValue{1, 9}, exp = 5000), 0);
  EXPECT_EQ(key, (tagTypeValue{1, 4}));
  EXPECT_EQ(exp, 700);
  ASSERT_EQ(mgr_.RevisionClassKey(key = tagTypeValue{1, 2}, exp = 50), 0);
  EXPECT_EQ(key, (tagTypeValue{1, 2}));
  EXPECT_EQ(exp, 50);

  int32_t sum = 0;
  RuleLogCapture log;
  ASSERT_EQ(mgr_.SumAbilToLevel(tagTypeValue{1, 3}, sum), 0);
  EXPECT_EQ(sum, 10 + 11 + 12);
  EXPECT_EQ(mgr_.SumAbilToLevel(tagTypeValue{1, 0}, sum), Kt::E_FAIL);
  EXPECT_EQ(mgr_.GetExpToNextLevel(tagTypeValue{1, 2}), 200);
  EXPECT_EQ(mgr_.GetExpToNextLevel(tagTypeValue{1, 4}), 0);

  QdClassDefMgr other;
  mgr_.Swap(other);
  EXPECT_TRUE(mgr_.GetContDef().empty() && mgr_.GetLastLevels().empty());
  EXPECT_EQ(other.GetLastLevelExp(1), 700);
}

}  // namespace
