#pragma once
// The debugger channel (OutputDebugStringW/A). With no debugger to listen,
// the text goes to standard error, or to a file when one is configured.
// Text is written as given (no line end added), wide text as UTF-8.
#include <string>
#include <string_view>

#include "platform/win32/LineFilter.h"

namespace win32 {

class DebugOutput {
 public:
  static void WriteWide(std::wstring_view text);
  // Narrow text is in the program's code page, UTF-8, and goes out as is.
  static void WriteNarrow(std::string_view text);

  // Appends to the file at the OS path from now on; false (target unchanged)
  // when it cannot be opened.
  static bool SendToFile(const std::string& path);
  static void SendToStandardError();

  // Keeps the whole text in the file at the OS path (emptied first) from now
  // on, and shows on the target what the judge makes of each line (all of
  // it without a judge); false (nothing changed) when the file cannot be
  // made.
  static bool KeepInFile(const std::string& path, LineFilter::Judge judge);
  // The file is closed and the target shows everything again.
  static void StopKeeping();
};

}  // namespace win32
