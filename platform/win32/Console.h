#pragma once
// The process console: standard output, or a file when one is configured.
// Character attributes take the Windows console's form (bits 0-3 the text
// colour, 4-7 the background; in each, 1 blue, 2 green, 4 red, 8 bright) and
// become ANSI colours when the output is a terminal; elsewhere they are
// ignored, so files and pipes receive the text alone.
#include <cstdint>
#include <string>
#include <string_view>

namespace win32 {

class Console {
 public:
  // True while the process has an output to write to (GetStdHandle).
  static bool HasOutput();
  // A new console (AllocConsole) cannot be made here: reports that on the
  // debugger channel and returns false.
  static bool Allocate();
  // Lets go of the console the process made (FreeConsole). None can be made
  // here, so there is none to let go: reports that on the debugger channel
  // and returns false; the output stays as it was.
  static bool Release();

  static void SetTextAttribute(uint16_t attribute);
  // The console window's title (SetConsoleTitleW): kept for whoever asks,
  // and shown in the terminal's title bar when the output is a terminal.
  static void SetTitle(std::wstring_view title);
  static std::wstring Title();
  // Writes the wide text as UTF-8 (WriteConsoleW); no line end is added.
  static bool Write(std::wstring_view text);

  // Writes to the file at the OS path from now on (appending); false (target
  // unchanged) when it cannot be opened.
  static bool SendToFile(const std::string& path);
  static void SendToStandardOutput();
};

}  // namespace win32
