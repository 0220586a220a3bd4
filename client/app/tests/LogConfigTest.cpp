/*
 * Writes a Config.ini with a [Log] section, lets a fresh QdOskavel configure its logs from it, and
 * checks which logger channels are on and which files appear in the folder Log. A manual clock
 * fixes the local time, so the time stamp in the file names is known. Channels and open files
 * belong to the whole process, so they are reset before and after each test, and also between two
 * configurations within one test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/WindowManager.h"

namespace {

class LogConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    // Gives the file name prefix 20240506070809: year, month, day, hour, minute and second without
    // separators.
    m_kClock.SetLocalTime(2024, 5, 6, 7, 8, 9);
    ResetChannels();
  }
  void TearDown() override {
    ResetChannels();
    NiLogger::CloseAllLogFiles();
    win32::WindowManager::Get().Reset();
  }
  // Turns channels 8 to 21 off: no debugger output, and -1 for no log file. EnabledChannels looks
  // at the same range, so the two loops must change together.
  static void ResetChannels() {
    for (int iChannel = 8; iChannel <= 21; ++iChannel) {
      NiLogger::SetOutputToDebugger(iChannel, false);
      NiLogger::SetOutputToLogFile(iChannel, -1);
    }
  }
  void Configure(const std::string& kLog) {
    vtest::WriteFile(m_kFolder.Above("Config.ini"), "[Log]\n" + kLog);
    QdOskavel kApp;
    kApp.ConfigureLogs();
  }
  std::set<std::string> LogFiles() const {
    std::set<std::string> kNames;
    // A mode that opens no file may leave no folder either, and directory_iterator throws on a
    // missing one.
    if (!std::filesystem::exists("Log")) return kNames;
    for (const auto& kEntry : std::filesystem::directory_iterator("Log")) kNames.insert(kEntry.path().filename().string());
    return kNames;
  }
  static std::set<int> EnabledChannels() {
    std::set<int> kOn;
    for (int iChannel = 8; iChannel <= 21; ++iChannel) {
      if (NiLogger::IsChannelEnabled(iChannel)) kOn.insert(iChannel);
    }
    return kOn;
  }

  apptest::WorkingFolder m_kFolder;
  Kt::ManualClock m_kClock;
};

TEST_F(LogConfigTest, FullLogWithWarningsAsErrorsSendsWarningsToTheErrorLog) {
  Configure("LogLevel=FULL_LOG\nTreatWarningAsError=1\n");
  EXPECT_EQ(EnabledChannels(), (std::set<int>{8, 9, 10, 11, 12, 14, 16}));
  EXPECT_EQ(LogFiles(), (std::set<std::string>{"20240506070809_client_log.txt", "20240506070809_error_log.txt",
                                                "20240506070809_newtork_log.txt"}));
  // Channel 9, the warnings, has the same file as channel 8, the errors.
  EXPECT_EQ(NiLogger::GetOutputToLogFile(9), NiLogger::GetOutputToLogFile(8));
}

TEST_F(LogConfigTest, ErrorLogKeepsWarningsOffAndWinLogWritesOnlyWindowMessages) {
  Configure("LogLevel=ERROR_LOG\n");
  EXPECT_EQ(EnabledChannels(), (std::set<int>{8, 16}));
  EXPECT_EQ(LogFiles(), (std::set<std::string>{"20240506070809_error_log.txt"}));
  // The files are closed before their folder is removed, and the channels reset, so the sets below
  // hold only what WIN_LOG turns on.
  NiLogger::CloseAllLogFiles();
  ResetChannels();
  std::filesystem::remove_all("Log");
  Configure("LogLevel=WIN_LOG\n");
  EXPECT_EQ(EnabledChannels(), (std::set<int>{21}));
  EXPECT_EQ(LogFiles(), (std::set<std::string>{"20240506070809_winmessage.txt"}));
}

TEST_F(LogConfigTest, TheModeNameIsCaseSensitive) {
  Configure("LogLevel=full_log\n");
  EXPECT_TRUE(EnabledChannels().empty());
  EXPECT_TRUE(LogFiles().empty());
}

// The names come from the start's second alone: a second start in the same
// second opens the same files again and truncates them.
TEST_F(LogConfigTest, ASecondStartInTheSameSecondTruncatesTheFirstStartsLogs) {
  Configure("LogLevel=ERROR_LOG\n");
  NiLogger(8, "first start\n");
  // Closing writes the line out to the file, so its absence later is due to the second start
  // emptying that file.
  NiLogger::CloseAllLogFiles();
  ResetChannels();
  Configure("LogLevel=ERROR_LOG\n");
  EXPECT_EQ(LogFiles(), (std::set<std::string>{"20240506070809_error_log.txt"}));
  // Brings the file on disk up to date before it is read back.
  NiLogger::FlushAllLogFiles();
  EXPECT_EQ(vtest::ReadFile("Log/20240506070809_error_log.txt").find("first start"), std::string::npos);
}

// The error modes register the process's standard logs: the information
// log is id 4, the caution log 3 and the hack log 11, each taking records.
TEST_F(LogConfigTest, ErrorModesRegisterTheStandardProcessLogs) {
  Configure("LogLevel=ERROR_LOG\n");
  QdLogWorker_Wrapper_Task& kTask = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
  // Posts one record to each id from 1 to 11; S_OK means that a log took it.
  for (uint32_t uiLogId : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u}) {
    EXPECT_EQ(kTask.Post(tagDebugLogMessage(uiLogId, 1, L"registered")), Kt::S_OK) << uiLogId;
  }
}

}  // namespace
