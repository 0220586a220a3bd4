/*
 * Checks two thin adapters against the process-wide objects behind them. The skill tree test
 * writes through a DispatchSkillTree and reads the result back from g_kSkillTree. The pet tests
 * fill the pet class manager and the table manager in the fixture's constructor, then ask
 * DispatchPetDefs about growth and new skill sets. Both kinds of state outlive a test, so the
 * skill test and the fixture's destructor empty what they filled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/dispatch/DispatchPetDefs.h"
#include "client/features/dispatch/DispatchSkillTree.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

TEST(DispatchSkillTree, ANodesValueIsItsCurrentSkillNumber) {
  CSkillDef def;
  def.SkillNo = 1002;
  def.ParentSkill = 1001;
  // The node is then found under 1001, the parent skill, while 1002 is the learned skill that
  // becomes its value.
  g_kSkillTree.AddLearnedNode(1002, &def);
  DispatchSkillTree tree;

  // A reset puts the value to 0 but keeps the node, so the lookup on the next line can still be
  // dereferenced.
  tree.ResetNodeValues();
  EXPECT_EQ(g_kSkillTree.GetNode(1001)->m_iSkillNo, 0);
  EXPECT_TRUE(tree.SetNodeValue(1001, 1002));
  EXPECT_EQ(g_kSkillTree.GetNode(1001)->m_iSkillNo, 1002);
  EXPECT_FALSE(tree.SetNodeValue(1005, 1005));

  tree.SetRemainSkillPoint(7);
  EXPECT_EQ(g_kSkillTree.GetRemainSkillPoint(), 7);
  EXPECT_EQ(g_kSkillTree.GetSkillPoint(), 7);
  g_kSkillTree.ClearNodes();
}

// Class 30 (grade 0, last level 20) grows into class 31 (grade 1, levels 20
// and 21 on the same level index); class 31's skill set 8 begins new skills
// at levels 1 and 21.
class DispatchPetDefsTest : public ::testing::Test {
 protected:
  DispatchPetDefsTest() {
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    classes[tagTBL_KEY<int>(30)] = PetClassRowOf(30, 9030, 1, 3);
    tagTblDefClassPet grown = PetClassRowOf(31, 9031, 1, 3);
    grown.m9[1] = 8;
    classes[tagTBL_KEY<int>(31)] = grown;
    // Both classes use level index 3, so these rows serve both. Level 1 is left out on purpose for
    // the case of a level without a definition.
    for (int16_t level : {19, 20, 21}) levels[PetLevelKeyOf(3, level)] = PetLevelRowOf(level, level * 100);
    EXPECT_TRUE(Defs().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(), CONT_DEFCLASS_PET_ABIL()));

    DefTables tables;
    tagTblDefTable005Elem first;
    first.m0 = 1;
    tagTblDefTable005Elem second;
    second.m0 = 21;
    tabletest::At<5>(tables)[8] = {first, second};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  ~DispatchPetDefsTest() override {
    Defs().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  static QdClassPetDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr(); }

  DispatchPetDefs pets;
};

TEST_F(DispatchPetDefsTest, APetGrowsUpAtItsGradesLastLevelIntoTheNext) {
  EXPECT_TRUE(pets.CanGrowUp(30, 20));
  EXPECT_FALSE(pets.CanGrowUp(30, 19));
  EXPECT_FALSE(pets.CanGrowUp(31, 21));  // grade 1 ends at 40
  EXPECT_EQ(pets.GetMaxLevel(30), 20);
}

TEST_F(DispatchPetDefsTest, ANewSkillSetOnlyAtARowAfterTheFirst) {
  int32_t skillSet = -1;
  EXPECT_TRUE(pets.GetNewSkillSet(31, 21, skillSet));
  EXPECT_EQ(skillSet, 8);
  // Set back to -1 once, so the final check proves that none of the three refusals wrote to the
  // output.
  skillSet = -1;
  EXPECT_FALSE(pets.GetNewSkillSet(31, 20, skillSet));
  EXPECT_FALSE(pets.GetNewSkillSet(30, 20, skillSet));  // set 0 has no rows
  EXPECT_FALSE(pets.GetNewSkillSet(31, 1, skillSet));   // no definition at level 1
  EXPECT_EQ(skillSet, -1);
}

}  // namespace
