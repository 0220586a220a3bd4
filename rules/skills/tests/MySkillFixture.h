#pragma once
// Skill definitions in the hub's skill manager for the learned-skill tests.
// Lines (every level names the line's first number as parent):
//   1001xx levels 1-6, type 1, costs 0, 2, 3, 4, 5, 6; 100106 is level 6.
//   1002xx levels 1-3, type 1, divide type 6, costs 1, 2, 3, classes 3 and 5.
//   2001xx levels 1-3, type 2, divide type 2.
//   3001xx levels 1-2, type 3.
//   4001xx level 1, type 4, divide type 7.
//   5001xx levels 1-2, type 5.
//   600101: type 1, level limit 10, classes 3 and 5, needs 200101, requires
//   the line of 300101. 600201: type 1, classes 3, needs 100101 as its 1st
//   to 10th needed skill and the undefined 999999 as an 11th. 600301: the
//   same with 100101 as its 11th and 999999 as a 12th.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"

class MySkillFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kLine1002Classes = (1 << 3) | (1 << 5);

  MySkillFixture() {
    for (int level = 1; level <= 6; ++level) Add(100100 + level, level, 1, {{2028, level == 1 ? 0 : level}});
    for (int level = 1; level <= 3; ++level) Add(100200 + level, level, 1, {{2028, level}, {2092, 6}}, 0, kLine1002Classes);
    for (int level = 1; level <= 3; ++level) Add(200100 + level, level, 2, {{2092, 2}});
    for (int level = 1; level <= 2; ++level) Add(300100 + level, level, 3, {});
    Add(400101, 1, 4, {{2092, 7}});
    for (int level = 1; level <= 2; ++level) Add(500100 + level, level, 5, {});
    Add(600101, 1, 1, {{231, 200101}, {2016, 300101}}, 10, (1 << 3) | (1 << 5));
    std::vector<std::pair<int32_t, int32_t>> needs;
    for (int i = 0; i < 10; ++i) needs.push_back({231 + i, 100101});
    needs.push_back({241, 999999});
    Add(600201, 1, 1, needs, 0, 1 << 3);
    needs.back().second = 100101;
    needs.push_back({242, 999999});
    Add(600301, 1, 1, needs, 0, 1 << 3);
    EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows_, abils_));
  }
  ~MySkillFixture() override { Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear(); }

  void Add(int32_t skillNo, uint8_t level, uint8_t type, std::vector<std::pair<int32_t, int32_t>> abils,
           int16_t levelLimit = 0, int32_t classLimit = -1) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m4 = level;
    row.m77 = type;
    row.m78[0] = classLimit;
    row.m94 = levelLimit;
    row.m96[2] = skillNo / 100 * 100 + 1;
    row.abilRows[0] = skillNo;
    rows_[tagTBL_KEY<int>(skillNo)] = row;
    tagTblDefSkillAbil abil;
    abil.rowNo = skillNo;
    for (size_t i = 0; i < abils.size() && i < 10; ++i) {
      abil.abilType[i] = abils[i].first;
      abil.abilValue[i] = abils[i].second;
    }
    if (abils.size() > 10) {
      // A second row for the rest.
      row.abilRows[1] = -skillNo;
      rows_[tagTBL_KEY<int>(skillNo)] = row;
      tagTblDefSkillAbil more;
      more.rowNo = -skillNo;
      for (size_t i = 10; i < abils.size(); ++i) {
        more.abilType[i - 10] = abils[i].first;
        more.abilValue[i - 10] = abils[i].second;
      }
      abils_[tagTBL_KEY<int>(-skillNo)] = more;
    }
    abils_[tagTBL_KEY<int>(skillNo)] = abil;
  }

  CSkillDefMgr::CONT_ROW rows_;
  CSkillDefMgr::CONT_ABIL_ROW abils_;
};
