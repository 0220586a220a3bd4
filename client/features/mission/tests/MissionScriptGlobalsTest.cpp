// The mission manager's script functions as the installed program
// publishes them: the install points and guardians they ask about and the
// coupon request they send.
#include <gtest/gtest.h>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

using missiontest::MissionTest;

class MissionScriptGlobalsTest : public MissionTest {
 protected:
  void TearDown() override {
    // The selection is shared by the whole program, so a mission number chosen by a script here
    // would otherwise reach the next test.
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }
  // Evaluates a script expression and hands back its text through the global named answer. A
  // failing script gives "error" instead of the value an earlier call left there. An expression
  // that yields no value at all also ends as "error", because tostring demands an argument.
  static std::string Answer(const std::string& kExpression) {
    if (!Run("answer = tostring(" + kExpression + ")").empty()) return "error";
    return friendtest::ScriptGlobal("answer");
  }
};

TEST_F(MissionScriptGlobalsTest, MissionMgrInitRegistersTheMapsInstallPoints) {
  world.level = 8;
  world.triggers = {{"Guardian_00", NiPoint3(10, 20, 30)}};
  // Any stage other than 0 would do: it makes the reset by MissionMgrInit visible below.
  QdMissionMgr::Instance().SetDefenceStage(5);
  ASSERT_EQ(Run("MissionMgrInit()"), "");
  EXPECT_EQ(QdMissionMgr::Instance().GetDefenceStage(), 0);
  // The position passes from the world's trigger through the manager to a script object, so the
  // text proves the whole way and not just the registration.
  ASSERT_EQ(Run("local p = GetDefenceGuardianNeedPos() answer = p:GetX() .. ',' .. p:GetY() .. ',' .. p:GetZ()"),
            "");
  EXPECT_EQ(friendtest::ScriptGlobal("answer"), "10,20,30");
}

TEST_F(MissionScriptGlobalsTest, GuardianQuestionsAnswerFromTheGuardianList) {
  // One list entry: the point name Guardian_02, the number 4 and the guardian's GUID of 22s. The
  // leading GUID of 11s belongs to the packet and not to a guardian, which the last question below
  // checks.
  ASSERT_TRUE(Offer(13498, partytest::GuidHex("11") + "01 00 00 00 " + missiontest::WideHex("Guardian_02") +
                               "04 00 00 00 " + partytest::GuidHex("22")));
  EXPECT_EQ(Answer("IsGuardianInstallStr('Guardian_02')"), "true");
  EXPECT_EQ(Answer("IsGuardianInstallStr('Guardian_03')"), "false");
  EXPECT_EQ(Answer("IsGuardianInstallStr()"), "false");
  EXPECT_EQ(Answer("IsGuardianInstall(GUID('22222222-2222-2222-2222-222222222222'))"), "true");
  EXPECT_EQ(Answer("IsGuardianInstall(GUID('11111111-1111-1111-1111-111111111111'))"), "false");
}

TEST_F(MissionScriptGlobalsTest, SetGuardianInstallLocChoosesTheCurrentPoint) {
  ASSERT_EQ(Run("SetGuardianInstallLoc('Guardian_07')"), "");
  EXPECT_EQ(QdMissionMgr::Instance().GetCurInstallPoint(), L"Guardian_07");
  // A call without a name must leave the earlier choice in place, not empty it.
  ASSERT_EQ(Run("SetGuardianInstallLoc()"), "");
  EXPECT_EQ(QdMissionMgr::Instance().GetCurInstallPoint(), L"Guardian_07");
}

TEST_F(MissionScriptGlobalsTest, SendTakeCouponSendsTheCouponAsWideText) {
  EXPECT_EQ(Answer("SendTakeCoupon('AB')"), "true");
  // After the two leading bytes comes the length 2 as a four-byte little-endian number, then A and
  // B as two bytes each.
  EXPECT_EQ(friendtest::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("69 42 02 00 00 00 41 00 42 00")});
  EXPECT_EQ(Answer("SendTakeCoupon()"), "false");
  // Still the one packet from before: the call without a coupon answered false and sent nothing.
  EXPECT_EQ(friendtest::Sent().size(), 1u);
}

// A ranking reward entry answers its first reward's item number; a key of
// no entry, or an entry without rewards, answers 0, silently.
TEST_F(MissionScriptGlobalsTest, MissionRankingRewardItemAnswersTheEntrysFirstItem) {
  DefTables kTables;
  tagTblDefTable123Key kKey;
  kKey.value[0] = 1;
  kKey.value[1] = 2;
  kKey.value[2] = 3;
  tagTblDefTable123Elem kReward;
  kReward.m0[0] = 20100;
  kReward.m0[1] = 7;
  kReward.m8 = 2;
  kTables.At<123>()[kKey].elems.push_back(kReward);
  // The same local is changed and added again, so the entry holds 20100 and then 20200. Only the
  // first may be answered.
  kReward.m0[0] = 20200;
  kTables.At<123>()[kKey].elems.push_back(kReward);
  kKey.value[2] = 4;
  // Indexing alone creates the entry, which leaves key 1, 2, 4 present but with no rewards.
  kTables.At<123>()[kKey];
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kManager, kTables));
  const struct {
    const char* call;
    const char* answer;
  } kCases[] = {{"MissionRankingRewardItem(1, 2, 3)", "20100"}, {"MissionRankingRewardItem(1, 2, 4)", "0"},
                {"MissionRankingRewardItem(3, 2, 1)", "0"},     {"MissionRankingRewardItem(0, 0, 0)", "0"},
                {"MissionRankingRewardItem(-1, 2147483647, 7)", "0"}};
  for (const auto& kCase : kCases) EXPECT_EQ(Answer(kCase.call), kCase.answer) << kCase.call;
  // select('#', ...) counts the returned values, so a second value such as the amount would show
  // here.
  EXPECT_EQ(Answer("select('#', MissionRankingRewardItem(1, 2, 3))"), "1");
  // The table manager is a singleton that outlives this test, so it is filled again from empty
  // tables.
  ASSERT_TRUE(tabletest::Fill(kManager, DefTables()));
}

TEST_F(MissionScriptGlobalsTest, ClearGuardianDetectRangeEffectShowsNothing) {
  ASSERT_EQ(Run("ClearGuardianDetectRangeEffect()"), "");
  // No effect was shown before, so there is nothing the world could be told to detach.
  EXPECT_TRUE(world.detached.empty());
}

TEST_F(MissionScriptGlobalsTest, TheChosenMissionsValuesAreKeptForTheWindowsAndTheProgram) {
  ASSERT_EQ(Run("SetMissionNo(31) SetMissionCountMap(4) SetMissionDifficultyLevel(2)"), "");
  EXPECT_EQ(Answer("GetMissionNo()"), "31");
  EXPECT_EQ(Answer("GetMissionMapCount()"), "4");
  EXPECT_EQ(Answer("CalcMissionCount()"), "4");
  EXPECT_EQ(Answer("GetMissionDifficultyLevel()"), "2");
  QdClientUIScriptServices kServices;
  // A services object made only now already answers 31, so the number doesn't live in the object.
  EXPECT_EQ(kServices.MissionNo(), 31);
  // Without the mission's level record a scenario mission has five maps.
  ASSERT_EQ(Run("SetScenarioMissionMapCount(40, 0)"), "");
  EXPECT_EQ(kServices.MissionNo(), 40);
  EXPECT_EQ(Answer("GetMissionMapCount()"), "5");
}

TEST_F(MissionScriptGlobalsTest, CompletedQuestsAreAskedOfLevelsSixAndSevenOnly) {
  QdMissionMgr::Instance().SetLevel6QuestNo({12});
  QdMissionMgr::Instance().SetLevel7QuestNo({13});
  // Only quest 13 is finished. Level 6 asks for 12 and gets false, level 7 asks for 13 and gets
  // true, and level 5 has no quest to ask for, which counts as completed.
  me->unit.GetMyQuest()->AddEndQuest(13, L"");
  EXPECT_EQ(Answer("IsMissionComplatedQuest(6)"), "false");
  EXPECT_EQ(Answer("IsMissionComplatedQuest(7)"), "true");
  EXPECT_EQ(Answer("IsMissionComplatedQuest(5)"), "true");
}

}  // namespace
