// The gather timer's opening: the whole seconds of the gathering beside the
// player's expertise and tiredness, for a job skill of the table only.
#include "client/features/jobskillspot/JobSkillGatherTimer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/QdScripting.h"
#include "client/script/tests/ScriptChunk.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// Counts as a job skill because SetUp enters a table row under this key; 700000102 has no row.
constexpr int32_t kHerbSkill = 700000101;

// Runs the function against a table of one job skill, a player with known values and a script
// function that records its calls.
class JobSkillGatherTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefTables kSlots;
    tabletest::At<188>(kSlots).emplace(tagTBL_KEY<int>(kHerbSkill), tagTblDefTable188());
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kSlots));
    player.GetJobSkill().SetExpertness(kHerbSkill, 254321);
    player.GetJobSkill().m_iExhaustion = 7;
    pilot.unit = &player;
    registry.pilot = &pilot;
    // The current registry is global and is about to point at a member of this fixture, so the
    // former one is kept for TearDown to put back.
    saved = IPilotRegistry::GetCurrent();
    IPilotRegistry::SetCurrent(&registry);
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
    // Defined after Init because it needs running scripts. It appends the four arguments of a
    // call, split by commas and ended by a space, so the text shows how many calls came and with
    // what.
    Run("calls = '' function CallJobSkillGatherTimer(s, e, c, m) calls = calls .. s .. ',' .. e .. ',' .. c .. ',' .. "
        "m .. ' ' end");
  }
  void TearDown() override {
    QdScripting::Terminate();
    IPilotRegistry::SetCurrent(saved);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  static void Run(const std::string& chunk) { scripttest::RunChunk(chunk); }
  static std::string Calls() { return scripttest::GlobalText("calls"); }

  QdPlayer player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  IPilotRegistry* saved = nullptr;
};

TEST_F(JobSkillGatherTimerTest, TheTimerShowsWholeSecondsAndThePlayersValues) {
  OpenJobSkillGatherTimer(kHerbSkill, 3999);
  // 3999 / 1000 gives 3 and 254321 / 10000 gives 25, both cut and not rounded; 7 is the exhaustion
  // from SetUp.
  EXPECT_EQ(Calls(), "3,25,7,0 ") << "no expertness rows: no tiredness maximum";
}

TEST_F(JobSkillGatherTimerTest, NoSkillTimeJobSkillOrPlayerOpensNothing) {
  OpenJobSkillGatherTimer(0, 3000);
  OpenJobSkillGatherTimer(kHerbSkill, 0);
  OpenJobSkillGatherTimer(700000102, 3000);
  // The skill and time of the next call are valid, so only the missing pilot can stop it.
  registry.pilot = nullptr;
  OpenJobSkillGatherTimer(kHerbSkill, 3000);
  EXPECT_EQ(Calls(), "");
}

}  // namespace
