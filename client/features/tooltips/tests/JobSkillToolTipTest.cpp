#include "client/features/tooltips/JobSkillToolTip.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/tests/TooltipTestJobSkills.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"

namespace {

constexpr int32_t kTipMining = 100;    // a gathering skill of kind 1
constexpr int32_t kTipSmelting = 101;  // kind 2, tied to mining from 30 (300000)
constexpr int32_t kTipOdd = 102;       // kind 3: no gathering kind
constexpr int32_t kTipFishing = 103;   // kind 11, no expertness rows

class JobSkillTipServices : public TooltipTestJobSkills {
 public:
  JobSkillTipServices() { kinds = {{kTipMining, 1}, {kTipSmelting, 2}, {kTipOdd, 3}, {kTipFishing, 11}}; }
  bool VisibleClassNo() override { return debugNumbers; }
  bool debugNumbers = false;
};

// An expertness row: job skill, lowest and highest expertness, work time
// (ms), yield, chance (of 10000) and the player level of the step.
tagTblDefTable189 StepRow(int32_t skill, int32_t low, int32_t high, int32_t workMs, int32_t yield, int32_t chance,
                          int32_t level) {
  tagTblDefTable189 row;
  row.m4[0] = skill;
  row.m4[1] = low;
  row.m4[2] = high;
  row.m4[8] = chance;
  row.m4[10] = workMs;
  row.m4[12] = yield;
  row.m4[14] = level;
  return row;
}

class JobSkillToolTipTest : public ::testing::Test {
 protected:
  JobSkillToolTipTest() : texts_({40102, 40011, 799630, 799635, 40050, 40051}) {
    texts_.Set(799632, L"[#GATHER#]");
    texts_.Set(799502, L"gathering");
    texts_.Set(799503, L"fishing");
    texts_.Set(799625, L"#NOW#/#MAX#");
    texts_.Set(799626, L"work #SEC#");
    texts_.Set(9, L"s");
    texts_.Set(251, L"none");
    texts_.Set(799627, L"cool #SEC#");
    texts_.Set(799628, L"yield #NUM#");
    texts_.Set(799636, L"catch #NUM#");
    texts_.Set(799633, L"chance #PER#");
    texts_.Set(799629, L"tool #TOOL#");
    texts_.Set(799665, L"main tool");
    texts_.Set(799666, L"sub tool");
    texts_.Set(799631, L" #NUM# at #LEVEL#");
    texts_.Set(799536, L" need #NEED#");
    DefTables tables;
    auto& skills = tabletest::At<188>(tables);
    skills[tagTBL_KEY<int>(kTipMining)].kind = 1;
    skills[tagTBL_KEY<int>(kTipSmelting)].kind = 2;
    skills[tagTBL_KEY<int>(kTipSmelting)].mainSkillNo = kTipMining;
    skills[tagTBL_KEY<int>(kTipSmelting)].mainExpertness = 300000;
    skills[tagTBL_KEY<int>(kTipOdd)].kind = 3;
    skills[tagTBL_KEY<int>(kTipFishing)].kind = 11;
    auto& rows = tabletest::At<189>(tables);
    rows.push_back(StepRow(kTipMining, 0, 99999, 2500, 3, 2550, 1));
    rows.push_back(StepRow(kTipMining, 100000, 199999, 2000, 4, 3000, 20));
    rows.push_back(StepRow(kTipMining, 200000, 499999, 1500, 5, 3500, 40));
    rows.push_back(StepRow(kTipSmelting, 0, 499999, 0, 1, 0, 1));
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    CSkillDefMgr::CONT_ROW defs;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    for (const int32_t number : {kTipMining, kTipSmelting, kTipOdd, kTipFishing}) {
      defs[tagTBL_KEY<int>(number)].m0 = number;
      defs[tagTBL_KEY<int>(number)].m5[0] = 500;  // "Sword"
    }
    defs[tagTBL_KEY<int>(kTipMining)].m114[1] = 4000;  // cool time
    defs[tagTBL_KEY<int>(kTipMining)].abilRows[0] = kTipMining;
    abils[tagTBL_KEY<int>(kTipMining)].rowNo = kTipMining;
    abils[tagTBL_KEY<int>(kTipMining)].abilType[0] = 5001;
    abils[tagTBL_KEY<int>(kTipMining)].abilValue[0] = 600;  // "Power"
    Hub().GetSkillDefMgr().Build(defs, abils);
    player_.SetClass(5);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~JobSkillToolTipTest() override {
    SetUIScriptServices(nullptr);
    Hub().GetSkillDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  std::wstring Body(int32_t skillNo, std::wstring* title = nullptr) {
    std::wstring body;
    std::wstring heading;
    EXPECT_TRUE(MakeJobSkillToolTipText(skillNo, body, heading)) << skillNo;
    if (title != nullptr) *title = heading;
    return body;
  }

  TooltipTestTexts texts_;
  JobSkillPlayer player_;
  JobSkillTipServices services_;
};

// A usable skill in its first step: expertness against the top, the step's
// work time, the cool time, yield and chance (2550 of 10000 shows 25), the
// tool, the next step's expertness and level, and the description.
TEST_F(JobSkillToolTipTest, AUsableSkillShowsItsStepAndTheNext) {
  player_.record.expertness[kTipMining] = 50000;
  std::wstring title;
  EXPECT_EQ(Body(kTipMining, &title),
            L"tt40102Swordtt40011\n\n\n5/49\nwork 2s\ncool 4s\nyield 3\nchance 25\ntool main tool\n\n"
            L"tt40011tt799630 10 at 20\n\ntt40050tt40051Power\n");
  EXPECT_EQ(title, L"[gathering]");
  services_.debugNumbers = true;
  EXPECT_EQ(Body(kTipMining).rfind(L"tt40102Sword\n SkillNo : 100tt40011\n\n\n50000/499999\n", 0), 0u)
      << "raw numbers";
}

// At the top no next step shows; a skill of kind 11 counts its catch in
// its own words and, without a row, works without a time, yields 1 and has
// no next step (the tables answer its current expertness).
TEST_F(JobSkillToolTipTest, TheTopAndASkillWithoutRows) {
  player_.record.expertness[kTipMining] = 499999;
  EXPECT_EQ(Body(kTipMining),
            L"tt40102Swordtt40011\n\n\n49/49\nwork 1s\ncool 4s\nyield 5\nchance 35\ntool main tool\n\n\n"
            L"tt40050tt40051Power\n");
  player_.record.expertness[kTipFishing] = 10000;
  EXPECT_EQ(Body(kTipFishing), L"tt40102Swordtt40011\n\n\nwork none\ncatch 1\n\n\n");
}

// A tied skill not usable yet shows the main skill's expertness it needs
// and nothing of its own progress; usable, it never shows a next step.
TEST_F(JobSkillToolTipTest, ATiedSkillShowsWhatItNeeds) {
  player_.record.expertness[kTipMining] = 50000;
  EXPECT_EQ(Body(kTipSmelting),
            L"tt40102Swordtt40011\n\n\nwork none\ntool sub tool\n\n\ntt799635tt40011 need 30\n\n");
  player_.record.expertness[kTipMining] = 300000;
  EXPECT_EQ(Body(kTipSmelting), L"tt40102Swordtt40011\n\n\n0/49\nwork none\nyield 1\ntool sub tool\n\n\n");
}

// No tooltip without a player, a definition, a job-skill row or a
// gathering kind.
TEST_F(JobSkillToolTipTest, NothingWithoutThePieces) {
  std::wstring body;
  std::wstring title;
  EXPECT_FALSE(MakeJobSkillToolTipText(kTipOdd, body, title)) << "no gathering kind";
  EXPECT_FALSE(MakeJobSkillToolTipText(999, body, title)) << "no definition";
  services_.player = nullptr;
  EXPECT_FALSE(MakeJobSkillToolTipText(kTipMining, body, title));
}

}  // namespace
