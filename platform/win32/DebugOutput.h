#pragma once
// The debugger channel (OutputDebugStringW/A). With no debugger to listen,
// the text goes to standard error, or to a file when one is configured.
// Text is written as given (no line end added), wide text as UTF-8.
#include <string>
#include <string_view>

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
};

}  // namespace win32
