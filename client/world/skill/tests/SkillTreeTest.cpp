// The skill tree: nodes built from the player's class and learned skills,
// the plan against the skill points, and the learn requests.
#include <gtest/gtest.h>

#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/skill/QdSkillTree.h"
#include "client/world/skill/tests/SkillTestPlayer.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"

namespace {

// Three skill lines open to classes 1 to 31: A (levels 1 to 10), B (levels
// 1 and 2) and C (levels 1 and 2, each needs B1); the player is of class 3.
constexpr int32_t kLineA = 90000101;
constexpr int32_t kLineB = 90000201;
constexpr int32_t kLineC = 90000301;

class SkillTreeTest : public ::testing::Test {
 protected:
  SkillTreeTest() {
    for (int32_t level = 1; level <= 10; ++level) AddLevel(kLineA, level, {});
    AddLevel(kLineB, 1, {});
    AddLevel(kLineB, 2, {});
    AddLevel(kLineC, 1, {{231, kLineB}});
    AddLevel(kLineC, 2, {{231, kLineB}});
    // Not for the tree: a hidden skill, a low number, another kind.
    AddSkillRow(90000501, 1, 2, {});
    AddSkillRow(1001, 1, 2, {{2079, 1}});
    AddSkillRow(90000601, 1, 5, {{2079, 1}});
    skills.Build();
    player.SetBase(2, 3);
    player.SetBase(1, 20);
    player.SetBase(1001, 10);
    pilot.unit = &player;
    registry.player = &pilot;
  }
  ~SkillTreeTest() override { tree.ClearNodes(); }

  void AddLevel(int32_t line, int32_t level, std::vector<std::pair<int32_t, int32_t>> abils) {
    abils.push_back({2079, 1});
    abils.push_back({2028, 1});
    AddSkillRow(line + level - 1, static_cast<uint8_t>(level), 2, std::move(abils));
  }
  void AddSkillRow(int32_t skillNo, uint8_t level, uint8_t type, std::vector<std::pair<int32_t, int32_t>> abils) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.byLevel = level;
    skill.byType = type;
    skill.kAbils = std::move(abils);
    skills.Add(skill);
  }
  void Learn(int32_t skillNo) { player.GetMySkill().AddSkill(skillNo, 0); }

  ClientServicesRecorder services;
  ActionSkillTable skills;
  FakePilotRegistry registry;
  FakeActionPilot pilot;
  SkillTestPlayer player;
  QdSkillTree tree;
};

TEST_F(SkillTreeTest, NodesShowTheHighestLearnedOrTheLowestLevel) {
  Learn(kLineA);
  Learn(kLineA + 2);
  tree.Reanalyse(&player);
  ASSERT_EQ(tree.GetNodes().size(), 3u);
  const QdSkillTree::stTreeNode* a = tree.GetNode(kLineA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_iSkillNo, kLineA + 2);
  EXPECT_EQ(a->m_iLearnedLevel, 3);
  EXPECT_TRUE(a->m_bLearned);
  // Ten levels without an extension stop at five.
  EXPECT_EQ(a->m_iMaxLevel, 5);
  const QdSkillTree::stTreeNode* b = tree.GetNode(kLineB);
  EXPECT_EQ(b->m_iSkillNo, kLineB);
  EXPECT_FALSE(b->m_bLearned);
  EXPECT_EQ(b->m_iMaxLevel, 2);
  EXPECT_EQ(tree.GetUsedSkillPoint(), 2);
  EXPECT_EQ(tree.GetRemainSkillPoint(), 10);
  EXPECT_EQ(tree.GetNextLevelSkillNo(kLineA), kLineA + 3);
  EXPECT_EQ(tree.GetNextLevelSkillNo(kLineB), kLineB);
  EXPECT_EQ(tree.GetKeySkillNo(kLineA + 4), kLineA);
  EXPECT_TRUE(ClientServicesRecorder::Has(services.debugLines, "ulSkillNo : 90000103 Learned : 1 iSkillLevel : 3\n"));
}

TEST_F(SkillTreeTest, APlayerWithoutClassOrUnitGetsNoTree) {
  player.SetBase(2, 0);
  tree.Reanalyse(&player);
  EXPECT_TRUE(tree.GetNodes().empty());
  tree.Reanalyse(nullptr);
  EXPECT_TRUE(ClientServicesRecorder::Has(services.boxes, "[Skill Tree]:  Critical Error : NULL Player"));
}

TEST_F(SkillTreeTest, WithoutSkillDefinitionsTheTreeSaysSoAndStays) {
  tree.Reanalyse(&player);
  ASSERT_EQ(tree.GetNodes().size(), 3u);
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
  tree.Reanalyse(&player);
  EXPECT_TRUE(ClientServicesRecorder::Has(services.boxes, "[Skill Tree]:  Critical Error : Define Skill is NULL"));
  EXPECT_EQ(tree.GetNodes().size(), 3u);
}

TEST_F(SkillTreeTest, APlanRaisedTwiceIsSentOnceWithPrerequisitesFirst) {
  Learn(kLineA);
  tree.Reanalyse(&player);
  ActionScripts scripts("function Net_C_M_REQ_LEARN_SKILL(n) Record(n) end");
  EXPECT_EQ(tree.LevelUpTemporary(kLineC), QdSkillTree::LACK_NEED_SKILL);
  EXPECT_EQ(tree.LevelUpTemporary(kLineA), 0);
  EXPECT_EQ(tree.LevelUpTemporary(kLineA), 0);
  EXPECT_EQ(tree.LevelUpTemporary(kLineB), 0);
  EXPECT_EQ(tree.LevelUpTemporary(kLineC), 0);
  EXPECT_EQ(tree.GetRemainSkillPoint(), 6);
  EXPECT_TRUE(tree.IsTemporaryRemainSkillPoint(kLineA));
  EXPECT_TRUE(tree.GetCanLearn(kLineC, kLineB));
  tree.ConfirmTemporary();
  EXPECT_EQ(scripts.Calls(), "90000103 90000201 90000301");
  // Confirming changes nothing until the server answers.
  EXPECT_EQ(tree.GetNode(kLineA)->m_iSkillNo, kLineA + 2);
  tree.ResetTemporary();
  EXPECT_EQ(tree.GetNode(kLineA)->m_iSkillNo, kLineA);
  EXPECT_FALSE(tree.GetNode(kLineB)->m_bTempLearned);
  EXPECT_FALSE(tree.IsTemporaryRemainSkillPoint(kLineA));
}

TEST_F(SkillTreeTest, LoweringGivesThePointsBackAndDropsDependentPlans) {
  Learn(kLineA);
  tree.Reanalyse(&player);
  tree.LevelUpTemporary(kLineA);
  EXPECT_TRUE(tree.CanLevelDown(kLineA));
  tree.LevelDownTemporary(kLineA);
  EXPECT_EQ(tree.GetNode(kLineA)->m_iSkillNo, kLineA);
  EXPECT_FALSE(tree.CanLevelDown(kLineA));
  tree.LevelUpTemporary(kLineB);
  tree.LevelUpTemporary(kLineC);
  EXPECT_EQ(tree.GetRemainSkillPoint(), 8);
  tree.LevelDownTemporary(kLineB);
  EXPECT_FALSE(tree.CheckAllNeedSkill(kLineC));
  EXPECT_FALSE(tree.GetNode(kLineC)->m_bTempLearned);
  EXPECT_EQ(tree.GetRemainSkillPoint(), 10);
}

TEST_F(SkillTreeTest, CanLevelUpNamesEveryReason) {
  Learn(kLineA + 4);
  tree.Reanalyse(&player);
  EXPECT_EQ(tree.CanLevelUp(12345), QdSkillTree::NO_NODE_OR_TOP);
  // Level 5 is the cap of the line.
  EXPECT_EQ(tree.CanLevelUp(kLineA), QdSkillTree::NO_NEXT_LEVEL | QdSkillTree::NO_NODE_OR_TOP);
  tree.SetRemainSkillPoint(0);
  EXPECT_EQ(tree.CanLevelUp(kLineB), QdSkillTree::LACK_SKILL_POINT);
  tree.SetRemainSkillPoint(5);
  player.SetBase(2, 40);
  EXPECT_EQ(tree.CanLevelUp(kLineB), QdSkillTree::CLASS_LIMIT);
  registry.player = nullptr;
  EXPECT_EQ(tree.CanLevelUp(kLineB), QdSkillTree::NO_NODE_OR_TOP);
}

TEST_F(SkillTreeTest, ALevelThatLostItsPrerequisiteFallsBackToNotLearned) {
  Learn(kLineC);
  tree.Reanalyse(&player);
  ASSERT_TRUE(tree.GetNode(kLineC)->m_bLearned);
  EXPECT_NE(tree.CanLevelUp(kLineC) & QdSkillTree::LACK_NEED_SKILL, 0);
  EXPECT_FALSE(tree.GetNode(kLineC)->m_bLearned);
  EXPECT_FALSE(tree.GetNode(kLineC)->m_bTempLearned);
}

TEST_F(SkillTreeTest, TheServersAnswersResetNodesAndPoints) {
  tree.Reanalyse(&player);
  tree.LevelUpTemporary(kLineB);
  tree.NewSkillLearned(kLineB, 7);
  const QdSkillTree::stTreeNode* b = tree.GetNode(kLineB);
  EXPECT_TRUE(b->m_bLearned);
  EXPECT_TRUE(b->m_bTempLearned);
  EXPECT_EQ(tree.GetRemainSkillPoint(), 7);
  EXPECT_TRUE(player.GetMySkill().IsExist(kLineB, false));
  tree.DeleteSkill(kLineB);
  EXPECT_FALSE(tree.GetNode(kLineB)->m_bLearned);
  EXPECT_FALSE(player.GetMySkill().IsExist(kLineB, false));
  int32_t needs[10] = {};
  EXPECT_TRUE(tree.GetNeedSkills(kLineC, needs));
  EXPECT_EQ(needs[0], kLineB);
  EXPECT_FALSE(tree.GetNeedSkills(kLineA, needs));
  EXPECT_FALSE(tree.GetNeedSkills(-1, needs));
}

TEST_F(SkillTreeTest, RemovedPetSkillsLeaveNoCachedNode) {
  AddSkillRow(80000101, 1, 2, {});
  skills.Build();
  tree.Reanalyse(&player);
  tree.AddLearnedNode(80000101, ActionSkillDef(80000101));
  ASSERT_NE(tree.GetNode(80000101), nullptr);
  tree.RemoveSkillsInRange();
  EXPECT_EQ(tree.GetNode(80000101), nullptr);
  EXPECT_NE(tree.GetNode(kLineA), nullptr);
}

}  // namespace
