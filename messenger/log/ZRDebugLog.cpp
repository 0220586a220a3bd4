#include "messenger/log/ZRDebugLog.h"

#include <ctime>
#include <mutex>

#include "base/log/QdLogWorker_Base.h"
#include "base/log/tagDebugLogMessage.h"
#include "messenger/log/ZRDebugLogWindow.h"
#include "platform/crt/WideString.h"

namespace {

// Longest line, in UTF-16 units, that a 1024-unit buffer holds.
constexpr size_t kMaxUnits = 1023;
// Level of the mirrored lines in the program's log.
constexpr int32_t kMirrorLevel = 1;

struct DebugLogState {
  std::mutex lock;
  ZRDebugLogWindow* window = nullptr;
  QdLogWorker_Base* mirror = nullptr;
  uint32_t mirrorLogId = 0;
  std::function<win32::SYSTEMTIME()> clock;
};

DebugLogState& State() {
  static DebugLogState* state = new DebugLogState();
  return *state;
}

win32::SYSTEMTIME SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  win32::SYSTEMTIME time{};
  time.wYear = static_cast<uint16_t>(local.tm_year + 1900);
  time.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  time.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  time.wDay = static_cast<uint16_t>(local.tm_mday);
  time.wHour = static_cast<uint16_t>(local.tm_hour);
  time.wMinute = static_cast<uint16_t>(local.tm_min);
  time.wSecond = static_cast<uint16_t>(local.tm_sec);
  return time;
}

bool Fits(const std::wstring& line) { return crt::Utf16Length(line) <= kMaxUnits; }

void Emit(DebugLogState& state, const std::wstring& line, bool select) {
  if (state.window != nullptr) {
    const int index = state.window->AddLine(line);
    if (select && index != -1) state.window->SelectLine(index);
  }
  if (state.mirror != nullptr && !line.empty()) {
    state.mirror->Post(tagDebugLogMessage(state.mirrorLogId, kMirrorLevel, L"messenger: " + line));
  }
}

}  // namespace

void SetDebugLogWindow(ZRDebugLogWindow* window) {
  std::lock_guard<std::mutex> guard(State().lock);
  State().window = window;
}

ZRDebugLogWindow* GetDebugLogWindow() {
  std::lock_guard<std::mutex> guard(State().lock);
  return State().window;
}

void SetDebugLogMirror(QdLogWorker_Base* worker, uint32_t logId) {
  std::lock_guard<std::mutex> guard(State().lock);
  State().mirror = worker;
  State().mirrorLogId = logId;
}

void SetDebugLogClock(std::function<win32::SYSTEMTIME()> clock) {
  std::lock_guard<std::mutex> guard(State().lock);
  State().clock = std::move(clock);
}

bool IsDebugLogAttached() {
  std::lock_guard<std::mutex> guard(State().lock);
  return State().window != nullptr || State().mirror != nullptr;
}

void AddDebugLogLine(const std::wstring& message, bool formatted, bool stamped) {
  if (!formatted || !Fits(message)) return;
  DebugLogState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  if (!stamped) {
    Emit(state, message, true);
    return;
  }
  const win32::SYSTEMTIME t = state.clock ? state.clock() : SystemLocalTime();
  std::wstring line;
  if (!crt::TryFormat(line, L"%04d/%02d/%02d %02d:%02d:%02d, %s", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                      t.wSecond, message) ||
      !Fits(line)) {
    return;
  }
  Emit(state, L"", false);
  Emit(state, line, true);
}
