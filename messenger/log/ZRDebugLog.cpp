/*
 * Passes log lines to one attached window and shows length-checked message boxes. The window
 * pointer is guarded by a mutex that is held while a line is added, so SetDebugLogWindow waits for
 * a line in progress. The window's AddLine and SelectLine must not log in turn, as the mutex is
 * not recursive.
 */
#include "messenger/log/ZRDebugLog.h"

#include <mutex>

#include "base/util/ClockService.h"
#include "messenger/log/ZRDebugLogWindow.h"
#include "platform/crt/WideString.h"
#include "platform/win32/MessageBox.h"

namespace {

// Longest line, in UTF-16 units, that a 1024-unit buffer holds.
constexpr size_t kMaxUnits = 1023;

struct DebugLogState {
  std::mutex lock;
  ZRDebugLogWindow* window = nullptr;
};

// Allocated once and never deleted, so the mutex still exists if something logs while statics are
// being destroyed.
DebugLogState& State() {
  static DebugLogState* state = new DebugLogState();
  return *state;
}

bool Fits(const std::wstring& line) { return crt::Utf16Length(line) <= kMaxUnits; }

void Emit(DebugLogState& state, const std::wstring& line, bool select) {
  // Tested under the lock, as the window may have been detached since the caller's
  // IsDebugLogAttached check.
  if (state.window != nullptr) {
    const int index = state.window->AddLine(line);
    if (select && index != -1) state.window->SelectLine(index);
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

bool IsDebugLogAttached() {
  std::lock_guard<std::mutex> guard(State().lock);
  return State().window != nullptr;
}

void AddDebugLogLine(const std::wstring& message, bool formatted, bool stamped) {
  if (!formatted || !Fits(message)) return;
  DebugLogState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  if (!stamped) {
    Emit(state, message, true);
    return;
  }
  const win32::SYSTEMTIME t = Kt::ClockService::Current().LocalTime();
  std::wstring line;
  // The stamp takes 21 units, so a message of 1002 units still fits, while one of 1003 passes the
  // first test and is dropped here.
  if (!crt::TryFormat(line, L"%04d/%02d/%02d %02d:%02d:%02d, %s", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                      t.wSecond, message) ||
      !Fits(line)) {
    return;
  }
  // Added once the stamped line is known to fit, so a dropped message leaves no stray empty line.
  Emit(state, L"", false);
  Emit(state, line, true);
}

int ShowFormattedMessageBox(const std::wstring& caption, uint32_t type, const std::wstring& text, bool formatted) {
  if (!formatted || !Fits(text)) return -1;
  return win32::MessageBoxW(nullptr, text, caption, type);
}
