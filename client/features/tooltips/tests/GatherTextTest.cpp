/*
 * Checks two text builders for gathering: MakeGatherText, which writes the skill line a gathering
 * spot asks for, and AppendGatherRewardText, which lists the items it yields. The skill line
 * depends on the player that the services hand out, so the tests change the player's record or
 * remove the player between calls. Names come from the definition hub, which the fixture fills
 * from small tables and empties again. Both functions return whether they wrote something and
 * leave the output untouched otherwise.
 */
#include "client/features/tooltips/GatherText.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestJobSkills.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/JobSkillGathering.h"
#include "rules/units/tests/FakeJobSkillRecord.h"

namespace {

constexpr int32_t kGatherMining = 100;  // a gathering skill of kind 1, named "Épée 漢"
constexpr int32_t kGatherOre = 80;      // named "Sword"
constexpr int32_t kGatherGem = 81;      // named "Épée 漢"

// The player holds the mining skill at an expertise a test sets; the
// templates name their placeholders.
class GatherTextTest : public ::testing::Test {
 protected:
  GatherTextTest() : texts_({799676, 89999, 40011, 40055, 40051, 799502}) {
    texts_.Set(799659, L"#GATHER# #SKILL# #EXP#");
    texts_.Set(799825, L"#NAME# x#COUNT#");
    texts_.Set(799809, L"#NAME# g#GRADE# x#COUNT#");
    DefTables tables;
    // The skill's kind is given twice, here in the table and again in the services' kinds; both
    // have to say 1 for the same skill.
    tabletest::At<188>(tables)[tagTBL_KEY<int>(kGatherMining)].kind = 1;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    items_.Add(kGatherOre, 500);
    items_.Add(kGatherGem, 501);
    items_.BuildInto(Hub().GetItemDefMgr());
    CSkillDefMgr::CONT_ROW skills;
    skills[tagTBL_KEY<int>(kGatherMining)].m0 = kGatherMining;
    // 501 is the number of the skill's name, the same one the gem uses, so both read "Épée 漢".
    skills[tagTBL_KEY<int>(kGatherMining)].m5[0] = 501;
    Hub().GetSkillDefMgr().Build(skills, CSkillDefMgr::CONT_ABIL_ROW());
    services_.kinds = {{kGatherMining, 1}};
    player_.SetClass(5);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  // Withdraws the services before the members they point to are destroyed, and empties the
  // singletons so that no row reaches the next test.
  ~GatherTextTest() override {
    SetUIScriptServices(nullptr);
    Hub().GetSkillDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  JobSkillPlayer player_;
  TooltipTestJobSkills services_;
};

TEST_F(GatherTextTest, TheSkillLineIsMarkedWhenThePlayerFallsShort) {
  // The required expertise is stored in ten-thousandths of what is shown: 250000 reads as 25. The
  // comparison uses the stored value, so 249999 already falls short, while exactly 250000 is
  // enough.
  const SJobSkillGatherRecord record{kGatherMining, 0, 250000};
  const struct {
    bool learned;
    int32_t expertness;
    const wchar_t* text;
  } cases[] = {
      {true, 250000, L"\ntt799676\ntt799502 Épée 漢 25\n"},
      {true, 249999, L"\ntt799676\ntt89999tt799502 Épée 漢 25tt40011\n"},
      {false, 0, L"\ntt799676\ntt89999tt799502 Épée 漢 25tt40011\n"},
  };
  for (const auto& c : cases) {
    // The record carries over from one case to the next; without this the unlearned case would
    // still hold the skill.
    player_.record.expertness.clear();
    if (c.learned) player_.record.expertness[kGatherMining] = c.expertness;
    std::wstring out;
    EXPECT_TRUE(MakeGatherText(record, out)) << c.expertness;
    EXPECT_EQ(out, c.text) << c.expertness;
  }
}

TEST_F(GatherTextTest, NothingWithoutAPlayerAKnownSkillOrAReward) {
  std::wstring out;
  services_.player = nullptr;
  EXPECT_FALSE(MakeGatherText({kGatherMining, 0, 0}, out));
  services_.player = &player_;
  EXPECT_FALSE(MakeGatherText({999, 0, 0}, out)) << "a skill without a definition";
  EXPECT_FALSE(MakeGatherText({999, 7, 0}, out)) << "a reward number no row holds";
  EXPECT_FALSE(AppendGatherRewardText(0, out));
  EXPECT_EQ(out, L"");
}

TEST_F(GatherTextTest, TheRewardListsEachCountedItemWithAName) {
  SJobSkillGatherReward reward;
  // An entry is item, grade and count. Grade 0 takes the template without a grade, giving "Sword
  // x2", and grade 3 takes the other one, giving "g3".
  reward.entries[0] = {kGatherOre, 0, 2};
  reward.entries[1] = {999, 1, 5};  // no definition
  reward.entries[2] = {kGatherGem, 3, 1};
  reward.entries[3] = {kGatherOre, 2, 0};  // no count
  // The leading character shows that the reward is added behind existing text and does not replace
  // it.
  std::wstring out = L"<";
  EXPECT_TRUE(AppendGatherRewardText(reward, out));
  EXPECT_EQ(out, L"<\ntt40055tt40051Sword x2\ntt40051Épée 漢 g3 x1");
  out.clear();
  EXPECT_FALSE(AppendGatherRewardText(SJobSkillGatherReward(), out));
  EXPECT_EQ(out, L"");
}

}  // namespace
