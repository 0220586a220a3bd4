/*
 * Checks the step from the table manager to the verifier: QdQuestVerifyTables gathers the numbers
 * the checks need, and VerifyQuestInfo without explicit tables uses them. SetUp fills the
 * program-wide manager with a few rows, the test puts one known and one unknown number into each
 * kind of event, and TearDown empties the manager again.
 */
#include "rules/quest/QdQuestVerifyTables.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tests/QuestErrorHook.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// The verifier of a program reads the table manager's containers: a number
// found there passes, one missing is reported.
class QuestVerifyTablesTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow; this
  // is why the filling is done here.
  void SetUp() override {
    DefTables slots;
    // A default row is enough, since only the presence of its key matters.
    tabletest::At<11>(slots)[tagTBL_KEY<int>(100)];
    tabletest::At<16>(slots)[tagTBL_KEY<int>(9000)];
    // Class 1 at two levels under their own keys, then class 5.
    tagTblDefClass classRow;
    classRow.classNo = 1;
    tabletest::At<1>(slots)[tagTBL_KEY<int>(1)] = classRow;
    tabletest::At<1>(slots)[tagTBL_KEY<int>(2)] = classRow;
    classRow.classNo = 5;
    tabletest::At<1>(slots)[tagTBL_KEY<int>(3)] = classRow;
    tagTblDefTable057 root;
    // The mission key is read from the row, not from the table key, so the two differ here (70 and
    // 1).
    root.m96[0] = 70;
    tabletest::At<57>(slots)[tagTBL_KEY<int>(1)] = root;
    tagTblDefTable103 achievement;
    // A slot in the middle of the row shows that more than the first one is read.
    achievement.m0[4] = 64614;
    tabletest::At<tablepos::kDefAchievements>(slots)[tagTBL_KEY<int>(1)] = achievement;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), slots));
    quest_.m_kBasic.iQuestID = 12;
    quest_.m_kSourceName = "q12.xml";
  }
  // The manager outlives the test; without this the rows would still be there for the next one.
  void TearDown() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  QdQuestInfo quest_;
};

TEST_F(QuestVerifyTablesTest, TheTablesComeFromTheTableManager) {
  const QdQuestInfoVerifyUtil::QdQuestVerifyTables tables(Kt::TSingleton<CTableDataManager>::Instance());
  // Class 1 has two rows but must be listed once.
  EXPECT_EQ(tables.Tables().kClassNumbers, (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(tables.Tables().kMissionKeys, (std::vector<int32_t>{70}));
  EXPECT_EQ(tables.Tables().kAchievementAbilTypes, (std::vector<int32_t>{64614}));
  EXPECT_TRUE(tables.Tables().pkMap->Has(9000));
  EXPECT_FALSE(tables.Tables().pkMap->Has(9001));

  quest_.m_kItemEvent.emplace(100, tagQuestDependItem(100, -1));
  quest_.m_kItemEvent.emplace(999, tagQuestDependItem(999, -1));
  // Class events are looked up by table key: 2 is a key although no row has class number 2, while
  // 7 is no key at all.
  quest_.m_kClassEvent = {tagQuestDependClass(2, -1), tagQuestDependClass(7, -1)};
  quest_.m_kMissionEvent = {tagQuestDependMission(70, -1), tagQuestDependMission(71, -1)};
  tagQuestDependAbil counted(64614, -1);
  counted.iValue = 1;
  tagQuestDependAbil uncounted(64999, -1);
  uncounted.iValue = 1;
  quest_.m_kAbilEvent = {counted, uncounted};
  QuestErrorHook hook;
  QdQuestInfoVerifyUtil::VerifyQuestInfo(quest_, 100);
  // The texts come in pairs, the known number first. Without its partner, a missing report could
  // also mean that the check never ran.
  const struct {
    const wchar_t* text;
    bool reported;
  } reports[] = {
      {L"ItemNo[100] Can't find", false},
      {L"ITEM EVENT ItemNo[999], is ItemNo[999] Can't find from TB_DefItem", true},
      {L"ClassNo[2] Can't find", false},
      {L"CLASS EVENT ClassNo[7], is CHARACTER ClassNo[7] Can't find from TB_DefClass", true},
      {L"Key[70] Can't find", false},
      {L"MISSION EVENT MissionKey[71], is MISSION Key[71] Can't find from TB_DefMission_LevelRoot", true},
      {L"can't use abil type [64614]", false},
      {L"ABIL EVENT AbilType[64999] Value[1], can't use abil type [64999]", true},
  };
  for (const auto& report : reports) EXPECT_EQ(hook.Saw(report.text), report.reported) << report.text;
}

}  // namespace
