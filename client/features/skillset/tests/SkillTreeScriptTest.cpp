// The "SkillTree" script class over the program's skill tree, the learned
// skill questions and the strategy skill tabs with their packet 190.
#include <gtest/gtest.h>

#include "client/features/skillset/SkillSetInstall.h"
#include "client/features/skillset/SkillTreeScript.h"
#include "client/features/skillset/tests/SkillSetTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUISkillWindowPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

using skillsettest::SkillSetTest;

// Puts two nodes into the global skill tree, a learned active skill at level 3 and an unlearned
// passive one, and reaches them from script through the global "tree".
class SkillTreeScriptTest : public SkillSetTest {
 protected:
  SkillTreeScriptTest() {
    // Skill 101003 is level 3 of the family 101001; 102001 a passive one.
    for (const auto& [iSkillNo, byLevel, byType] : {std::tuple<int32_t, uint8_t, uint8_t>{101003, 3, 2},
                                                    {102001, 1, 3}}) {
      ActionSkillTable::SSkill kSkill;
      kSkill.iSkillNo = iSkillNo;
      kSkill.byLevel = byLevel;
      kSkill.byType = byType;
      skills.Add(kSkill);
    }
    // The definitions have to be built before GetDef is asked for them below.
    skills.Build();
    const CSkillDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
    g_kSkillTree.AddLearnedNode(101003, kDefs.GetDef(101003));
    g_kSkillTree.AddLearnedNode(102001, kDefs.GetDef(102001));
    QdSkillTree::stTreeNode* pkPassive = g_kSkillTree.GetNode(102001, true);
    // AddLearnedNode marks the node as learned. Clearing both flags leaves a skill that is in the
    // tree but not learned, which is why its level reads 0.
    pkPassive->m_bLearned = false;
    pkPassive->m_bTempLearned = false;
    // The registration is added before the script system restarts, so that the new state knows the
    // class when "tree" is fetched.
    AddScriptRegistration(&RegisterSkillTreeScript);
    QdScripting::Terminate();
    EXPECT_TRUE(QdScripting::Init());
    Run("tree = GetSkillTree()");
  }
  // The table manager, the feature ports and the tree are global. Left filled, they would reach
  // the next test, and the command test counts on starting without a table.
  ~SkillTreeScriptTest() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    FeaturePorts() = UIFeaturePorts();
    g_kSkillTree.ClearNodes();
  }
  // tostring turns numbers, booleans and nil into text, so one string comparison serves every
  // case.
  static std::string Answer(const std::string& kExpression) {
    Run("answer = tostring(" + kExpression + ")");
    return Global("answer");
  }
};

TEST_F(SkillTreeScriptTest, MethodsAnswerFromTheTreesNodes) {
  struct Case {
    const char* pcExpression;
    const char* pcAnswer;
  };
  // 101001 is the key of a node standing at 101003, so its next level is 101004. The unlearned
  // 102001 has itself as next level. Skill 555 has no node and answers 0, as do the indexes -1 and
  // 2, just outside the two keys.
  const Case kCases[] = {
      {"tree:GetOriginalSkill(101001)", "101003"},
      {"tree:GetOriginalSkill(102001)", "102001"},
      {"tree:GetOriginalSkill(555)", "0"},
      {"tree:GetSkillLevel(101001, false)", "3"},
      {"tree:GetSkillLevel(102001, false)", "0"},
      {"tree:GetSkillNo(101001)", "101003"},
      {"tree:GetNextLevelSkillNo(101001)", "101004"},
      {"tree:GetNextLevelSkillNo(102001)", "102001"},
      {"tree:IsLearnedSkill(101001)", "true"},
      {"tree:IsActiveSkill(101001)", "true"},
      {"tree:IsActiveSkill(102001)", "false"},
      {"tree:GetSkillName(101003):GetStr()", "Undefined"},
      {"tree:GetTotalSkill()", "2"},
      {"tree:GetKeySkillNoByIndex(0)", "101001"},
      {"tree:GetKeySkillNoByIndex(1)", "102001"},
      {"tree:GetKeySkillNoByIndex(tree:GetTotalSkill())", "0"},
      {"tree:GetKeySkillNoByIndex(-1)", "0"},
      {"tree:GetKeySkillNo(101003)", "101001"},
      {"tree:GetMaxSkillLevel(555)", "0"},
      {"tree:IsNil()", "false"},
      {"GetHaveSkill(nil, 101003, false)", "false"},
  };
  for (const Case& kCase : kCases) EXPECT_EQ(Answer(kCase.pcExpression), kCase.pcAnswer) << kCase.pcExpression;
}

// The command is read from the table row of the node's key skill, not from
// the skill the node stands at.
TEST_F(SkillTreeScriptTest, ACommandSkillIsOneWhoseKeyRowHasACommand) {
  EXPECT_EQ(Answer("tree:IsCommandSkill(101001)"), "false") << "no table yet";
  DefTables kTables;
  tagTblDefSkill kRow;
  kRow.m0 = 101001;
  kRow.m130[1] = 7;
  tabletest::At<25>(kTables)[tagTBL_KEY<int>(101001)] = kRow;
  kRow.m0 = 101003;
  // The row object is reused, so the command has to be reset. The node stands at 101003, whose row
  // now holds 0; a "true" for 101001 can only come from the 7 in the key's row.
  kRow.m130[1] = 0;
  tabletest::At<25>(kTables)[tagTBL_KEY<int>(101003)] = kRow;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  EXPECT_EQ(Answer("tree:IsCommandSkill(101001)"), "true");
  EXPECT_EQ(Answer("tree:IsCommandSkill(101003)"), "false") << "not a key: no node";
  EXPECT_EQ(Answer("tree:IsCommandSkill(102001)"), "false") << "a node without a row";
}

// A click sends the tab number when that tab is open and not the current one. Tab 0 needs no open
// bit, as the swap back from tab 1 with bits 0 shows. Bit 0 opens tab 1 but not tab 2.
TEST_F(SkillTreeScriptTest, StrategyTabsSendOnlyAnOpenOtherTab) {
  struct Case {
    int32_t iCurrent;
    int32_t iOpenBits;
    const char* pcCall;
    const char* pcSent;  // empty: nothing
  };
  const Case kCases[] = {
      {0, 0, "OnClickStrategySkill(1)", ""},
      {0, 0, "OnClickStrategySkill(0)", ""},
      {0, 1, "OnClickStrategySkill(2)", ""},
      {0, 1, "OnClickStrategySkill(1)", "BE 00 01 00 01 00 00 00"},
      {1, 1, "OnClickStrategySkill(0)", "BE 00 01 00 00 00 00 00"},
      {1, 0, "SwapStrategySkill()", "BE 00 01 00 00 00 00 00"},
      {0, 0, "SwapStrategySkill()", ""},
      {0, 1, "SwapStrategySkill()", "BE 00 01 00 01 00 00 00"},
  };
  for (const Case& kCase : kCases) {
    // Sent packets pile up over the cases, so each case starts from an empty list.
    Sent().clear();
    player.unit.Set(65009, kCase.iCurrent);
    player.unit.Set(65008, kCase.iOpenBits);
    Run(kCase.pcCall);
    // Comparing whole lists also catches a second packet or one sent where none is due.
    const std::vector<vtest::Bytes> kExpected =
        *kCase.pcSent != '\0' ? std::vector<vtest::Bytes>{vtest::HexBytes(kCase.pcSent)} : std::vector<vtest::Bytes>{};
    EXPECT_EQ(Sent(), kExpected) << kCase.pcCall << " on tab " << kCase.iCurrent;
  }
  // The last case left the current tab at 0, so the joined answers read "true" and "0".
  player.unit.Set(65008, 1);
  EXPECT_EQ(Answer("IsOpenStrategySkillSecond()") + Answer("GetStrategySkillTabNo()"), "true0");
}

TEST_F(SkillTreeScriptTest, TheProgramHandsTheBoxAnswersTheStrategyTabs) {
  InstallSkillSet();
  // An assertion that ends the test, since the pointer is dereferenced below.
  ASSERT_NE(FeaturePorts().skills, nullptr);
  player.unit.Set(65008, 1);
  Sent().clear();
  FeaturePorts().skills->OnClickStrategySkill(1);
  EXPECT_EQ(Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("BE 00 01 00 01 00 00 00")});
}

}  // namespace
