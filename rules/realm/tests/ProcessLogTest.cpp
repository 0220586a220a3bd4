#include "rules/realm/ProcessLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/log/QdLogWorker.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/QdXLogStream.h"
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

// The lines that the eleven process logs write through an output attached
// as their file output (which no log of the test program has otherwise).
class ProcessLogLines : public Kt::QdXLogStream {
 public:
  bool Write(const std::wstring& line, int32_t) override {
    if (!IsEnabled()) return true;
    std::lock_guard<std::mutex> lock(Mutex());
    Lines().push_back(line);
    return true;
  }
  static int Count(const std::wstring& text) {
    std::lock_guard<std::mutex> lock(Mutex());
    return static_cast<int>(std::count_if(Lines().begin(), Lines().end(), [&](const std::wstring& line) {
      return line.find(text) != std::wstring::npos;
    }));
  }
  // A repeated run counts its own lines only.
  static void Clear() {
    std::lock_guard<std::mutex> lock(Mutex());
    Lines().clear();
  }
  // Waits for the log thread to write a line holding the text.
  static bool Saw(const std::wstring& text) {
    for (int i = 0; i < 2000 && Count(text) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Count(text) > 0;
  }

 private:
  // Never destroyed: the log thread may still write while the program exits.
  static std::mutex& Mutex() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
  }
  static std::vector<std::wstring>& Lines() {
    static std::vector<std::wstring>& lines = *new std::vector<std::wstring>;
    return lines;
  }
};

void AttachProcessLogLines() {
  static const bool attached = [] {
    auto& task = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
    for (uint32_t id = 1; id <= 11; ++id) {
      tagInitLogDesc desc;
      desc.m_dwLogID = id;
      desc.m_dwOutputFlags = tagInitLogDesc::kNoHeader;
      desc.m_iMaxLevel = 9;
      task.Init(desc);  // kept when the log is registered already
      EXPECT_EQ(task.AddStream(id, QdLogWorker::kFileStream, std::make_unique<ProcessLogLines>()), 0) << id;
    }
    return true;
  }();
  (void)attached;
}

TEST(ProcessLogTest, SharedSettingsLeaveTheLiveCheckLog) {
  RuleLogCapture capture;  // starts the log task
  AttachProcessLogLines();
  ProcessLogLines::Clear();
  auto& task = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
  const auto postToAll = [&task](const std::wstring& tag) {
    for (uint32_t id = 1; id <= 11; ++id) task.Post(tagDebugLogMessage(id, 0, tag + std::to_wstring(id) + L"."));
  };

  // Everything off but the live-check log, which the shared setting leaves on.
  task.SetOutputs(8, tagInitLogDesc::kFile);
  SetAllLogOutputs(0);
  postToAll(L"outputs off, log ");
  ASSERT_TRUE(ProcessLogLines::Saw(L"outputs off, log 8."));
  for (uint32_t id = 1; id <= 11; ++id) {
    EXPECT_EQ(ProcessLogLines::Count(L"outputs off, log " + std::to_wstring(id) + L"."), id == 8 ? 1 : 0) << id;
  }

  // Everything on but the live-check log, which the shared setting leaves off.
  task.SetOutputs(8, 0);
  SetAllLogOutputs(tagInitLogDesc::kFile);
  postToAll(L"outputs on, log ");
  ASSERT_TRUE(ProcessLogLines::Saw(L"outputs on, log 11."));
  for (uint32_t id = 1; id <= 11; ++id) {
    EXPECT_EQ(ProcessLogLines::Count(L"outputs on, log " + std::to_wstring(id) + L"."), id == 8 ? 0 : 1) << id;
  }
  SetAllLogOutputs(tagInitLogDesc::kConsole);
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

TEST(ProcessLogTest, DebugBreakWithoutDebuggerGoesOn) {
  // The guarded path of a caller: its report, the break, and what follows.
  RuleLogCapture log;
  WriteCautionLog(0, L"report before the break");
  DebugBreakHere();
  WriteCautionLog(0, L"went on after the break");
  EXPECT_TRUE(log.Saw(L"went on after the break"));
  EXPECT_EQ(log.Count(L"report before the break"), 1);
}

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
