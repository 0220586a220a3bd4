// The mission manager's part in the result screens: the next stage asked
// for after the delay window opens, the reward line, strategy items.
#include <gtest/gtest.h>

#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "rules/items/QdHiddenRewordItemMgr.h"

namespace {

// Loads the two windows that the stage change closes and opens, and a script function that notes
// the count handed to it. Messages are captured in a shared list, which tests read through
// friendtest::Sent().
class MissionResultOpsTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_CONSTELLATION_RESULT\" W=\"9\" H=\"9\"/>"
                     "<FORM ID=\"FRM_DEFENCE_NEXT_DELAY\" W=\"9\" H=\"9\"/></XUI>"));
    // The global starts at -1, a value the test does not pass, so a call that never reaches the
    // script shows up.
    ASSERT_EQ(Run("dead = -1 function SetDefence7_DeadCount(n) dead = n end"), "");
    friendtest::Sent().clear();
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    MissionTest::TearDown();
  }
  static QdMissionMgr& Mgr() { return QdMissionMgr::Instance(); }
};

TEST_F(MissionResultOpsTest, TheNextStageIsAskedByAPlayerAloneOrTheMaster) {
  // The row without a party has to come first, because the party joined in a later row stays for
  // the rest. Master 22 is someone else, so nothing is sent; master 11 is the player.
  const struct {
    const char* pcMaster;
    size_t uiSent;
  } kCases[] = {{nullptr, 1}, {"22", 0}, {"11", 1}};
  for (const auto& kCase : kCases) {
    if (kCase.pcMaster != nullptr) ASSERT_NO_FATAL_FAILURE(dungeontest::JoinProgramParty(kCase.pcMaster));
    // Clears whatever joining the party may have sent, so the count below covers the stage request
    // alone.
    friendtest::Sent().clear();
    // Opened again in each row, as the call under test is expected to close it.
    XUI::CXUI_Wnd* pkResult = manager->Activate(L"FRM_CONSTELLATION_RESULT", false, L"");
    Mgr().ShowNextStageDelay(3);
    EXPECT_TRUE(pkResult->IsClosed());
    EXPECT_NE(manager->FindOpen(L"FRM_DEFENCE_NEXT_DELAY"), nullptr);
    EXPECT_EQ(friendtest::ScriptGlobal("dead"), "3");
    // A wrong count ends the test here, before the first message is read from a list that might be
    // empty.
    ASSERT_EQ(friendtest::Sent().size(), kCase.uiSent) << (kCase.pcMaster ? kCase.pcMaster : "alone");
    if (kCase.uiSent != 0) EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("22 3E"));
  }
}

TEST_F(MissionResultOpsTest, NoStrategyItemAndNoRewardOfThePlayerSendAndWriteNothing) {
  // The script call must accept a missing item and a negative index without raising an error or
  // sending anything.
  for (const int32_t iIndex : {0, 1, -1}) ASSERT_EQ(Run("StrategyItemDoAction(" + std::to_string(iIndex) + ")"), "");
  Mgr().UseStrategyItem(0);
  EXPECT_TRUE(friendtest::Sent().empty());
  report.lines.clear();
  Mgr().AnnounceRewardItem();
  EXPECT_TRUE(report.lines.empty()) << "the result names no member";
}

TEST_F(MissionResultOpsTest, TheScriptsReadTheResultAndTheHiddenRewardsForThePlayersLevel) {
  EXPECT_EQ(Run("assert(IsMissionLastStage() == false)"), "") << "no result read";
  // Rewards 1 (levels 1 to 10, item 801) and 2 (levels 5 to 20, item 802).
  CONT_DEF_HIDDEN_REWARD kTable;
  kTable[1] = tagHiddenReward{1, 10, 801};
  kTable[2] = tagHiddenReward{5, 20, 802};
  QdHiddenRewordItemMgrImpl::SetTable(&kTable);
  // At level 12 reward 1 is out of range, since it ends at 10, and reward 2 fits with 5 to 20.
  me->unit.SetClassOrLevelRaw(1, 12);
  const std::string kAtTwelve = friendtest::RunScript("a = HiddenRewordItemView2(0) b = HiddenRewordItemViewIcon(2)");
  const std::string kA = friendtest::ScriptGlobal("a");
  const std::string kB = friendtest::ScriptGlobal("b");
  // The manager was given a pointer to a local table, so it is detached before the test ends. The
  // results are read first and compared afterwards, with no early exit between.
  QdHiddenRewordItemMgrImpl::SetTable(nullptr);
  EXPECT_EQ(kAtTwelve, "");
  EXPECT_EQ(kA, "2") << "the first reward above 0 that fits level 12";
  EXPECT_EQ(kB, "802");
}

// The bags' count of an item, over every bag (kinds 1 and 3 here, two
// stacks); nothing of another item.
TEST_F(MissionResultOpsTest, TheHiddenRewardItemCountIsTheBagsTotal) {
  dungeontest::ItemDefs kDefs;
  // 805 is defined but never given, so its count of 0 comes from the bags and not from a missing
  // definition.
  for (int32_t iItem : {803, 804, 805}) kDefs.Add(iItem, {});
  kDefs.Build();
  // One piece in bag kind 1 and one in kind 3 make the expected 2. The 804 beside the second must
  // not be added.
  dungeontest::GiveItem(me->unit, 803, 1, 0);
  dungeontest::GiveItem(me->unit, 803, 3, 4);
  dungeontest::GiveItem(me->unit, 804, 3, 5);
  const std::string kRun = friendtest::RunScript("a = HiddenRewordItemView(803) b = HiddenRewordItemView(805)");
  EXPECT_EQ(kRun, "");
  EXPECT_EQ(friendtest::ScriptGlobal("a"), "2");
  EXPECT_EQ(friendtest::ScriptGlobal("b"), "0");
}

}  // namespace
