/*
 * Backs the message box, trap and display-switch globals. SetBreak and CheckNil log their line
 * first and raise SIGTRAP only when the process is being traced, so an ordinary run carries on
 * after the report.
 */
#include "client/script/DebugGlobals.h"

#include <csignal>
#include <fstream>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/ScriptSwitches.h"
#include "client/script/lwWString.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/MessageBox.h"
#include "rules/tables/DecoratedTexts.h"

namespace DebugGlobals {
namespace {

bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // With a label of ten characters, substr(10) leaves a tab and the number; stoi skips the tab,
    // and 0 means that no process is tracing this one.
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

// A developer trap: the report is written always, the break only under a debugger.
void Trap(const char* function, int line) {
  NiLogger(16, "[ASSERT](%s-%d) break\n", function, line);
  if (DebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace

void MessageBoxW(lwWString text, lwWString caption) {
  // An empty text leaves no log line and opens no box.
  if (text.GetWString().empty()) return;
  std::string narrow = MB(text.GetWString());
  NiOutputDebugString(narrow.c_str());
  NiLogger(8, "[MessageBox] %s", narrow.c_str());
  win32::MessageBox::Show(text.GetWString(), caption.GetWString(), win32::MB_OK);
}

void SetBreak() { Trap("lwSetBreak", __LINE__); }

bool CheckNil(bool isNil) {
  if (!isNil) return false;
  NiLogger(16, "[ASSERT](%s-%d) !bIsNil\n", "lwCheckNil", __LINE__);
  // Unhandled, SIGTRAP ends the process, hence the check for a debugger first.
  if (DebuggerAttached()) std::raise(SIGTRAP);
  return true;
}

void SetShowTriangle(bool on) { Switches().showTriangle = on; }
void SetVisibleClassNo(bool on) { TextNumberDisplay().SetVisibleClassNo(on); }

}  // namespace DebugGlobals

ScriptSwitches& Switches() {
  static ScriptSwitches switches;
  return switches;
}
