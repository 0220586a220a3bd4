// The chosen mission's key, map count, recommended counts and level texts
// as the entry windows' scripts read them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/mission/MissionLevelGlobals.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kMission = 30801;
// The gate's map lists the mission; the other map lists none.
constexpr int32_t kGateMap = 9100;
constexpr int32_t kEmptyMap = 9200;

// Slot 0 levels 10 to 20 (mission level 501), slot 1 any level (502, which
// has no record), slot 2 not offered; mission key 77.
void AddMissionDef(DefTables& kTables) {
  // The row is filled as 47 plain integers and copied over the struct, so the indexes below are
  // positions in its layout. Each level slot adds its number to a base: 12 for the lowest level,
  // 18 for the highest, 26 for the mission level. Slot 0 thus reads 10, 20 and 501.
  int32_t aiValues[47] = {};
  aiValues[12] = 10;
  aiValues[18] = 20;
  aiValues[26] = 501;
  aiValues[26 + 1] = 502;
  // Slot 2 gets limits 5 to 6 but its mission level at index 28 stays 0; that zero, not missing
  // limits, makes it a slot that is not offered.
  aiValues[12 + 2] = 5;
  aiValues[18 + 2] = 6;
  aiValues[25] = 77;
  tagTblDefTable057 kRow;
  static_assert(sizeof(kRow) == sizeof(aiValues));
  std::memcpy(&kRow, aiValues, sizeof(aiValues));
  kTables.At<57>()[tagTBL_KEY<int>(kMission)] = kRow;
}

// Mission level 501: three maps, stages on map 1 (named by a text) and map
// 9001 (no name), the third stage's map not given.
void AddLevelRecord(DefTables& kTables) {
  tagTblDefTable058 kRecord;
  // The count says three while the list below names two maps, so the third stage holds map 0.
  kRecord.m0[1] = 3;
  const int32_t aiMaps[8] = {1, 9001};
  std::memcpy(kRecord.m12, aiMaps, sizeof(aiMaps));
  kTables.At<58>()[tagTBL_KEY<int>(501)] = kRecord;
}

void AddMap(DefTables& kTables, int32_t iMapNo, std::vector<int32_t> kMissions) {
  tagTblDefMap kRow;
  kRow.mapNo = iMapNo;
  // The order of the list matters: the gate takes its first entry, 30801 and not 30802.
  kRow.f20[0] = std::move(kMissions);
  kTables.At<16>()[tagTBL_KEY<int>(iMapNo)] = kRow;
}

class MissionLevelGlobalsTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    DefTables kTables;
    AddMissionDef(kTables);
    AddLevelRecord(kTables);
    AddMap(kTables, kGateMap, {kMission, 30802});
    AddMap(kTables, kEmptyMap, {});
    Kt::Stream kStream;
    PushPacketTables(kTables, kStream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
    // The tables go through the manager's own packet reader; bytes left over would mean that
    // writer and reader disagree on the layout and that the rows can't be relied on.
    ASSERT_EQ(kStream.RemainSize(), 0u);
    texts.SetText(113, L"Meadow");
    texts.SetText(8007, L"Lv %d-%d");
    texts.SetText(8008, L"Any level");
    texts.SetText(9010, L"Slot 1: %s");
    texts.SetText(9011, L"Slot 2: %s");
    world.mapNo = kGateMap;
  }
  void TearDown() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    // Selection and tables are shared by the whole process, so a mission left chosen here would
    // leak into the next test.
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }
};

TEST_F(MissionLevelGlobalsTest, TheChosenMissionTakesItsKeyAndItsLevelsMapCount) {
  EXPECT_EQ(Run("SetMissionNo(30801) assert(GetMissionNo() == 30801)"), "");
  EXPECT_EQ(MissionSelection::Get().iMissionKey, 77);
  EXPECT_EQ(Run("assert(GetMissionKey(30801) == 77 and GetMissionKey(404) == -1)"), "");
  // The level is 1-based; level 2's record is missing and level 0 is 1's.
  const struct {
    // Level 2 leads to mission level 502, which has no record, and gets the fallback count 5. As
    // that case stands between the two that expect 3, the last 3 must have been written anew and
    // not left from the first.
    int32_t iLevel, iMaps;
  } kCounts[] = {{1, 3}, {2, 5}, {0, 3}};
  for (const auto& kCase : kCounts) {
    ASSERT_EQ(Run("SetScenarioMissionMapCount(30801, " + std::to_string(kCase.iLevel) + ")"), "");
    EXPECT_EQ(MissionSelection::Get().iMapCount, kCase.iMaps) << kCase.iLevel;
  }
  MissionSelection::Get().aiRecommendQuests[1] = 4;
  EXPECT_EQ(Run("assert(RecommendMissionQuestCount(0) == 0 and RecommendMissionQuestCount(1) == 4 and "
                "RecommendMissionQuestCount(2) == -1 and RecommendMissionAchievementCount(-1) == -1)"),
            "");
  MissionSelection::Get().kRequiredItems = {0, 30001};
  EXPECT_EQ(Run("assert(CheckHaveMissionEnterItem(0) == true and CheckHaveMissionEnterItem(1) == false and "
                "CheckHaveMissionEnterItem(-1) == true)"),
            "")
      << "no item asked, an item not held, outside the list";
}

TEST_F(MissionLevelGlobalsTest, TheLevelSlotsTellTheirRangesOnTheGatesMission) {
  // The gate's map chooses its first mission.
  EXPECT_EQ(Run("assert(GetMissionLevelingText(0):GetStr() == 'Slot 1: Lv 10-20')"), "");
  // No SetMissionNo call came before: asking for the level text set the selection, and the slot
  // checks below depend on it.
  EXPECT_EQ(MissionSelection::Get().iMissionNo, kMission);
  EXPECT_EQ(Run("assert(GetMissionLevelArea(0) and GetMissionLevelArea(1) and not GetMissionLevelArea(2) and "
                "not GetMissionLevelArea(6))"),
            "");
  ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_LEVEL\" W=\"90\" H=\"20\"/></XUI>"));
  XUI::CXUI_Wnd* pkLevel = manager->Activate(L"FRM_LEVEL", false, L"");
  ASSERT_NE(pkLevel, nullptr);
  const struct {
    int32_t iSlot;
    bool bShown;
    // The cases share one window and must run in this order. Slot 2 only hides it and leaves the
    // text alone, so "Any level" is still the text written for slot 1.
    const wchar_t* pcText;
  } kSlots[] = {{0, true, L"Lv 10-20"}, {1, true, L"Any level"}, {2, false, L"Any level"}};
  for (const auto& kSlot : kSlots) {
    SetMissionLevelingText(pkLevel, kSlot.iSlot);
    EXPECT_EQ(pkLevel->VVisibleFlag(), kSlot.bShown) << kSlot.iSlot;
    EXPECT_EQ(pkLevel->Text(), kSlot.pcText) << kSlot.iSlot;
  }

  // A map without missions leaves none chosen, and no range.
  world.mapNo = kEmptyMap;
  // The slot's own text is still formatted, with an empty range in place of %s; without a world,
  // as at the end of this test, the whole string is empty.
  EXPECT_EQ(Run("assert(GetMissionLevelingText(1):GetStr() == 'Slot 2: ')"), "");
  EXPECT_EQ(MissionSelection::Get().iMissionNo, 0);
  // A map of attribute 5 keeps the mission chosen at its gate.
  MissionSelection::Get().iMissionNo = kMission;
  // The world still stands on the map that lists no mission, so without this attribute the call
  // would set the selection back to 0 and lose the range.
  world.groundAttr = 5;
  EXPECT_EQ(Run("assert(GetMissionLevelingText(0):GetStr() == 'Slot 1: Lv 10-20')"), "");
  world.loaded = false;
  EXPECT_EQ(Run("assert(GetMissionLevelingText(0):GetStr() == '')"), "") << "no world";
}

TEST_F(MissionLevelGlobalsTest, AStageNamesItsMapWhenTheLevelGivesOne) {
  MissionSelection::Get().iMissionNo = kMission;
  const struct {
    // Level slot -1 is read as slot 0. The empty names come from different causes: stage 1 is map
    // 9001 without a name, stage 2 is map 0, stage 8 is past the eight maps of a record, level
    // slot 1 has no record for 502, and level slot 2 has mission level 0.
    int32_t iLevelSlot, iStage;
    const char* pcName;
  } kNames[] = {{0, 0, "Meadow"}, {-1, 0, "Meadow"}, {0, 1, ""}, {0, 2, ""}, {0, 8, ""}, {1, 0, ""}, {2, 0, ""}};
  for (const auto& kCase : kNames) {
    EXPECT_EQ(Run("assert(SetMissionSelectMapName(" + std::to_string(kCase.iLevelSlot) + ", " +
                  std::to_string(kCase.iStage) + "):GetStr() == '" + kCase.pcName + "')"),
              "")
        << kCase.iLevelSlot << " " << kCase.iStage;
  }
}

}  // namespace
