#include "client/actor/PilotClassRules.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

TEST(PilotClassRules, BaseClasses) {
  const struct {
    int32_t classNo;
    bool summoned;
    int32_t base;
  } cases[] = {{0, false, 1},      {5, false, 1},   {33, false, 1},   {28, false, 4},     {57, false, 51},
               {58, false, 52},    {10000, false, 52}, {99, false, 0}, {57, true, 57},    {-1, false, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetBaseClassID(c.classNo, c.summoned), c.base) << c.classNo;
}

TEST(PilotClassRules, CorrectClasses) {
  EXPECT_TRUE(IsCorrectClass(13, 13, false));
  EXPECT_FALSE(IsCorrectClass(13, 13, true));
  EXPECT_TRUE(IsCorrectClass(13, 5, true));   // row 1 holds both
  EXPECT_FALSE(IsCorrectClass(5, 13, false));  // a lower class never counts
  EXPECT_FALSE(IsCorrectClass(14, 5, false));  // rows 1 and 2 share only 1
  EXPECT_TRUE(IsCorrectClass(14, 1, false));
}

class CanUseSkillTest : public ::testing::Test {
 protected:
  ~CanUseSkillTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  // A skill of level limit 10 and the two class masks.
  static void SetSkills(uint64_t first, uint64_t second) {
    DefTables tables;
    for (int32_t skillNo : {100, 200}) {
      tagTblDefSkill row;
      row.m0 = skillNo;
      row.m94 = 10;
      if (skillNo == 100) {
        row.m78[0] = static_cast<int32_t>(first & 0xFFFFFFFF);
        row.m78[1] = static_cast<int32_t>(first >> 32);
        row.m78[2] = static_cast<int32_t>(second & 0xFFFFFFFF);
        row.m78[3] = static_cast<int32_t>(second >> 32);
      }
      tabletest::At<25>(tables)[tagTBL_KEY<int>(skillNo)] = row;
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
};

TEST_F(CanUseSkillTest, ClassBitsOfBothMasks) {
  // Classes 1 and 63 in the first mask; class 50 is bit 0 of the second.
  SetSkills(uint64_t{1} << 1 | uint64_t{1} << 63, 1);
  const struct {
    int32_t classNo;
    bool allowed;
  } cases[] = {{0, false}, {1, true}, {2, false}, {50, true}, {63, true}, {64, false}, {-3, false}, {1000, false}};
  for (const auto& c : cases) EXPECT_EQ(CanUseSkill(100, 10, c.classNo), c.allowed) << c.classNo;
  EXPECT_FALSE(CanUseSkill(100, 9, 1));  // below the level limit
  EXPECT_TRUE(CanUseSkill(200, 10, 0));  // no masks: every class
  EXPECT_FALSE(CanUseSkill(300, 99, 1));  // no row
}

}  // namespace
