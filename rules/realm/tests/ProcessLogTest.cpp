#include "rules/realm/ProcessLog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

TEST(ProcessLogTest, ElevenLogsWithTheirFilesAndFolders) {
  const std::vector<tagInitLogDesc> descs = processlog::ProcessLogDescs(L"./Log", L"Log", L"./", 2, 9, "C.UTF-8");
  struct Expected {
    uint32_t id;
    const wchar_t* file;
    const wchar_t* folder;
  };
  const Expected expected[] = {
      {1, L"Main_Log", L"./Log"},         {2, L"Core_Log", L"./Log"},       {4, L"Info_Log", L"./Log"},
      {5, L"SState_Log", L"./Log"},       {6, L"UState_Log", L"./Log"},     {7, L"Count_Log", L"./Log"},
      {8, L"LiveCheck_Log", L"./Log"},    {9, L"HeartBeat_Log", L"./Log"},  {10, L"Chat_Log", L"./Log"},
      {3, L"Caution_Log", L"./CautionLog"}, {11, L"Hack_Log", L"./HackLog"},
  };
  ASSERT_EQ(descs.size(), 11u);
  for (size_t i = 0; i < descs.size(); ++i) {
    EXPECT_EQ(descs[i].m_dwLogID, expected[i].id);
    EXPECT_EQ(descs[i].m_kLogName, expected[i].file);
    EXPECT_EQ(descs[i].m_kFolder, expected[i].folder);
    EXPECT_EQ(descs[i].m_dwOutputFlags, 2u);
    EXPECT_EQ(descs[i].m_dwConsoleAttribute, 15u);
    EXPECT_EQ(descs[i].m_kLocaleName, "C.UTF-8");
    EXPECT_EQ(descs[i].m_iMaxLevel, 9);
  }
}

TEST(ProcessLogTest, SharedSettingsLeaveTheLiveCheckLog) {
  const auto& ids = processlog::kSharedSettingLogs;
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 8u), 0);
  for (uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 9u, 10u, 11u}) {
    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
  }
}

TEST(ProcessLogTest, LevelsApplyToTheRegisteredLogs) {
  RuleLogCapture log;
  SetAllLogLevels(0);
  WriteInfoLog(1, L"process log level one, dropped");
  WriteCautionLog(0, L"process log caution at level zero");
  EXPECT_TRUE(log.Saw(L"process log caution at level zero"));
  EXPECT_EQ(log.Count(L"process log level one, dropped"), 0);
  SetAllLogLevels(9);
  WriteInfoLog(1, L"process log level one, kept");
  EXPECT_TRUE(log.Saw(L"process log level one, kept"));
}

TEST(ProcessLogTest, DebugBreakWithoutDebuggerGoesOn) { DebugBreakHere(); }

}  // namespace

namespace {

TEST(ProcessLogInitTest, RegistersTheLogSetUnderTheFolder) {
  RuleLogCapture log;
  std::wstring folder;
  EXPECT_EQ(InitProcessLog(folder, L"Log", 2, 9, L"./"), 0);
  EXPECT_EQ(folder, L"./Log");
  auto& task = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
  EXPECT_EQ(task.Post(tagDebugLogMessage(8, 0, L"live check")), 0);
  EXPECT_EQ(task.Post(tagDebugLogMessage(12, 0, L"no such log")), Kt::E_FAIL);
}

}  // namespace
