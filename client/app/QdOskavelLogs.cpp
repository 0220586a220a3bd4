/*
 * Reads the log settings, turns the chosen mode into a set of enabled channels, and opens and
 * binds the files those channels write to. The mode text picks a number, and nested groups of
 * channels hang on it: the fullest mode includes the full one, which includes the error one, while
 * the window log stands apart. Files are opened first and bound afterwards, because one file can
 * serve several channels. With no log mode, no file or folder is made, but the log levels and the
 * message callback are still set.
 */
#include <cstdio>
#include <string>

#include "base/files/PathUtil.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/app/QdOskavel.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Utf8.h"
#include "rules/realm/ProcessLog.h"

namespace {

// The values are compared by size as well as by equality: anything above NO_LOG opens files, and
// FULL_LOG or higher turns on warnings.
enum LogMode : int32_t { NO_LOG = 0, ERROR_LOG = 1, FULL_LOG = 5, FULL_LOG2 = 6, WIN_LOG = 8 };

// Indexes both kLogFileSuffixes and the table of open files, so a new kind needs a suffix at the
// same place, ahead of LOG_FILE_KINDS.
enum LogFileKind { CLIENT, ERROR_FILE, WARNING, NETWORK, THREAD, STAT, MEMIO, CONSOLE, MESSAGE, WINMESSAGE, LOG_FILE_KINDS };

constexpr const char* kLogFileSuffixes[LOG_FILE_KINDS] = {
    "client_log", "error_log", "warning_log", "newtork_log", "thread", "stat", "memio", "console", "message", "winmessage"};

// The match is exact and case-sensitive; any other text, an empty one included, means no log.
int32_t LogModeOf(const std::wstring& kText) {
  if (kText == L"WIN_LOG") return WIN_LOG;
  if (kText == L"FULL_LOG2") return FULL_LOG2;
  if (kText == L"FULL_LOG") return FULL_LOG;
  if (kText == L"ERROR_LOG") return ERROR_LOG;
  return NO_LOG;
}

// Turns on a channel's debugger output only; its file is bound separately by SetOutputToLogFile.
void EnableLogChannel(int iChannel) { NiLogger::SetOutputToDebugger(iChannel, true); }

// The names of one start's log files, by its start time: two starts in
// the same second open the same names again.
std::string LogFileName(const std::string& kStamp, LogFileKind eKind) {
  return "./Log/" + kStamp + "_" + kLogFileSuffixes[eKind] + ".txt";
}

// Fixed-width fields from year to second, 14 digits for a four-digit year, so sorting the files by
// name also sorts them by start time.
std::string LogStamp(const win32::SYSTEMTIME& kNow) {
  char acStamp[32];
  std::snprintf(acStamp, sizeof acStamp, "%04u%02u%02u%02u%02u%02u", kNow.wYear, kNow.wMonth, kNow.wDay, kNow.wHour,
                kNow.wMinute, kNow.wSecond);
  return acStamp;
}

}  // namespace

void QdOskavel::ConfigureLogs() {
  const std::wstring kLevelText = ReadText(L"Log", L"LogLevel", 63, L"NO_LOG");
  const bool bDirect = ReadBool(L"Log", L"DirectMode", L"0");
  const bool bWarningAsError = ReadBool(L"Log", L"TreatWarningAsError", L"0");
  const int iInfoLevel = ReadInt(L"Log", L"InfoLogLevel", L"9");
  SetAllLogLevels(iInfoLevel);
  const int32_t eMode = LogModeOf(kLevelText);
  if (eMode == FULL_LOG2) {
    for (int iChannel : {13, 15, 17, 18, 19, 20}) EnableLogChannel(iChannel);
  }
  if (eMode == FULL_LOG2 || eMode == FULL_LOG) {
    for (int iChannel : {14, 10, 11, 12}) EnableLogChannel(iChannel);
  }
  if (eMode == FULL_LOG2 || eMode == FULL_LOG || eMode == ERROR_LOG) {
    // In ERROR_LOG mode warnings are enabled only when they count as errors; the full modes always
    // have them.
    if (eMode >= FULL_LOG || bWarningAsError) EnableLogChannel(9);
    EnableLogChannel(16);
    EnableLogChannel(8);
  }
  if (eMode == WIN_LOG) EnableLogChannel(21);
  if (eMode > NO_LOG) {
    const std::string kStamp = LogStamp(Kt::ClockService::Current().LocalTime());
    // The name of one file is enough to create the folder, as all the kinds share it.
    Kt::MakeFolders(win32::FromUtf8(LogFileName(kStamp, CLIENT)));
    int aiFiles[LOG_FILE_KINDS];
    // Kinds the mode does not open keep -1.
    for (int& iFile : aiFiles) iFile = -1;
    auto kOpen = [&](LogFileKind eKind, bool bFlush) {
      aiFiles[eKind] = NiLogger::OpenLogFile(LogFileName(kStamp, eKind).c_str(), NiLogger::OPEN_OVERWRITE, bFlush, true);
    };
    if (eMode == FULL_LOG2) {
      kOpen(THREAD, bDirect);
      kOpen(STAT, bDirect);
      kOpen(MEMIO, false);
      kOpen(CONSOLE, bDirect);
      kOpen(MESSAGE, false);
    }
    if (eMode == FULL_LOG2 || eMode == FULL_LOG) {
      kOpen(NETWORK, bDirect);
      kOpen(CLIENT, bDirect);
      // With warnings treated as errors no warning file is opened; channel 9 is bound to the error
      // file below.
      if (!bWarningAsError) kOpen(WARNING, bDirect);
    }
    if (eMode == FULL_LOG2 || eMode == FULL_LOG || eMode == ERROR_LOG) {
      // Flushed whatever DirectMode says, so the last errors before a crash reach the disk.
      kOpen(ERROR_FILE, true);
      std::wstring kProcessLogFolder;
      InitProcessLog(kProcessLogFolder, L"Log", 2, 9, L"./");
      Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().SetMaxLevel(processlog::kInfoLog, iInfoLevel);
    }
    if (eMode == WIN_LOG) kOpen(WINMESSAGE, false);
    if (eMode == FULL_LOG2) {
      // Channel 17 shares the client file with 11, 12 and 14. That file is opened in the second
      // group above, so these bindings must come after all the opens.
      const std::pair<int, LogFileKind> akBinds[] = {{13, THREAD}, {15, STAT}, {17, CLIENT}, {18, MEMIO}, {19, CONSOLE}, {20, MESSAGE}};
      for (const auto& kBind : akBinds) NiLogger::SetOutputToLogFile(kBind.first, aiFiles[kBind.second]);
    }
    if (eMode == FULL_LOG2 || eMode == FULL_LOG) {
      NiLogger::SetOutputToLogFile(14, aiFiles[CLIENT]);
      if (!bWarningAsError) NiLogger::SetOutputToLogFile(9, aiFiles[WARNING]);
      NiLogger::SetOutputToLogFile(10, aiFiles[NETWORK]);
      NiLogger::SetOutputToLogFile(11, aiFiles[CLIENT]);
      NiLogger::SetOutputToLogFile(12, aiFiles[CLIENT]);
    }
    if (eMode == FULL_LOG2 || eMode == FULL_LOG || eMode == ERROR_LOG) {
      if (bWarningAsError) NiLogger::SetOutputToLogFile(9, aiFiles[ERROR_FILE]);
      NiLogger::SetOutputToLogFile(16, aiFiles[ERROR_FILE]);
      NiLogger::SetOutputToLogFile(8, aiFiles[ERROR_FILE]);
    }
    if (eMode == WIN_LOG) NiLogger::SetOutputToLogFile(21, aiFiles[WINMESSAGE]);
  }
  NiSetMessageCallback(nullptr);
}
