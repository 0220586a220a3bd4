#pragma once
// The messenger library's debug log and its message box. Lines go to an
// attached log window; with none attached a line is not even formatted. A message that does not
// format, or needs more than 1023 units, is dropped whole.
#include <cstdint>
#include <string>

#include "platform/crt/Format.h"

class ZRDebugLogWindow;

// Null detaches.
void SetDebugLogWindow(ZRDebugLogWindow* window);
ZRDebugLogWindow* GetDebugLogWindow();

bool IsDebugLogAttached();
// Adds an already formatted message; `formatted` false drops it.
void AddDebugLogLine(const std::wstring& message, bool formatted, bool stamped);

template <class... Args>
void DebugLog(const wchar_t* format, const Args&... args) {
  if (!IsDebugLogAttached()) return;
  std::wstring message;
  const bool formatted = crt::TryFormat(message, format, args...);
  AddDebugLogLine(message, formatted, false);
}

// An empty line, then "yyyy/mm/dd hh:mm:ss, " and the message.
template <class... Args>
void DebugLogStamped(const wchar_t* format, const Args&... args) {
  if (!IsDebugLogAttached()) return;
  std::wstring message;
  const bool formatted = crt::TryFormat(message, format, args...);
  AddDebugLogLine(message, formatted, true);
}

// Shows a message box without an owner window: the answer of the box, or -1
// (and no box) when the text does not format or needs more than 1023 units.
int ShowFormattedMessageBox(const std::wstring& caption, uint32_t type, const std::wstring& text, bool formatted);

template <class... Args>
int ShowMessageBox(const std::wstring& caption, uint32_t type, const wchar_t* format, const Args&... args) {
  std::wstring text;
  const bool formatted = crt::TryFormat(text, format, args...);
  return ShowFormattedMessageBox(caption, type, text, formatted);
}
