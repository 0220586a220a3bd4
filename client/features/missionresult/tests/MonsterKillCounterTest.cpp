/*
 * Tests the monster kill counter: which reward comes next, when it is shown and on which maps the
 * counter is visible. Rewards are rows keyed by kill count, written as raw records into the shared
 * table manager, and FindNextTarget picks among them by the player's level. Table and counter are
 * both single instances, so the fixture clears them after each test. A test fills the table before
 * it asks for a target or sets a kill count.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/features/gamewindows/QdMonsterKillUI.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace resulttest {
namespace {

// The player "Me" at level 20; the counter and its rows put back after
// each test.
class MonsterKillCounterTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    // Level 20 decides which rows fit in the tests below.
    me->unit.SetClassOrLevelRaw(1, 20);
    Counter().Reset();
  }
  void TearDown() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Counter().Reset();
    ResultTest::TearDown();
  }
  static QdMonsterKillUI& Counter() { return QdMonsterKillUI::Instance(); }
  // The rows as the definition tables deliver them.
  static void SetRewardTable(const QdMonsterKillUI::RewardTable& kRows) {
    DefTables kTables;
    for (const auto& [iKills, kRow] : kRows) {
      tagTblDefTable120 kRecord;
      // The row is copied byte for byte, so RewardTable's row must keep the record's layout of
      // lowest level, highest level and item. The kill count is not part of the record; it is the
      // key.
      std::memcpy(kRecord.bytes, &kRow, sizeof(kRecord.bytes));
      tabletest::At<120>(kTables).emplace(iKills, kRecord);
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  }
};

// The table's record: the lowest level, the highest level, the item.
TEST_F(MonsterKillCounterTest, TheRewardRowsComeFromTheDefinitionTables) {
  DefTables kTables;
  tagTblDefTable120 kRecord;
  const uint8_t kBytes[] = {0x0f, 0x00, 0x00, 0x00, 0x19, 0x00, 0x00, 0x00, 0xbd, 0x02, 0x00, 0x00};  // 15, 25, 701
  std::memcpy(kRecord.bytes, kBytes, sizeof(kBytes));
  tabletest::At<120>(kTables).emplace(12, kRecord);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  int32_t iTarget = 0, iItem = 0;
  ASSERT_TRUE(Counter().FindNextTarget(iTarget, iItem)) << "level 20 lies within 15 to 25";
  EXPECT_EQ(iTarget, 12);
  EXPECT_EQ(iItem, 701);
  me->unit.SetClassOrLevelRaw(1, 26);
  // FindNextTarget searches on from the value passed in, so a 12 left here would start it behind
  // the only row.
  iTarget = 0;
  EXPECT_FALSE(Counter().FindNextTarget(iTarget, iItem)) << "level 26 lies above the row";
}

TEST_F(MonsterKillCounterTest, TheNextTargetFitsThePlayersLevelAndWrapsOnceAfterTheLast) {
  // Level 20 fits the rows at 10 and 30. iTarget goes in as the place to search from and comes out
  // as the row found: 0 leads to 10, and 10 leads past 20 to 30.
  SetRewardTable({{10, {1, 50, 701}}, {20, {30, 40, 702}}, {30, {1, 50, 703}}});
  int32_t iTarget = 0, iItem = 0;
  ASSERT_TRUE(Counter().FindNextTarget(iTarget, iItem));
  EXPECT_EQ(iTarget, 10);
  EXPECT_EQ(iItem, 701);
  ASSERT_TRUE(Counter().FindNextTarget(iTarget, iItem));
  EXPECT_EQ(iTarget, 30) << "20 is for levels 30 to 40";
  EXPECT_EQ(iItem, 703);
  // Past every reward the count starts again from 0.
  Counter().SetKillCount(31);
  // With 31 kills and a search from 30 no row lies ahead, so it wraps to the first fitting row and
  // the kill count drops to 0.
  iTarget = 30;
  ASSERT_TRUE(Counter().FindNextTarget(iTarget, iItem));
  EXPECT_EQ(iTarget, 10);
  EXPECT_EQ(Counter().GetKillCount(), 0);
}

TEST_F(MonsterKillCounterTest, RowsThatNeverLieAheadEndTheSearchInsteadOfLoopingForEver) {
  struct Case {
    QdMonsterKillUI::RewardTable rows;
    int32_t count;
  };
  // The first case fits the level, but neither 0 nor -5 lies above a count of 0. The second lies
  // ahead but wants level 60. The third is already passed at 12 kills, and after the wrap the
  // level still rules it out.
  const Case aCases[] = {{{{0, {1, 50, 701}}, {-5, {1, 50, 702}}}, 0}, {{{10, {60, 70, 701}}}, 0},
                         {{{10, {60, 70, 701}}}, 12}};
  for (const Case& kCase : aCases) {
    // The counter is shared, so the kill count of one case would otherwise carry over into the
    // next.
    Counter().Reset();
    SetRewardTable(kCase.rows);
    Counter().SetKillCount(kCase.count);
    int32_t iTarget = 0, iItem = 0;
    EXPECT_FALSE(Counter().FindNextTarget(iTarget, iItem)) << kCase.count;
    EXPECT_EQ(iTarget, 0);
  }
}

TEST_F(MonsterKillCounterTest, OnlyACountReachedExactlyShowsTheReward) {
  SetRewardTable({{10, {1, 50, 701}}, {12, {1, 50, 702}}});
  Counter().SetKillCount(9);
  EXPECT_FALSE(Counter().GetRewardShown());
  Counter().SetKillCount(10);
  EXPECT_TRUE(Counter().GetRewardShown());
  Counter().Reset();
  // At 11 the row at 10 is already passed, and the step to 13 skips 12, so the count never equals
  // a reward's.
  Counter().SetKillCount(11);
  Counter().SetKillCount(13);
  EXPECT_FALSE(Counter().GetRewardShown()) << "12 jumped over";
  Counter().SetKillCount(3);
  EXPECT_EQ(Counter().GetTarget(), 0) << "a falling count forgets the target";
  EXPECT_EQ(Counter().GetKillCount(), 3);
}

// Map 9's definition gives ability 701 the value set here.
class MapAbilities : public QdUIScriptServices {
 public:
  // Registers itself as the script services for as long as it lives. The destructor takes the
  // pointer out again, so none to a dead local object is left behind.
  MapAbilities() { SetUIScriptServices(this); }
  ~MapAbilities() override { SetUIScriptServices(nullptr); }
  int32_t MapAbil(int32_t iMapNo, int32_t iAbil) override { return iMapNo == 9 && iAbil == 701 ? value : 0; }
  int32_t value = 0;
};

TEST_F(MonsterKillCounterTest, AMapWithTheHidingAbilityHidesTheCounter) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kManager.Reader().ParseText(
      "<XUI><FORM ID=\"QuickMenu\" W=\"10\" H=\"10\"><FORM ID=\"FRM_KILL_COUNT\" W=\"10\" H=\"10\"/></FORM></XUI>"));
  XUI::CXUI_Wnd* pkMenu = kManager.Activate(L"QuickMenu", false, L"");
  ASSERT_NE(pkMenu, nullptr);
  XUI::CXUI_Wnd* pkCounter = pkMenu->GetControl(L"FRM_KILL_COUNT");
  MapAbilities kAbils;
  QdWorld kWorld;
  kWorld.SetMapNo(9);
  SetRewardTable({{10, {1, 50, 801}}});
  // Values other than 0 hide the counter, the negative one too, and the closing 0 shows that it
  // comes back.
  for (const auto& [iAbil, bVisible] : {std::pair{0, true}, std::pair{1, false}, std::pair{-2, false}, std::pair{0, true}}) {
    kAbils.value = iAbil;
    // Draw is given neither the map nor the ability. It depends on kWorld and kAbils for them, so
    // both must stay alive while it is called.
    Counter().Draw(false);
    EXPECT_EQ(pkCounter->VVisibleFlag(), bVisible) << iAbil;
  }
  // On map 8 MapAbil answers 0 even though value is 1.
  kWorld.SetMapNo(8);
  kAbils.value = 1;
  Counter().Draw(false);
  EXPECT_TRUE(pkCounter->VVisibleFlag()) << "another map";
  // The menu was opened in the shared manager and would otherwise stay open for later tests.
  kManager.CloseAll();
}

}  // namespace
}  // namespace resulttest
