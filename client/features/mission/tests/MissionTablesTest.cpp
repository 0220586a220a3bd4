// The defence table lookups for the current mission, map level and party,
// and the skill-learning panel they fill.
#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/mission/GuardianPanels.h"
#include "client/features/mission/MissionCards.h"
#include "client/features/mission/MissionLevelText.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"

namespace {

constexpr int32_t kTableMission = 30801;
constexpr int32_t kOtherMission = 30802;

// Adds one stage record under the key of mission, class, party size and stage. The reward group
// goes to value 0. Value 7 becomes 100 times the stage, so a relay point read back tells which
// stage it came from: 400 can only be stage 4.
void AddStage(DefTables& kTables, int32_t iMission, int32_t iGroup, int32_t iSize, int32_t iStage,
              int32_t iReward) {
  tagTblDefTable127Key kKey;
  kKey.value[0] = iMission;
  kKey.value[1] = iGroup;
  kKey.value[2] = iSize;
  kKey.value[3] = iStage;
  tagTblDefTable127Elem kRecord;
  kRecord.value[0] = iReward;
  kRecord.value[7] = 100 * iStage;
  kTables.At<127>()[kKey].elems.push_back(kRecord);
}

// A mode record whose first value marks it and whose skill lines start at
// the given skill.
void AddMode(DefTables& kTables, int32_t iMission, int32_t iGroup, int32_t iMark,
             std::initializer_list<int32_t> kLines) {
  tagTblDefTable126Elem kRecord;
  kRecord.value[0] = iMark;
  // Values 0 and 1 are read as the lowest and highest level of the mode, so mark 83 appears later
  // as the range 83 to 93.
  kRecord.value[1] = iMark + 10;
  int32_t i = 10;
  for (const int32_t iLine : kLines) kRecord.value[i++] = iLine;
  // The mission fills the upper 32 bits and the class the lower ones. The cast has to come before
  // the shift, since shifting a 32-bit number by 32 is undefined. The class must not be negative,
  // or its sign bits would overwrite the mission.
  const int64_t iKey = static_cast<int64_t>(iMission) << 32 | iGroup;
  kTables.At<126>()[iKey].elems.push_back(kRecord);
}

// A mission definition from its 47 values: slot 2 offers level 3 with the
// given range, and the defence mode value.
void AddTableMissionDef(DefTables& kTables, int32_t iMissionNo, int32_t iMin, int32_t iMax, int32_t iDefence,
                   int32_t iSecond = 0, int32_t iThird = 0) {
  int32_t aiValues[47] = {};
  aiValues[45] = iSecond;
  aiValues[46] = iThird;
  // Minimum, maximum and offered level are three runs of values starting at 12, 18 and 26, each
  // indexed by the slot. Slot 2 therefore uses 14, 20 and 28, and the other slots stay at level 0.
  aiValues[12 + 2] = iMin;
  aiValues[18 + 2] = iMax;
  aiValues[26 + 2] = 3;
  aiValues[44] = iDefence;
  tagTblDefTable057 kRow;
  // The row is filled as raw memory, so a change in its size has to stop the build here and not
  // shift the values silently.
  static_assert(sizeof(kRow) == sizeof(aiValues));
  std::memcpy(&kRow, aiValues, sizeof(aiValues));
  kTables.At<57>()[tagTBL_KEY<int>(iMissionNo)] = kRow;
}

class MissionTablesTest : public missiontest::MissionTest {
 protected:
  // Builds the tables, sends them through the packet format into the shared table manager, then
  // chooses mission 30801 on level 8. Tests that need another mission or level change those two
  // afterwards.
  void SetUp() override {
    MissionTest::SetUp();
    DefTables kTables;
    // Mission 30801 at class 3 (level 8), party of one: stages 1, 2 and 4,
    // stage 2 without a reward. Mission 30802: rewards at stages 1 to 3.
    AddStage(kTables, kTableMission, 3, 1, 1, 5);
    AddStage(kTables, kTableMission, 3, 1, 2, 0);
    AddStage(kTables, kTableMission, 3, 1, 4, 7);
    for (int32_t iStage = 1; iStage <= 3; ++iStage) AddStage(kTables, kOtherMission, 3, 1, iStage, iStage);
    // Class 0 is what level 6 falls back to. Its reward 9 differs from the 5 of class 3, so a
    // lookup in the wrong class shows.
    AddStage(kTables, kTableMission, 0, 1, 1, 9);
    kTables.At<127>()[tagTblDefTable127Key()];
    tagTblDefTable121 kGroup;
    // Only reward group 5 leads to an item. Groups 1 to 3, used by mission 30802, have no record
    // on purpose.
    kGroup.value[1] = 9005;
    kTables.At<121>()[5] = kGroup;
    // The eight lines land in values 10 to 17. The zero in third place is an empty slot between
    // filled ones, and the last line fills the eighth place, the last one the learning panel
    // reads.
    AddMode(kTables, kTableMission, 3, 83, {5000, 6000, 0, 5000, 5000, 5000, 5000, 5000});
    // Its first two guardian slots: 6000 (cost 50) and 6001 (cost 30).
    kTables.At<126>()[static_cast<int64_t>(kTableMission) << 32 | 3].elems[0].value[2] = 6000;
    kTables.At<126>()[static_cast<int64_t>(kTableMission) << 32 | 3].elems[0].value[3] = 6001;
    AddMode(kTables, kTableMission, 2, 72, {});
    AddMode(kTables, kTableMission, 0, 60, {});
    AddMode(kTables, kOtherMission, 3, 0, {});
    // Indexing creates the entry without a record, so a lookup can find the key and still have
    // nothing to return.
    kTables.At<126>()[static_cast<int64_t>(kOtherMission) << 32 | 2];
    tagTblDefTable124Key kStageKey;
    kStageKey.value[0] = kTableMission;
    kStageKey.value[1] = 1;
    kStageKey.value[2] = 2;
    tagTblDefTable124Elem kStageRecord;
    kStageRecord.m0[2] = 44;
    const uint8_t kCashItem[] = {0x01, 0x78, 0x00, 0x00};  // 30721
    // The bytes are little-endian: 0x01 and 0x78 give 0x7801, which is 30721.
    std::memcpy(kStageRecord.m24, kCashItem, sizeof(kCashItem));
    kTables.At<124>()[kStageKey].elems.push_back(kStageRecord);
    // Skill line 5000 has two levels; 6000 has none and costs 50.
    for (const int32_t iSkill : {5000, 5001}) {
      tagTblDefSkill kRow;
      kRow.m0 = iSkill;
      kRow.m96[2] = 5000;
      kTables.At<25>()[tagTBL_KEY<int>(iSkill)] = kRow;
    }
    tagTblDefTable129Elem kCost;
    // Value 0 is the guardian's class number and value 4 its price in points. Key 6000 serves both
    // as a guardian and as a skill line, so the price of 50 turns up in both panels.
    kCost.m0[0] = 1500;
    kCost.m0[4] = 50;
    kTables.At<129>()[6000].elems.push_back(kCost);
    kCost.m0[0] = 1501;
    kCost.m0[4] = 30;
    kTables.At<129>()[6001].elems.push_back(kCost);
    // The last three numbers of these calls are values 44, 45 and 46. Mission 30801 has only the
    // first set, 30802 none, 30803 only the other two, and 30804 all three.
    AddTableMissionDef(kTables, kTableMission, 0, 0, 1);
    AddTableMissionDef(kTables, kOtherMission, 0, 20, 0);
    AddTableMissionDef(kTables, 30803, 0, 0, 0, 1, 1);
    AddTableMissionDef(kTables, 30804, 0, 0, 1, 1, 1);
    Kt::Stream kStream;
    PushPacketTables(kTables, kStream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
    // No bytes may remain: a leftover would mean that the writer and the reader disagree about the
    // layout, and the later lookups would fail for confusing reasons.
    ASSERT_EQ(kStream.RemainSize(), 0u);
    MissionSelection::Get().iMissionNo = kTableMission;
    world.level = 8;
  }
  void TearDown() override {
    // The manager is a singleton, so these missions would still be there for the next test.
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }
};

TEST_F(MissionTablesTest, TheLevelGivesTheDefenceClass) {
  // Levels 7 to 9 give the level minus five. The neighbours 6 and 10, and 0 for no level, give
  // class 0.
  const int32_t kClasses[][2] = {{6, 0}, {7, 2}, {8, 3}, {9, 4}, {10, 0}, {0, 0}};
  for (const auto& kCase : kClasses) EXPECT_EQ(GetDefenceGroup(kCase[0]), kCase[1]) << kCase[0];
  const struct {
    int32_t iLevel;
    bool bLoaded;
    bool b7, b8, b9, bDefence;
  } kCases[] = {
      {7, true, true, false, false, true},   {8, true, false, true, false, true},
      {9, true, false, false, true, true},   {6, true, false, false, false, false},
      {8, false, false, false, false, false},
  };
  for (const auto& kCase : kCases) {
    world.level = kCase.iLevel;
    world.loaded = kCase.bLoaded;
    EXPECT_EQ(IsMissionLevel7(), kCase.b7) << kCase.iLevel;
    EXPECT_EQ(IsMissionLevel8(), kCase.b8) << kCase.iLevel;
    EXPECT_EQ(IsMissionLevel9(), kCase.b9) << kCase.iLevel;
    EXPECT_EQ(IsDefenceLevel(), kCase.bDefence) << kCase.iLevel << kCase.bLoaded;
  }
  // This relies on the last row above, which leaves the world unloaded: the level stays 8 in the
  // recorder, yet 0 is answered.
  EXPECT_EQ(GetCurrentMissionLevel(), 0) << "no world loaded";
}

TEST_F(MissionTablesTest, StageRewardsStopAtTheFirstMissingStage) {
  std::vector<int32_t> kGroups;
  GetStageRewardGroups(5, kGroups);
  EXPECT_EQ(kGroups, std::vector<int32_t>{5}) << "stage 2 adds nothing, stage 3 is missing";
  std::vector<int32_t> kItems;
  GetStageRewardItems(5, kItems);
  EXPECT_EQ(kItems, std::vector<int32_t>{9005});
  MissionSelection::Get().iMissionNo = kOtherMission;
  // Emptied by hand so that the 9005 from the call before can't be taken for an answer of this
  // one.
  kItems.clear();
  GetStageRewardItems(5, kItems);
  EXPECT_TRUE(kItems.empty()) << "groups 1 to 3 have no record";
  // A script's last stage of INT_MAX walks to the first missing stage too.
  const int32_t kCounts[][3] = {{3, 5, 2}, {1, 5, 0}, {4, 5, 3}, {9, 1, 2}, {3, -1, 0}, {9, INT32_MAX, 3}};
  for (const auto& kCase : kCounts) {
    EXPECT_EQ(CountRewardStages(kCase[0], kCase[1]), kCase[2]) << kCase[0] << " " << kCase[1];
  }
  MissionSelection::Get().iMissionNo = kTableMission;
  world.level = 6;
  kGroups.clear();
  GetStageRewardGroups(5, kGroups);
  EXPECT_EQ(kGroups, std::vector<int32_t>{9}) << "class 0 on level 6";
  world.level = 8;
  // The relay point is looked up directly. Stage 4 is found although stage 3 is missing, unlike
  // the reward walk above, which ends at the gap.
  EXPECT_EQ(GetDefence7RelayPoint(4), 400);
  EXPECT_EQ(GetDefence7RelayPoint(3), 0) << "beyond the table";
  EXPECT_EQ(Run("assert(GetDefence7RelayPoint(2) == 200)"), "");
}

TEST_F(MissionTablesTest, TheModeRecordIsTheCurrentMissionsAtTheCurrentLevel) {
  SDefenceModeRecord kRecord;
  ASSERT_TRUE(GetDefenceModeRecord(kRecord));
  EXPECT_EQ(kRecord.aiValue[0], 83);
  EXPECT_EQ(kRecord.aiValue[11], 6000);
  // An explicit level wins over the world's: level 7 is class 2 and gives mark 72 while the world
  // is still on level 8.
  ASSERT_TRUE(GetDefenceModeRecord(kRecord, kTableMission, 7));
  EXPECT_EQ(kRecord.aiValue[0], 72);
  world.level = 6;
  ASSERT_TRUE(GetDefenceModeRecord(kRecord));
  EXPECT_EQ(kRecord.aiValue[0], 60);
  EXPECT_FALSE(GetDefenceModeRecord(kRecord, kOtherMission, 7)) << "an entry without records";
  EXPECT_FALSE(GetDefenceModeRecord(kRecord, 404, 8));
  std::vector<std::vector<int32_t>> kStages;
  ASSERT_TRUE(GetMissionStageRecords(2, kStages));
  ASSERT_EQ(kStages.size(), 1u);
  // Only the first six numbers of a record are returned, with the 44 at its place. The cash item
  // stored behind them is reached through the services instead.
  EXPECT_EQ(kStages[0], (std::vector<int32_t>{0, 0, 44, 0, 0, 0}));
  EXPECT_FALSE(GetMissionStageRecords(3, kStages));
  QdClientUIScriptServices kServices;
  EXPECT_EQ(kServices.DefenceStageCashItem(kTableMission, 1, 2), 30721) << "the last value of the first record";
  EXPECT_EQ(kServices.DefenceStageCashItem(kTableMission, 2, 2), 0);
  EXPECT_EQ(kServices.MissionNo(), kTableMission);
}

TEST_F(MissionTablesTest, TheMissionDefinitionTellsAutoLevelAndDefenceMode) {
  EXPECT_TRUE(HasAutoLevel(kTableMission)) << "a slot with a level and no range";
  EXPECT_FALSE(HasAutoLevel(kOtherMission));
  EXPECT_FALSE(HasAutoLevel(404));
  EXPECT_TRUE(HasDefenceMode(kTableMission));
  EXPECT_FALSE(HasDefenceMode(kOtherMission));
  EXPECT_FALSE(HasDefenceMode(404));
  EXPECT_EQ(Run("assert(IsAutoLevel(30801) == true and IsAutoLevel(30802) == false)"), "");
  // Zero arguments stand for the current mission and level: 30801 on level 8 gives the minimum 83.
  // With level 7 named, the record marked 72 applies and its maximum is 72 + 10 = 82.
  EXPECT_EQ(Run("assert(GetEnterDefenceMinLevel(0, 0) == 83 and GetEnterDefenceMaxLevel(0, 7) == 82)"), "");
  ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_CARD\" W=\"9\" H=\"9\"><FORM ID=\"IMG_BG\" W=\"9\" H=\"9\"/><FORM "
                   "ID=\"IMG_BG1\" W=\"9\" H=\"9\"/></FORM></XUI>"));
  XUI::CXUI_Wnd* pkCard = manager->Activate(L"FRM_CARD", false, L"");
  const struct {
    int32_t iMission;
    int32_t iSlot;
    bool bGray;
  } kGrays[] = {{kTableMission, 2, false}, {kTableMission, 1, true}, {404, 2, true}, {kTableMission, 6, true}};
  // No definition or no such slot leaves the pictures as they were.
  pkCard->GetControl(L"IMG_BG")->SetGrayScale(true);
  for (const auto& kCase : kGrays) {
    SetMissionGray(pkCard, kCase.iMission, kCase.iSlot);
    EXPECT_EQ(pkCard->GetControl(L"IMG_BG")->GrayScale(), kCase.bGray) << kCase.iMission << " " << kCase.iSlot;
    EXPECT_EQ(pkCard->GetControl(L"IMG_BG1")->GrayScale(), kCase.bGray) << kCase.iMission << " " << kCase.iSlot;
  }
  EXPECT_EQ(Run("assert(type(SetMissionGray) == 'function')"), "");
  EXPECT_EQ(GetEnterDefenceMinLevel(404, 8), 0);
  EXPECT_EQ(GetEnterDefenceMaxLevel(404, 8), 0);
}

TEST_F(MissionTablesTest, TheDefenceModesOpenByTheirAvailabilityValues) {
  ASSERT_EQ(Run("open8 = true function LocalCheck_IsOpenDeffencMode8() return open8 end"), "");
  // Type 7 shows that one value is not enough: 30801 has only value 44 and 30803 only 45 and 46,
  // and both stay closed. 30804 has all three and opens.
  const struct {
    int32_t iType;
    int32_t iMission;
    bool bOpen;
  } kCases[] = {
      {1, kTableMission, true},  {2, kTableMission, false}, {7, kTableMission, false}, {6, 30803, true}, {7, 30803, false},
      {7, 30804, true},     {4, 30804, true},     {5, 30804, false},    {1, 404, false},
  };
  for (const auto& kCase : kCases) {
    EXPECT_EQ(IsOpenDefenseModeTable(kCase.iType, kCase.iMission), kCase.bOpen) << kCase.iType << " " << kCase.iMission;
  }
  // Type 4 also asks the script function defined above. With unchanged tables, the answer for
  // 30804 turns from true to false.
  ASSERT_EQ(Run("open8 = false"), "");
  EXPECT_FALSE(IsOpenDefenseModeTable(4, 30804)) << "the scripts refuse";
  EXPECT_EQ(Run("assert(IsOpenDefenseModeTable(1, 30801) == true)"), "");
}

TEST_F(MissionTablesTest, TheLevelTextAndTheStageLineShowTheirValues) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_LEVEL\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_MISSION_STAGE_SUBINFO\" W=\"90\" "
                   "H=\"9\"><FORM ID=\"FRM_TEXT\" W=\"9\" H=\"9\"/></FORM></XUI>"));
  texts.SetText(8012, L"Lv #MIN#-#MAX#");
  texts.SetText(401120, L"Gained #POINT#");
  XUI::CXUI_Wnd* pkLevel = manager->Activate(L"FRM_LEVEL", false, L"");
  // The number passed is one below the map level it describes: 7 shows the mode of level 8, marked
  // 83, and 6 that of level 7, marked 72. The two placeholders take values 0 and 1 of that record.
  FillMissionLevelText(pkLevel, 7);
  EXPECT_EQ(pkLevel->Text(), L"Lv 83-93") << "the mode of level 8";
  FillMissionLevelText(pkLevel, 6);
  EXPECT_EQ(pkLevel->Text(), L"Lv 72-82");
  FillMissionLevelText(pkLevel, 2);
  EXPECT_EQ(pkLevel->Text(), L"Lv 60-70") << "class 0 below level 7";
  MissionSelection::Get().iMissionNo = 404;
  // A known text is set first, so the check can tell an untouched window from an emptied one.
  pkLevel->VSetText(L"kept");
  FillMissionLevelText(pkLevel, 7);
  EXPECT_EQ(pkLevel->Text(), L"kept") << "no mode record";
  FillMissionLevelText(nullptr, 7);
  // Team 1 gained 40 and a bonus of 5 at the end of a stage.
  ASSERT_TRUE(Offer(13495, "01 00 00 00 28 00 00 00 05 00 00 00 01 01 00 00 00 01 00 00 00 2D 00 00 00"));
  // The level is looked at when the line is shown. The gains from the notice stay with the
  // manager, so the refusal on level 7 does not lose them and the same numbers appear on level 9.
  world.level = 7;
  EXPECT_EQ(QdMissionMgr::Instance().ShowStageSubInfo(), 0);
  EXPECT_EQ(manager->FindOpen(L"FRM_MISSION_STAGE_SUBINFO"), nullptr) << "only on levels 8 and 9";
  world.level = 9;
  QdMissionMgr::Instance().ShowStageSubInfo();
  XUI::CXUI_Wnd* pkLine = manager->FindOpen(L"FRM_MISSION_STAGE_SUBINFO");
  ASSERT_NE(pkLine, nullptr);
  EXPECT_EQ(pkLine->GetControl(L"FRM_TEXT")->Text(), L"Gained 45");
}

TEST_F(MissionTablesTest, TheInstallWindowListsTheModesGuardiansGrayedByTheirCost) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"SFRM_INSTALL_GUARDIAN\" W=\"300\" H=\"300\"><FORM ID=\"FRM_POINT\" W=\"9\" "
                   "H=\"9\"/><FORM ID=\"FRM_MON\" W=\"40\" H=\"40\"><FORM ID=\"ICN_MON\" W=\"9\" H=\"9\"/>"
                   "<FORM ID=\"SFRM_TEXT\" W=\"9\" H=\"9\"/><FORM ID=\"ICN_GUARDIAN\" W=\"9\" H=\"9\"/>"
                   "<FORM ID=\"FRM_HOTKEY\" W=\"9\" H=\"9\"/></FORM><BUILD ID=\"BLD_MONS\" TARGET_ID=\"FRM_MON\" "
                   "X_COUNT=\"3\" Y_COUNT=\"1\" X_GAB=\"50\"/><FORM ID=\"FRM_SKILL0\" W=\"9\" H=\"9\"><FORM "
                   "ID=\"ICN_SKILL\" W=\"9\" H=\"9\"/></FORM><BUILD ID=\"BLD_SKILLS\" TARGET_ID=\"FRM_SKILL0\" "
                   "X_COUNT=\"0\" Y_COUNT=\"0\"/></FORM></XUI>"));
  // The window has to be active before the points arrive, because it is the notice that fills it
  // here. BUILD has copied FRM_MON into FRM_MON0 to FRM_MON2 by then.
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"SFRM_INSTALL_GUARDIAN", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  // A point notice refreshes the active install window.
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  // With 30 points, the guardian for 50 is gray and the one for exactly 30 is not. The third slot
  // of the mode is empty: it carries no data and no price, but is gray as well.
  const struct {
    const wchar_t* pcSlot;
    int32_t iKey;
    int32_t iClassNo;
    bool bGray;
    const wchar_t* pcText;
  } kSlots[] = {
      {L"FRM_MON0", 6000, 1500, true, L"50"},
      {L"FRM_MON1", 6001, 1501, false, L"30"},  // cost equal to the points
      {L"FRM_MON2", 0, 0, true, L""},
  };
  for (const auto& kSlot : kSlots) {
    XUI::CXUI_Wnd* pkSlot = pkWindow->GetControl(kSlot.pcSlot);
    ASSERT_NE(pkSlot, nullptr) << kSlot.pcSlot;
    XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICN_MON");
    GuardianPanels::SChoiceData kData;
    // The copy succeeds only where an icon carries data, so the empty slot must answer false.
    EXPECT_EQ(pkIcon->CopyCustomDataTo(&kData, sizeof(kData)), kSlot.iKey != 0) << kSlot.pcSlot;
    if (kSlot.iKey != 0) {
      EXPECT_EQ(kData.iGuardianKey, kSlot.iKey) << kSlot.pcSlot;
      EXPECT_EQ(kData.iClassNo, kSlot.iClassNo) << kSlot.pcSlot;
    }
    EXPECT_EQ(pkIcon->GrayScale(), kSlot.bGray) << kSlot.pcSlot;
    EXPECT_EQ(pkSlot->GetControl(L"SFRM_TEXT")->Text(), kSlot.pcText) << kSlot.pcSlot;
  }
  EXPECT_EQ(pkWindow->GetControl(L"FRM_POINT")->Text(), L"30");
}

TEST_F(MissionTablesTest, TheLearningPanelShowsEachLinesNextSkillAndIsRefilledByTheSkillList) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"SFRM_DEFENCE_LEARNSKILL\" W=\"300\" H=\"300\"><FORM ID=\"FRM_POINT\" W=\"9\" "
                   "H=\"9\"/><FORM ID=\"FRM_SKILL\" W=\"40\" H=\"40\"><FORM ID=\"ICN_SKILL\" W=\"9\" H=\"9\"/>"
                   "<FORM ID=\"SFRM_TEXT\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_HOTKEY\" W=\"9\" "
                   "H=\"9\"/></FORM><BUILD ID=\"BLD_SKILLS\" TARGET_ID=\"FRM_SKILL\" X_COUNT=\"5\" Y_COUNT=\"2\" "
                   "X_GAB=\"50\" Y_GAB=\"50\"/></FORM></XUI>"));
  texts.SetText(400176, L"learned");
  // Here the points come before the window is opened, so the 30 checked at the end must come from
  // what the manager kept.
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"SFRM_DEFENCE_LEARNSKILL", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  ASSERT_NE(pkWindow->GetControl(L"FRM_SKILL8"), nullptr);
  // BUILD makes ten slots but a mode has eight lines. The mark in the ninth shows whether the fill
  // runs past the eighth.
  pkWindow->GetControl(L"FRM_SKILL8")->GetControl(L"SFRM_TEXT")->VSetText(L"untouched");
  // Team 1 learned both levels of line 5000.
  ASSERT_TRUE(Offer(13502, "01 00 00 00 01 00 00 00 02 00 00 00 88 13 00 00 89 13 00 00"));
  const struct {
    const wchar_t* pcSlot;
    const wchar_t* pcText;
    int32_t iSkill;
    bool bGray;
  } kSlots[] = {
      {L"FRM_SKILL0", L"learned", 5001, false},
      {L"FRM_SKILL1", L"50", 6000, true},
      {L"FRM_SKILL2", L"", 0, false},
      {L"FRM_SKILL7", L"learned", 5001, false},
      {L"FRM_SKILL8", L"untouched", -1, false},  // eight lines at most
  };
  for (const auto& kSlot : kSlots) {
    XUI::CXUI_Wnd* pkSlot = pkWindow->GetControl(kSlot.pcSlot);
    ASSERT_NE(pkSlot, nullptr) << kSlot.pcSlot;
    EXPECT_EQ(pkSlot->GetControl(L"SFRM_TEXT")->Text(), kSlot.pcText) << kSlot.pcSlot;
    GuardianPanels::SSkillData kData;
    const bool bHasData = pkSlot->GetControl(L"ICN_SKILL")->CopyCustomDataTo(&kData, sizeof(kData));
    // Both 0 and -1 in the table mean that no data is expected on the icon.
    EXPECT_EQ(bHasData, kSlot.iSkill > 0) << kSlot.pcSlot;
    if (bHasData) EXPECT_EQ(kData.iSkillNo, kSlot.iSkill) << kSlot.pcSlot;
    EXPECT_EQ(pkSlot->GetControl(L"ICN_SKILL")->GrayScale(), kSlot.bGray) << kSlot.pcSlot;
  }
  EXPECT_EQ(pkWindow->GetControl(L"FRM_POINT")->Text(), L"30");
  EXPECT_EQ(Run("assert(type(OnCallDefenceLearnSkill) == 'function')"), "");
  GuardianPanels::UpdateDefenceMissionSkill(pkWindow);
  GuardianPanels::SSkillData kData;
  EXPECT_FALSE(pkWindow->GetControl(L"FRM_SKILL4")->GetControl(L"ICN_SKILL")->CopyCustomDataTo(&kData, sizeof(kData)));
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_SKILL5")->GetControl(L"ICN_SKILL")->CopyCustomDataTo(&kData, sizeof(kData)))
      << "only the first row is emptied";
}

}  // namespace
