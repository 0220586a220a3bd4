// Start-up loading through the program-wide manager: what the definition
// managers, the item definitions, the jumping-character events and the XML
// loader are handed, and what a failed dump or build does.
#include "rules/tables/LoadTBData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/PvPScheduleTables.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/tests/TableLogCapture.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using tabletest::At;

tagTblDefQuestReward Reward(const std::wstring& path, int32_t check) {
  tagTblDefQuestReward row;
  row.f3 = path;
  row.f4[1] = check;
  return row;
}

class LoadTBDataTest : public testing::Test {
 protected:
  void SetUp() override {
    seams.collectDataCheckMessages = [this](bool collect) { calls.push_back(collect ? "collect" : "no collect"); };
    seams.rebuildJumpingEvents = [this] { calls.push_back("jumping events"); };
    seams.installResourceVariants = [this] { calls.push_back("resource variants"); };
    seams.updateDefinitions = [this](SDefTableSet& set, uint32_t updateType) {
      calls.push_back("update");
      EXPECT_EQ(updateType, kStartUpUpdateType);
      monsters = set.Get<20>();
      unhandled = set.Get<10>();
      stores = set.Get<60>();
      return buildSucceeds;
    };
    seams.prepareXmlDocument = [this](const std::string& path, int tag) {
      queued.emplace_back(path, tag);
      return true;
    };
  }
  void TearDown() override {
    seams = TableDataSeams();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<PvPScheduleTables>::Instance().Clear();
  }

  void WriteDump(const vtest::TempDir& dir, const DefTables& slots) {
    ASSERT_TRUE(Kt::WriteEncodedFile(vtest::Wide(dir.Path() + "/") + L"TB.BIN", tabletest::MainDumpOf(slots)));
    ASSERT_TRUE(Kt::WriteEncodedFile(vtest::Wide(dir.Path() + "/") + L"TB2.BIN", tabletest::SecondDumpOf(slots)));
  }

  TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  std::vector<std::string> calls;
  std::vector<std::pair<std::string, int>> queued;
  bool buildSucceeds = true;
  const TableType<20>* monsters = nullptr;
  const TableType<10>* unhandled = nullptr;
  const TableType<60>* stores = nullptr;
};

TEST_F(LoadTBDataTest, LoadedTablesReachTheDefinitionsAndTheXmlLoader) {
  DefTables slots;
  tagTblDefRes resource;
  resource.xmlPath = L"../XML/Icon\u00e9.xml";
  At<tablepos::kDefRes>(slots).emplace(tagTBL_KEY<int>(1), resource);
  auto& rewards = At<tablepos::kDefQuestReward>(slots);
  rewards.emplace(tagTBL_KEY<int>(1), Reward(L"quest1.xml", 0));
  rewards.emplace(tagTBL_KEY<int>(2), Reward(L"quest2.xml", 99));
  rewards.emplace(tagTBL_KEY<int>(3), Reward(L"quest3.xml", -1));
  vtest::TempDir dir;
  WriteDump(dir, slots);

  ASSERT_TRUE(LoadTBData(vtest::Wide(dir.Path() + "/")));
  EXPECT_EQ(calls, (std::vector<std::string>{"no collect", "update", "jumping events", "resource variants"}));
  EXPECT_EQ(monsters, &Kt::TSingleton<CTableDataManager>::Instance().Table<20>());
  EXPECT_EQ(unhandled, nullptr);
  EXPECT_EQ(stores, nullptr);
  EXPECT_EQ(queued, (std::vector<std::pair<std::string, int>>{{"../XML/Icon\xc3\xa9.xml", 0}, {"quest1.xml", 1}}));
}

// One row of 34 or 28 bytes as the dump holds it.
template <typename Row>
Row RowOfHex(const std::string& hex) {
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Row row;
  EXPECT_EQ(bytes.size(), sizeof(Row));
  std::memcpy(&row, bytes.data(), std::min(bytes.size(), sizeof(Row)));
  return row;
}

TEST_F(LoadTBDataTest, ThePvPSchedulesAreTakenFromTheirTables) {
  EXPECT_EQ(Kt::TSingleton<PvPScheduleTables>::Instance().GetPvPModeTable(), nullptr) << "nothing before a load";
  DefTables slots;
  // Mode 3 opens 20:00 to 22:00 up to level 40, four values after it, and
  // 09:00 to 10:00 up to level 10, in that table order.
  auto& modes = At<tablepos::kDefPvPSchedule>(slots);
  modes[3].push_back(RowOfHex<RawValue<34>>("002058A3A7000000 00F0E066B8000000 2800 "
                                            "01000000 02000000 03000000 04000000"));
  modes[3].push_back(RowOfHex<RawValue<34>>("00A8E76F4B000000 0010ACD153000000 0A00 " + std::string(32, '0')));
  // Wednesday, kind 4, league level 2, 20:00 to 22:00.
  At<tablepos::kDefPvPLeagueTime>(slots).push_back(RowOfHex<tagTblDefTable181>(
      "03000000 04000000 02000000 002058A3A7000000 00F0E066B8000000"));
  vtest::TempDir dir;
  WriteDump(dir, slots);
  ASSERT_TRUE(LoadTBData(vtest::Wide(dir.Path() + "/")));

  const PvPScheduleTables& tables = Kt::TSingleton<PvPScheduleTables>::Instance();
  ASSERT_NE(tables.GetPvPModeTable(), nullptr);
  ASSERT_EQ(tables.GetPvPModeTable()->count(3), 1u);
  const std::vector<SPvPModeSlot>& slotsOf3 = tables.GetPvPModeTable()->at(3);
  ASSERT_EQ(slotsOf3.size(), 2u);
  // The slots are packed: each field is copied out before it is compared.
  const auto shown = [](const SPvPModeSlot& slot) {
    return std::to_string(int64_t{slot.i64Begin}) + "-" + std::to_string(int64_t{slot.i64End}) + " up to " +
           std::to_string(int{slot.sLevelLimit}) + ", last value " + std::to_string(uint32_t{slot.adwValues[3]});
  };
  EXPECT_EQ(shown(slotsOf3[0]), "324000000000-360000000000 up to 10, last value 0") << "the morning first";
  EXPECT_EQ(shown(slotsOf3[1]), "720000000000-792000000000 up to 40, last value 4");
  ASSERT_NE(tables.GetLeagueScheduleTable(), nullptr);
  ASSERT_EQ(tables.GetLeagueScheduleTable()->size(), 1u);
  const SLeagueScheduleRow& row = tables.GetLeagueScheduleTable()->front();
  EXPECT_EQ(row.iDayOfWeek, 3);
  EXPECT_EQ(row.iKind, 4);
  EXPECT_EQ(row.iLeagueLevel, 2);
  EXPECT_EQ(row.i64Begin, 720000000000);
  EXPECT_EQ(row.i64End, 792000000000);
}

// The league row's day of week is 16 bits followed by two pad bytes: what the
// pad bytes hold does not change the day.
TEST_F(LoadTBDataTest, TheLeagueDayIsTheRowsFirstSixteenBitsWhateverItsPadBytesHold) {
  const struct {
    const char* pcDayAndPad;
    int32_t iDay;
  } kCases[] = {{"0300 0000", 3}, {"0300 ABCD", 3}, {"0600 FFFF", 6}, {"0000 0100", 0}, {"FFFF 0000", -1}};
  DefTables slots;
  for (const auto& kCase : kCases) {
    At<tablepos::kDefPvPLeagueTime>(slots).push_back(RowOfHex<tagTblDefTable181>(
        std::string(kCase.pcDayAndPad) + " 04000000 02000000 002058A3A7000000 00F0E066B8000000"));
  }
  vtest::TempDir dir;
  WriteDump(dir, slots);
  ASSERT_TRUE(LoadTBData(vtest::Wide(dir.Path() + "/")));

  const CONT_LEAGUE_SCHEDULE* pkLeague = Kt::TSingleton<PvPScheduleTables>::Instance().GetLeagueScheduleTable();
  ASSERT_NE(pkLeague, nullptr);
  ASSERT_EQ(pkLeague->size(), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].pcDayAndPad);
    EXPECT_EQ((*pkLeague)[i].iDayOfWeek, kCases[i].iDay);
    EXPECT_EQ((*pkLeague)[i].iKind, 4) << "the kind follows the pad bytes";
    EXPECT_EQ((*pkLeague)[i].i64Begin, 720000000000);
  }
}

TEST_F(LoadTBDataTest, AFailedBuildIsLoggedAndStartUpGoesOn) {
  DefTables slots;
  At<tablepos::kDefQuestReward>(slots).emplace(tagTBL_KEY<int>(1), Reward(L"quest1.xml", 0));
  vtest::TempDir dir;
  WriteDump(dir, slots);
  buildSucceeds = false;
  tabletest::TableLogCapture log;
  EXPECT_TRUE(LoadTBData(vtest::Wide(dir.Path() + "/"))) << "the load result stays as the dump gave it";
  EXPECT_EQ(calls, (std::vector<std::string>{"no collect", "update", "jumping events", "resource variants"}));
  EXPECT_EQ(queued, (std::vector<std::pair<std::string, int>>{{"quest1.xml", 1}}));
  EXPECT_TRUE(log.Saw(L"[LoadTBData]-["));
  EXPECT_TRUE(log.Saw(L"] Table Build failed"));
  EXPECT_TRUE(log.Saw(L"-=-=-=-=-=-  ASSERT_LOG  -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-="));
}

TEST_F(LoadTBDataTest, ProgressGoesToTheEngineLogChannelTimedByTheEngineClock) {
  DefTables slots;
  At<tablepos::kDefRes>(slots).emplace(tagTBL_KEY<int>(1), tagTblDefRes());
  At<tablepos::kDefQuestReward>(slots).emplace(tagTBL_KEY<int>(1), Reward(L"quest1.xml", 0));
  vtest::TempDir dir;
  WriteDump(dir, slots);
  std::vector<std::pair<int, std::string>> lines;
  seams.engineLog = [&lines](int channel, const std::string& line) { lines.emplace_back(channel, line); };
  float now = 0.0f;
  seams.engineSeconds = [&now] { return now += 0.25f; };

  ASSERT_TRUE(LoadTBData(vtest::Wide(dir.Path() + "/")));
  // One resource: two readings 0.25 apart to time the clock, one more after
  // queueing; then the quest between two readings.
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{
                       {12, "LoadTBData - Load Dump End\n"},
                       {12, "LoadTBData - Build End\n"},
                       {12, "LoadTBData - Icon Rsc Load Start\n"},
                       {12, "AddIconRsc 0.250000, 0.250000 time 1 count \n"},
                       {12, "LoadTBData - Icon Rsc Load End\n"},
                       {12, "QuestXML Load 0.250000 time 1 count \n"},
                       {12, "LoadTBData - QuestXML Load End\n"}}));
}

TEST_F(LoadTBDataTest, MissingDumpFailsWithoutBuildingOrQueueing) {
  vtest::TempDir dir;
  EXPECT_FALSE(LoadTBData(vtest::Wide(dir.Path() + "/")));
  EXPECT_EQ(calls, std::vector<std::string>{"jumping events"});
  EXPECT_TRUE(queued.empty());
}

}  // namespace
