// Start-up loading through the program-wide manager: what the definition
// managers, the item definitions, the sub-player index and the XML loader are
// handed, and what a failed dump or build does.
#include "rules/tables/LoadTBData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/tests/TableLogCapture.h"
#include "rules/tables/tests/TableSlotsUtil.h"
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
    seams.rebuildSubPlayerIndex = [this] { calls.push_back("sub-player index"); };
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
  EXPECT_EQ(calls, (std::vector<std::string>{"no collect", "update", "sub-player index", "resource variants"}));
  EXPECT_EQ(monsters, &Kt::TSingleton<CTableDataManager>::Instance().Table<20>());
  EXPECT_EQ(unhandled, nullptr);
  EXPECT_EQ(stores, nullptr);
  EXPECT_EQ(queued, (std::vector<std::pair<std::string, int>>{{"../XML/Icon\xc3\xa9.xml", 0}, {"quest1.xml", 1}}));
}

TEST_F(LoadTBDataTest, AFailedBuildIsLoggedAndStartUpGoesOn) {
  DefTables slots;
  At<tablepos::kDefQuestReward>(slots).emplace(tagTBL_KEY<int>(1), Reward(L"quest1.xml", 0));
  vtest::TempDir dir;
  WriteDump(dir, slots);
  buildSucceeds = false;
  tabletest::TableLogCapture log;
  EXPECT_TRUE(LoadTBData(vtest::Wide(dir.Path() + "/"))) << "the load result stays as the dump gave it";
  EXPECT_EQ(calls, (std::vector<std::string>{"no collect", "update", "sub-player index", "resource variants"}));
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
  EXPECT_EQ(calls, std::vector<std::string>{"sub-player index"});
  EXPECT_TRUE(queued.empty());
}

}  // namespace
