/*
 * Sets up and drives a process's logs through the single QdLogWorker_Wrapper_Task. InitProcessLog
 * starts that task and registers one description per row of kLogs; afterwards the setters change
 * outputs and levels by log number, and the write functions post messages under the same numbers.
 * A log must therefore be registered before a setting or a message for it can have its effect.
 */
#include "rules/realm/ProcessLog.h"

#include <csignal>
#include <fstream>

#include "base/filter/CLocal.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"

namespace processlog {
namespace {

constexpr uint32_t kConsoleWhite = 15;

struct SLogEntry {
  uint32_t id;
  const wchar_t* prefix;
  // Empty: the process's folder.
  const wchar_t* ownFolder;
};

// Registration follows this order, not the numbers. The first column must agree with the constants
// in the header, since setters and posts use those.
constexpr SLogEntry kLogs[] = {
    {1, L"Main_", L""},         {2, L"Core_", L""},   {4, L"Info_", L""},          {5, L"SState_", L""},
    {6, L"UState_", L""},       {7, L"Count_", L""},  {8, L"LiveCheck_", L""},     {9, L"HeartBeat_", L""},
    {10, L"Chat_", L""},        {3, L"Caution_", L"CautionLog"}, {11, L"Hack_", L"HackLog"},
};

QdLogWorker_Wrapper_Task& LogTask() { return Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(); }

// True when a tracer is attached to the process.
bool DebuggerAttached() {
  // Linux shows the tracing process here. If the file cannot be opened, the loop ends at once and
  // the answer is false.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // "TracerPid:" is 10 characters long, and stoi skips the blank space after it. The number is 0
    // when nobody traces the process.
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

}  // namespace

std::vector<tagInitLogDesc> ProcessLogDescs(const std::wstring& folder, const std::wstring& name,
                                            const std::wstring& root, int32_t outputs, int32_t maxLevel,
                                            const std::string& locale) {
  std::vector<tagInitLogDesc> descs;
  for (const SLogEntry& entry : kLogs) {
    tagInitLogDesc desc;
    desc.m_dwLogID = entry.id;
    desc.m_dwOutputFlags = static_cast<uint32_t>(outputs);
    desc.m_dwConsoleAttribute = kConsoleWhite;
    // An own folder hangs directly below the root, beside the process's folder. No separator is
    // added: root "logs/" and name "realm1" give "logs/realm1" and "logs/CautionLog", so the root
    // has to bring its own.
    desc.m_kFolder = *entry.ownFolder ? root + entry.ownFolder : folder;
    desc.m_kLogName = entry.prefix + name;
    desc.m_kLocaleName = locale;
    desc.m_iMaxLevel = maxLevel;
    descs.push_back(desc);
  }
  return descs;
}

}  // namespace processlog

int32_t InitProcessLog(std::wstring& folder, const std::wstring& name, int32_t outputs, int32_t maxLevel,
                       const std::wstring& root) {
  QdLogWorker_Wrapper_Task& task = processlog::LogTask();
  task.Start(1);
  const std::string locale = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().GetLanguage();
  // The caller's string is overwritten, whatever it held before.
  folder = root + name;
  for (const tagInitLogDesc& desc : processlog::ProcessLogDescs(folder, name, root, outputs, maxLevel, locale)) {
    task.Init(desc);
  }
  return 0;
}

void SetAllLogOutputs(int32_t outputs) {
  for (uint32_t id : processlog::kSharedSettingLogs) processlog::LogTask().SetOutputs(id, static_cast<uint32_t>(outputs));
}

void SetAllLogLevels(int32_t maxLevel) {
  for (uint32_t id : processlog::kSharedSettingLogs) processlog::LogTask().SetMaxLevel(id, maxLevel);
}

void WriteInfoLog(int32_t level, const std::wstring& text) {
  processlog::LogTask().Post(tagDebugLogMessage(processlog::kInfoLog, level, text));
}

void WriteCautionLog(int32_t level, const std::wstring& text) {
  processlog::LogTask().Post(tagDebugLogMessage(processlog::kCautionLog, level, text));
}

void DebugBreakHere() {
  // Without a debugger, SIGTRAP would by default end the process, hence the test first.
  if (processlog::DebuggerAttached()) std::raise(SIGTRAP);
}
